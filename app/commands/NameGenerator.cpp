#include "commands/NameGenerator.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdint>

namespace Utils {

NameGenerator NameGenerator::mNameGenerator;

QString NameGenerator::generateName(const QString& prefix)
{
    auto& counters = mNameGenerator.m_counters;
    const auto found = counters.find(prefix);
    if (found == counters.end()) {
        counters.emplace(prefix, 0);
        return prefix;
    }
    // One pass, so a "%n" in the prefix is not taken for a placeholder.
    return QString("%1_%2").arg(prefix, QString::number(++found->second));
}

void NameGenerator::updateCounters(const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        mNameGenerator.updateCounter(QString::fromUtf8(name.c_str(), static_cast<int>(name.size())));
}

void NameGenerator::updateCounter(const QString& name)
{
    static const QRegularExpression digits("^\\d+$");
    QString prefix = name;
    std::uint64_t number = 0;
    const int separator = name.lastIndexOf('_');
    const QString tail = separator < 0 ? QString() : name.mid(separator + 1);
    if (separator >= 0 && digits.match(tail).hasMatch()) {
        prefix = name.left(separator);
        bool fits = false;
        number = tail.toULongLong(&fits);
        if (!fits || number > static_cast<std::uint64_t>(INT64_MAX))
            number = 0;
    }
    auto [entry, added] = m_counters.emplace(prefix, number);
    if (!added)
        entry->second = std::max(entry->second, number);
}

void NameGenerator::dropDataForPrefix(const QString& prefix) { mNameGenerator.m_counters.erase(prefix); }

void NameGenerator::dropAllData() { mNameGenerator.m_counters.clear(); }

} // namespace Utils
