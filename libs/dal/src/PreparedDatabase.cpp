#include "PreparedDatabase.h"

#include "CDatabase.h"
#include "DatabaseMigrations.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>

namespace
{
bool runSeed(const QString& databasePath, const QString& seedPath)
{
    QFile script(seedPath);
    if (!script.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = script.readAll();
    std::unique_ptr<CDatabase> database(CDatabase::local(databasePath));
    if (!database->connect())
        return false;
    bool seeded = database->beginTransaction()
                  && DatabaseMigrations::runScript(database->getDatabase(), text, QFileInfo(seedPath).fileName());
    if (seeded)
        seeded = database->commitTransaction();
    else
        database->rollbackTransaction();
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
    if (QFileInfo::exists(targetPath))
        return true;
    QFile source(preparedPath);
    if (!source.open(QIODevice::ReadOnly) || !QDir().mkpath(QFileInfo(targetPath).absolutePath()))
        return false;
    QSaveFile target(targetPath);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = source.readAll();
    // commit() does not see a failed flush of what still waits in the buffer: flush first.
    if (source.error() != QFile::NoError || target.write(bytes) != bytes.size() || !target.flush()) {
        target.cancelWriting();
        return false;
    }
    return target.commit();
}

bool PreparedDatabase::installIfMissing(const QString& preparedPath, const QString& targetPath,
                                        const QString& seedPath)
{
    if (QFileInfo::exists(targetPath))
        return true;
    // A copy left by an earlier start that ended halfway is made again.
    const QString copy = targetPath + QStringLiteral(".seeding");
    QFile::remove(copy);
    if (!installIfMissing(preparedPath, copy))
        return false;
    if (!runSeed(copy, seedPath))
        qWarning().noquote() << "The new database starts without the rows of " + seedPath;
    if (QFile::rename(copy, targetPath))
        return true;
    QFile::remove(copy);
    return false;
}
