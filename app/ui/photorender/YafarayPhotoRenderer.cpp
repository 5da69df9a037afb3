/*
 * Renders the view's picture in two ways: in the background through the engine it owns, and at
 * once on the calling thread for a single object. The background path clears the engine, gives it
 * a camera, launches the render and listens to the returned watcher until its finish turns into a
 * cancelled or a finished signal. A watcher held in m_watcher marks a render whose end has not
 * been reported yet. The blocking path borrows the shared settings and the view's scene, and puts
 * the settings back once the picture is done.
 */
#include "ui/photorender/YafarayPhotoRenderer.h"

#include "Assembly.h"
#include "Engine/OgreEngine.h"
#include "SelectionManager.h"
#include "SettingsManager.h"
#include "Views/ModelViewCamera.h"
#include "Views/OgreView.h"
#include "Yafaray/YafarayEngine.h"

#include <OgreCamera.h>
#include <OgreRenderWindow.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>

#include <QFutureWatcher>

namespace {

constexpr const char* kDefaultCameraName = "YafarayPhotoRenderer_DefaultCamera";
constexpr float kDefaultCameraFocalLength = 10.0f;
const Ogre::ColourValue kPreviewBackground(46 / 255.0f, 12 / 255.0f, 120 / 255.0f, 1.0f);

} // namespace

YafarayPhotoRenderer::YafarayPhotoRenderer(QObject* parent, render::OgreView* view)
    : QObject(parent), m_engine(std::make_unique<render::YafarayEngine>()), m_view(view)
{
}

YafarayPhotoRenderer::~YafarayPhotoRenderer()
{
    // The task renders the engine's scene: it has to end before the engine goes. A watcher that
    // has not reported its finish goes with its posted notices, whose cancel would reach the
    // engine's interface after it is gone.
    m_future.cancel();
    m_future.waitForFinished();
    delete m_watcher;
}

// The engine held so far is destroyed here at once, so this may be called only while no task is
// rendering with it.
void YafarayPhotoRenderer::setEngine(std::unique_ptr<render::YafarayEngine> engine)
{
    m_engine = std::move(engine);
}

void YafarayPhotoRenderer::renderToPixmapAsync(bool useDefaultCamera)
{
    m_engine->cleanAll();
    if (useDefaultCamera)
        applyDefaultCamera(*m_engine, m_view, 1.0f, render::OgreEngine::instance()->mSceneManager,
                           m_view->getViewTarget());
    else
        m_engine->setCamera(m_view->getCamera());
    // Taken after the camera is set up: the duration runs from the launch to the handling of the
    // finish notice.
    m_renderStart = std::chrono::steady_clock::now();
    m_watcher = m_engine->renderToPixmap(m_simpleLighting);
    m_future = m_watcher->future();
    QFutureWatcher<QImage>* watcher = m_watcher;
    connect(watcher, &QFutureWatcherBase::finished, this, &YafarayPhotoRenderer::onRenderingFinished);
    connect(watcher, &QFutureWatcherBase::progressValueChanged, this, &YafarayPhotoRenderer::renderProgressChanged);
    connect(
        watcher, &QFutureWatcherBase::progressRangeChanged, watcher,
        [this, watcher](int minimum, int maximum) {
            // A late range change of a cancelled render would otherwise move the progress display
            // again after the cancel.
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
    // Cleared before either signal goes out, so a slot that starts the next render finds the
    // renderer idle and the new watcher is not overwritten.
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
    // This just asks for the end: renderCanceled follows from onRenderingFinished once the watcher
    // reports its finish.
    if (m_watcher && !m_future.isCanceled())
        m_watcher->cancel();
}

bool YafarayPhotoRenderer::renderInProcess() const
{
    return m_watcher && m_future.isRunning();
}

void YafarayPhotoRenderer::applyDefaultCamera(render::YafarayEngine& engine, render::OgreView* view,
                                              float aspectRatio, Ogre::SceneManager* scene,
                                              render::Object* target)
{
    // The camera has a fixed name, and Ogre refuses a second one of the same name in a scene, so
    // it is destroyed before returning. The engine therefore has to take what it needs from it
    // during setCamera.
    Ogre::Camera* camera = scene->createCamera(kDefaultCameraName);
    camera->setAspectRatio(aspectRatio);
    camera->_notifyViewport(view->getViewport());
    {
        // The inner scope ends the controller before the camera it works on is destroyed.
        render::ModelViewCamera controller(camera);
        controller.setFocalLength(kDefaultCameraFocalLength);
        if (target)
            controller.setTarget(target, true);
        controller.apply();
        controller.update();
        engine.setCamera(camera);
    }
    scene->destroyCamera(camera);
}

void YafarayPhotoRenderer::renderObjectToPixmap(QPixmap& out, render::Object* object, render::OgreView* view)
{
    render::YafarayEngine engine;
    renderObjectToPixmap(engine, out, object, view);
}

void YafarayPhotoRenderer::renderObjectToPixmap(render::YafarayEngine& engine, QPixmap& out, render::Object* object,
                                                render::OgreView* view)
{
    engine.cleanAll();
    const int width = static_cast<int>(view->getRenderWindow()->getWidth());
    const int height = static_cast<int>(view->getRenderWindow()->getHeight());
    render::SettingsManager& settings = render::SettingsManager::instance();
    const int savedWidth = settings.yafaraySettings.width;
    const int savedHeight = settings.yafaraySettings.height;
    const Ogre::ColourValue savedBackground = settings.backgroundColour;
    settings.yafaraySettings.width = width;
    settings.yafaraySettings.height = height;
    settings.backgroundColour = kPreviewBackground;

    Ogre::SceneNode* root = view->sceneManager()->getRootSceneNode();
    // Hiding cascades from the root through the whole scene, so it has to come before the object
    // is shown, or the object would vanish with the rest.
    root->setVisible(false, true);
    render::OgreEngine::instance()->noteLooksChanged();
    render::SelectionManager::instance()->deselectAll(true);
    object->show(true, true);
    object->updateScales(view->getViewport());
    auto* assembly = dynamic_cast<render::Assembly*>(object);
    if (assembly)
        assembly->hideContour(true);

    view->update();
    engine.setCamera(view->getCamera());
    engine.renderToPixmap(out, width, height, view->sceneManager());

    root->setVisible(false, true);
    render::OgreEngine::instance()->noteLooksChanged();
    if (assembly)
        assembly->hideContour(false);
    object->show(true, true);

    settings.yafaraySettings.width = savedWidth;
    settings.yafaraySettings.height = savedHeight;
    settings.backgroundColour = savedBackground;
}
