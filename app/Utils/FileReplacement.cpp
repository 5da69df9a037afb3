#include "Utils/FileReplacement.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

bool writeReplacing(const QString& target, const std::function<bool(const QString& partialPath)>& write)
{
    const QFileInfo info(target);
    QTemporaryFile partial(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    if (!partial.open())
        return false;
    partial.close();
    if (!write(partial.fileName()))
        return false;
    // rename replaces the target in one step, so no reader ever sees half a file.
    if (std::rename(QFile::encodeName(partial.fileName()).constData(),
                    QFile::encodeName(info.absoluteFilePath()).constData()) != 0)
        return false;
    partial.setAutoRemove(false);
    return true;
}
