// Replays outline edit records on the board, backwards for undo and forwards for redo, so that
// a refused or undone shape command leaves the render outline exactly as the model has it.
#include "Board.h"

namespace render {

namespace {

bool replayable(const BoardActionData& edit)
{
    return edit.kind >= BoardActionData::eModifyPoint && edit.kind < BoardActionData::eRefused;
}

// The outline as it was before a whole-outline edit, point i with edge i.
void rebuildOutline(OuterContour& outline, const BoardActionData& edit)
{
    outline.clean();
    for (int i = 0; i < static_cast<int>(edit.pointsBefore.size()); ++i) {
        const auto point = edit.pointsBefore.find(i);
        const auto edge = edit.edgesBefore.find(i);
        outline.insertPoint(i, point == edit.pointsBefore.end() ? ContourPoint() : point->second,
                            edge == edit.edgesBefore.end() ? Edge() : edge->second);
    }
}

void takeBack(OuterContour& outline, const BoardActionData& edit)
{
    switch (edit.kind) {
    case BoardActionData::eModifyPoint:
    case BoardActionData::ePointToCurve: outline.modifyPoint(edit.index, edit.pointBefore); break;
    case BoardActionData::eInsertPoint:
    case BoardActionData::eInsertCurvePoint:
    case BoardActionData::eInsertCurvePointWithTangents: outline.deletePoint(edit.index); break;
    case BoardActionData::eDeletePoint: outline.insertPoint(edit.index, edit.pointBefore, edit.edge); break;
    case BoardActionData::eInscribedOval:
    case BoardActionData::eInscribedCircle:
    case BoardActionData::eRestoreBoard: rebuildOutline(outline, edit); break;
    default: break; // the edge edits come back through the changed points alone
    }
    // Assignment keeps every field of the stored points, sub-edges included.
    for (const auto& [index, point] : edit.pointsBefore) {
        if (index >= 0 && index < static_cast<int>(outline.controlPoints.size()))
            *outline.controlPoints[static_cast<std::size_t>(index)] = point;
    }
}

void applyAgain(OuterContour& outline, const BoardActionData& edit)
{
    const ContourPoint& added = edit.pointBefore;
    switch (edit.kind) {
    case BoardActionData::eModifyPoint: outline.modifyPoint(edit.index, edit.pointAfter); break;
    case BoardActionData::eInsertPoint: outline.insertPoint(edit.index, added.location); break;
    case BoardActionData::eDeletePoint: outline.deletePoint(edit.index); break;
    case BoardActionData::eInsertCurvePoint: outline.insertCurvePoint(edit.index, added.location); break;
    case BoardActionData::eInsertCurvePointWithTangents:
        outline.insertCurvePoint(edit.index, added.location, added.arrivesCurved() ? &added.tangent1 : nullptr,
                                 added.leavesCurved() ? &added.tangent2 : nullptr);
        break;
    case BoardActionData::eEdgeToCurve: outline.edgeToCurve(edit.index); break;
    case BoardActionData::eEdgeToSegment: outline.edgeToSegment(edit.index); break;
    case BoardActionData::ePointToCurve: outline.pointToCurve(edit.index); break;
    case BoardActionData::eInscribedOval: outline.convertToInscribedOval(false); break;
    case BoardActionData::eInscribedCircle: outline.convertToInscribedOval(true); break;
    case BoardActionData::eRestoreBoard: outline.restoreContour(); break;
    default: break;
    }
}

} // namespace

void Board::undo(const BoardActionData& edit)
{
    if (!replayable(edit))
        return;
    takeBack(mOutline, edit);
    markDirty(Geometry);
}

void Board::redo(const BoardActionData& edit)
{
    if (!replayable(edit))
        return;
    applyAgain(mOutline, edit);
    markDirty(Geometry);
}

void Board::undo(const std::vector<BoardActionData>& edits)
{
    for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit)
        undo(*edit);
}

void Board::redo(const std::vector<BoardActionData>& edits)
{
    for (const BoardActionData& edit : edits)
        redo(edit);
}

} // namespace render
