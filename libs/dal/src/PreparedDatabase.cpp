#include "PreparedDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QString PreparedDatabase::fileName()
{
    return QStringLiteral("woodworking.local.db3");
}

QString PreparedDatabase::pathIn(const QString& resourcesDirectory)
{
    return QDir(resourcesDirectory).filePath(fileName());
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
    if (source.error() != QFile::NoError || target.write(bytes) != bytes.size()) {
        target.cancelWriting();
        return false;
    }
    return target.commit();
}
