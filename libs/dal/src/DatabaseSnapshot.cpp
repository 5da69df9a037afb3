#include "DatabaseSnapshot.h"

#include "FileReplacement.h"

#include <QAtomicInt>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace
{
QString snapshotConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("SNAPSHOT_%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

// Runs the work on a connection of its own, closed and removed afterwards; a missing file is
// never created by opening it.
template <class Work>
bool withPrivateConnection(const QString& databasePath, Work work)
{
    if (!QFileInfo(databasePath).isFile())
        return false;
    const QString name = snapshotConnectionName();
    bool done = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(databasePath);
        if (db.open())
            done = work(db);
        else
            qWarning() << "Snapshot: cannot open" << databasePath << db.lastError().text();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return done;
}

// SQLite's codes for a file that is no database or a damaged one: no connection can be writing
// it, and its bytes as they are are all there is to keep.
bool isUnreadable(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("26") || code == QLatin1String("11");
}

// The file's bytes as they are, onto the writer's partial file.
bool copyInto(const QString& databasePath, FileReplacement& target)
{
    QFile source(databasePath);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    return source.error() == QFileDevice::NoError && target.device()->write(bytes) == bytes.size();
}

bool execLogged(QSqlQuery& query)
{
    if (query.exec())
        return true;
    qWarning() << "Snapshot:" << query.lastQuery() << query.lastError().text();
    return false;
}
} // namespace

// The snapshot is made in the file writer's partial file and named only once whole: a backup
// that a kill or a full disk cut short is never listed as one.
bool DatabaseSnapshot::writeSnapshot(const QString& databasePath, const QString& targetPath)
{
    if (QFileInfo::exists(targetPath))
        return false;
    FileReplacement target(targetPath);
    if (!target.isOpen()) {
        qWarning() << "Snapshot: cannot write" << targetPath << target.reason();
        return false;
    }
    const bool made = withPrivateConnection(databasePath, [&](QSqlDatabase& db) {
        QSqlQuery vacuum(db);
        vacuum.prepare(QStringLiteral("VACUUM INTO ?"));
        vacuum.addBindValue(target.partialPath());
        if (execLogged(vacuum))
            return true;
        return isUnreadable(vacuum.lastError()) && copyInto(databasePath, target);
    });
    if (made && target.commit())
        return true;
    if (made)
        qWarning() << "Snapshot: cannot write" << targetPath << target.reason();
    return false;
}

bool DatabaseSnapshot::copyExactBytes(const QString& databasePath, const QString& targetPath)
{
    FileReplacement target(targetPath);
    if (!target.isOpen()) {
        qWarning() << "Snapshot: cannot write" << targetPath << target.reason();
        return false;
    }
    const bool copied = withPrivateConnection(databasePath, [&](QSqlDatabase& db) {
        // In WAL mode committed pages live beside the file, and its bytes alone are not the database.
        QSqlQuery mode(db);
        mode.prepare(QStringLiteral("PRAGMA journal_mode"));
        if (!execLogged(mode) || !mode.next() || mode.value(0).toString().compare("wal", Qt::CaseInsensitive) == 0)
            return false;
        mode.finish();
        // A read inside a transaction takes the shared lock and keeps it until the end.
        if (!db.transaction())
            return false;
        QSqlQuery read(db);
        read.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        const bool locked = execLogged(read) && read.next();
        const bool done = locked && copyInto(databasePath, target);
        read.finish();
        db.commit();
        return done;
    });
    return copied && target.commit();
}
