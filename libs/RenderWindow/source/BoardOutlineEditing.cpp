// The board's own outline edits: each runs the outline operation and writes the record that
// lets the board undo and redo it (BoardEditUndo.cpp) and the shape command apply it.
#include "Board.h"

#include <array>

namespace render {

namespace {

// The outline operations report up to three neighbour points they changed, with their
// values before the change; -1 marks an unused slot.
struct Neighbours
{
    std::array<int, 3> indices{-1, -1, -1};
    std::array<ContourPoint, 3> points;

    template <typename F>
    void forEach(F f) const
    {
        for (std::size_t slot = 0; slot < indices.size(); ++slot) {
            if (indices[slot] >= 0)
                f(indices[slot], points[slot]);
        }
    }
};

int pointCount(const OuterContour& outline)
{
    return static_cast<int>(outline.controlPoints.size());
}

const ContourPoint& pointAt(const OuterContour& outline, int index)
{
    return *outline.controlPoints[static_cast<std::size_t>(index)];
}

// The point and its edge at index, as the record keeps them.
void copyPointAndEdge(const OuterContour& outline, int index, BoardActionData& edit)
{
    edit.pointBefore = pointAt(outline, index);
    edit.edge = outline.edges[static_cast<std::size_t>(index)];
}

void recordOutline(const OuterContour& outline, std::map<int, ContourPoint>& points, std::map<int, Edge>& edges)
{
    for (int i = 0; i < pointCount(outline); ++i) {
        points[i] = pointAt(outline, i);
        edges[i] = outline.edges[static_cast<std::size_t>(i)];
    }
}

BoardActionData started(int kind, int index)
{
    BoardActionData edit;
    edit.kind = kind;
    edit.index = index;
    return edit;
}

// A successful insertion: the new point with its edge, and the neighbours before; a curve
// insertion also keeps them after, under their indices in the longer outline.
BoardActionData inserted(const OuterContour& outline, int kind, int index, const Neighbours& changed)
{
    BoardActionData edit = started(kind, index);
    copyPointAndEdge(outline, index, edit);
    const bool curve = kind != BoardActionData::eInsertPoint;
    const int count = pointCount(outline);
    changed.forEach([&](int k, const ContourPoint& before) {
        edit.pointsBefore[k] = before;
        if (!curve)
            return;
        const int now = k < index ? k : (k + 1) % count;
        edit.pointsAfter[now] = pointAt(outline, now);
    });
    return edit;
}

using InPlaceEdit = bool (OuterContour::*)(int, int*, ContourPoint*);

// Runs an edit that changes points without adding or removing any: the neighbours go in
// under the same index before and after; eRefused when the outline refuses it.
BoardActionData editInPlace(OuterContour& outline, InPlaceEdit run, BoardActionData edit)
{
    Neighbours changed;
    if (!(outline.*run)(edit.index, changed.indices.data(), changed.points.data())) {
        edit.kind = BoardActionData::eRefused;
        return edit;
    }
    changed.forEach([&](int k, const ContourPoint& before) {
        edit.pointsBefore[k] = before;
        edit.pointsAfter[k] = pointAt(outline, k);
    });
    return edit;
}

// Runs an edit that may replace the whole outline; every point and edge goes in before and,
// when it succeeds, after.
template <typename F>
BoardActionData editWhole(OuterContour& outline, int kind, F run)
{
    BoardActionData edit = started(kind, 0);
    recordOutline(outline, edit.pointsBefore, edit.edgesBefore);
    if (!run()) {
        edit.kind = BoardActionData::eRefused;
        return edit;
    }
    recordOutline(outline, edit.pointsAfter, edit.edgesAfter);
    return edit;
}

} // namespace

BoardActionData Board::insertPoint(int index, const Ogre::Vector2& position)
{
    markDirty(Geometry);
    Neighbours changed;
    if (!mOutline.insertPoint(index, position, changed.indices.data(), changed.points.data()))
        return started(BoardActionData::eRefused, index);
    return inserted(mOutline, BoardActionData::eInsertPoint, index, changed);
}

BoardActionData Board::insertCurvePoint(int index, const Ogre::Vector2& position)
{
    markDirty(Geometry);
    Neighbours changed;
    if (!mOutline.insertCurvePoint(index, position, changed.indices.data(), changed.points.data()))
        return started(BoardActionData::eRefused, index);
    return inserted(mOutline, BoardActionData::eInsertCurvePoint, index, changed);
}

BoardActionData Board::insertCurvePoint(int index, const Ogre::Vector2& position, const Ogre::Vector2* tangent1,
                                        const Ogre::Vector2* tangent2)
{
    markDirty(Geometry);
    Neighbours changed;
    if (!mOutline.insertCurvePoint(index, position, tangent1, tangent2, changed.indices.data(),
                                   changed.points.data()))
        return started(BoardActionData::eRefused, index);
    return inserted(mOutline, BoardActionData::eInsertCurvePointWithTangents, index, changed);
}

BoardActionData Board::deletePoint(int index)
{
    BoardActionData edit = started(BoardActionData::eDeletePoint, index);
    copyPointAndEdge(mOutline, index, edit);
    Neighbours changed;
    if (!mOutline.deletePoint(index, changed.indices.data(), changed.points.data())) {
        edit.kind = BoardActionData::eRefused;
        return edit;
    }
    markDirty(Geometry);
    const int count = pointCount(mOutline);
    changed.forEach([&](int k, const ContourPoint& before) {
        edit.pointsBefore[k] = before;
        // The points after the deleted one move down by one.
        const int now = k < index ? k : (k + count - 1) % count;
        edit.pointsAfter[now] = pointAt(mOutline, now);
    });
    return edit;
}

BoardActionData Board::edgeToCurve(int index)
{
    BoardActionData edit =
        editInPlace(mOutline, &OuterContour::edgeToCurve, started(BoardActionData::eEdgeToCurve, index));
    if (edit.kind != BoardActionData::eRefused)
        markDirty(Geometry);
    return edit;
}

BoardActionData Board::edgeToSegment(int index)
{
    BoardActionData edit =
        editInPlace(mOutline, &OuterContour::edgeToSegment, started(BoardActionData::eEdgeToSegment, index));
    if (edit.kind != BoardActionData::eRefused)
        markDirty(Geometry);
    return edit;
}

BoardActionData Board::pointToCurve(int index)
{
    BoardActionData edit = started(BoardActionData::ePointToCurve, index);
    copyPointAndEdge(mOutline, index, edit);
    edit = editInPlace(mOutline, &OuterContour::pointToCurve, edit);
    if (edit.kind == BoardActionData::eRefused)
        return edit;
    markDirty(Geometry);
    edit.pointAfter = pointAt(mOutline, index);
    return edit;
}

BoardActionData Board::convertToInscribedOval(bool circle)
{
    const int kind = circle ? BoardActionData::eInscribedCircle : BoardActionData::eInscribedOval;
    BoardActionData edit = editWhole(mOutline, kind, [&] { return mOutline.convertToInscribedOval(circle); });
    if (edit.kind != BoardActionData::eRefused)
        markDirty(Geometry);
    return edit;
}

BoardActionData Board::restoreBoard()
{
    BoardActionData edit =
        editWhole(mOutline, BoardActionData::eRestoreBoard, [&] { return mOutline.restoreContour(); });
    if (edit.kind != BoardActionData::eRefused)
        markDirty(Geometry);
    return edit;
}

void Board::addPoint(const Ogre::Vector2& position, const Ogre::Vector2* tangent1, const Ogre::Vector2* tangent2)
{
    markDirty(Geometry);
    mOutline.addPoint(position, tangent1, tangent2);
}

void Board::modifyPoint(int index, const Ogre::Vector2& position, const Ogre::Vector2* tangent1,
                        const Ogre::Vector2* tangent2)
{
    markDirty(Geometry);
    mOutline.modifyPoint(index, position, tangent1, tangent2);
}

void Board::modifyPoint(int index, const ContourPoint& point)
{
    markDirty(Geometry);
    mOutline.modifyPoint(index, point);
}

bool Board::checkNeedModification(int index, const ContourPoint& point) const
{
    return mOutline.checkNeedModification(index, point);
}

bool Board::isSplineEdge(int index) const
{
    return pointAt(mOutline, index).leavesCurved();
}

} // namespace render
