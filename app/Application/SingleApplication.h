#pragma once

#include "Shell/ApplicationSettings.h"

#include <QApplication>
#include <QString>

#include <memory>

class ActionFactory;
class IUserPrompt;
class MainWindow;
class MainWindowController;
class SingleInstanceGuard;
class SoftwareUpdater;

// The process's Qt application object: owns the settings, the named actions, the main window
// controller and the update wrapper, and keeps the application to one instance per user.
class SingleApplication : public QApplication
{
    Q_OBJECT
public:
    // The prompt answers the main window controller's questions; it must outlive this object.
    // Instances find each other through the segment of that key.
    SingleApplication(int& argc, char** argv, IUserPrompt& prompt, const QString& instanceKey);
    ~SingleApplication() override;

    static SingleApplication* instance();

    bool isRunning() const;
    bool sendMessage(const QString& text);
    bool sendCWAOpenRequest(const QString& path);

    // Console logging and the Qt message handler; file logging and the banner only in the
    // first instance, so a later start leaves the running instance's files alone.
    void initLog();
    void initUpdateSystem();

    ActionFactory* actionFactory() const { return m_actionFactory.get(); }
    MainWindowController* mainWindowController() const { return m_mainWindowController.get(); }
    MainWindow* mainWindow() const;
    ApplicationSettings& settings() { return m_settings; }
    SoftwareUpdater* softwareUpdater() const { return m_softwareUpdater; }

    void setAutoUpdateCheckInterval(unsigned seconds);
    unsigned autoUpdateCheckInterval() const;
    void setAutoUpdateEnabled(bool enabled);
    bool autoUpdateEnabled() const;

signals:
    void messageAvailable(const QString& text);
    void openCWAFileRequestReceived(const QString& path);
    void requestExitToUpdate();

private:
    QString m_feedAddress;
    std::unique_ptr<SingleInstanceGuard> m_guard;
    ApplicationSettings m_settings;
    std::unique_ptr<ActionFactory> m_actionFactory;
    std::unique_ptr<MainWindowController> m_mainWindowController;
    SoftwareUpdater* m_softwareUpdater = nullptr;
};
