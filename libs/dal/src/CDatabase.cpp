/*
 * Wraps one SQLite file behind a named Qt SQL connection and keeps the process-wide presenter,
 * migration policy and locations that the static setters install. An instance stores the
 * connection's name, not a handle: its methods look the connection up in Qt's registry, where
 * connect adds it on first use. Cached statements depend on that connection, so disconnect drops
 * them before it closes and unregisters it. A schema upgrade puts its steps and the new version
 * number in one transaction, so that they take effect together or not at all, and it disconnects
 * whatever the outcome.
 */
#include "CDatabase.h"

#include "DatabaseMigrations.h"
#include "FileReplacement.h"
#include "FolderSnapshot.h"
#include "IDatabaseErrorPresenter.h"
#include "IDatabaseLocations.h"
#include "IDatabaseMigrationAssetPolicy.h"
#include "QuotedText.h"

#include <QAtomicInt>
#include <QDebug>
#include <QFileInfo>
#include <QSqlError>

#include <memory>

namespace
{
const char* const kDriver = "QSQLITE";

std::unique_ptr<CDatabase> processInstance;
// Borrowed, like the two pointers below: nothing here deletes them, so the objects must outlive
// their use.
IDatabaseErrorPresenter* errorPresenter = nullptr;
IDatabaseMigrationAssetPolicy* migrationPolicy = nullptr;
const IDatabaseLocations* databaseLocations = nullptr;

// Each caller-owned instance gets its own connection so that closing one never closes another.
QString nextTemporaryConnectionName()
{
    static QAtomicInt counter;
    // The add returns the old value, so the first name is LOCAL_TEMP_1; the atomic step keeps
    // names distinct across threads.
    return QStringLiteral("LOCAL_TEMP_%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}
} // namespace

CDatabase::CDatabase(const QString& connectionName, const QString& path)
    : m_connectionName(connectionName)
    , m_path(path)
{
}

// Only the statements go here. The named connection stays in Qt's registry until disconnect
// removes it.
CDatabase::~CDatabase()
{
    m_statements.clear();
}

CDatabase* CDatabase::local()
{
    const QString path = databaseLocations ? databaseLocations->databasePath() : QString();
    // SQLite creates a missing file when it opens it, so no instance is made for a path without
    // one. With no locations set the path is empty and ends here too.
    if (!QFileInfo(path).isFile()) {
        qWarning() << Q_FUNC_INFO << "Can't find the database file:" << path;
        return processInstance.get();
    }
    if (!processInstance)
        processInstance = std::make_unique<CDatabase>(QStringLiteral("LOCAL"), path);
    return processInstance.get();
}

CDatabase* CDatabase::local(const QString& path)
{
    return new CDatabase(nextTemporaryConnectionName(), path);
}

void CDatabase::setErrorPresenter(IDatabaseErrorPresenter* presenter)
{
    errorPresenter = presenter;
}

void CDatabase::setMigrationAssetPolicy(IDatabaseMigrationAssetPolicy* policy)
{
    migrationPolicy = policy;
}

const IDatabaseMigrationAssetPolicy* CDatabase::migrationAssetPolicy()
{
    return migrationPolicy;
}

void CDatabase::setLocations(const IDatabaseLocations* locations)
{
    // The process-wide instance belongs to the configured file: other locations get one of their own.
    if (locations != databaseLocations && processInstance) {
        // Disconnect has to come first: the next instance is also named LOCAL and would find the
        // old connection still open, on the old file.
        processInstance->disconnect();
        processInstance.reset();
    }
    databaseLocations = locations;
}

const IDatabaseLocations* CDatabase::locations()
{
    return databaseLocations;
}

bool CDatabase::connect()
{
    if (isConnected())
        return true;
    // A registered but closed connection is reused. The false keeps the lookup from opening it, so
    // that a failure shows in the open below and is reported.
    QSqlDatabase db = QSqlDatabase::contains(m_connectionName) ? QSqlDatabase::database(m_connectionName, false)
                                                               : QSqlDatabase::addDatabase(kDriver, m_connectionName);
    db.setDatabaseName(m_path);
    if (db.open())
        return true;
    reportConnectionError(db.lastError().databaseText());
    return false;
}

void CDatabase::reportConnectionError(const QString& text) const
{
    const QString title = tr("Database Error");
    if (errorPresenter)
        errorPresenter->showConnectionError(title, text);
    else
        qCritical() << title << text;
}

void CDatabase::disconnect()
{
    m_statements.clear();
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    {
        // The handle lives in its own block because removeDatabase needs every handle to the
        // connection gone.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool CDatabase::isConnected() const
{
    return QSqlDatabase::contains(m_connectionName) && QSqlDatabase::database(m_connectionName, false).isOpen();
}

QSqlQuery CDatabase::createQuery()
{
    // A failed connect is not returned from here; the caller learns of it when the query fails to
    // execute.
    if (!isConnected())
        connect();
    return QSqlQuery(QSqlDatabase::database(m_connectionName, false));
}

QSqlQuery CDatabase::preparedQuery(const QString& sql)
{
    const auto found = m_statements.constFind(sql);
    // Copies of a QSqlQuery share one result, so one user of a statement must finish reading
    // before another executes the same SQL.
    if (found != m_statements.constEnd() && isConnected())
        return *found;
    QSqlQuery query = createQuery();
    // Every reader of these statements steps forward once: the driver then keeps one row, not
    // a copy of every row read.
    query.setForwardOnly(true);
    // A statement that fails to prepare is not cached: the next call tries again, and the returned
    // query carries the error.
    if (query.prepare(sql))
        m_statements.insert(sql, query);
    return query;
}

bool CDatabase::beginTransaction()
{
    // A reason left from an earlier transaction must not be told as this one's. Rolling back
    // leaves the text alone, so it can still be read afterwards.
    m_failure.clear();
    return noteTransactionStep(QSqlDatabase::database(m_connectionName, false).transaction(), "BEGIN");
}

bool CDatabase::rollbackTransaction()
{
    return QSqlDatabase::database(m_connectionName, false).rollback();
}

bool CDatabase::commitTransaction()
{
    return noteTransactionStep(QSqlDatabase::database(m_connectionName, false).commit(), "COMMIT");
}

bool CDatabase::noteTransactionStep(bool done, const char* step)
{
    if (done)
        return true;
    const QSqlError error = QSqlDatabase::database(m_connectionName, false).lastError();
    qWarning() << step << m_path << error.text();
    m_failure = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return false;
}

void CDatabase::noteFailure(const QSqlQuery& query)
{
    const QSqlError error = query.lastError();
    qWarning() << query.lastQuery() << error.text();
    // A query without an error keeps the reason noted before it.
    if (error.type() != QSqlError::NoError)
        m_failure = error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

QStringList CDatabase::writeFailure()
{
    QStringList reasons;
    if (!m_failure.isEmpty())
        reasons << tr("The database said: %1").arg(m_failure);
    // Only a file of the disk has a folder beside it to try.
    const QString system = QFileInfo(m_path).isFile() ? FileReplacement::writeFailure(m_path) : QString();
    if (!system.isEmpty())
        reasons << system;
    return reasons;
}

QSqlDatabase CDatabase::getDatabase() const
{
    // Unlike the other lookups, this one opens a closed connection.
    return QSqlDatabase::database(m_connectionName, true);
}

int CDatabase::getDatabaseVersion(bool connectFirst)
{
    // With connectFirst the connection is also closed at the end, even if it was open before, so
    // pass false inside a transaction. A failed read gives -1.
    if (connectFirst)
        connect();
    int stored = -1;
    {
        QSqlQuery query = createQuery();
        if (query.exec(QStringLiteral("PRAGMA user_version;")) && query.next())
            stored = query.value(0).toInt();
    }
    if (connectFirst)
        disconnect();
    return stored;
}

DatabaseVersion CDatabase::version()
{
    const int stored = getDatabaseVersion(true);
    // From 5000 on the stored number is the version. Below that only the generation counts: 3000
    // gives 1, while 1200 or a failed read gives 0.
    if (stored >= 5000)
        return stored;
    return isV4(stored) ? 1 : 0;
}

bool CDatabase::updateDatabaseVersion(DatabaseVersion version)
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    return query.exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
}

bool CDatabase::vacuum()
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    return query.exec(QStringLiteral("VACUUM;"));
}

bool CDatabase::upgradeSchema(DatabaseVersion from, DatabaseVersion to)
{
    if (to < from) {
        qWarning() << "Can not downgrade database. Only upgrade is supported.";
        return false;
    }
    connect();
    QSqlDatabase db = getDatabase();
    beginTransaction();
    if (!migrationPolicy) {
        qCritical() << "Database migration asset policy is not configured";
        rollbackTransaction();
        // The local handle must be released before disconnect removes the connection; the other
        // exits do the same.
        db = QSqlDatabase();
        disconnect();
        return false;
    }
    // The rows of a failed step roll back with the transaction; the texture files it wrote go too.
    const FolderSnapshot textures(migrationPolicy->userTextureDirectory());
    // The version is written only after the steps succeed and before the commit.
    const bool migrated = DatabaseMigrations::migrateSchema(db, from, to, *migrationPolicy) && updateDatabaseVersion(to);
    if (migrated && commitTransaction()) {
        // VACUUM cannot run inside a transaction, hence after the commit. Its result does not
        // matter to the upgrade, which is already stored.
        vacuum();
        db = QSqlDatabase();
        disconnect();
        return true;
    }
    qDebug() << "Migration failed, rolling back transaction";
    rollbackTransaction();
    textures.removeAddedFiles();
    db = QSqlDatabase();
    disconnect();
    return false;
}

QString CDatabase::damage()
{
    if (!connect())
        return tr("The file cannot be opened.");
    QSqlQuery check = createQuery();
    // SQLite may open a file that is no database and refuse it only at the first read, so this
    // failure is an answer too. The argument 1 stops the check at the first problem.
    if (!check.exec(QStringLiteral("PRAGMA quick_check(1)")))
        return check.lastError().databaseText();
    const QString answer = check.next() ? check.value(0).toString() : tr("The file could not be checked.");
    // What SQLite found names the file's own tables and indexes.
    return answer == QLatin1String("ok") ? QString() : QuotedText::reported(answer);
}

bool isV4(int storedVersion)
{
    return storedVersion >= 2600;
}
