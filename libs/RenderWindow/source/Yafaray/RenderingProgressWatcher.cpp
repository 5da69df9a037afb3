#include "Yafaray/RenderingProgressWatcher.h"

#include "Interface.h"

#include <QFutureWatcher>
#include <QMetaObject>

namespace render {

RenderingProgressWatcher::RenderingProgressWatcher(QFutureWatcher<QImage>* watcher, QFuture<QImage> future,
                                                   raytracer::Interface* interface)
    : m_watcher(watcher), m_future(std::move(future)), m_interface(interface)
{
}

bool RenderingProgressWatcher::abortedOnCancel()
{
    if (!m_future.isCanceled())
        return false;
    m_interface->abort();
    return true;
}

void RenderingProgressWatcher::init(int totalSteps)
{
    if (abortedOnCancel())
        return;
    // Posted under the lock, so that the reports of the render's threads arrive in their order.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_total = 2 * totalSteps;
    QFutureWatcher<QImage>* watcher = m_watcher;
    QMetaObject::invokeMethod(watcher, [watcher, total = m_total] { emit watcher->progressRangeChanged(0, total); },
                              Qt::QueuedConnection);
}

void RenderingProgressWatcher::update(int steps)
{
    if (abortedOnCancel())
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_done += steps;
    QFutureWatcher<QImage>* watcher = m_watcher;
    QMetaObject::invokeMethod(watcher, [watcher, value = m_done] { emit watcher->progressValueChanged(value); },
                              Qt::QueuedConnection);
}

} // namespace render
