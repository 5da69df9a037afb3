#pragma once

#include "IDatabaseLocations.h"

// The database's places as the application settings and the configuration give them.
class SettingsDatabaseLocations : public IDatabaseLocations
{
public:
    QString databasePath() const override;
    QString dataDirectory() const override;
    QString backupDirectory() const override;
};
