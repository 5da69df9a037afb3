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
    const bool draws = setup.rendering == EngineSetup::Rendering::RenderSystem;
    mEngine = OgreEngine::createInstance(logFilePath, std::move(setup));
    if (!mEngine)
        return false;
    if (!draws)
        return true;
    mDummyWidget = std::make_unique<QWidget>();
    mDummyWidget->resize(kDummySize, kDummySize);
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
    if (mDummyWindow)
        mEngine->mRoot->destroyRenderTarget(mDummyWindow);
    mDummyWindow = nullptr;
    OgreEngine::destroyInstance();
    mEngine = nullptr;
    mDummyWidget.reset();
}

} // namespace render
