#pragma once

#include <QColor>
#include <QString>

// One selected edge as a page of a multi-edge setup form sees it.
struct MultiEdgeSlotData
{
    int edgeIndex = -1;
    double edgeLength = 0.0;
    // The board's extent across the edge, in the board's plane.
    double availableDepth = 0.0;
    // Left invalid: the form gives each slot its colour.
    QColor colour;
    QString edgeName;
};
