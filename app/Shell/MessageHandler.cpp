#include "Shell/MessageHandler.h"

#include <QString>

#include <spdlog/spdlog.h>

#include <cstdlib>

namespace
{
spdlog::level::level_enum levelOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return spdlog::level::debug;
    case QtWarningMsg:
        return spdlog::level::warn;
    case QtCriticalMsg:
        return spdlog::level::err;
    case QtFatalMsg:
        return spdlog::level::critical;
    default:
        return spdlog::level::info;
    }
}
}

void plankvaneMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // default_logger() takes the registry's lock; messages arrive from any thread.
    const std::shared_ptr<spdlog::logger> logger = spdlog::default_logger();
    if (logger) {
        logger->log(levelOf(type), "{}", text.toUtf8().toStdString());
        if (type == QtFatalMsg)
            logger->flush();
    }
    if (type == QtFatalMsg)
        std::abort();
}
