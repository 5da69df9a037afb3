/*
 * Creates the engine's log manager with a default log that writes no file and passes its lines to
 * mListener until destruction.
 */
#include "Engine/EngineLog.h"

#include <OgreLogManager.h>

namespace render {

EngineLog::EngineLog(const std::string& logFilePath)
    : mLogManager(std::make_unique<Ogre::LogManager>())
{
    Ogre::Log* log = mLogManager->createLog(logFilePath, true, false, true);
    log->addListener(&mListener);
}

EngineLog::~EngineLog()
{
    mLogManager->getDefaultLog()->removeListener(&mListener);
}

} // namespace render
