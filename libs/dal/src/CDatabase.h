#pragma once

#include "IDatabase.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlDatabase>
#include <QString>

class IDatabaseErrorPresenter;
class IDatabaseLocations;
class IDatabaseMigrationAssetPolicy;

// The one way to an SQLite database file, over a named Qt SQL connection.
class CDatabase : public IDatabase
{
    Q_DECLARE_TR_FUNCTIONS(CDatabase)

public:
    CDatabase(const QString& connectionName, const QString& path);
    ~CDatabase() override;
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;

    // The process-wide instance on the configured file; null while that file is missing and none exists yet.
    static CDatabase* local();
    // A caller-owned instance on another file, under a connection name of its own.
    static CDatabase* local(const QString& path);

    static void setErrorPresenter(IDatabaseErrorPresenter* presenter);
    static void setMigrationAssetPolicy(IDatabaseMigrationAssetPolicy* policy);
    static const IDatabaseMigrationAssetPolicy* migrationAssetPolicy();
    // Other locations close and drop the process-wide instance: pointers to it are then stale.
    static void setLocations(const IDatabaseLocations* locations);
    static const IDatabaseLocations* locations();

    bool connect() override;
    void disconnect() override;
    bool isConnected() const override;
    QSqlQuery createQuery() override;
    QSqlQuery preparedQuery(const QString& sql) override;
    void noteFailure(const QSqlQuery& query) override;
    QStringList writeFailure() override;

    bool beginTransaction() override;
    bool rollbackTransaction() override;
    bool commitTransaction() override;

    DatabaseVersion version() override;
    bool upgradeSchema(DatabaseVersion from, DatabaseVersion to) override;
    bool updateDatabaseVersion(DatabaseVersion version) override;

    QSqlDatabase getDatabase() const;
    int getDatabaseVersion(bool connectFirst);
    bool vacuum();
    // What makes the file unusable (not a database, pages missing or damaged); empty when it is
    // intact. Reads only, so a damaged file stays exactly as it was.
    QString damage();

    const QString& connectionName() const { return m_connectionName; }
    const QString& path() const { return m_path; }

private:
    void reportConnectionError(const QString& text) const;
    bool noteTransactionStep(bool done, const char* step);

    QString m_connectionName;
    QString m_path;
    QHash<QString, QSqlQuery> m_statements;
    QString m_failure;
};

// True for stored versions of the older schema generation and later.
bool isV4(int storedVersion);
