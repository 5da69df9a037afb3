#include "Utils/FileReplacement.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

namespace
{
// The permissions a file made afresh gets (0666 less the process's umask), read from a file
// created the ordinary way beside the partial one, which is made private to its owner.
QFile::Permissions freshFilePermissions(const QString& partialPath)
{
    QFile fresh(partialPath + QStringLiteral(".new"));
    if (!fresh.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QFile::ReadOwner | QFile::WriteOwner;
    const QFile::Permissions permissions = fresh.permissions();
    fresh.close();
    fresh.remove();
    return permissions;
}
} // namespace

bool writeReplacing(const QString& target, const std::function<bool(const QString& partialPath)>& write)
{
    const QFileInfo info(target);
    QTemporaryFile partial(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    if (!partial.open())
        return false;
    partial.close();
    if (!write(partial.fileName()))
        return false;
    // The file a user keeps opens as theirs always did: a replaced file keeps its permissions,
    // a new one gets those of any file the user makes.
    const QFile::Permissions permissions =
        info.exists() ? QFile::permissions(target) : freshFilePermissions(partial.fileName());
    if (!QFile::setPermissions(partial.fileName(), permissions))
        return false;
    // rename replaces the target in one step, so no reader ever sees half a file.
    if (std::rename(QFile::encodeName(partial.fileName()).constData(),
                    QFile::encodeName(info.absoluteFilePath()).constData()) != 0)
        return false;
    partial.setAutoRemove(false);
    return true;
}
