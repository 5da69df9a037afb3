/*
 * Filters the widget's events until its first paint, then leaves the step to a zero timer.
 */
#include "Application/FirstPaintWatch.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

FirstPaintWatch::FirstPaintWatch(QWidget* widget, std::function<void()> step)
    : QObject(widget)
    , m_step(std::move(step))
{
    widget->installEventFilter(this);
}

bool FirstPaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        // Removed at once, so a second paint before the timer fires cannot queue the step twice.
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            m_step();
            deleteLater();
        });
    }
    return false;
}
