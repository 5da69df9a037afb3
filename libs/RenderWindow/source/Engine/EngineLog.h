#pragma once

#include "Engine/SpdLogListener.h"

#include <memory>
#include <string>

namespace Ogre {
class LogManager;
}

namespace render {

// The engine's own log for one root, made before the root so that the root adopts it. Its
// lines go only to the "ogre" logger: the engine never opens the file at logFilePath, which
// the application's logger writes itself (opening it would empty it).
class EngineLog
{
public:
    explicit EngineLog(const std::string& logFilePath);
    ~EngineLog();

    EngineLog(const EngineLog&) = delete;
    EngineLog& operator=(const EngineLog&) = delete;

private:
    std::unique_ptr<Ogre::LogManager> mLogManager;
    SpdLogListener mListener;
};

} // namespace render
