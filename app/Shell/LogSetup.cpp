#include "Shell/LogSetup.h"

#include "Shell/Config.h"
#include "Shell/LogFiles.h"
#include "Shell/MessageHandler.h"
#include "Utils/macOSHelpers.h"

#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QSqlDatabase>
#include <QStringList>
#include <QSysInfo>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <iostream>
#include <vector>

namespace
{
struct Sinks
{
    spdlog::sink_ptr console;
    spdlog::sink_ptr appFile;
    spdlog::sink_ptr ogreFile;
};

Sinks& sinks()
{
    static Sinks s;
    return s;
}

std::shared_ptr<spdlog::logger> makeLogger(const char* name, std::vector<spdlog::sink_ptr> targets)
{
    std::vector<spdlog::sink_ptr> present;
    for (const spdlog::sink_ptr& sink : targets) {
        if (sink)
            present.push_back(sink);
    }
    return std::make_shared<spdlog::logger>(name, present.begin(), present.end());
}

void reportFailure(const std::exception& error)
{
    std::cout << "Log initialization failed: " << error.what() << std::endl;
}

QString joined(const QList<QByteArray>& names)
{
    QStringList texts;
    for (const QByteArray& name : names)
        texts << QString::fromLatin1(name);
    return texts.join(QStringLiteral(", "));
}
}

void LogSetup::registerLoggers()
{
    Sinks& s = sinks();
    const auto app = makeLogger(kAppLoggerName, {s.console, s.appFile});
    const auto ogre = makeLogger(kOgreLoggerName, {s.console, s.appFile, s.ogreFile});
    // What the program says is on disk at once, so a crash keeps it; the engine's many start-up
    // lines are written in blocks, its warnings at once.
    app->flush_on(spdlog::level::info);
    ogre->flush_on(spdlog::level::warn);
    spdlog::drop(kAppLoggerName);
    spdlog::drop(kOgreLoggerName);
    spdlog::register_logger(app);
    spdlog::set_default_logger(app);
    spdlog::register_logger(ogre);
}

void LogSetup::initConsoleLogging()
{
    try {
        Sinks& s = sinks();
        if (!s.console)
            s.console = std::make_shared<spdlog::sinks::stdout_color_sink_mt>();
        s.appFile.reset();
        s.ogreFile.reset();
        registerLoggers();
    } catch (const spdlog::spdlog_ex& error) {
        reportFailure(error);
    }
    qInstallMessageHandler(plankvaneMessageHandler);
}

void LogSetup::initFileLogging(const QString& logFolder, const QString& legacyLogFile)
{
    try {
        Sinks& s = sinks();
        const auto appFile = makeRotatingFileSink(logFolder, QStringLiteral("app.log"));
        clearRotatingLogFiles(logFolder, QStringLiteral("ogre.log"));
        const auto ogreFile = makeRotatingFileSink(logFolder, QStringLiteral("ogre.log"));
        s.appFile = appFile;
        s.ogreFile = ogreFile;
        registerLoggers();
    } catch (const spdlog::spdlog_ex& error) {
        reportFailure(error);
    }
    if (QFile::exists(legacyLogFile))
        QFile::remove(legacyLogFile);
}

void LogSetup::writeBanner(const QString& databasePath)
{
    spdlog::info(">>>>>>>>> Plankvane3D is initializing... <<<<<<<<<");
    const Config* config = Config::instance();
    const auto [major, minor, micro] = macOSHelpers::macOSVersion();
    qInfo() << QStringLiteral("Operation System: %1, %2.%3.%4")
                   .arg(QSysInfo::prettyProductName())
                   .arg(major)
                   .arg(minor)
                   .arg(micro);
    qInfo() << "CPU arch:" << QSysInfo::currentCpuArchitecture();
    qInfo() << "Machine Host Name:" << QSysInfo::machineHostName();
    qInfo() << "Plankvane version:" << config->m_version << "commit" << Config::buildCommit();
    qInfo() << "Build date/time:" << Config::svnLastDate();
    qInfo() << "Compiled with Qt Version" << QT_VERSION_STR << "running on" << qVersion();
    qInfo() << "Cut List feature is enabled";
    qInfo() << "App version:" << currentBuildVersion();
    qInfo() << "Qt's running platform: " << QGuiApplication::platformName();
    qInfo().nospace() << "Qt's supported Image Formats: "
                      << joined(QImageReader::supportedImageFormats());
    qInfo().nospace() << "Qt's available database drivers: "
                      << QSqlDatabase::drivers().join(QStringLiteral(", "));
    qInfo() << "Database path:" << databasePath;
}
