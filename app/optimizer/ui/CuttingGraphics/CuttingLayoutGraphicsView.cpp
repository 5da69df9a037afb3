/*
 * Pans and zooms the graphics view from the mouse. A press records the position and starts a pan,
 * each move scrolls by the distance covered since the move before, and a release ends it; the base
 * class still gets these three events, so pieces can be clicked. The wheel goes through setScale,
 * which keeps m_zoomFactor and the view's transform in step.
 */
#include "CuttingLayoutGraphicsView.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace {

// Below this a drag scrolls along its main direction only, so a hand's wobble does not.
constexpr int kDiagonalStep = 6;
constexpr double kWheelUnitsPerFactor = 1000.0;
constexpr double kIgnoredDecrease = 0.01;

} // namespace

CuttingLayoutGraphicsView::CuttingLayoutGraphicsView(QWidget* parent) : QGraphicsView(parent) {}

void CuttingLayoutGraphicsView::setScale(double s)
{
    s = std::clamp(s, kMinimumZoom, kMaximumZoom);
    if (m_zoomFactor > s && m_zoomFactor - s < kIgnoredDecrease)
        return;
    // scale() multiplies the current transform, so only the ratio is applied: from 1.0 to 1.12 it
    // is 1.12, and on to 1.24 about 1.107.
    const double step = s / m_zoomFactor;
    scale(step, step);
    m_zoomFactor = s;
}

double CuttingLayoutGraphicsView::zoomFactor() const { return m_zoomFactor; }

void CuttingLayoutGraphicsView::mousePressEvent(QMouseEvent* event)
{
    m_lastPosition = event->localPos().toPoint();
    m_panning = true;
    QGraphicsView::mousePressEvent(event);
}

void CuttingLayoutGraphicsView::mouseReleaseEvent(QMouseEvent* event)
{
    m_panning = false;
    QGraphicsView::mouseReleaseEvent(event);
}

void CuttingLayoutGraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_panning) {
        const QPoint position = event->localPos().toPoint();
        const QPoint d = position - m_lastPosition;
        m_lastPosition = position;
        // A step of (10, 3) scrolls 10 across only; (8, 7) scrolls both ways.
        if (std::abs(d.x()) >= kDiagonalStep && std::abs(d.y()) >= kDiagonalStep)
            scrollBy(d.x(), d.y());
        else if (std::abs(d.x()) >= std::abs(d.y()))
            scrollBy(d.x(), 0);
        else
            scrollBy(0, d.y());
    }
    QGraphicsView::mouseMoveEvent(event);
}

void CuttingLayoutGraphicsView::wheelEvent(QWheelEvent* event)
{
    setScale(m_zoomFactor + event->angleDelta().y() / kWheelUnitsPerFactor);
    event->ignore();
}

void CuttingLayoutGraphicsView::scrollBy(int dx, int dy)
{
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - dx);
    verticalScrollBar()->setValue(verticalScrollBar()->value() - dy);
}
