#include "Engine/SpdLogListener.h"

#include <spdlog/spdlog.h>

namespace render {

namespace {

constexpr const char* kOgreLoggerName = "ogre";

} // namespace

void SpdLogListener::messageLogged(const Ogre::String& message, Ogre::LogMessageLevel level, bool,
                                   const Ogre::String&, bool& skipThisMessage)
{
    skipThisMessage = true;
    const std::shared_ptr<spdlog::logger> logger = spdlog::get(kOgreLoggerName);
    switch (level) {
    case Ogre::LML_TRIVIAL:
    case Ogre::LML_NORMAL:
        if (logger)
            logger->info(message);
        break;
    case Ogre::LML_WARNING:
        if (logger)
            logger->warn(message);
        break;
    case Ogre::LML_CRITICAL:
        if (logger)
            logger->critical(message);
        break;
    default:
        skipThisMessage = false;
        break;
    }
}

} // namespace render
