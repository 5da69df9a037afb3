#pragma once

#include "ContourPoint.h"
#include "Edge.h"

#include <map>

// One outline edit of the shape editor, made by the render board. The points are render
// outline points; the edges are for the render side's own undo only.
struct BoardActionData
{
    enum Kind
    {
        eModifyPoint = 0,
        eInsertPoint = 1,
        eDeletePoint = 2,
        eInsertCurvePoint = 3,
        eInsertCurvePointWithTangents = 4,
        eEdgeToCurve = 5,
        eEdgeToSegment = 6,
        ePointToCurve = 7,
        eInscribedOval = 8,
        eInscribedCircle = 9,
        eRestoreBoard = 10
    };

    // Outline index of the point or edge edited.
    int index = 0;
    // For the point insertions: the new point.
    render::ContourPoint pointBefore;
    render::ContourPoint pointAfter;
    int kind = eModifyPoint;
    // The other points the edit touched, keyed by outline index.
    std::map<int, render::ContourPoint> pointsBefore;
    std::map<int, render::ContourPoint> pointsAfter;
    render::Edge edge;
    std::map<int, render::Edge> edgesBefore;
    std::map<int, render::Edge> edgesAfter;
};
