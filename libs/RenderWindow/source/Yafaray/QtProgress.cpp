#include "Yafaray/QtProgress.h"

#include "Yafaray/ProgressUpdateEvent.h"

#include <QCoreApplication>

namespace render {

QtProgress::QtProgress(QObject* receiver, int width) : raytracer::ConsoleProgressBar(width), m_receiver(receiver) {}

void QtProgress::init(int totalSteps)
{
    m_done = 0;
    m_total = totalSteps;
    post(0, 0, totalSteps);
    ConsoleProgressBar::init(totalSteps);
}

void QtProgress::update(int steps)
{
    m_done += steps;
    post(m_done, -1, -1);
    ConsoleProgressBar::update(steps);
}

void QtProgress::done()
{
    m_done = m_total;
    post(m_total, -1, -1);
    ConsoleProgressBar::done();
}

void QtProgress::post(int value, int minimum, int maximum)
{
    // The ray tracer keeps its bar until its next render: the receiver may be gone by then.
    if (QObject* receiver = m_receiver.data())
        QCoreApplication::postEvent(receiver, new ProgressUpdateEvent(value, minimum, maximum));
}

} // namespace render
