#include "DatabaseMigrations.h"

#include "IDatabase.h"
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
    if (from == 1 && to == 5000)
        return MaterialTextureConversion::run(connection, policy);
    if (to != from + 1)
        return false;
    switch (from) {
    case 5000:
        return addStockTables(connection);
    case 5001:
        return moveLibraryBoardMaterials(connection);
    case 5004:
        return true;
    case 5002:
    case 5003:
    case 5005:
    case 5006:
    case 5007: {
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
    if (preCheck.next())
        return true;

    QSqlQuery boardCheck(connection);
    boardCheck.prepare("select * from board as boards where assembly_id in (select assembly_id from assembly where "
                       "assembly_standard = 2) and boards.assembly_id is not null and material_id < 102");
    const QStringList updates{
        "update board set material_id = 250 where material_id = 5 and assembly_id is not null and assembly_id in "
        "(select assembly_id from assembly where assembly_standard = 2);",
        "update board set material_id = 252 where material_id = 4 and assembly_id is not null and assembly_id in "
        "(select assembly_id from assembly where assembly_standard = 2);"};
    for (const QString& statement : updates) {
        QSqlQuery update(connection);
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
    entries.sort(Qt::CaseSensitive);
    for (const QString& entry : entries) {
        if (entry.contains("__MACOSX") || !entry.endsWith(".sql", Qt::CaseSensitive))
            continue;
        qDebug() << "Executing SQL from" << entry << "...";
        QByteArray script;
        if (!archive.extractFile(entry, script)) {
            qCritical() << "Can't find the SQL instructions of the migration in" << path;
            qCritical() << "\tCan't migrate database!" << path;
            return false;
        }
        if (!runScript(connection, script))
            return false;
    }
    return true;
}

bool DatabaseMigrations::runScript(const QSqlDatabase& connection, const QByteArray& script)
{
    // The reader hands the entry back with a terminating zero byte.
    const QByteArray text = script.endsWith('\0') ? script.left(script.size() - 1) : script;
    const QStringList lines = QString::fromUtf8(text).split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString statement = lines.at(i).trimmed();
        if (statement.isEmpty() || statement == QChar(0) || statement.startsWith("--"))
            continue;
        QSqlQuery query(connection);
        if (!execAndVerifyQuery(query, statement)) {
            qCritical() << "Unable to migrate database. Perhaps there is an error in migration instructions";
            qCritical().noquote() << QString("\tQuery text(line %1): %2").arg(i + 1).arg(lines.at(i));
            return false;
        }
    }
    return true;
}

bool DatabaseMigrations::migrateToCurrent(IDatabase& database)
{
    DatabaseVersion current = database.version();
    while (current < CURRENT_DB_VERSION) {
        if (current == 0) {
            qWarning() << "Project database is too old, can not proceed(<V4)";
            return false;
        }
        const DatabaseVersion next = current == 1 ? 5000 : current + 1;
        if (!database.upgradeSchema(current, next)) {
            qWarning() << "Failed to migrate project database from" << current << "to" << next;
            return false;
        }
        const DatabaseVersion reached = database.version();
        if (reached == current) {
            qCritical() << "Unknown database number" << current;
            return false;
        }
        current = reached;
    }
    if (current > CURRENT_DB_VERSION) {
        qWarning() << "User database's version is bigger than CURRENT_DB_VERSION" << current;
        return false;
    }
    return true;
}
