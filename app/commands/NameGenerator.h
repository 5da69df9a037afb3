#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Utils {

// Numbered names ("prefix_n") with one counter per prefix, for the process. It never looks
// at the model: it relies on being seeded with the names already in use.
class NameGenerator : public QObject
{
public:
    // The prefix itself the first time, then prefix_1, prefix_2, ...
    static QString generateName(const QString& prefix);
    // Registers existing names (UTF-8), so that generated ones come after them.
    static void updateCounters(const std::vector<std::string>& names);
    static void dropDataForPrefix(const QString& prefix);
    static void dropAllData();

    static NameGenerator mNameGenerator;

private:
    void updateCounter(const QString& name);

    std::map<QString, std::uint64_t> m_counters;
};

} // namespace Utils
