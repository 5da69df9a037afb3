#pragma once

#include "updater/UpdateNotifier.h"

// Tells the user through message boxes; texts from the feed are shown as plain text.
class MessageBoxUpdateNotifier : public UpdateNotifier
{
public:
    void updateAvailable(const AppcastItem& release, const QString& installedVersion) override;
    void upToDate(const QString& installedVersion) override;
    void checkFailed(const QString& reason) override;
};
