#include "Yafaray/YafarayEngine.h"

#include "SettingsManager.h"
#include "Yafaray/QtOutput.h"
#include "Yafaray/RenderingProgressWatcher.h"

#include "Interface.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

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

    auto* watcher = new QFutureWatcher<QImage>();
    spdlog::info("YafaRay Settings:\n{}", settingsText(settings.yafaraySettings));

    // Made here so that a task that never runs still releases the watcher with the sink.
    auto sink = std::make_shared<std::unique_ptr<RenderingProgressWatcher>>(
        std::make_unique<RenderingProgressWatcher>(watcher, mInterface.get()));
    raytracer::Interface* yi = mInterface.get();
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [yi, size, sink]() {
        QtOutput output;
        output.setRenderSize(size);
        yi->render(output, sink->release());
        return output.renderedColorImage();
    }));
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

} // namespace render
