#include "Yafaray/RenderingProgressWatcher.h"

#include "Interface.h"

#include <QMetaObject>

namespace render {

RenderingProgressWatcher::RenderingProgressWatcher(QFutureWatcher<QImage>* watcher, raytracer::Interface* interface)
    : m_watcher(watcher), m_interface(interface)
{
    QObject::connect(m_watcher, &QFutureWatcherBase::canceled, m_watcher, [interface] { interface->abort(); },
                     Qt::DirectConnection);
}

RenderingProgressWatcher::~RenderingProgressWatcher()
{
    m_watcher->disconnect();
    m_watcher->deleteLater();
    m_watcher = nullptr;
}

void RenderingProgressWatcher::init(int totalSteps)
{
    int total;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_total = 2 * totalSteps;
        total = m_total;
    }
    QFutureWatcher<QImage>* watcher = m_watcher;
    QMetaObject::invokeMethod(watcher, [watcher, total] { emit watcher->progressRangeChanged(0, total); },
                              Qt::QueuedConnection);
}

void RenderingProgressWatcher::update(int steps)
{
    if (m_watcher->future().isCanceled()) {
        m_interface->abort();
        return;
    }
    int value;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_done += steps;
        value = m_done;
    }
    QFutureWatcher<QImage>* watcher = m_watcher;
    QMetaObject::invokeMethod(watcher, [watcher, value] { emit watcher->progressValueChanged(value); },
                              Qt::QueuedConnection);
}

} // namespace render
