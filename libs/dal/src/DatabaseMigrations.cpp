/*
 * Brings an older database up to CURRENT_DB_VERSION one schema step after another.
 * migrateToCurrent() makes the backup and records the texture folder, then walkToCurrent() asks
 * the database for each step and reads the version again after it. If the walk fails, the
 * connection is closed, added texture files are removed and the backup is put back, in that order.
 * For a single step, runStep() chooses between the material conversion, SQL held here and a script
 * from a zip archive.
 */
#include "DatabaseMigrations.h"

#include "CDatabase.h"
#include "CDatabaseBackuper.h"
#include "FolderSnapshot.h"
#include "IDatabaseLocations.h"
#include "IDatabaseMigrationAssetPolicy.h"
#include "MaterialTextureConversion.h"
#include "MigrationQuery.h"
#include "ZipArchive.h"

#include <QDebug>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

using migration::execAndVerifyQuery;

// The result of runStep() is passed on unchanged; this layer adds the log lines around it.
bool DatabaseMigrations::migrateSchema(const QSqlDatabase& connection, DatabaseVersion from, DatabaseVersion to,
                                       const IDatabaseMigrationAssetPolicy& policy)
{
    qWarning() << "Migrating schema from" << from << "to" << to;
    const bool ok = runStep(connection, from, to, policy);
    qWarning() << "Migrating" << (ok ? "done." : "FAILED!");
    return ok;
}

bool DatabaseMigrations::runStep(const QSqlDatabase& connection, DatabaseVersion from, DatabaseVersion to,
                                 const IDatabaseMigrationAssetPolicy& policy)
{
    // The one jump in the numbering. It has to be tested before the next check, which would refuse
    // it because 5000 is not 1 + 1.
    if (from == 1 && to == 5000)
        return MaterialTextureConversion::run(connection, policy);
    // Steps cannot be skipped: 5002 to 5003 passes, 5002 to 5004 is refused.
    if (to != from + 1)
        return false;
    // The case is the version being left, so a new schema version needs a case here as well as a
    // higher CURRENT_DB_VERSION.
    switch (from) {
    case 5000:
        return addStockTables(connection);
    case 5001:
        return moveLibraryBoardMaterials(connection);
    // Going from 5004 to 5005 needs no schema work, so the step succeeds without using the
    // connection.
    case 5004:
        return true;
    case 5002:
    case 5003:
    case 5005:
    case 5006:
    case 5007: {
        // The archive is named after both versions: from 5002 to 5003 it is "5002-5003.zip".
        const QString fromText = QString::number(from);
        const QString toText = QString::number(to);
        return migrateWithSQLScript(connection, fromText, toText, fromText + "-" + toText + ".zip", policy);
    }
    default:
        return false;
    }
}

bool DatabaseMigrations::addStockTables(const QSqlDatabase& connection)
{
    // Material rows that already exist read the defaults of the new columns: imperial units true
    // and a cost of 0.
    return migration::executeAll(connection,
        {"create table stock_suppliers (id integer not null constraint stock_suppliers_pk primary key autoincrement, name string);",
         "create unique index stock_suppliers_id_uindex on stock_suppliers (id);",
         "create table materials_in_stock (supplier_id integer not null, material_id integer not null);",
         "alter table material add imperial_units bool default true;",
         "alter table material add cost_per_unit REAL default 0;"});
}

bool DatabaseMigrations::moveLibraryBoardMaterials(const QSqlDatabase& connection)
{
    QSqlQuery preCheck(connection);
    if (!execAndVerifyQuery(preCheck, "select material_name from material where material_id = 5 or material_id = 4"))
        return false;
    qDebug() << "5002 migration: pre-check, query last error:" << preCheck.lastError().text();
    // One row is enough: if material 4 or 5 exists, boards may go on referring to them and the
    // step ends successfully with nothing changed.
    if (preCheck.next())
        return true;

    QSqlQuery boardCheck(connection);
    boardCheck.prepare("select * from board as boards where assembly_id in (select assembly_id from assembly where "
                       "assembly_standard = 2) and boards.assembly_id is not null and material_id < 102");
    // Only boards in assemblies of standard 2 are moved, 5 to 250 and 4 to 252; a board with
    // material 5 in any other assembly keeps it. Neither new number is matched by the other
    // statement, so their order does not affect the result.
    const QStringList updates{
        "update board set material_id = 250 where material_id = 5 and assembly_id is not null and assembly_id in "
        "(select assembly_id from assembly where assembly_standard = 2);",
        "update board set material_id = 252 where material_id = 4 and assembly_id is not null and assembly_id in "
        "(select assembly_id from assembly where assembly_standard = 2);"};
    for (const QString& statement : updates) {
        QSqlQuery update(connection);
        // A failure here can leave the first update done, and undoing it is up to the caller's
        // transaction.
        if (!execAndVerifyQuery(update, statement))
            return false;
        qDebug() << "5002 migration: material update executed query:" << statement;
        qDebug() << "5002 migration: material update, rows affected:" << update.numRowsAffected();
    }
    boardCheck.exec();
    qDebug() << "5002 migration: after-check last error:" << boardCheck.lastError().text();
    return true;
}

bool DatabaseMigrations::migrateWithSQLScript(const QSqlDatabase& connection, const QString& from, const QString& to,
                                              const QString& archiveName, const IDatabaseMigrationAssetPolicy& policy)
{
    const QString path = policy.migrationArchivePath(archiveName);
    if (!QFileInfo(path).isFile()) {
        qCritical() << QString("Migration %1 to %2 doesn't exist in path:").arg(from, to) << path;
        qCritical() << "\tCan't migrate database!" << path;
        return false;
    }
    ZipArchive archive(path);
    QStringList entries;
    if (!archive.listFiles(entries)) {
        qCritical() << QString("Migration %1 to %2 can't be opened:").arg(from, to) << path;
        qCritical() << "\tCan't migrate database!" << path;
        return false;
    }
    // Makes the run order depend on the names and not on the order inside the archive. Names
    // compare character by character, so "10.sql" runs before "2.sql" unless the numbers are
    // padded.
    entries.sort(Qt::CaseSensitive);
    int scripts = 0;
    for (const QString& entry : entries) {
        // macOS adds metadata entries such as "__MACOSX/._a.sql", which also end in ".sql" and
        // would otherwise be run as SQL. The ending is case-sensitive, so "a.SQL" is skipped.
        if (entry.contains("__MACOSX") || !entry.endsWith(".sql", Qt::CaseSensitive))
            continue;
        qDebug() << "Executing SQL from" << entry << "...";
        QByteArray script;
        int code = 0;
        if (!archive.extractFile(entry, script, &code)) {
            qCritical() << "Can't find the SQL instructions of the migration in" << path << entry << "code" << code;
            qCritical() << "\tCan't migrate database!" << path;
            return false;
        }
        // runScript() has already logged the entry and line, so nothing is added here.
        if (!runScript(connection, script, entry))
            return false;
        ++scripts;
    }
    // An archive without instructions cannot have brought the schema to the next version.
    if (scripts == 0) {
        qCritical() << QString("Migration %1 to %2 holds no SQL instructions:").arg(from, to) << path;
        qCritical() << "\tCan't migrate database!" << path;
        return false;
    }
    return true;
}

bool DatabaseMigrations::runScript(const QSqlDatabase& connection, const QByteArray& script, const QString& entry)
{
    // The reader hands the entry back with a terminating zero byte.
    const QByteArray text = script.endsWith('\0') ? script.left(script.size() - 1) : script;
    // A statement spread over two lines would be sent as two incomplete ones and fail. Windows
    // line ends do no harm, because trimmed() takes off the carriage return.
    const QStringList lines = QString::fromUtf8(text).split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString statement = lines.at(i).trimmed();
        if (statement.isEmpty() || statement == QChar(0) || statement.startsWith("--"))
            continue;
        QSqlQuery query(connection);
        if (!execAndVerifyQuery(query, statement)) {
            qCritical() << "Unable to migrate database. Perhaps there is an error in migration instructions";
            // The index starts at 0 and editors count from 1, hence i + 1.
            qCritical().noquote() << QString("\tQuery text(line %1): %2").arg(i + 1).arg(lines.at(i));
            qCritical().noquote() << QString("\tin %1, line %2").arg(entry).arg(i + 1);
            return false;
        }
    }
    return true;
}

bool DatabaseMigrations::migrateToCurrent(CDatabase& database)
{
    const DatabaseVersion start = database.version();
    // Leaves before any backup is made: 5008 has nothing to do, and 5009 only adds a warning.
    if (start >= CURRENT_DB_VERSION) {
        if (start > CURRENT_DB_VERSION)
            qWarning() << "User database's version is bigger than CURRENT_DB_VERSION" << start;
        return true;
    }
    // Refused before the backup and the walk, so the file stays as it was.
    if (start == 0) {
        qWarning() << "Project database is too old, can not proceed(<V4)";
        return false;
    }
    CDatabaseBackuper backuper(database.path(), backupFolderFor(database.path()));
    const QString backup = backuper.backupExactCopy();
    // The walk may not start without a backup, since a failed step could then not be undone.
    if (backup.isEmpty()) {
        qCritical() << "The database was not migrated: no backup of it could be made" << database.path();
        return false;
    }
    const IDatabaseMigrationAssetPolicy* policy = CDatabase::migrationAssetPolicy();
    // Recorded before the first step, so that whatever is new afterwards counts as written by the
    // walk. Without a policy the path is empty and nothing will be removed.
    const FolderSnapshot textures(policy ? policy->userTextureDirectory() : QString());
    if (walkToCurrent(database, start))
        return true;

    // The connection is closed first, so that the file is not replaced underneath it.
    database.disconnect();
    textures.removeAddedFiles();
    // The migration has failed whether or not the file can be put back; the result only decides
    // which message tells where the backup is.
    if (backuper.putBackExactCopy(backup) == CDatabaseBackuper::Restored)
        qCritical() << "The database was put back as it was before the migration, from the backup" << backup;
    else
        qCritical() << "The database could not be put back; its state before the migration is in the backup" << backup;
    return false;
}

bool DatabaseMigrations::walkToCurrent(CDatabase& database, DatabaseVersion start)
{
    // No increment here: the loop moves on to the version the database itself reports after a
    // step.
    for (DatabaseVersion current = start; current < CURRENT_DB_VERSION;) {
        qDebug() << "Project database schema version:" << current;
        // From version 1 the walk asks for 5000, then 5001 and so on to 5008.
        const DatabaseVersion next = current == 1 ? 5000 : current + 1;
        if (!database.upgradeSchema(current, next)) {
            qWarning() << "Failed to migrate project database from" << current << "to" << next;
            return false;
        }
        const DatabaseVersion reached = database.version();
        // An unchanged version would make the loop repeat the same step without end.
        if (reached == current) {
            qCritical() << "Unknown database number" << current;
            return false;
        }
        current = reached;
    }
    return true;
}

// The application database keeps its backups in the backup folder; any other file (an exchange
// file's working copy) keeps it beside itself.
QString DatabaseMigrations::backupFolderFor(const QString& databasePath)
{
    const IDatabaseLocations* locations = CDatabase::locations();
    const QFileInfo file(databasePath);
    // Canonical paths are compared, so the application database is recognised through a link too.
    if (locations && QFileInfo(locations->databasePath()).canonicalFilePath() == file.canonicalFilePath())
        return locations->backupDirectory();
    return file.absolutePath();
}
