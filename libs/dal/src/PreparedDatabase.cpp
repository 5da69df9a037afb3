/*
 * Creates the application's database from a prepared file when the target does not exist yet. The
 * bytes are written to a partial file, the optional seed script runs on that file, and only the
 * commit gives it the target's name. The shorter overloads pass on to the longest one and drop the
 * failure reason.
 */
#include "PreparedDatabase.h"

#include "CDatabase.h"
#include "DatabaseMigrations.h"
#include "FileReplacement.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace
{
// Opens the partial copy as a database of its own and runs the script in one transaction; false
// means that the script could not be read, run or committed.
bool runSeed(const QString& databasePath, const QString& seedPath)
{
    QFile script(seedPath);
    if (!script.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = script.readAll();
    std::unique_ptr<CDatabase> database(CDatabase::local(databasePath));
    if (!database->connect())
        return false;
    // A failed begin skips the script and ends in the rollback branch as well.
    bool seeded = database->beginTransaction()
                  && DatabaseMigrations::runScript(database->getDatabase(), text, QFileInfo(seedPath).fileName());
    if (seeded)
        seeded = database->commitTransaction();
    else
        database->rollbackTransaction();
    // The connection is closed before the caller commits the file to its final name.
    database->disconnect();
    return seeded;
}
} // namespace

QString PreparedDatabase::fileName()
{
    return QStringLiteral("woodworking.local.db3");
}

QString PreparedDatabase::pathIn(const QString& resourcesDirectory)
{
    return QDir(resourcesDirectory).filePath(fileName());
}

QString PreparedDatabase::stockMaterialsIn(const QString& resourcesDirectory)
{
    return QDir(resourcesDirectory).filePath(QStringLiteral("stock-materials.sql"));
}

bool PreparedDatabase::installIfMissing(const QString& preparedPath, const QString& targetPath)
{
    QString reason;
    return installIfMissing(preparedPath, targetPath, QString(), reason);
}

bool PreparedDatabase::installIfMissing(const QString& preparedPath, const QString& targetPath,
                                        const QString& seedPath)
{
    QString reason;
    return installIfMissing(preparedPath, targetPath, seedPath, reason);
}

bool PreparedDatabase::installIfMissing(const QString& preparedPath, const QString& targetPath,
                                        const QString& seedPath, QString& writeFailure)
{
    writeFailure.clear();
    // An existing target counts as success, and neither copy nor seed touches it.
    if (QFileInfo::exists(targetPath))
        return true;
    QFile source(preparedPath);
    // This return and the next leave writeFailure empty, which tells the caller that the source
    // was at fault, not the target.
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    if (source.error() != QFile::NoError)
        return false;
    if (!FileReplacement::makeFolder(QFileInfo(targetPath).absolutePath(), writeFailure))
        return false;
    FileReplacement target(targetPath);
    // A short write counts as a failure too. The reason comes from the device if it was opened,
    // otherwise from the writer.
    if (!target.isOpen() || target.device()->write(bytes) != bytes.size()) {
        writeFailure = target.isOpen() ? target.device()->errorString() : target.reason();
        return false;
    }
    // Must come before commit(), while the copy is still under its partial path. A failed seed is
    // only logged.
    if (!seedPath.isEmpty() && !runSeed(target.partialPath(), seedPath))
        qWarning().noquote() << "The new database starts without the rows of " + seedPath;
    if (target.commit())
        return true;
    writeFailure = target.reason();
    return false;
}
