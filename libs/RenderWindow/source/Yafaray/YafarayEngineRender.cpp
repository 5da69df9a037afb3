#include "Yafaray/YafarayEngine.h"

#include "SettingsManager.h"
#include "Yafaray/QtOutput.h"
#include "Yafaray/RenderingProgressWatcher.h"
#include "Yafaray/YafarayView.h"
#include "Yafaray/YafarayViewWidget.h"

#include "Interface.h"

#include <QFutureInterface>
#include <QFutureWatcher>
#include <QThreadPool>

#include <spdlog/spdlog.h>

#include <memory>
#include <sstream>

namespace render {

namespace {

std::string settingsText(const SettingsManager::YafaraySettings& s)
{
    std::ostringstream text;
    text << "\tWidth: " << s.width << "\n\tHeight: " << s.height << "\n\tAntialiasing: " << s.antialiasing
         << "\n\tAntialiasing Passes: " << s.antialiasingPasses
         << "\n\tAntialiasing Inc Per Pass: " << s.antialiasingIncPerPass << "\n\tRay Depth: " << s.rayDepth
         << "\n\tSolid Lumber Reflectance: " << s.solidLumberReflectance
         << "\n\tSheet Goods Reflectance: " << s.sheetGoodsReflectance
         << "\n\tOther Reflectance: " << s.otherReflectance
         << "\n\tObjects Texture Reflectance: " << s.objectsTextureReflectance;
    return text.str();
}

} // namespace

QFutureWatcher<QImage>* YafarayEngine::renderToPixmap(bool simpleLighting)
{
    SettingsManager& settings = SettingsManager::instance();
    const float quality = settings.quality;
    loadGeometry(quality, simpleLighting, nullptr);
    loadIntegrator(quality, simpleLighting);
    const QSize size(settings.yafaraySettings.width, settings.yafaraySettings.height);

    spdlog::info("YafaRay Settings:\n{}", settingsText(settings.yafaraySettings));

    // The future exists before the task starts, so a cancel at any moment reaches the task.
    QFutureInterface<QImage> promise;
    promise.reportStarted();
    auto* watcher = new QFutureWatcher<QImage>();
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, &QObject::deleteLater);
    watcher->setFuture(promise.future());
    auto* sink = new RenderingProgressWatcher(watcher, promise.future(), mInterface.get());
    raytracer::Interface* yi = mInterface.get();
    // A cancel stops a running render at once; one before the render begins is caught by the sink.
    QObject::connect(watcher, &QFutureWatcherBase::canceled, watcher, [yi] { yi->abort(); }, Qt::DirectConnection);
    QThreadPool::globalInstance()->start([yi, size, sink, promise]() mutable {
        if (promise.isCanceled()) {
            delete sink;
        } else {
            QtOutput output;
            output.setRenderSize(size);
            // The interface keeps the sink until its next render. A cancelled future drops the
            // picture it is given.
            yi->render(output, sink);
            promise.reportResult(output.renderedColorImage());
        }
        promise.reportFinished();
    });
    return watcher;
}

void YafarayEngine::renderToPixmap(QPixmap& out, int width, int height, Ogre::SceneManager* scope)
{
    loadGeometry(-1.0f, false, scope);
    loadIntegrator();
    QtOutput output;
    output.setRenderSize(QSize(width, height));
    mInterface->render(output, nullptr);
    out = output.getRenderedPixmap();
}

void YafarayEngine::render(float quality, bool simpleLighting, bool renderNow)
{
    loadGeometry(quality, simpleLighting, nullptr);
    loadIntegrator(quality, simpleLighting);
    spdlog::info("YafaRay Settings:\n{}", settingsText(SettingsManager::instance().yafaraySettings));
    runRenderWindow(renderNow);
}

void YafarayEngine::render(bool renderNow)
{
    loadGeometry(-1.0f, false, nullptr);
    loadIntegrator();
    runRenderWindow(renderNow);
}

void YafarayEngine::render(float quality, bool simpleLighting, YafarayViewWidget* view, bool renderNow)
{
    loadGeometry(quality, simpleLighting, nullptr);
    loadIntegrator(quality, simpleLighting);
    const SettingsManager::YafaraySettings& s = SettingsManager::instance().yafaraySettings;
    view->init(mInterface.get(), s.width, s.height, 0, 0, renderNow);
}

void YafarayEngine::render(YafarayViewWidget* view, bool renderNow)
{
    loadGeometry(-1.0f, false, nullptr);
    loadIntegrator();
    const SettingsManager::YafaraySettings& s = SettingsManager::instance().yafaraySettings;
    view->init(mInterface.get(), s.width, s.height, 0, 0, renderNow);
}

void YafarayEngine::runRenderWindow(bool renderNow)
{
    const SettingsManager::YafaraySettings& s = SettingsManager::instance().yafaraySettings;
    YafarayView::Settings windowSettings;
    YafarayView window(mInterface.get(), s.width, s.height, 0, 0, windowSettings, renderNow);
    window.exec();
}

} // namespace render
