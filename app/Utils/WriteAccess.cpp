#include "Utils/WriteAccess.h"

#include "FileReplacement.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <unistd.h>

QString WriteAccess::problemOf(const QString& path)
{
    if (::access(QFile::encodeName(path).constData(), W_OK) == 0)
        return QString();
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The writer never removes the file it was to replace, so a file in its place after a failure
// is the earlier one.
QString WriteAccess::failureText(const QString& target, const QString& reason)
{
    return QFileInfo::exists(target) ? FileReplacement::failureText(reason) : reason;
}
