#pragma once

#include "ContourPoint.h"
#include "Edge.h"

#include <map>

namespace render {

// One outline edit of a render board, made by the board's own outline editing or by the shape
// editor, carried out in the shape command and replayed by the board for undo and redo. The
// points are render outline points; the edges are for the render side's own undo only.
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
        eRestoreBoard = 10,
        // The outline refused the edit and did not change; replaying it does nothing.
        eRefused = 11
    };

    // Outline index of the point or edge edited.
    int index = 0;
    // For the point insertions: the new point; for a deletion or a point to curve: the point
    // as it was.
    ContourPoint pointBefore;
    ContourPoint pointAfter;
    int kind = eModifyPoint;
    // The other points the edit touched, keyed by outline index before and after the edit;
    // for whole-outline edits every point.
    std::map<int, ContourPoint> pointsBefore;
    std::map<int, ContourPoint> pointsAfter;
    // The edge at index: a deleted point's, an inserted point's.
    Edge edge;
    // Whole-outline edits only: every edge before and after.
    std::map<int, Edge> edgesBefore;
    std::map<int, Edge> edgesAfter;
};

} // namespace render
