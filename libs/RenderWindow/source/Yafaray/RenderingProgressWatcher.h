#pragma once

#include "ProgressBar.h"

#include <QFutureWatcher>
#include <QImage>

#include <mutex>

namespace raytracer {
class Interface;
}

namespace render {

// The progress sink of the asynchronous photo render. It owns the render's future watcher and
// reports progress through it, always on the watcher's (GUI) thread: steps are counted twice,
// so init with n gives the range 0..2n, and a second init keeps counting on. A cancelled future
// aborts the ray tracer at its next update.
class RenderingProgressWatcher : public raytracer::ProgressBar
{
public:
    RenderingProgressWatcher(QFutureWatcher<QImage>* watcher, raytracer::Interface* interface);
    // Releases the watcher through deferred deletion on its own thread.
    ~RenderingProgressWatcher() override;

    void init(int totalSteps) override;
    void update(int steps) override;
    void done() override {}

private:
    QFutureWatcher<QImage>* m_watcher;
    raytracer::Interface* m_interface;
    std::mutex m_mutex;
    int m_done = 0;
    int m_total = 0;
};

} // namespace render
