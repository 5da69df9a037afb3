#pragma once

#include "DatabaseVersion.h"

#include <QSqlDatabase>
#include <QString>

class CDatabase;
class IDatabaseMigrationAssetPolicy;

// One schema step at a time, on an open connection; the caller owns the transaction and the version.
class DatabaseMigrations
{
public:
    static bool migrateSchema(const QSqlDatabase& connection, DatabaseVersion from, DatabaseVersion to,
                              const IDatabaseMigrationAssetPolicy& policy);
    // Walks the database file step by step up to the current version, all or nothing: a backup
    // with the file's exact bytes is made first (in the backup folder for the application
    // database, beside the file for any other), and when any step fails the file is put back
    // byte for byte and the texture files the walk wrote are removed. A newer file is left
    // as it is and counts as usable.
    static bool migrateToCurrent(CDatabase& database);
    // Runs a script of one statement a line (blank lines and "--" comments skipped) and stops at
    // the first failure, which is logged with the entry's name and line.
    static bool runScript(const QSqlDatabase& connection, const QByteArray& script, const QString& entry);

private:
    static bool walkToCurrent(CDatabase& database, DatabaseVersion start);
    static QString backupFolderFor(const QString& databasePath);
    static bool runStep(const QSqlDatabase& connection, DatabaseVersion from, DatabaseVersion to,
                        const IDatabaseMigrationAssetPolicy& policy);
    static bool addStockTables(const QSqlDatabase& connection);
    static bool moveLibraryBoardMaterials(const QSqlDatabase& connection);
    static bool migrateWithSQLScript(const QSqlDatabase& connection, const QString& from, const QString& to,
                                     const QString& archiveName, const IDatabaseMigrationAssetPolicy& policy);
};
