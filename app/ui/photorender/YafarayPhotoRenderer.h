#pragma once

#include <QFuture>
#include <QImage>
#include <QObject>
#include <QPixmap>

#include <chrono>
#include <memory>

template <typename T>
class QFutureWatcher;

namespace Ogre {
class SceneManager;
}

namespace render {
class Object;
class OgreView;
class YafarayEngine;
} // namespace render

// Renders a photo-realistic picture of a 3D view in the background and reports progress,
// cancellation and the picture on the GUI thread: every launched render ends in exactly one
// renderCanceled or renderFinished. Destroying the renderer cancels a running render and waits
// for its task, so the engine never goes while it is in use.
class YafarayPhotoRenderer : public QObject
{
    Q_OBJECT

public:
    YafarayPhotoRenderer(QObject* parent, render::OgreView* view);
    ~YafarayPhotoRenderer() override;

    void setUsingSimpleLighting(bool simple) { m_simpleLighting = simple; }
    bool usingSimpleLighting() const { return m_simpleLighting; }
    // Only from idle. With useDefaultCamera the view's target is framed by a default camera.
    void renderToPixmapAsync(bool useDefaultCamera);
    void cancelRendering();
    bool renderInProcess() const;
    std::chrono::nanoseconds lastRenderDuration() const { return m_lastRenderDuration; }

    // The engine of the next renders; tests hand one over whose interface they watch.
    void setEngine(std::unique_ptr<render::YafarayEngine> engine);

    // Renders only the object, at the view's window size and on the preview background, into
    // out, on this thread. The photo settings are left as they were; the view keeps showing
    // only the object.
    static void renderObjectToPixmap(QPixmap& out, render::Object* object, render::OgreView* view);
    // The same through a given engine.
    static void renderObjectToPixmap(render::YafarayEngine& engine, QPixmap& out, render::Object* object,
                                     render::OgreView* view);
    // Gives the engine a camera of the view's viewport that frames the target (the whole scene
    // without one).
    static void applyDefaultCamera(render::YafarayEngine& engine, render::OgreView* view, float aspectRatio,
                                   Ogre::SceneManager* scene, render::Object* target);

signals:
    void renderProgressChanged(int value);
    void renderProgressRangeUpdated(int minimum, int maximum);
    void renderCanceled();
    void renderFinished(const QPixmap& pixmap);

private slots:
    void onRenderingFinished();

private:
    std::unique_ptr<render::YafarayEngine> m_engine;
    render::OgreView* m_view;
    bool m_simpleLighting = true;
    QFutureWatcher<QImage>* m_watcher = nullptr;
    QFuture<QImage> m_future;
    std::chrono::steady_clock::time_point m_renderStart;
    std::chrono::nanoseconds m_lastRenderDuration{0};
};
