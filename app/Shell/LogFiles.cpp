#include "Shell/LogFiles.h"

#include <QDir>
#include <QFileInfo>

std::shared_ptr<spdlog::sinks::rotating_file_sink_mt> makeRotatingFileSink(const QString& folder,
                                                                           const QString& fileName)
{
    const QString path = folder + QDir::separator() + fileName;
    return std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path.toUtf8().toStdString(),
                                                                  kMaxLogFileSize, kMaxLogFiles);
}

void clearRotatingLogFiles(const QString& folder, const QString& fileName)
{
    const QFileInfo info(fileName);
    const QString pattern = info.suffix().isEmpty()
                                ? fileName + QLatin1Char('*')
                                : info.completeBaseName() + QStringLiteral("*.") + info.suffix();
    QDir dir(folder);
    const QStringList files = dir.entryList({pattern}, QDir::Files | QDir::NoSymLinks | QDir::Hidden);
    for (const QString& file : files)
        dir.remove(file);
}
