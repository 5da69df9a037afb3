#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

class ActionFactory;
class QDialog;
class IRenderEngine;
class IUserPrompt;
class MainWindow;
class PV_V21;
class PVSplashScreen;
class DimensioningWidgets;
class ProgramMaterialDialogs;
class ReplaceMaterialDialog;

// The controller of the user interface: the splash screen during start-up, the main window with
// its application screens, the window title, the quit question and the material actions.
class MainWindowController : public QObject
{
    Q_OBJECT
public:
    enum ApplicationScreens
    {
        StartScreen = 0,
        WorkspaceScreen = 1,
    };

    // Questions go through the prompt; the named actions come from the factory. Neither is owned.
    MainWindowController(IUserPrompt& prompt, ActionFactory& actions);
    ~MainWindowController() override;

    // Builds the main window (hidden) and its screens; the engine, when there is one, follows the
    // window's screen for its pixel ratio.
    void init(IRenderEngine* engine = nullptr);
    // The main window (hidden) with the start screen only, as start-up builds it; showing it
    // (runApplicationUi) builds the workspace once the start screen has been painted.
    void initStartScreen(IRenderEngine* engine = nullptr);
    // Shows the main window on the start screen.
    void runApplicationUi();
    // The workspace screen, built now when it is not built yet (null while it is being built).
    PV_V21* workspace();
    bool hasWorkspace() const;
    MainWindow* mainWindow() const { return m_mainWindow; }
    // The window goes before the 3D engine stops: its views draw through the engine.
    void destroyMainWindow();
    void showScreen(ApplicationScreens screen);
    QString baseTitle() const;

    void initSplashScreen(const QStringList& stages);
    void showSplashScreen();
    void hideSplashScreen();
    void processStage(int index);
    void finishStageProcessing(int index);
    PVSplashScreen* splashScreen() const;
    // The one-shot timer that offers the sign-up prompt a second after the start.
    const QTimer& signUpTimer() const { return m_signUpTimer; }

    // True means quit: asked with "Yes"/"Cancel", or with the save choices when the current
    // project has unsaved changes.
    bool tryQuit(const QString& title, const QString& text);

public slots:
    void onQuitRequest(bool force);
    void onChangeMaterialAction();
    void onShowMaterialBackup();
    void onShowMaterialListDialog();
    void onCloseMaterialListDialog();

signals:
    void openProjectRequest(int projectId, bool newProject);

private:
    void initWorkspaceScreen();
    void initOnBoardingScreen();
    void connectApplicationRequests();
    void buildWorkspaceAfterFirstPaint();
    void connectMaterialActions();
    void installMaterialDialogs();
    void followScreenChanges(IRenderEngine* engine);
    void updateTitle();
    bool saveBeforeQuit(const QString& title);
    // The one dialog of the class, made by the factory when there is none yet (a factory that
    // makes none leaves the registry as it was).
    template <class Dialog>
    Dialog* findDialog(const std::function<Dialog*()>& factory = {});

    IUserPrompt& m_prompt;
    ActionFactory& m_actions;
    MainWindow* m_mainWindow = nullptr; // owned
    PV_V21* m_workspace = nullptr;      // a screen of the main window
    bool m_buildingWorkspace = false;
    // The material dialogs the optimizer and the purchase list open.
    std::unique_ptr<ProgramMaterialDialogs> m_materialDialogs;
    // The views' dimension tool bars and the drawing dialogs; before the views are made.
    std::unique_ptr<DimensioningWidgets> m_dimensioning;
    QPointer<PVSplashScreen> m_splashScreen;
    // The replace dialog opened last; it frees itself when it closes.
    QPointer<ReplaceMaterialDialog> m_replaceDialog;
    std::map<QString, QPointer<QDialog>> m_dialogs;
    QTimer m_signUpTimer;
};
