#pragma once

#include "Shell/OptimizerSettingElement.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

// Keeps the named optimizer configurations of every project in "optimizer_settings.xml" in
// the per-user data folder. Each operation reads the whole file and the writing ones write it
// back whole, so several managers can work on the same file.
class OptimizerSettingsManager
{
public:
    OptimizerSettingsManager();
    ~OptimizerSettingsManager();
    OptimizerSettingsManager(const OptimizerSettingsManager&) = delete;
    OptimizerSettingsManager& operator=(const OptimizerSettingsManager&) = delete;

    // Appends the project's configuration names in file order; false (names untouched) when
    // the file cannot be read.
    bool listSettingsForProject(int projectId, QStringList& names) const;
    // Appends the records of the project's configuration of that name; true also when there is
    // none, false (records untouched) when the file cannot be read.
    bool loadSettings(int projectId, const QString& name,
                      QVector<OptimizerSettingElement>& records) const;
    // Replaces or adds the configuration; a file that cannot be read is kept as
    // "optimizer_settings.xml.bad" and started afresh. False when the file cannot be written.
    bool saveSettings(int projectId, const QString& name,
                      const QVector<OptimizerSettingElement>& records) const;
    // True when a configuration was removed and the file written.
    bool deleteSettings(int projectId, const QString& name) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
