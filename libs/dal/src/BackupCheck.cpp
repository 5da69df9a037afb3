#include "BackupCheck.h"

#include "BackupVerdicts.h"
#include "CDatabase.h"
#include "DatabaseVersion.h"
#include "IStoredContentCheck.h"
#include "QuotedText.h"
#include "SchemaCheck.h"

#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace
{
// The file header of an SQLite database: its magic text, page size and page count.
constexpr int kHeaderSize = 100;
const QByteArray kMagic("SQLite format 3\0", 16);

const IStoredContentCheck* s_contentCheck = nullptr;

BackupVerdicts& verdicts()
{
    static BackupVerdicts memory;
    return memory;
}

// Calls work with every index below count on as many threads as the machine runs at once, this
// one among them.
template <class Work>
void sideBySide(std::size_t count, Work work)
{
    std::atomic<std::size_t> next{0};
    const auto take = [&] {
        for (std::size_t index = next++; index < count; index = next++)
            work(index);
    };
    const std::size_t helpers = count > 1 ? std::min<std::size_t>(count, std::max(1, QThread::idealThreadCount())) - 1 : 0;
    std::vector<std::thread> threads;
    // A thread the system cannot start leaves its share to the others.
    try {
        for (std::size_t i = 0; i < helpers; ++i)
            threads.emplace_back(take);
    } catch (const std::system_error&) {
    }
    take();
    for (std::thread& thread : threads)
        thread.join();
}

quint32 bigEndianAt(const QByteArray& bytes, int offset, int size)
{
    quint32 value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | static_cast<quint8>(bytes.at(offset + i));
    return value;
}

QString checkConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("BACKUP_CHECK_%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

// The first answer of a query, or the driver's text when it fails.
bool firstValue(QSqlDatabase& db, const QString& sql, QVariant& value, QString& error)
{
    QSqlQuery query(db);
    if (!query.exec(sql) || !query.next()) {
        error = query.lastError().text();
        return false;
    }
    value = query.value(0);
    return true;
}

} // namespace

// The versions the start-up's schema walk brings to the current one, and the current one.
QString BackupCheck::versionProblem(int version)
{
    if (version == 0)
        return tr("It is not a database of Plankvane 3D: it holds no schema version.");
    if (version > CURRENT_DB_VERSION)
        return tr("It was written by a newer version of Plankvane 3D (database version %1); this version knows "
                  "versions up to %2.")
            .arg(version)
            .arg(CURRENT_DB_VERSION);
    if (!isV4(version))
        return tr("Its schema version %1 is not one of Plankvane 3D.").arg(version);
    return QString();
}

void BackupCheck::setContentCheck(const IStoredContentCheck* check)
{
    s_contentCheck = check;
    verdicts().forget();
}

QStringList BackupCheck::listedProblemsOf(const QStringList& paths)
{
    const void* schema = SchemaCheck::installed();
    std::vector<BackupVerdicts::Identity> files;
    std::vector<int> unjudged;
    QStringList problems;
    for (const QString& path : paths) {
        files.push_back(BackupVerdicts::identityOf(path));
        QString problem;
        if (!verdicts().recall(files.back(), schema, problem))
            unjudged.push_back(problems.size());
        problems << problem;
    }
    std::vector<QString> judged(unjudged.size());
    sideBySide(unjudged.size(), [&](std::size_t k) {
        const int index = unjudged[k];
        const QDateTime started = QDateTime::currentDateTime();
        judged[k] = problemOf(paths.at(index));
        verdicts().remember(files[index], BackupVerdicts::identityOf(paths.at(index)), started, schema, judged[k]);
    });
    for (std::size_t k = 0; k < unjudged.size(); ++k)
        problems[unjudged[k]] = judged[k];
    return problems;
}

QString BackupCheck::problemOf(const QString& path)
{
    const QString header = headerProblem(path);
    return header.isEmpty() ? contentProblem(path, true) : header;
}

QString BackupCheck::damageOf(const QString& path)
{
    const QString header = headerProblem(path);
    return header.isEmpty() ? contentProblem(path, false) : header;
}

// What the header alone tells: a file that is empty, no SQLite database, or shorter than the
// pages its header counts (the first part of a database).
QString BackupCheck::headerProblem(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return tr("The file does not exist.");
    if (!info.isFile())
        return tr("It is not a file.");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tr("The file cannot be read: %1").arg(file.errorString());
    const QByteArray bytes = file.read(kHeaderSize);
    if (file.error() != QFileDevice::NoError)
        return tr("The file cannot be read: %1").arg(file.errorString());
    if (bytes.isEmpty())
        return tr("The file is empty.");
    if (bytes.size() < kHeaderSize || !bytes.startsWith(kMagic))
        return tr("The file is not an SQLite database.");
    const quint32 pageSizeField = bigEndianAt(bytes, 16, 2);
    const qint64 pageSize = pageSizeField == 1 ? 65536 : pageSizeField;
    const quint32 pages = bigEndianAt(bytes, 28, 4);
    // The page count holds only while the version-valid-for number matches the change counter.
    const bool countHolds = pages != 0 && bigEndianAt(bytes, 24, 4) == bigEndianAt(bytes, 92, 4);
    if (countHolds && info.size() < pageSize * pages)
        return tr("The file is cut short: it holds %1 of the database's %2 bytes.")
            .arg(info.size())
            .arg(pageSize * pages);
    return QString();
}

QString BackupCheck::contentProblem(const QString& path, bool schemaToo)
{
    const QString name = checkConnectionName();
    QString problem;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open())
            problem =
                tr("The file cannot be opened as a database: %1").arg(QuotedText::reported(db.lastError().text()));
        else
            problem = integrityProblem(db);
        if (problem.isEmpty() && schemaToo)
            problem = schemaProblem(db);
        if (problem.isEmpty() && schemaToo && s_contentCheck) {
            // A sentence, as the other reasons are.
            problem = s_contentCheck->problemIn(db);
            if (!problem.isEmpty())
                problem += '.';
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return problem;
}

QString BackupCheck::integrityProblem(QSqlDatabase& db)
{
    QVariant value;
    QString error;
    if (!firstValue(db, QStringLiteral("PRAGMA integrity_check(1)"), value, error))
        return tr("The database is damaged: %1").arg(QuotedText::reported(error));
    if (value.toString() != QLatin1String("ok"))
        return tr("The database is damaged: %1").arg(QuotedText::reported(value.toString()));
    return QString();
}

QString BackupCheck::schemaProblem(QSqlDatabase& db)
{
    QVariant value;
    QString error;
    if (!firstValue(db, QStringLiteral("PRAGMA user_version"), value, error))
        return tr("The database's version cannot be read: %1").arg(QuotedText::reported(error));
    const QString version = versionProblem(value.toInt());
    return version.isEmpty() ? shapeProblem(db) : version;
}

// The check the store applies at start: the file's tables as the program makes them, at its
// version or after the upgrade steps from it.
QString BackupCheck::shapeProblem(const QSqlDatabase& db)
{
    const SchemaCheck* schema = SchemaCheck::installed();
    if (!schema || !schema->knowsTables())
        return tr("The schema of this version of Plankvane 3D is not known here, so the file cannot be checked.");
    return schema->problemIn(db);
}
