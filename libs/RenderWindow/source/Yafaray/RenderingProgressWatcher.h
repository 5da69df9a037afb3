#pragma once

#include "ProgressBar.h"

#include <QFuture>
#include <QImage>

#include <mutex>

template <typename T>
class QFutureWatcher;

namespace raytracer {
class Interface;
}

namespace render {

// The progress sink of the asynchronous photo render. It reports progress through the
// render's future watcher, always on the watcher's (GUI) thread: steps are counted twice, so
// init with n gives the range 0..2n, and a second init keeps counting on. A cancelled future
// aborts the ray tracer at its next init or update, so a cancel that came before the ray tracer
// began is not lost. The watcher must live until the render has ended; the sink never frees it.
class RenderingProgressWatcher : public raytracer::ProgressBar
{
public:
    RenderingProgressWatcher(QFutureWatcher<QImage>* watcher, QFuture<QImage> future, raytracer::Interface* interface);

    void init(int totalSteps) override;
    void update(int steps) override;
    void done() override {}

private:
    // Aborts the ray tracer when the render was cancelled; true then.
    bool abortedOnCancel();

    QFutureWatcher<QImage>* m_watcher;
    QFuture<QImage> m_future;
    raytracer::Interface* m_interface;
    std::mutex m_mutex;
    int m_done = 0;
    int m_total = 0;
};

} // namespace render
