#pragma once

#include <QGraphicsView>
#include <QPoint>

// Shows a cutting layout: dragging pans, the wheel zooms by 0.12 a notch.
class CuttingLayoutGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    // The zoom factor stays within these, so the view's scale never reaches 0 or turns over.
    static constexpr double kMinimumZoom = 0.1;
    static constexpr double kMaximumZoom = 10.0;

    explicit CuttingLayoutGraphicsView(QWidget* parent = nullptr);

    // Zooms to the factor s (kept within the bounds) relative to the fitted view; a decrease
    // of less than 0.01 is ignored.
    void setScale(double s);
    double zoomFactor() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void scrollBy(int dx, int dy);

    QPoint m_lastPosition;
    bool m_panning = false;
    double m_zoomFactor = 1.0;
};
