#include "ImportExport/ProjectExportImport.h"

#include "FileReplacement.h"

#include "CDatabase.h"
#include "DatabaseMigrations.h"
#include "DatabaseVersion.h"
#include "ImportExport/ExchangeFileCheck.h"
#include "ImportExport/ExchangeFileCopy.h"
#include "ImportExport/DatabaseTransferHelper.h"
#include "ImportExport/StandardEntities.h"
#include "Model/CCustomerInfo.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Persistence/CustomerProjectRecords.h"
#include "Persistence/MaterialPersistence.h"
#include "Utils/FileNameUtils.h"
#include "QuotedText.h"
#include "commands/IUserPrompt.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <map>
#include <memory>

namespace {

const char* const kSchemaConnection = "COPY_SCHEMA";

QString quoted(const QString& identifier) { return '"' + QString(identifier).replace('"', "\"\"") + '"'; }

// Disconnects on every way out.
struct Connected
{
    explicit Connected(CDatabase& database)
        : database(database)
        , open(database.connect())
    {
    }
    ~Connected() { database.disconnect(); }
    Connected(const Connected&) = delete;
    Connected& operator=(const Connected&) = delete;

    CDatabase& database;
    bool open;
};

// The bytes of from into to (the writer's partial file for the file shown). False, with the
// file and the system's reason, when one of them cannot be read or written.
bool copyFile(const QString& from, const QString& to, const QString& shown, QString& reason)
{
    QFile source(from);
    QFile target(to);
    const auto failed = [&](const QFile& file) {
        reason = QDir::toNativeSeparators(&file == &target ? shown : file.fileName()) + QStringLiteral(": ")
            + file.errorString();
        return false;
    };
    if (!source.open(QIODevice::ReadOnly))
        return failed(source);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return failed(target);
    char buffer[1 << 16];
    qint64 read = 0;
    while ((read = source.read(buffer, sizeof buffer)) > 0) {
        if (target.write(buffer, read) != read)
            return failed(target);
    }
    if (read < 0)
        return failed(source);
    return target.flush() || failed(target);
}

// Every row goes, then the free pages, so nothing deleted leaves the machine in the file.
bool emptyAllTables(QSqlDatabase& db)
{
    QStringList tables;
    QSqlQuery list(db);
    if (!list.exec("SELECT name FROM sqlite_master WHERE type = 'table'"))
        return false;
    while (list.next())
        tables << list.value(0).toString();
    if (!db.transaction())
        return false;
    for (const QString& table : tables) {
        QSqlQuery remove(db);
        if (!remove.exec("DELETE FROM " + quoted(table))) {
            qWarning() << remove.lastQuery() << remove.lastError().text();
            db.rollback();
            return false;
        }
    }
    QSqlQuery vacuum(db);
    return db.commit() && vacuum.exec("VACUUM;");
}

bool emptyCopy(const QString& path)
{
    bool emptied = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", kSchemaConnection);
        db.setDatabaseName(path);
        emptied = db.open() && emptyAllTables(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(kSchemaConnection);
    return emptied;
}

QString quotedName(const std::string& name) { return QuotedText::quoted(QString::fromStdString(name)) + "."; }

// Why a write of the exchange file failed, when the file was the cause.
QString failureDetail(const FileReplacement& file)
{
    return file.reason().isEmpty() ? QString() : QLatin1Char('\n') + FileReplacement::failureText(file.reason());
}

// The customers the older database's projects name, copied as new rows: old id -> new id.
bool copyCustomers(CDatabase& from, CDatabase& to, const EntityCollection<IProject>& projects,
                   std::map<int, int>& customers)
{
    bool copied = true;
    for (const auto& entry : projects.liveElements()) {
        const int old = entry.second->getCustomerInfoId();
        if (old == 0 || customers.count(old))
            continue;
        CCustomerInfo customer;
        bool found = false;
        {
            const Connected source(from);
            found = source.open && persistence::loadCustomerById(from, old, customer);
        }
        if (!found) {
            customers[old] = 0;
            continue;
        }
        customer.setId(0);
        const Connected target(to);
        const bool saved = target.open && persistence::saveCustomer(to, customer);
        customers[old] = saved ? customer.getId() : 0;
        copied = copied && saved;
    }
    return copied;
}

} // namespace

bool ProjectExportImport::migrateToCurrent(CDatabase* database)
{
    return database && DatabaseMigrations::migrateToCurrent(*database);
}

bool ProjectExportImport::isMigrationRequired(CDatabase* database)
{
    return database && database->version() != CURRENT_DB_VERSION;
}

bool ProjectExportImport::create_db_schema(const QString& path, const QString& shown, IUserPrompt& prompt)
{
    CDatabase* application = CDatabase::local();
    QString reason;
    if (!application || !copyFile(application->path(), path, shown, reason)) {
        prompt.inform("Error", "Unable to create new database file." + (reason.isEmpty() ? QString() : "\n" + reason));
        return false;
    }
    return emptyCopy(path);
}

bool ProjectExportImport::transferProject(CDatabase* source, CDatabase* target, int projectId, int customerId,
                                          std::string& name, bool importMode, int* savedId)
{
    if (!source || !target)
        return false;
    CModel model;
    if (!model.load_from_db(source, customerId, projectId, true))
        return false;
    DatabaseTransferHelper helper(source, target, customerId, importMode);
    const Connected reading(*source);
    const bool saved = reading.open && model.save_to_db(target, &helper, false);
    name = model.getCurrentProject()->getName();
    if (saved && savedId)
        *savedId = model.getCurrentProject()->getId();
    return saved;
}

bool ProjectExportImport::exportProject(const QString& path, int projectId, CDatabase* source, IUserPrompt& prompt)
{
    if (projectId == -1)
        return false;
    FileReplacement file(path);
    if (!file.isOpen()) {
        prompt.inform("Export Project", FileReplacement::failureText(file.reason()));
        return false;
    }
    if (!create_db_schema(file.partialPath(), path, prompt))
        return false;
    const std::unique_ptr<CDatabase> exchange(CDatabase::local(file.partialPath()));
    std::string name;
    const bool transferred = transferProject(source, exchange.get(), projectId, 0, name, false);
    exchange->disconnect();
    const bool exported = transferred && file.commit();
    if (!exported)
        prompt.inform("Export Project", "Failed to export project " + quotedName(name) + failureDetail(file));
    return exported;
}

bool ProjectExportImport::importProject(const QString& path, int customerId, std::string& name, CDatabase* target,
                                        int* savedId, QString* problem)
{
    ExchangeFileCopy copy(path);
    if (refused(copy, path, ExchangeFileCheck::ProjectsAndLibrary, problem))
        return false;
    return transferProject(copy.database(), target, 1, customerId, name, true, savedId);
}

bool ProjectExportImport::refused(ExchangeFileCopy& copy, const QString& path, int contents, QString* problem)
{
    const QString found = ExchangeFileCheck::problemIn(copy, QFileInfo(path).fileName(),
                                                       ExchangeFileCheck::Contents(contents));
    if (found.isEmpty())
        return false;
    qWarning().noquote() << found;
    if (problem)
        *problem = found;
    return true;
}

QString ProjectExportImport::materialsFileProblem(const QString& path)
{
    ExchangeFileCopy copy(path);
    QString problem;
    refused(copy, path, ExchangeFileCheck::MaterialsOnly, &problem);
    return problem;
}

bool ProjectExportImport::materialsFileIsReadable(const QString& path, QString& problem)
{
    if (check_for_file_validity(CDatabase::local(), path, false, false) != FileValid)
        return false;
    problem = materialsFileProblem(path);
    return problem.isEmpty();
}

bool ProjectExportImport::exportStandard(const QString& path, IEntity* object, IUserPrompt& prompt)
{
    CDatabase* application = CDatabase::local();
    if (!object || !application)
        return false;
    FileReplacement file(path);
    if (!file.isOpen()) {
        prompt.inform("Export Object", FileReplacement::failureText(file.reason()));
        return false;
    }
    if (!create_db_schema(file.partialPath(), path, prompt))
        return false;
    const bool dropMaterials = !isV4(application->getDatabaseVersion(true));
    const std::unique_ptr<CDatabase> exchange(CDatabase::local(file.partialPath()));
    const bool saved = StandardEntities::saveCopies({object}, *application, *exchange, false, dropMaterials);
    exchange->disconnect();
    const bool exported = saved && file.commit();
    if (!exported)
        prompt.inform("Export Object", "Failed to export object " + quotedName(object->getName()) + failureDetail(file));
    return exported;
}

bool ProjectExportImport::importStandard(const QString& path, IUserPrompt& prompt)
{
    CDatabase* application = CDatabase::local();
    ExchangeFileCopy copy(path);
    if (!application)
        return false;
    QString problem;
    if (refused(copy, path, ExchangeFileCheck::ProjectsAndLibrary, &problem)) {
        prompt.inform("Import Object", problem);
        return false;
    }
    const bool dropMaterials = !isV4(copy.storedVersion());
    StandardEntities objects;
    if (!objects.load(*copy.database())) {
        prompt.inform("Import Object", "File doesn't contain library objects.");
        return false;
    }
    if (objects.entities().empty()) {
        prompt.inform("Import Object", "File doesn't contain library objects.");
        return false;
    }
    std::string failed;
    if (StandardEntities::saveCopies(objects.entities(), *copy.database(), *application, true, dropMaterials, &failed))
        return true;
    prompt.inform("Import Object", "Failed to import object " + quotedName(failed));
    return false;
}

bool ProjectExportImport::exportMaterials(const QString& path, IUserPrompt& prompt)
{
    CDatabase* application = CDatabase::local();
    FileReplacement file(path);
    if (!file.isOpen())
        qWarning() << "Unable to write" << path << file.reason();
    if (!application || !file.isOpen() || !create_db_schema(file.partialPath(), path, prompt))
        return false;
    const std::unique_ptr<CDatabase> exchange(CDatabase::local(file.partialPath()));
    bool copied = false;
    {
        const Connected from(*application);
        const Connected to(*exchange);
        copied = from.open && to.open && persistence::copyAllMaterials(*application, *exchange);
    }
    exchange->disconnect();
    if (copied && file.commit())
        return true;
    if (!file.reason().isEmpty())
        qWarning() << "Unable to write" << path << file.reason();
    return false;
}

bool ProjectExportImport::importMaterials(const QString& path, QString* problem)
{
    CDatabase* application = CDatabase::local();
    ExchangeFileCopy copy(path);
    if (!application || refused(copy, path, ExchangeFileCheck::MaterialsOnly, problem))
        return false;
    const Connected from(*copy.database());
    const Connected to(*application);
    if (!from.open || !to.open || !application->beginTransaction())
        return false;
    if (persistence::deleteAllMaterials(*application) && persistence::copyAllMaterials(*copy.database(), *application))
        return application->commitTransaction();
    application->rollbackTransaction();
    return false;
}

int ProjectExportImport::check_for_file_validity(CDatabase* current, const QString& path, bool, bool)
{
    if (!QFileInfo(path).isFile())
        return FileMissing;
    const std::unique_ptr<CDatabase> candidate(CDatabase::local(path));
    const int version = candidate->version();
    if (version <= 0)
        return FileTooOld;
    qDebug() << "Trying to determine the version of imported database " << path << ". Current version is "
             << (current ? current->version() : 0) << ". Candidate version is " << version;
    return FileValid;
}

bool ProjectExportImport::migrateV4Database(const QString& path)
{
    CDatabase* application = CDatabase::local();
    ExchangeFileCopy copy(path);
    if (!application || !copy.upgrade()) {
        qWarning() << "Failed to migrate v4 database";
        return false;
    }
    EntityCollection<IProject> projects;
    {
        const Connected reading(*copy.database());
        if (!reading.open || !persistence::loadAllProjects(*copy.database(), projects))
            return false;
    }
    std::map<int, int> customers;
    bool migrated = copyCustomers(*copy.database(), *application, projects, customers);
    for (const auto& entry : projects.liveElements()) {
        std::string name;
        const int customer = customers[entry.second->getCustomerInfoId()];
        if (!transferProject(copy.database(), application, entry.second->getId(), customer, name, true)) {
            qWarning() << "Could not import project with ID" << entry.second->getId();
            migrated = false;
        }
    }
    StandardEntities objects;
    if (!objects.load(*copy.database()))
        return false;
    return StandardEntities::saveCopies(objects.entities(), *copy.database(), *application, true, false) && migrated;
}

namespace {

const char* const kFilter = "DB3 files (*.db3)";
const char* const kExtension = ".db3";

} // namespace

bool ProjectExportImport::importProject(int customerId, int& projectId, QWidget*, IUserPrompt& prompt)
{
    const QString title = tr("Import Project");
    const QString path = prompt.openFileName(title, FileNameUtils::documentsFolder(), tr(kFilter));
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    CDatabase* application = CDatabase::local();
    switch (check_for_file_validity(application, path, false, false)) {
    case FileMissing:
        prompt.inform(title, tr("File not found:") + "\r\n" + path);
        return false;
    case FileTooOld:
        prompt.inform(title, tr("File structure is not valid anymore. Imported project is too old."));
        return false;
    default:
        break;
    }
    std::string name;
    int saved = -1;
    QString problem;
    if (!importProject(path, customerId, name, application, &saved, &problem)) {
        if (problem.isEmpty())
            problem = name.empty() ? tr("Import can not be completed because file \"%1\" is corrupted")
                                         .arg(QFileInfo(path).fileName())
                                   : tr("The project %1 wasn't imported due to an error.")
                                         .arg(QuotedText::quoted(QString::fromStdString(name)));
        prompt.inform(title, problem);
        return false;
    }
    projectId = saved;
    const QStringList buttons{tr("Yes"), tr("No")};
    return prompt.ask(title, tr("Project was successfully imported, do you want to open it?"), buttons, 0, 1) != 1;
}

bool ProjectExportImport::exportProject(int projectId, QWidget*, IUserPrompt& prompt)
{
    if (projectId < 0) {
        qWarning() << "bool ProjectExportImport::exportProject(const int, QWidget *)"
                   << "invalid project ID:" << projectId;
        return false;
    }
    CDatabase* application = CDatabase::local();
    if (!application)
        return false;
    CProject project;
    {
        const Connected reading(*application);
        if (!reading.open || !persistence::loadProjectById(*application, projectId, project))
            return false;
    }
    const QString title = tr("Export Project");
    const QString proposed =
        QDir::toNativeSeparators(QString("%1/%2.db3").arg(FileNameUtils::documentsFolder(),
                                                          FileNameUtils::proposedFileName(project.getName())));
    QString path = prompt.saveFileName(title, proposed, tr(kFilter));
    if (path.isEmpty())
        return false;
    if (!path.endsWith(kExtension))
        path += kExtension;
    if (!exportProject(path, projectId, application, prompt))
        return false;
    prompt.inform(title, tr("Project successfully exported."));
    return true;
}
