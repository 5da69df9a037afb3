#pragma once

#include <QString>

// Where the application keeps its database; the application settings supply it.
class IDatabaseLocations
{
public:
    virtual ~IDatabaseLocations() = default;
    // The configured database file, read anew on every call.
    virtual QString databasePath() const = 0;
    // The per-user data folder.
    virtual QString dataDirectory() const = 0;
    // The folder of regular backups ("DBBackups" in the data folder).
    virtual QString backupDirectory() const = 0;
};
