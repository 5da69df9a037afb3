#pragma once

#include <QString>

class CDatabase;

// What the found-backups dialog needs from the rest of the application.
class IBackupsFoundHost
{
public:
    virtual ~IBackupsFoundHost() = default;
    // 0 when the file can serve as the database, otherwise the exchange code's validity code.
    virtual int checkFileValidity(CDatabase& database, const QString& path) = 0;
    virtual void clearRecentMaterials() = 0;
};
