#include "Shell/SettingsDatabaseLocations.h"

#include "Shell/ApplicationSettings.h"
#include "Shell/Config.h"

QString SettingsDatabaseLocations::databasePath() const
{
    ApplicationSettings* settings = ApplicationSettings::instance();
    return settings ? settings->databasePath() : QString();
}

QString SettingsDatabaseLocations::dataDirectory() const
{
    return Config::instance()->m_dataFolder;
}

QString SettingsDatabaseLocations::backupDirectory() const
{
    return Config::instance()->m_dbBackupsFolder;
}
