#include "Application/StartupStages.h"

#include "BackupCheck.h"
#include "BackupsFoundDialog.h"
#include "CDatabase.h"
#include "CDatabaseBackuper.h"
#include "CDatabaseServiceManager.h"
#include "DalContext.h"
#include "DataFolderLock.h"
#include "Model/CTextureImage.h"
#include "Model/ModelStore.h"
#include "Persistence/DatabaseModelStore.h"
#include "Persistence/StoredContentCheck.h"
#include "Persistence/StoredRowCheck.h"
#include "IDatabasePrompt.h"
#include "Materials/MaterialUtils.h"
#include "PreparedDatabase.h"
#include "SchemaCheck.h"
#include "Shell/ApplicationSettings.h"
#include "Shell/Config.h"
#include "Application/DatabaseMigrationAssetPolicy.h"
#include "Shell/ExitCodes.h"
#include "Shell/IRenderEngine.h"
#include "Shell/MessageBoxDatabaseErrorPresenter.h"
#include "Shell/SettingsDatabaseLocations.h"
#include "Application/SingleApplication.h"
#include "Application/StartupBackupsHost.h"
#include "Application/StartupServices.h"
#include "Materials/TextureImagePolicy.h"
#include "FileReplacement.h"
#include "Utils/ResourceLoader.h"
#include "Utils/WriteAccess.h"
#include "commands/IUserPrompt.h"
#include "Application/MainWindowController.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

#include <algorithm>

namespace
{
const char* const kFonts[] = {
    ":/fonts/Roboto-Regular", ":/fonts/Roboto-Medium", ":/fonts/Roboto-Bold",
    ":/fonts/Roboto-Black",   ":/fonts/Roboto-Light",
};

// The database layer keeps plain pointers to these for the whole process.
SettingsDatabaseLocations& databaseLocations()
{
    static SettingsDatabaseLocations locations;
    return locations;
}

// Before the first texture image is built; texture images compare by hash inside variants.
void installTexturePolicy()
{
    static TextureImagePolicy policy;
    CTextureImage::setPolicy(&policy);
    qRegisterMetaType<CTextureImage>("CTextureImage");
    QMetaType::registerComparators<CTextureImage>();
}

void createFolder(const QString& path)
{
    if (QFileInfo::exists(path))
        return;
    if (QDir().mkpath(path))
        qWarning().noquote() << "Created " + path;
    else
        qWarning().noquote() << "Failed to create " + path;
}
}

StartupStages::StartupStages(SingleApplication& application, const StartupServices& services,
                             std::unique_ptr<DalContext>& context)
    : m_application(application)
    , m_services(services)
    , m_context(context)
{
}

StartupStages::~StartupStages()
{
    stopRenderingEngine();
}

QString StartupStages::resourcesDirectory() const
{
    if (!m_services.resourcesDirectory.isEmpty())
        return m_services.resourcesDirectory;
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/plankvane"));
}

void StartupStages::loadFonts()
{
    for (const char* font : kFonts)
        QFontDatabase::addApplicationFont(QString::fromLatin1(font));
}

void StartupStages::loadStyle()
{
    m_application.setStyleSheet(utilities::ResourceLoader::loadAsString(QStringLiteral(":/styles/common")));
}

int StartupStages::createFolders()
{
    const Config* config = Config::instance();
    createFolder(config->m_dataFolder);
    createFolder(config->m_machineDataFolder);
    if (!lockDataFolder(config->m_dataFolder))
        return exitcode::kClean;
    QDir().mkdir(config->m_userTexturesFolder);
    return kContinue;
}

// The single-instance guard is keyed by the home's path: a start that reaches the same data
// folder by another path (a linked home) passes it, and is stopped here, before it touches a
// file of the folder. It ends as a start handed to the running instance does.
bool StartupStages::lockDataFolder(const QString& folder)
{
    QString reason;
    if (DataFolderLock::acquire(folder, reason))
        return true;
    // A folder that cannot be made or locked is told by the stages that need it.
    if (DataFolderLock::heldElsewhere(folder).isEmpty()) {
        qWarning().noquote() << "The data folder is not locked:" << reason;
        return true;
    }
    qWarning().noquote() << "Another instance holds the data folder:" << reason;
    m_services.prompt->warn(tr("Plankvane 3D"),
                            tr("Plankvane 3D is already running on this data folder: %1.\r\nOnly one Plankvane 3D at "
                               "a time can use a data folder; this start ends and changes nothing.")
                                .arg(reason));
    return false;
}

bool StartupStages::provideDatabaseFile(const QString& path)
{
    if (QFileInfo::exists(path)) {
        qDebug().noquote() << "DB file exists: " + path;
        return true;
    }
    const QString source = resourcesDirectory();
    qWarning().noquote() << "File '" + path + "' not found. Copying from " + source;
    const QString folder = QFileInfo(path).absolutePath();
    QString failure;
    if (!FileReplacement::makeFolder(folder, failure)) {
        qWarning() << "Unable to copy DB file";
        m_unwritableFolder = failure;
        return false;
    }
    const bool copied = PreparedDatabase::installIfMissing(PreparedDatabase::pathIn(source), path,
                                                           PreparedDatabase::stockMaterialsIn(source), failure);
    if (!copied) {
        qWarning() << "Unable to copy DB file";
        // Empty when the installation's own file is what failed: then the program needs repairing.
        if (!failure.isEmpty())
            m_unwritableFolder =
                tr("The folder %1 cannot be written: %2").arg(QDir::toNativeSeparators(folder), failure);
    }
    return copied;
}

const SchemaCheck& StartupStages::preparedSchema() const
{
    static const SchemaCheck schema = SchemaCheck::ofPreparedDatabase(PreparedDatabase::pathIn(resourcesDirectory()));
    return schema;
}

int StartupStages::initDatabase()
{
    CDatabase::setLocations(&databaseLocations());
    const QString path = m_application.settings().databasePath();
    qDebug().noquote() << "Initialization of DB: " + path;
    provideDatabaseFile(path);
    m_database = CDatabase::local();
    if (!m_database && !m_unwritableFolder.isEmpty()) {
        qCritical().noquote() << m_unwritableFolder;
        showDataCannotBeKept(m_unwritableFolder);
        return exitcode::kNoDatabase;
    }
    if (!m_database) {
        m_services.prompt->warn(QStringLiteral("Database not found"),
                                QStringLiteral("Cannot start Plankvane 3D because database was not found.\r\n"
                                               "Please, repair %1 by re-installing it.")
                                    .arg(ApplicationSettings::applicationName()));
        return exitcode::kNoDatabase;
    }
    if (!refuseDamagedDatabase(path) || !refuseUnwritableData(path))
        return exitcode::kNoDatabase;
    installTexturePolicy();
    static MessageBoxDatabaseErrorPresenter presenter(*m_services.databasePrompt);
    static DatabaseMigrationAssetPolicy migrationPolicy(resourcesDirectory());
    CDatabase::setErrorPresenter(&presenter);
    CDatabase::setMigrationAssetPolicy(&migrationPolicy);
    SchemaCheck::install(&preparedSchema());
    // A backup restored or found at start holds texts and pictures as an exchange file must.
    static const StoredContentCheck contentCheck;
    BackupCheck::setContentCheck(&contentCheck);
    static DatabaseModelStore store(preparedSchema());
    ModelStore::install(&store);
    m_context = std::make_unique<DalContext>(*m_database);
    CDatabaseServiceManager::init(m_context.get());
    return kContinue;
}

// Checked before anything else touches the file: no backup, upgrade or session writes to a
// damaged database, and the user can still save its bytes or restore a backup by hand.
bool StartupStages::refuseDamagedDatabase(const QString& path)
{
    const QString damage = m_database->damage();
    if (damage.isEmpty())
        return true;
    m_database->disconnect();
    qCritical().noquote() << "The database is damaged:" << path << damage;
    m_services.prompt->warn(QStringLiteral("Damaged database"),
                            QStringLiteral("Cannot start Plankvane 3D because its database cannot be read:\r\n%1\r\n(%2)\r\n"
                                           "The file was left as it is. Restore a backup from %3, or move the file "
                                           "away to start with a new database.")
                                .arg(QDir::toNativeSeparators(path), damage,
                                     QDir::toNativeSeparators(Config::instance()->m_dbBackupsFolder)));
    return false;
}

// A session on data it cannot write would lose the user's first save: the data folder, the
// database's folder (its journal goes there) and the file itself are checked before anything else
// writes, with the system's reason.
QString StartupStages::unwritableData(const QString& databasePath) const
{
    const QString folder = WriteAccess::folderProblem(Config::instance()->m_dataFolder);
    return folder.isEmpty() ? WriteAccess::databaseProblem(databasePath) : folder;
}

bool StartupStages::refuseUnwritableData(const QString& databasePath)
{
    const QString problem = unwritableData(databasePath);
    if (problem.isEmpty())
        return true;
    m_database->disconnect();
    qCritical().noquote() << problem;
    showDataCannotBeKept(problem);
    return false;
}

void StartupStages::showDataCannotBeKept(const QString& problem) const
{
    m_services.prompt->warn(tr("Plankvane 3D"),
                            tr("Cannot start Plankvane 3D because its data cannot be kept:\r\n%1\r\n"
                               "Nothing was lost: no file was changed. Make the folder writable, or free "
                               "room on its disk, and start Plankvane 3D again.")
                                .arg(problem));
}

void StartupStages::checkBackups()
{
    StartupBackupsHost host;
    BackupsFoundDialog dialog(*m_database, host, *m_services.databasePrompt);
    dialog.showBackups(false);
    // Pruned only once the database passed its check: starts on a refused database, however many,
    // never push the backups that could replace it out of the folder.
    CDatabaseBackuper(m_database->path()).backupKeepingAll(CDatabaseBackuper::Regular);
}

int StartupStages::checkDatabaseVersion()
{
    const int result = takeDatabase();
    if (result == kContinue)
        CDatabaseBackuper(m_database->path()).pruneBackups();
    return result;
}

int StartupStages::takeDatabase()
{
    const DatabaseVersion version = m_database->version();
    if (version > CURRENT_DB_VERSION) {
        // Kept as it is: the backup of the previous stage holds the file before this session writes.
        qWarning() << "The database comes from a newer version:" << version;
        m_services.databasePrompt->showMessage(
            IDatabasePrompt::Icon::Information, tr("Plankvane 3D"),
            tr("The database was written by a newer version of Plankvane 3D (database version %1). It is used "
               "as it is; a backup copy was made before this session.")
                .arg(version));
        return kContinue;
    }
    // A restored backup is checked as the database was, until one passes or the user gives up.
    QString problem;
    while (!preparedSchema().upToDate(*m_database, problem) || !rowsKeepTheRules(problem)) {
        qCritical().noquote() << "The database is refused:" << m_database->path() << problem;
        const bool restorable = hasRestorableBackup();
        showRefusedDatabase(problem, restorable);
        if (!restorable || !restoreInstead()) {
            qCritical() << "Unable to load database(migration failed)";
            return exitcode::kMigrationFailed;
        }
    }
    return kContinue;
}

// The rows of the file at start, as a restored backup's are: a value the views cannot draw or
// a link to a row that is not there is named before any project is opened.
bool StartupStages::rowsKeepTheRules(QString& problem) const
{
    const bool wasConnected = m_database->isConnected();
    if (!m_database->connect()) {
        problem = tr("The database cannot be opened.");
        return false;
    }
    problem = StoredRowCheck::problemIn(m_database->getDatabase());
    if (!problem.isEmpty())
        problem += '.';
    if (!wasConnected)
        m_database->disconnect();
    return problem.isEmpty();
}

// The box names the file and what is wrong with it (the table or column). It says the program
// closes only when no backup can take the file's place; otherwise the question that follows offers
// one.
void StartupStages::showRefusedDatabase(const QString& problem, bool restorable) const
{
    const QString text = restorable
        ? tr("The database is incompatible with current version of Plankvane or corrupted.\nA backup can be "
             "restored in its place. Please try to update Plankvane or contact support.Your existing database "
             "version is %1")
        : tr("The database is incompatible with current version of Plankvane or corrupted.\nPlankvane will be "
             "closed now. Please try to update Plankvane or contact support.Your existing database version is %1");
    m_services.databasePrompt->showMessage(IDatabasePrompt::Icon::Critical, tr("Plankvane3D"),
                                           text.arg(m_database->version()) + QStringLiteral("\n\n")
                                               + QDir::toNativeSeparators(m_database->path())
                                               + QStringLiteral(":\n") + problem);
}

// A listed backup that passes the check a restore runs: only then is a restore offered.
bool StartupStages::hasRestorableBackup() const
{
    QStringList names;
    QStringList texts;
    QStringList problems;
    CDatabaseBackuper(m_database->path()).getBackups(names, texts, problems);
    return std::any_of(problems.cbegin(), problems.cend(), [](const QString& problem) { return problem.isEmpty(); });
}

// Before the start ends, the backups are offered; each is checked as the database was before it
// may take its place, and the file in place stays as it is unless one does.
bool StartupStages::restoreInstead()
{
    CDatabaseBackuper backuper(m_database->path());
    if (!m_services.databasePrompt->askYesNo(
            tr("Plankvane3D"),
            tr("Do you want to restore a backup of the database before Plankvane 3D closes? Plankvane 3D then starts "
               "on the backup."),
            true))
        return false;
    m_database->disconnect();
    return backuper.showRestoreBackupDialog(*m_services.databasePrompt);
}

void StartupStages::initMaterialList()
{
    materialUtils::initRecentList();
}

int StartupStages::initRenderingEngine()
{
    if (m_services.createEngine)
        m_engine = m_services.createEngine();
    if (!m_engine) {
        qWarning() << "No 3D engine is built into this version; starting without 3D views";
        return kContinue;
    }
    const Config* config = Config::instance();
    IRenderEngine::Options options;
    options.logFile = m_application.settings().getLogDirectory() + QDir::separator() + QStringLiteral("ogre.log");
    options.lightColor = config->m_lightColor;
    options.zoomSteps = config->m_zoomAmount;
    QString message;
    if (!m_engine->start(options, message))
        return engineFailed(message);
    IRenderEngine::setRunning(m_engine.get());
    return kContinue;
}

int StartupStages::initShaderSystem()
{
    if (!m_engine)
        return kContinue;
    QString message;
    return m_engine->startShaderSystem(message) ? kContinue : engineFailed(message);
}

int StartupStages::engineFailed(const QString& message)
{
    qCritical() << "Unable to initialize Ogre Engine" << message;
    m_services.prompt->warn(tr("Plankvane 3D"), message);
    stopRenderingEngine();
    return exitcode::kEngineFailed;
}

void StartupStages::initMainWindow()
{
    MainWindowController* controller = m_application.mainWindowController();
    controller->initStartScreen(m_engine.get());
    controller->finishStageProcessing(kMainWindowStage);
    QCoreApplication::processEvents();
    controller->runApplicationUi();
    m_application.initUpdateSystem();
    controller->hideSplashScreen();
}

void StartupStages::stopRenderingEngine()
{
    if (!m_engine)
        return;
    if (MainWindowController* windows = m_application.mainWindowController())
        windows->destroyMainWindow();
    IRenderEngine::setRunning(nullptr);
    m_engine->stop();
    m_engine.reset();
}
