#pragma once

#include "Engine/EngineSetup.h"

#include <QString>

#include <memory>

class QWidget;

namespace Ogre {
class RenderWindow;
}

namespace render {

class OgreEngine;

// Starts and stops the process's engine in the order the program needs: the engine, a first
// render window in a hidden widget ("DummyWindow", the shaders need a context), then the
// shader system. A failed step undoes the earlier ones; its message has gone to the sink.
class EngineSession
{
public:
    EngineSession();
    ~EngineSession();
    EngineSession(const EngineSession&) = delete;
    EngineSession& operator=(const EngineSession&) = delete;

    bool start(const QString& logFilePath, EngineSetup setup = {});
    // The two halves of start, for a caller that reports them as steps of its own.
    bool startEngine(const QString& logFilePath, EngineSetup setup = {});
    bool startShaderSystem();
    // Lets go of the first window and ends the engine; nothing when none runs.
    void stop();
    OgreEngine* engine() const { return mEngine; }

private:
    OgreEngine* mEngine = nullptr;
    std::unique_ptr<QWidget> mDummyWidget;
    Ogre::RenderWindow* mDummyWindow = nullptr;
};

} // namespace render
