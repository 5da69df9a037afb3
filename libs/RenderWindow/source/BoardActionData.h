#pragma once

#include "ContourPoint.h"
#include "Edge.h"

#include <map>

namespace render {

// One outline edit of a render board, made by the shape editor or the board's own outline
// editing, carried out in signals and shape commands and replayed by the board for undo and
// redo. The points are render outline points.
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
        // The outline did not change.
        eRefused = 11
    };

    // Outline index of the point or edge edited.
    int index = 0;
    // For the point insertions: the new point.
    ContourPoint pointBefore;
    ContourPoint pointAfter;
    int kind = eModifyPoint;
    // The other points the edit touched, keyed by outline index; for the inscribed shapes and
    // the restore, the whole previous outline.
    std::map<int, ContourPoint> pointsBefore;
    std::map<int, ContourPoint> pointsAfter;
    // The edge a deleted point started.
    Edge edge;
    std::map<int, Edge> edgesBefore;
    std::map<int, Edge> edgesAfter;
};

} // namespace render
