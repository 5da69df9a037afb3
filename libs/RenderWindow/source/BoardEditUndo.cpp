// Replays outline edit and slant step records on the board, backwards for undo and forwards
// for redo, so that a refused or undone shape or slant command leaves the render outline
// exactly as the model has it.
#include "Board.h"

namespace render {

namespace {

bool replayable(const BoardActionData& edit)
{
    return edit.kind >= BoardActionData::eModifyPoint && edit.kind < BoardActionData::eRefused;
}

// The outline of a whole-outline record's before or after maps, point i with edge i.
void rebuildOutline(OuterContour& outline, const std::map<int, ContourPoint>& points, const std::map<int, Edge>& edges)
{
    outline.clean();
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        const auto point = points.find(i);
        const auto edge = edges.find(i);
        outline.insertPoint(i, point == points.end() ? ContourPoint() : point->second,
                            edge == edges.end() ? Edge() : edge->second);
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
    case BoardActionData::eRestoreBoard: rebuildOutline(outline, edit.pointsBefore, edit.edgesBefore); break;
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
    // The outline saved at the start of a later shape setup is another one: the record's own.
    case BoardActionData::eRestoreBoard: rebuildOutline(outline, edit.pointsAfter, edit.edgesAfter); break;
    default: break;
    }
}

// The interface axis that the perpendicular offset of a slanted side moved, or -1.
int perpendicularAxis(Board::BoardOrientation orientation, int side)
{
    if (side == 0)
        return orientation == Board::ThicknessAlongY ? 2 : 1;
    if (side == 3)
        return orientation == Board::ThicknessAlongX ? 2 : 0;
    return -1;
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

void Board::restoreOriginalBoard(const SlantingActionData& step)
{
    const SlantParameters& after = step.parametersAfter;
    takeBackSlant(step.pointsBefore, step.dimensionsBefore);
    const int axis = perpendicularAxis(mBoardOrientation, ((after.side % 4) + 4) % 4);
    if (axis >= 0) {
        Ogre::Vector3 position = getPosition();
        position[static_cast<std::size_t>(axis)] -= after.perpendicular;
        setPosition(position);
    }
}

void Board::undo(const SlantingActionData& step)
{
    // The step may be the board's own record, which the take-back empties.
    const SlantParameters before = step.parametersBefore;
    restoreOriginalBoard(step);
    if (before.vertical != 0.0f || before.horizontal != 0.0f)
        slant(before.side, before.arc, before.trimEdges, before.trimOpposite, before.vertical, before.horizontal,
              0.0f);
    markDirty(Geometry);
    markDirty(Transform);
    mOutline.dirty = 1;
}

void Board::redo(const SlantingActionData& step)
{
    const SlantParameters after = step.parametersAfter;
    mMeshTransformed = true;
    slant(after.side, after.arc, after.trimEdges, after.trimOpposite, after.vertical, after.horizontal,
          after.perpendicular);
    markDirty(Geometry);
    markDirty(Transform);
    mOutline.dirty = 1;
}

} // namespace render
