#pragma once

#include <QString>

class QGraphicsLineItem;

// One row of the walls dialog: a wall from a start to an end point of the floor plan, in whole
// width and depth units. The id ties the row's table cells to it whatever the row order.
struct WallItem
{
    QString name;
    int startWidth = 0;
    int startDepth = 0;
    int endWidth = 0;
    int endDepth = 0;
    QString notes;
    QGraphicsLineItem* line = nullptr; // owned by the plan's scene
    int id = 0;
};
