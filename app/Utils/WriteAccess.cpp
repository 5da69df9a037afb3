/*
 * Asks the system whether a path may be written and wraps its answer in a translated sentence. An
 * empty string means no problem throughout, so each check can return early on the first text it
 * gets.
 */
#include "Utils/WriteAccess.h"

#include "FileReplacement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <unistd.h>

QString WriteAccess::problemOf(const QString& path)
{
    if (::access(QFile::encodeName(path).constData(), W_OK) == 0)
        return QString();
    // Read errno before making any other system call, which could overwrite it.
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString WriteAccess::folderProblem(const QString& folder)
{
    const QString problem = problemOf(folder);
    if (problem.isEmpty())
        return problem;
    // Both values go in through one arg call, so a "%2" inside the folder's name is not taken for
    // a marker.
    return QCoreApplication::translate("WriteAccess", "The folder %1 cannot be written: %2")
        .arg(QDir::toNativeSeparators(folder), problem);
}

QString WriteAccess::databaseProblem(const QString& databasePath)
{
    // For a bare file name, absolutePath gives the current folder.
    const QString folder = folderProblem(QFileInfo(databasePath).absolutePath());
    if (!folder.isEmpty())
        return folder;
    const QString problem = problemOf(databasePath);
    if (problem.isEmpty())
        return problem;
    return QCoreApplication::translate("WriteAccess", "The database %1 cannot be written: %2")
        .arg(QDir::toNativeSeparators(databasePath), problem);
}

// The writer never removes the file it was to replace, so a file in its place after a failure
// is the earlier one.
QString WriteAccess::failureText(const QString& target, const QString& reason)
{
    return QFileInfo::exists(target) ? FileReplacement::failureText(reason) : reason;
}
