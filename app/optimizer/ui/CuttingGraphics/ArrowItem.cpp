/*
 * Builds a group of two child items, a text and a line, in the coordinates of the given points;
 * the pen of the line comes from the control, so the control's pens must be filled before.
 */
#include "ArrowItem.h"

#include "CuttingLayoutDrawingControl.h"

#include <QFont>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QPen>

namespace {

const QPointF kTextOffset(-10.0, 10.0);
const QColor kTextColor(128, 0, 128);
constexpr int kTextPointSize = 8;
constexpr double kTextZ = -10.0;
constexpr double kLineZ = -50.0;

} // namespace

ArrowItem::ArrowItem(const CuttingLayoutDrawingControl* control, const QPointF& start, const QPointF& end,
                     const QString& text, QGraphicsItem* parent)
    : QGraphicsItemGroup(parent)
{
    auto* label = new QGraphicsSimpleTextItem(text);
    label->setPos(start + kTextOffset);
    label->setPen(QPen(kTextColor));
    QFont font = label->font();
    font.setPointSize(kTextPointSize);
    font.setWeight(0);
    label->setFont(font);
    label->setZValue(kTextZ);
    // The group becomes the parent of the label and deletes it with itself; within the group the
    // text stacks above the line, -10 against -50.
    addToGroup(label);

    auto* line = new QGraphicsLineItem(QLineF(start, end));
    line->setPen(control->pen(CuttingLayoutDrawingControl::eSupportingLinePen));
    line->setZValue(kLineZ);
    addToGroup(line);
}
