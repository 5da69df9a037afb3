#pragma once

#include "DatabaseVersion.h"

#include <QSqlDatabase>
#include <QString>

class IDatabase;
class IDatabaseMigrationAssetPolicy;

// One schema step at a time, on an open connection; the caller owns the transaction and the version.
class DatabaseMigrations
{
public:
    static bool migrateSchema(const QSqlDatabase& connection, DatabaseVersion from, DatabaseVersion to,
                              const IDatabaseMigrationAssetPolicy& policy);
    // Walks the database step by step up to the current version.
    static bool migrateToCurrent(IDatabase& database);

private:
    static bool runStep(const QSqlDatabase& connection, DatabaseVersion from, DatabaseVersion to,
                        const IDatabaseMigrationAssetPolicy& policy);
    static bool addStockTables(const QSqlDatabase& connection);
    static bool moveLibraryBoardMaterials(const QSqlDatabase& connection);
    static bool migrateWithSQLScript(const QSqlDatabase& connection, const QString& from, const QString& to,
                                     const QString& archiveName, const IDatabaseMigrationAssetPolicy& policy);
    static bool runScript(const QSqlDatabase& connection, const QByteArray& script);
};
