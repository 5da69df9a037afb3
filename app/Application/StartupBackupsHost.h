#pragma once

#include "IBackupsFoundHost.h"

// What the found-backups dialog of start-up needs: the exchange file check and the recent list.
class StartupBackupsHost : public IBackupsFoundHost
{
public:
    int checkFileValidity(CDatabase& database, const QString& path) override;
    void clearRecentMaterials() override;
};
