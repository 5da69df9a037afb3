#pragma once

#include "updater/AppcastItem.h"

#include <QString>

// How the update service tells the user what a check found.
class UpdateNotifier
{
public:
    virtual ~UpdateNotifier() = default;
    virtual void updateAvailable(const AppcastItem& release, const QString& installedVersion) = 0;
    virtual void upToDate(const QString& installedVersion) = 0;
    virtual void checkFailed(const QString& reason) = 0;
};
