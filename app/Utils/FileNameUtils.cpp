#include "Utils/FileNameUtils.h"

#include <QDir>
#include <QStandardPaths>

namespace FileNameUtils
{

QString proposedFileName(const std::string& name)
{
    QString proposed = QString::fromStdString(name);
    proposed.replace('/', '_').replace('\\', '_').replace(QStringLiteral(".."), QStringLiteral("_"));
    while (proposed.startsWith('.'))
        proposed.remove(0, 1);
    return proposed.isEmpty() ? QStringLiteral("project") : proposed;
}

QString documentsFolder()
{
    const QStringList documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::currentPath() : documents.first();
}

}
