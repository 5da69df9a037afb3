/*
 * Holds a database file by keeping an exclusive SQLite transaction open on a private connection
 * from construction to destruction. The constructor sorts the outcome into locked, in use by
 * others, or neither, and the destructor rolls back and removes the connection.
 */
#include "ExclusiveDatabaseLock.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The atomic counter gives each lock its own connection, even across threads; the first is
// EXCLUSIVE_LOCK_1.
QString uniqueConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("EXCLUSIVE_LOCK_%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

// SQLite's codes for a file another connection holds.
bool isBusy(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("5") || code == QLatin1String("6");
}

} // namespace

ExclusiveDatabaseLock::ExclusiveDatabaseLock(const QString& path, int waitMilliseconds)
    : m_connectionName(uniqueConnectionName())
{
    // Opening a missing file would make one.
    if (!QFileInfo(path).isFile())
        return;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(waitMilliseconds));
    if (!db.open())
        return;
    QSqlQuery begin(db);
    // EXCLUSIVE takes the lock at once; a plain BEGIN would wait for the first read or write.
    m_locked = begin.exec(QStringLiteral("BEGIN EXCLUSIVE;"));
    if (!m_locked && isBusy(begin.lastError())) {
        m_inUse = true;
        // SQLite's own words ("database is locked"), without the driver's.
        const QSqlError error = begin.lastError();
        m_reason = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    }
}

ExclusiveDatabaseLock::~ExclusiveDatabaseLock()
{
    {
        // Passing false fetches the connection without opening it.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (m_locked)
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK;"));
        db.close();
    }
    // The handle above must be out of scope by now, as Qt warns about removing a connection still
    // in use.
    QSqlDatabase::removeDatabase(m_connectionName);
}
