/*
 * Strokes the line once, at construction, with the pen's width, cap and join but not its dash
 * pattern, and answers boundingRect and shape from that stored outline.
 */
#include "GuideLineItem.h"

#include <QPainterPathStroker>
#include <QPen>

GuideLineItem::GuideLineItem(const QLineF& line, const QPen& pen) : QGraphicsLineItem(line)
{
    setPen(pen);
    QPainterPath path(line.p1());
    path.lineTo(line.p2());
    QPainterPathStroker stroker;
    stroker.setWidth(pen.widthF());
    stroker.setCapStyle(pen.capStyle());
    stroker.setJoinStyle(pen.joinStyle());
    m_outline = stroker.createStroke(path);
    m_bounds = m_outline.controlPointRect();
}

QRectF GuideLineItem::boundingRect() const { return m_bounds; }

QPainterPath GuideLineItem::shape() const { return m_outline; }
