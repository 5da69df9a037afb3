#pragma once

#include <QGraphicsItemGroup>

class CuttingLayoutDrawingControl;

// A dashed guide line from start to end with a small dark magenta text beside its start.
class ArrowItem : public QGraphicsItemGroup
{
public:
    ArrowItem(const CuttingLayoutDrawingControl* control, const QPointF& start, const QPointF& end,
              const QString& text, QGraphicsItem* parent = nullptr);
};
