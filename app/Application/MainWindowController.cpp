#include "Application/MainWindowController.h"
#include "Application/FirstPaintWatch.h"
#include "Application/InstalledHosts.h"
#include "Application/ProgramMaterialDialogs.h"

#include "Dimensioning/DimensioningWidgets.h"

#include "Shell/ApplicationSettings.h"
#include "Shell/Config.h"
#include "Shell/IRenderEngine.h"
#include "Application/SingleApplication.h"
#include "commands/IController.h"
#include "commands/IUserPrompt.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Model/IModel.h"
#include "ui/actions/ActionFactory.h"
#include "ui/materials/CAddNewMaterialDialog.h"
#include "ui/materials/MaterialBackupDialog.h"
#include "ui/materials/MaterialDialogHosts.h"
#include "ui/materials/MaterialsBackups.h"
#include "ui/materials/MaterialsDialog.h"
#include "ui/materials/ReplaceMaterialDialog.h"
#include "ui/misc/MainWindow.h"
#include "ui/misc/PVSplashScreen.h"
#include "ui/dialogs/GetUserInfoDialog.h"
#include "Onboarding/onboarding/Onboarding.h"
#include "Workspace/PV_V21.h"
#include "Workspace/SaveFailureText.h"
#include "Workspace/WorkspacePage.h"

#include "Widgets/PendingEdits.h"
#include "ui/misc/TypedTextBeforeSwitch.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QScreen>
#include <QWindow>

namespace
{
enum QuitAnswer
{
    QuitFirstButton = 0,
    QuitCancel = 1,
    QuitWithoutSaving = 2,
};

bool hasUnsavedProject()
{
    IController* controller = GET_CONTROLLER();
    return controller->accessModel()->getCurrentProject() && controller->isModelChanged();
}
}

MainWindowController::MainWindowController(IUserPrompt& prompt, ActionFactory& actions)
    : m_prompt(prompt)
    , m_actions(actions)
{
    m_signUpTimer.setSingleShot(true);
    m_signUpTimer.setInterval(1000);
    connect(&m_signUpTimer, &QTimer::timeout, this,
            [this] { GetUserInfoDialog::launchIfInternetIsReachable(m_mainWindow); });
}

// The window and the workspace in it listen to the controller and use the named actions, which
// outlive this object: they go first.
MainWindowController::~MainWindowController()
{
    destroyMainWindow();
    // The splash screen has no parent; closing it only hides it.
    delete m_splashScreen;
}

void MainWindowController::destroyMainWindow()
{
    m_signUpTimer.stop();
    delete m_mainWindow;
    m_mainWindow = nullptr;
    m_workspace = nullptr;
}

QString MainWindowController::baseTitle() const
{
    return QStringLiteral("%1.1 v%2 %3")
        .arg(ApplicationSettings::applicationName(), currentBuildVersion(), Config::svnLastRev());
}

void MainWindowController::init(IRenderEngine* engine)
{
    initStartScreen(engine);
    workspace();
}

void MainWindowController::initStartScreen(IRenderEngine* engine)
{
    m_mainWindow = new MainWindow;
    m_mainWindow->hide();
    m_mainWindow->setWindowTitle(baseTitle());
    // The window's context ends the connection with the window.
    connect(GET_CONTROLLER(), &IController::ModelChanged, m_mainWindow, [this] { updateTitle(); });
    connect(m_mainWindow, &MainWindow::askQuit, this, &MainWindowController::onQuitRequest);
    initOnBoardingScreen();
    connectApplicationRequests();
    connectMaterialActions();
    followScreenChanges(engine);
}

PV_V21* MainWindowController::workspace()
{
    // Null only to a call from inside the workspace's own construction, as before it was built.
    if (!m_workspace && !m_buildingWorkspace) {
        m_buildingWorkspace = true;
        initWorkspaceScreen();
        m_buildingWorkspace = false;
    }
    return m_workspace;
}

bool MainWindowController::hasWorkspace() const
{
    return m_workspace != nullptr;
}

void MainWindowController::updateTitle()
{
    const CProject* project = GET_CONTROLLER()->accessModel()->getCurrentProject();
    if (project)
        m_mainWindow->setWindowTitle(baseTitle() + QStringLiteral(" - %1").arg(QString::fromStdString(project->getName())));
    else
        m_mainWindow->setWindowTitle(baseTitle());
}

// The workspace and what only it needs: the views' dimension tool bars and drawing dialogs
// (made before its views), the model's textures, and the hosts it installs.
void MainWindowController::initWorkspaceScreen()
{
    m_dimensioning = std::make_unique<DimensioningWidgets>();
    m_workspace = makeWorkspacePage(*m_mainWindow, WorkspaceScreen, m_actions);
    connect(m_workspace, &PV_V21::askQuit, this, &MainWindowController::onQuitRequest);
    connect(this, &MainWindowController::openProjectRequest, m_workspace, &PV_V21::loadProjectById);
    connect(m_workspace, &PV_V21::openProjectRequest, this, [this] { showScreen(StartScreen); });
    GET_CONTROLLER()->accessModel()->loadTextures();
    requireInstalledHosts();
}

void MainWindowController::connectApplicationRequests()
{
    auto* application = qobject_cast<SingleApplication*>(QCoreApplication::instance());
    if (!application)
        return;
    connect(application, &SingleApplication::messageAvailable, this,
            [this](const QString& text) { m_prompt.warn(tr("Information"), text); });
    connect(application, &SingleApplication::openCWAFileRequestReceived, this, [this](const QString& path) {
        qInfo().noquote() << "Request to open the cabinet model file:" << path;
        workspace()->onReceiveOpenCWAFileRequest(path);
    });
}

// The workspace is built once the start screen has been painted, so that the user sees the
// start screen without waiting for it; whatever needs it sooner builds it on the spot.
void MainWindowController::buildWorkspaceAfterFirstPaint()
{
    if (m_workspace)
        return;
    new FirstPaintWatch(m_mainWindow->applicationScreenAtIndex(StartScreen), [this] { workspace(); });
}

void MainWindowController::initOnBoardingScreen()
{
    auto* startScreen = new Onboarding;
    connect(startScreen, &Onboarding::openProjectRequest, this, [this](int projectId, bool newProject) {
        workspace();
        showScreen(WorkspaceScreen);
        emit openProjectRequest(projectId, newProject);
    });
    m_mainWindow->addApplicationScreen(StartScreen, startScreen);
}

void MainWindowController::connectMaterialActions()
{
    connect(m_actions.get(QStringLiteral("kOpenChangeMaterialsDialog")), &QAction::triggered, this,
            &MainWindowController::onChangeMaterialAction);
    connect(m_actions.get(QStringLiteral("kShowMaterialBackup")), &QAction::triggered, this,
            &MainWindowController::onShowMaterialBackup);
    connect(m_actions.get(QStringLiteral("kOpenMaterialsDialog")), &QAction::triggered, this,
            &MainWindowController::onShowMaterialListDialog);
    connect(m_actions.get(QStringLiteral("kCloseMaterialsDialog")), &QAction::triggered, this,
            &MainWindowController::onCloseMaterialListDialog);
    installMaterialDialogs();
}

// The material dialogs that lower layers open through seams of their own.
void MainWindowController::installMaterialDialogs()
{
    MaterialsDialog::setBackupAction(m_actions.get(QStringLiteral("kShowMaterialBackup")));
    MaterialBackupDialog::setProjectActions(m_actions.get(QStringLiteral("kCloseMaterialsDialog")),
                                            m_actions.get(QStringLiteral("kCloseProject")));
    m_materialDialogs = std::make_unique<ProgramMaterialDialogs>();
    MaterialDialogHosts::setMaterialEditor(&CAddNewMaterialDialog::editMaterial);
    MaterialDialogHosts::setBackupDialog([](QWidget* parent) {
        MaterialBackupDialog dialog(parent);
        dialog.exec();
        return dialog.hasRestored();
    });
    MaterialDialogHosts::setBackupsWindow([](QWidget* parent) {
        MaterialsBackups window(parent);
        return window.exec() == QDialog::Accepted;
    });
}

void MainWindowController::followScreenChanges(IRenderEngine* engine)
{
    QWindow* window = m_mainWindow->windowHandle();
    if (!engine || !window)
        return;
    connect(window, &QWindow::screenChanged, this, [engine](QScreen* screen) {
        if (screen)
            engine->setPixelRatio(screen->devicePixelRatio());
    });
}

void MainWindowController::runApplicationUi()
{
    // The screen's working area first: where no window manager maximises, the window still
    // starts as large as the screen allows instead of at its smallest layout.
    if (const QScreen* screen = m_mainWindow->screen())
        m_mainWindow->setGeometry(screen->availableGeometry());
    m_mainWindow->showMaximized();
    showScreen(StartScreen);
    if (GetUserInfoDialog::isOffered())
        m_signUpTimer.start();
    if (Config::instance()->m_showConfigurationAtStartup)
        workspace()->onSetConfiguration(true);
    buildWorkspaceAfterFirstPaint();
}

void MainWindowController::showScreen(ApplicationScreens screen)
{
    m_mainWindow->showApplicationScreen(screen);
}

void MainWindowController::initSplashScreen(const QStringList& stages)
{
    if (m_splashScreen)
        m_splashScreen->clear();
    else
        m_splashScreen = new PVSplashScreen;
    for (const QString& stage : stages)
        m_splashScreen->appendStage(stage);
}

PVSplashScreen* MainWindowController::splashScreen() const
{
    return m_splashScreen;
}

void MainWindowController::showSplashScreen()
{
    if (m_splashScreen)
        m_splashScreen->show();
}

void MainWindowController::hideSplashScreen()
{
    if (m_splashScreen)
        m_splashScreen->close();
}

void MainWindowController::processStage(int index)
{
    if (!m_splashScreen)
        return;
    m_splashScreen->startStage(index);
    QCoreApplication::processEvents();
}

void MainWindowController::finishStageProcessing(int index)
{
    if (m_splashScreen)
        m_splashScreen->finishStage(index);
    QCoreApplication::processEvents();
}

void MainWindowController::onQuitRequest(bool force)
{
    if (force) {
        // No one is asked: what is typed goes with the project when the field takes it.
        QString refused;
        PendingEdits::applyFocused(refused);
        GET_CONTROLLER()->accessModel()->save();
        QCoreApplication::exit(0);
        return;
    }
    if (tryQuit(tr("Plankvane 3D"), tr("Do you want to exit?")))
        QCoreApplication::exit(0);
}

bool MainWindowController::tryQuit(const QString& title, const QString& text)
{
    // What the field holds counts as work: the door takes it (saved with the rest) or names the
    // refusal first, before the quit is asked; going back to the field quits nothing.
    if (!TypedTextBeforeSwitch::mayGoOn())
        return false;
    const bool unsaved = hasUnsavedProject();
    QString question = text;
    QStringList buttons{tr("Yes"), tr("Cancel")};
    if (unsaved) {
        question += QStringLiteral("\n\n") + tr("To save your work, click \"Save & Exit\"\n")
                    + tr("To stay in Plankvane, click \"Cancel\"\n")
                    // The button is "Don't Save & Exit"; there is no "Exit" to click.
                    + tr("To exit and reject your changes, click \"Don't Save & Exit\"");
        buttons[0] = tr("Save && Exit");
        buttons << tr("Don't Save && Exit");
    }
    const int answer = m_prompt.ask(title, question, buttons, QuitFirstButton, QuitCancel);
    if (answer == QuitWithoutSaving)
        return true;
    if (answer != QuitFirstButton)
        return false;
    return !unsaved || saveBeforeQuit(title);
}

bool MainWindowController::saveBeforeQuit(const QString& title)
{
    if (GET_CONTROLLER()->saveModel())
        return true;
    qDebug() << "Failed to save model";
    // What the database and the system said of it, as Save says.
    const auto* model = dynamic_cast<const CModel*>(GET_CONTROLLER()->accessModel());
    const QString text = saveFailureText(tr("Unable to save projects due to an error. Do you still want to exit "
                                            "Plankvane 3D?\nAll unsaved work will be lost."),
                                         model ? model->getSaveMessages() : std::vector<std::string>());
    const int answer = m_prompt.ask(title, text, {tr("Yes"), tr("No")}, -1, 1);
    return answer == 0;
}

// Each opening gets a new dialog, built over the project as it is now. A closed one is freed:
// it would otherwise keep listening to the controller with pointers into that project.
void MainWindowController::onChangeMaterialAction()
{
    if (m_replaceDialog && m_replaceDialog->isVisible())
        m_replaceDialog->tryClose();
    m_replaceDialog = new ReplaceMaterialDialog(m_mainWindow);
    m_replaceDialog->setAttribute(Qt::WA_DeleteOnClose);
    m_replaceDialog->exec();
}

void MainWindowController::onShowMaterialBackup()
{
    MaterialBackupDialog dialog(m_mainWindow);
    dialog.exec();
}

template <class Dialog>
Dialog* MainWindowController::findDialog(const std::function<Dialog*()>& factory)
{
    QPointer<QDialog>& registered = m_dialogs[QString::fromLatin1(Dialog::staticMetaObject.className())];
    if (!registered && factory)
        registered = factory();
    return qobject_cast<Dialog*>(registered.data());
}

void MainWindowController::onShowMaterialListDialog()
{
    MaterialsDialog* dialog = findDialog<MaterialsDialog>([this] { return new MaterialsDialog(m_mainWindow); });
    dialog->refreshData();
    dialog->setBrowseMode(true);
    dialog->exec();
}

void MainWindowController::onCloseMaterialListDialog()
{
    if (MaterialsDialog* dialog = findDialog<MaterialsDialog>())
        dialog->close();
}
