/*
 * Joins the Qt application with the instance guard, the named actions, the main window's
 * controller and the updater. The guard's signals are passed on as the application's own, which
 * the controller listens to, and outgoing messages go through the guard. Logging and updates are
 * set up by separate calls after construction.
 */
#include "Application/SingleApplication.h"

#include "Shell/Config.h"
#include "Shell/LogSetup.h"
#include "Shell/SingleInstanceGuard.h"
#include "ui/actions/ActionFactory.h"
#include "Application/MainWindowController.h"
#include "updater/SoftwareUpdater.h"

// The controller keeps a reference to the action factory, so the factory has to be declared before
// it: members are built in declaration order, whatever the order of this list.
SingleApplication::SingleApplication(int& argc, char** argv, IUserPrompt& prompt, const QString& instanceKey)
    : QApplication(argc, argv)
    , m_guard(std::make_unique<SingleInstanceGuard>(instanceKey))
    , m_actionFactory(std::make_unique<ActionFactory>())
    , m_mainWindowController(std::make_unique<MainWindowController>(prompt, *m_actionFactory))
{
    connect(m_guard.get(), &SingleInstanceGuard::messageAvailable, this, &SingleApplication::messageAvailable);
    connect(m_guard.get(), &SingleInstanceGuard::openCWAFileRequestReceived, this,
            &SingleApplication::openCWAFileRequestReceived);
}

// Members go in reverse order: controller, actions, settings (saved), then the segment.
SingleApplication::~SingleApplication() = default;

SingleApplication* SingleApplication::instance()
{
    // Null when there is no application object or it is of another class.
    return qobject_cast<SingleApplication*>(QCoreApplication::instance());
}

bool SingleApplication::isRunning() const
{
    return m_guard->isRunning();
}

bool SingleApplication::sendMessage(const QString& text)
{
    return m_guard->sendMessage(text);
}

bool SingleApplication::sendCWAOpenRequest(const QString& path)
{
    return m_guard->sendCWAOpenRequest(path);
}

void SingleApplication::initLog()
{
    LogSetup::initConsoleLogging();
    // When the guard reports a running instance, this process logs to the console only and writes
    // neither log file nor banner.
    if (isRunning())
        return;
    LogSetup::initFileLogging(m_settings.getLogDirectory(), Config::instance()->m_legacyLogFilePath);
    LogSetup::writeBanner(m_settings.databasePath());
}

MainWindow* SingleApplication::mainWindow() const
{
    return m_mainWindowController->mainWindow();
}

void SingleApplication::initUpdateSystem()
{
    // No feed address is built in: without the setting there is nothing to check against.
    m_feedAddress = m_settings.getAlternativeUpdateInfoSource();
    m_softwareUpdater = new SoftwareUpdater(this);
    m_softwareUpdater->setAppcastFeedUrl(m_feedAddress);
    // Both conditions must hold: an interval of 3600 without a feed address leaves automatic
    // checks off, and so does a feed with an interval of 0.
    m_softwareUpdater->setAutoUpdateEnabled(!m_feedAddress.isEmpty() && m_settings.autoUpdateInterval() != 0);
}

void SingleApplication::setAutoUpdateCheckInterval(unsigned seconds)
{
    // Before initUpdateSystem() there is no updater, and the value is dropped, not kept for later.
    if (m_softwareUpdater)
        m_softwareUpdater->setAutoUpdateCheckInterval(seconds);
}

unsigned SingleApplication::autoUpdateCheckInterval() const
{
    // 0 is also the answer while there is no updater.
    return m_softwareUpdater ? m_softwareUpdater->autoUpdateCheckInterval() : 0;
}

void SingleApplication::setAutoUpdateEnabled(bool enabled)
{
    if (m_softwareUpdater)
        m_softwareUpdater->setAutoUpdateEnabled(enabled);
}

bool SingleApplication::autoUpdateEnabled() const
{
    return m_softwareUpdater && m_softwareUpdater->autoUpdateEnabled();
}
