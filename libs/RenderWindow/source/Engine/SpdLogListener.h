#pragma once

#include <OgreLog.h>

namespace render {

// Sends the engine's own log to the application's "ogre" logger and keeps the engine from
// writing the same lines a second time.
class SpdLogListener : public Ogre::LogListener
{
public:
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel level, bool maskDebug,
                       const Ogre::String& logName, bool& skipThisMessage) override;
};

} // namespace render
