/*
 * Brings the engine up in two halves and takes it down in reverse, holding the hidden widget and
 * first window in between. A geometry-only setup ends after the first half.
 */
#include "Engine/EngineSession.h"

#include "Engine/OgreEngine.h"

#include <OgreRenderWindow.h>
#include <OgreRoot.h>

#include <QWidget>

namespace render {

namespace {

constexpr int kDummySize = 16;

} // namespace

EngineSession::EngineSession() = default;

EngineSession::~EngineSession()
{
    stop();
}

bool EngineSession::start(const QString& logFilePath, EngineSetup setup)
{
    // Read before setup is moved away in the next call.
    const bool draws = setup.rendering == EngineSetup::Rendering::RenderSystem;
    if (!startEngine(logFilePath, std::move(setup)))
        return false;
    return !draws || startShaderSystem();
}

bool EngineSession::startEngine(const QString& logFilePath, EngineSetup setup)
{
    mEngine = OgreEngine::createInstance(logFilePath, std::move(setup));
    return mEngine != nullptr;
}

bool EngineSession::startShaderSystem()
{
    if (!mEngine)
        return false;
    mDummyWidget = std::make_unique<QWidget>();
    mDummyWidget->resize(kDummySize, kDummySize);
    // Null when the window cannot be made; stop() then skips the window and still ends the engine.
    mDummyWindow = mEngine->createRenderWindow("DummyWindow", mDummyWidget.get());
    if (mDummyWindow && mEngine->initializeRTSS())
        return true;
    stop();
    return false;
}

void EngineSession::stop()
{
    if (!mEngine)
        return;
    // The window goes while its root still exists, and the widget it draws into goes last.
    if (mDummyWindow)
        mEngine->mRoot->destroyRenderTarget(mDummyWindow);
    mDummyWindow = nullptr;
    OgreEngine::destroyInstance();
    mEngine = nullptr;
    mDummyWidget.reset();
}

} // namespace render
