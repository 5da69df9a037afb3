/*
 * Turns a Qt object timer into tick() signals; m_timerId is 0 while no timer runs, so a repeated
 * start() adds no second timer and a repeated stop() does nothing.
 */
#include "Shell/TimeTicker.h"

#include <QTimerEvent>

namespace
{
constexpr int kTickMs = 1000;
}

TimeTicker::TimeTicker(QObject* parent)
    : QObject(parent)
{
}

void TimeTicker::start()
{
    if (m_timerId == 0)
        m_timerId = startTimer(kTickMs, Qt::PreciseTimer);
}

void TimeTicker::stop()
{
    if (m_timerId != 0)
        killTimer(m_timerId);
    m_timerId = 0;
}

bool TimeTicker::isActive() const
{
    return m_timerId != 0;
}

void TimeTicker::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_timerId)
        emit tick();
}
