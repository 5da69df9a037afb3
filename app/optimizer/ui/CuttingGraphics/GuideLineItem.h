#pragma once

#include <QGraphicsLineItem>
#include <QPainterPath>

// A line of the layout drawing whose outline, for collision and hit tests, is its solid stroke,
// made once: Qt strokes every dash of a dashed pen on each query, which a sheet of hundreds of
// guide lines cannot afford. Line and pen are fixed at construction.
class GuideLineItem : public QGraphicsLineItem
{
public:
    GuideLineItem(const QLineF& line, const QPen& pen);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;

private:
    QPainterPath m_outline;
    QRectF m_bounds;
};
