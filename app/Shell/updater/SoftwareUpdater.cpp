/*
 * Forwards its calls to the shared UpdateService, so several SoftwareUpdater objects read and
 * change the same settings.
 */
#include "updater/SoftwareUpdater.h"

#include "updater/PVUpdaterDelegate.h"
#include "updater/UpdateService.h"

SoftwareUpdater::SoftwareUpdater(QObject* parent)
    : QObject(parent)
{
}

void SoftwareUpdater::checkUpdates(bool interactive)
{
    UpdateService::shared().checkForUpdates(interactive);
}

void SoftwareUpdater::setAutoUpdateCheckInterval(unsigned seconds)
{
    UpdateService::shared().setUpdateCheckInterval(static_cast<double>(seconds));
}

unsigned SoftwareUpdater::autoUpdateCheckInterval() const
{
    // The service raises intervals below one second to 1.0, so a 0 that was set is read back as 1.
    return static_cast<unsigned>(UpdateService::shared().updateCheckInterval());
}

void SoftwareUpdater::setAutoUpdateEnabled(bool enabled)
{
    UpdateService::shared().setAutomaticallyChecksForUpdates(enabled);
}

bool SoftwareUpdater::autoUpdateEnabled() const
{
    return UpdateService::shared().automaticallyChecksForUpdates();
}

void SoftwareUpdater::setAppcastFeedUrl(const QString& url)
{
    PVUpdaterDelegate* delegate = PVUpdaterDelegate::sharedInstance();
    // The service asks the delegate for the address whenever it starts a request, so a changed
    // address takes effect with the next one.
    delegate->setFeedURLString(url);
    UpdateService::shared().setDelegate(delegate);
}
