#include "ui/photorender/YafarayPhotoRenderer.h"

#include "Engine/OgreEngine.h"
#include "Views/ModelViewCamera.h"
#include "Views/OgreView.h"
#include "Yafaray/YafarayEngine.h"

#include <OgreCamera.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>

#include <QFutureWatcher>

namespace {

constexpr const char* kDefaultCameraName = "YafarayPhotoRenderer_DefaultCamera";
constexpr float kDefaultCameraFocalLength = 10.0f;

} // namespace

YafarayPhotoRenderer::YafarayPhotoRenderer(QObject* parent, render::OgreView* view)
    : QObject(parent), m_engine(std::make_unique<render::YafarayEngine>()), m_view(view)
{
}

YafarayPhotoRenderer::~YafarayPhotoRenderer()
{
    // The task renders the engine's scene: it has to end before the engine goes.
    m_future.cancel();
    if (m_watcher)
        m_watcher->disconnect(this);
    m_future.waitForFinished();
}

void YafarayPhotoRenderer::setEngine(std::unique_ptr<render::YafarayEngine> engine)
{
    m_engine = std::move(engine);
}

void YafarayPhotoRenderer::renderToPixmapAsync(bool useDefaultCamera)
{
    m_engine->cleanAll();
    if (useDefaultCamera)
        applyDefaultCamera(1.0f);
    else
        m_engine->setCamera(m_view->getCamera());
    m_renderStart = std::chrono::steady_clock::now();
    m_watcher = m_engine->renderToPixmap(m_simpleLighting);
    m_future = m_watcher->future();
    QFutureWatcher<QImage>* watcher = m_watcher;
    connect(watcher, &QFutureWatcherBase::finished, this, &YafarayPhotoRenderer::onRenderingFinished);
    connect(watcher, &QFutureWatcherBase::progressValueChanged, this, &YafarayPhotoRenderer::renderProgressChanged);
    connect(
        watcher, &QFutureWatcherBase::progressRangeChanged, watcher,
        [this, watcher](int minimum, int maximum) {
            if (!watcher->future().isCanceled())
                emit renderProgressRangeUpdated(minimum, maximum);
        },
        Qt::DirectConnection);
}

void YafarayPhotoRenderer::onRenderingFinished()
{
    m_lastRenderDuration = std::chrono::steady_clock::now() - m_renderStart;
    if (!m_watcher)
        return;
    QFutureWatcher<QImage>* watcher = m_watcher;
    m_watcher = nullptr;
    // The watcher deletes itself later: nothing of it may reach us again.
    watcher->disconnect(this);
    if (m_future.isCanceled())
        emit renderCanceled();
    else
        emit renderFinished(QPixmap::fromImage(m_future.result()));
}

void YafarayPhotoRenderer::cancelRendering()
{
    if (m_watcher && !m_future.isCanceled())
        m_watcher->cancel();
}

bool YafarayPhotoRenderer::renderInProcess() const
{
    return m_watcher && m_future.isRunning();
}

void YafarayPhotoRenderer::applyDefaultCamera(float aspectRatio)
{
    Ogre::SceneManager* scene = render::OgreEngine::instance()->mSceneManager;
    Ogre::Camera* camera = scene->createCamera(kDefaultCameraName);
    camera->setAspectRatio(aspectRatio);
    camera->_notifyViewport(m_view->getViewport());
    {
        render::ModelViewCamera controller(camera);
        controller.setFocalLength(kDefaultCameraFocalLength);
        if (render::Object* target = m_view->getViewTarget())
            controller.setTarget(target, true);
        controller.apply();
        controller.update();
        m_engine->setCamera(camera);
    }
    scene->destroyCamera(camera);
}
