/*
 * Runs the program from its first settings to the tear-down. init supplies the message boxes and
 * the engine factory; run creates the application object and tries to hand over to a running
 * instance. If none takes over, runStages works through the start-up steps behind the splash and
 * the event loop follows. The inner block ends the application object before the database
 * services, the folder lock and the error presenter are cleared.
 */
#include "Application/ApplicationInitializer.h"

#include "CDatabase.h"
#include "CDatabaseServiceManager.h"
#include "DalContext.h"
#include "DataFolderLock.h"
#include "Engine/OgreEngine.h"
#include "MessageBoxDatabasePrompt.h"
#include "Shell/ApplicationSettings.h"
#include "Shell/ExitCodes.h"
#include "Shell/IRenderEngine.h"
#include "Application/RenderEngineFactory.h"
#include "Shell/ShellResources.h"
#include "Application/SingleApplication.h"
#include "Shell/SingleInstanceGuard.h"
#include "Application/StartupServices.h"
#include "Application/StartupStages.h"
#include "Utils/NumericLocale.h"
#include "commands/MessageBoxPrompt.h"
#include "Application/MainWindowController.h"
#include "ui/dialogs/TextQuestionDialog.h"

#include <functional>
#include <memory>
#include <vector>

namespace
{
const QString kCWAKey = QStringLiteral("--cwa");

// Start-up's stages after the hand-over, each paired with the splash stage it announces.
int runStages(StartupStages& stages, MainWindowController& controller)
{
    const auto always = [](void (StartupStages::*step)()) {
        return [step](StartupStages& s) {
            (s.*step)();
            return StartupStages::kContinue;
        };
    };
    // The position is also the stage number given to the controller, so the list must keep the
    // order and length of stageNames. The empty step holds the place of its stage.
    const std::vector<std::function<int(StartupStages&)>> steps = {
        always(&StartupStages::loadFonts),
        always(&StartupStages::loadStyle),
        &StartupStages::createFolders,
        [](StartupStages&) { return StartupStages::kContinue; },  // no bug trapping engine here
        &StartupStages::initDatabase,
        always(&StartupStages::checkBackups),
        &StartupStages::checkDatabaseVersion,
        always(&StartupStages::initMaterialList),
        &StartupStages::initRenderingEngine,
        &StartupStages::initShaderSystem,
        always(&StartupStages::initMainWindow),
    };
    for (std::size_t index = 0; index < steps.size(); ++index) {
        controller.processStage(static_cast<int>(index));
        const int result = steps[index](stages);
        // The first other result ends start-up and is handed back as the exit code: if
        // initDatabase fails at index 4, steps 5 to 10 do not run.
        if (result != StartupStages::kContinue) {
            controller.hideSplashScreen();
            return result;
        }
    }
    return StartupStages::kContinue;
}

bool handOver(SingleApplication& application, const QString& cabinetModelPath)
{
    // For both kinds of message, run takes true to mean that another instance has it, and ends.
    if (cabinetModelPath.isEmpty())
        return application.sendMessage(
            QStringLiteral("There has been an attempt to start a new\r\ninstance of the Plankvane 3D application."));
    return application.sendCWAOpenRequest(cabinetModelPath);
}
}

QStringList ApplicationInitializer::stageNames()
{
    return {tr("Load fonts"),         tr("Load the application's style"), tr("Create folders"),
            tr("Init bug trapping engine"), tr("Init database"),     tr("Check database backups"),
            tr("Check database version"),   tr("Init material list"), tr("Init rendering engine"),
            tr("Init RTSS"),                tr("Init main window")};
}

QString ApplicationInitializer::checkArgumentListForCWAKey(const QStringList& arguments)
{
    // With "app --cwa a.cwa" the key is at 1 and the result is argument 2; with "app --cwa" 1 + 1
    // reaches the size 2 and the result is empty.
    const int key = arguments.indexOf(kCWAKey);
    return key < 0 || key + 1 >= arguments.size() ? QString() : arguments.at(key + 1);
}

QString ApplicationInitializer::checkApplicationArgumentListForCWAKey()
{
    return checkArgumentListForCWAKey(QCoreApplication::arguments());
}

int ApplicationInitializer::init(int argc, char** argv)
{
    MessageBoxPrompt::setTextDialog(&askTextInBaseDialog);
    MessageBoxPrompt prompt;
    MessageBoxDatabasePrompt databasePrompt;
    StartupServices services;
    services.prompt = &prompt;
    services.databasePrompt = &databasePrompt;
    services.createEngine = createRenderEngine;
    return run(argc, argv, services);
}

// argc is a reference because Qt's application object keeps one and may lower the count when it
// takes out its own options; the variable must outlive that object.
int ApplicationInitializer::run(int& argc, char** argv, const StartupServices& services)
{
    QCoreApplication::setOrganizationName(ApplicationSettings::organizationName());
    QCoreApplication::setOrganizationDomain(ApplicationSettings::organizationDomain());
    QCoreApplication::setApplicationName(ApplicationSettings::applicationName());
    initShellResources();
    render::OgreEngine::prepareGraphicsDriver();
    // Declared first so that it is freed after the application object.
    std::unique_ptr<DalContext> context;
    int result = exitcode::kClean;
    {
        const QString key =
            services.instanceKey.isEmpty() ? SingleInstanceGuard::applicationKey() : services.instanceKey;
        SingleApplication application(argc, argv, *services.prompt, key);
        // After the application object, since on Unix its constructor sets the C library's locale
        // from the system and would undo an earlier choice.
        utilities::useCNumericLocale();
        application.initLog();
        QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, true);
        // No stage has run yet, and this return skips the tear-down below the block.
        if (handOver(application, checkApplicationArgumentListForCWAKey()))
            return exitcode::kClean;
        MainWindowController& controller = *application.mainWindowController();
        controller.initSplashScreen(stageNames());
        controller.showSplashScreen();
        // The context is passed by reference, so what the stages put in it outlives both them and
        // the application object.
        StartupStages stages(application, services, context);
        result = runStages(stages, controller);
        if (result == StartupStages::kContinue)
            result = application.exec();
        else
            application.settings().setSaveOnExit(false);  // the files stay as the failed start found them
        // Reached after a failed start as well as after the event loop, while the application
        // object still exists.
        stages.stopRenderingEngine();
    }
    CDatabaseServiceManager::init(nullptr);
    // Before the launcher starts a restart's copy, which takes the folder anew.
    DataFolderLock::release();
    // The presenter answers through this run's prompt, which ends with the run.
    CDatabase::setErrorPresenter(nullptr);
    return result;
}
