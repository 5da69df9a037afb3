// The dimension tool's stored lines: inserted, changed and deleted on the owner's word, the
// ends of a stored line found again on the objects, and the box around the lines.
#include "Views/DimensioningCoordinator.h"

#include "Board.h"
#include "Edge.h"
#include "Hole.h"
#include "Object.h"
#include "RoundHole.h"
#include "NonRoundHole.h"
#include "Views/DimensionViewAxes.h"

#include <OgreSceneNode.h>

#include <algorithm>

namespace render {

namespace {

// The hole's id on the board: its surface holes first, then each edge's; none when the board
// holds no such hole.
std::optional<int> findHoleId(Board& board, const Hole* hole)
{
    // Only the addresses are compared and the hole is never read through, so a pointer to a hole
    // already removed from the board may be passed and gives no id.
    for (const auto& [id, surfaceHole] : board.holes())
        if (surfaceHole.get() == hole)
            return id;
    // The loop ends at the first index for which getEdge gives null.
    for (int i = 0; Edge* edge = board.getEdge(i); ++i)
        for (const auto& [id, edgeHole] : edge->mHoles)
            if (edgeHole.get() == hole)
                return id;
    return std::nullopt;
}

std::optional<Ogre::Vector3> at(const std::vector<Ogre::Vector3>& points, int index)
{
    // With four points, indices 0 to 3 pass; -1 and 4 give no point instead of reading outside the
    // vector.
    if (index < 0 || index >= static_cast<int>(points.size()))
        return std::nullopt;
    return points[static_cast<std::size_t>(index)];
}

// Assemblies and hardware whose node sits where their parent's does draw their points from
// the parent's frame already.
bool sitsOnParentNode(const Object& object)
{
    const int type = object.getType();
    if (type != OgreEngine::OT_ASSEMBLY && type != OgreEngine::OT_HARDWARE)
        return false;
    const Ogre::SceneNode* node = object.getSceneNode();
    const Ogre::SceneNode* parent = node ? node->getParentSceneNode() : nullptr;
    // The comparison is exact. An object without a node or without a parent node gives false, so
    // findItemCoordinates adds its position.
    return parent && node->getPosition() == parent->getPosition();
}

// The box spans both measured points and, when the view has a plane, reaches out to the drawn line
// at its offset. Without a plane the offset is ignored.
Ogre::AxisAlignedBox itemBox(const DimensionItem& item, const std::optional<DimensionViewAxes>& plane)
{
    const Ogre::Vector3& a = item.points[0];
    const Ogre::Vector3& b = item.points[1];
    Ogre::Vector3 low = a;
    Ogre::Vector3 high = a;
    low.makeFloor(b);
    high.makeCeil(b);
    if (plane) {
        const int h = plane->horizontal;
        const int v = plane->vertical;
        const float offset = item.offsetDistance;
        // The sign of the offset picks the side that grows: for a box from 0 to 10 along the axis,
        // an offset of -3 moves low to -3 and an offset of 3 moves high to 13.
        const auto extend = [&](int axis) {
            if (offset <= 0)
                low[axis] += offset;
            else
                high[axis] += offset;
        };
        if (item.orientation == DimensionItem::LO_VERTICAL) {
            extend(h);
        } else if (item.orientation == DimensionItem::LO_HORIZONTAL) {
            extend(v);
        } else {
            // An aligned line is shifted along its normal in the view plane. For a = (0, 0), b =
            // (3, 4) and offset 10, the normal (-4, 3) becomes (-0.8, 0.6) and the shift (-8, 6),
            // so the box grows from 0..3 by 0..4 to -8..3 by 0..10.
            Ogre::Vector2 normal(a[v] - b[v], b[h] - a[h]);
            const float length = Ogre::Vector2(b[h] - a[h], b[v] - a[v]).length();
            // Coinciding points leave the normal at zero, so nothing is divided by zero and the
            // box is not shifted.
            if (length > 0)
                normal /= length;
            const int axes[2] = {h, v};
            for (int i = 0; i < 2; ++i) {
                const float shift = offset * normal[i];
                low[axes[i]] = std::min(low[axes[i]], low[axes[i]] + shift);
                high[axes[i]] = std::max(high[axes[i]], high[axes[i]] + shift);
            }
        }
    }
    return Ogre::AxisAlignedBox(low, high);
}

} // namespace

void DimensioningCoordinator::insertDimension(int lineId, const DimensionItem& item, int startVertex, int endVertex,
                                              double offset, DimensionItem::LineOrientation orientation,
                                              bool parentIsBoard)
{
    // While the tool announces an item, the owner's insert confirms that item: it gets the id.
    if (!mNotifying) {
        // Outside a notification the line comes from the owner, so its ends are looked up again on
        // the objects by vertex number. An end that is not found keeps the point the item came
        // with.
        DimensionItem copy = item;
        const int vertices[2] = {startVertex, endVertex};
        for (int end = 0; end < 2; ++end) {
            copy.ends[end].vertexIndex = vertices[end];
            if (const std::optional<Ogre::Vector3> point = findItemCoordinates(copy, end, vertices[end], parentIsBoard))
                copy.points[end] = *point;
        }
        // Measured after the lookup, so the length fits the refreshed points and not the ones
        // passed in.
        copy.length = copy.points[0].distance(copy.points[1]);
        copy.offsetDistance = static_cast<float>(offset);
        copy.orientation = orientation;
        mItems.push_back(copy);
    }
    // The id goes to the last item, which is the copy just added or, during a notification, the
    // announced one; that item must therefore be last in the list by then.
    if (!mItems.empty())
        bindLine(lineId, static_cast<int>(mItems.size()) - 1);
    requestRedraw();
}

// Both maps keep the same lines: an earlier binding of the id or of the index goes first.
void DimensioningCoordinator::bindLine(int lineId, int index)
{
    // If id 7 held index 1 and index 2 belonged to id 5, binding 7 to 2 drops the inverse entry of
    // 1 and the entry of id 5. Otherwise two ids could lead to one item.
    if (const auto previous = mDimensionLineMap.find(lineId); previous != mDimensionLineMap.end())
        mInverseDimensionLineMap.erase(previous->second);
    if (const auto previous = mInverseDimensionLineMap.find(index); previous != mInverseDimensionLineMap.end())
        mDimensionLineMap.erase(previous->second);
    mDimensionLineMap[lineId] = index;
    mInverseDimensionLineMap[index] = lineId;
}

void DimensioningCoordinator::deleteDimension(int lineId)
{
    const auto found = mDimensionLineMap.find(lineId);
    if (found != mDimensionLineMap.end()) {
        // The index is copied first because erasing the map entry invalidates the iterator.
        const int index = found->second;
        mDimensionLineMap.erase(found);
        if (validIndex(index))
            mItems.erase(mItems.begin() + index);
        // Removing an item moves the later ones down by one, so both maps must follow. With ids
        // 10, 11, 12 at 0, 1, 2, deleting 11 leaves 10 at 0 and 12 at 1, and the inverse map is
        // rebuilt to match.
        mInverseDimensionLineMap.clear();
        for (auto& [id, itemIndex] : mDimensionLineMap) {
            if (itemIndex > index)
                --itemIndex;
            mInverseDimensionLineMap[itemIndex] = id;
        }
    }
    requestRedraw();
}

void DimensioningCoordinator::updateDimension(int lineId, double offset, DimensionItem::LineOrientation orientation)
{
    // The item holds already what the user placed.
    if (mNotifying)
        return;
    // An unknown id changes nothing and asks for no redraw.
    const auto found = mDimensionLineMap.find(lineId);
    if (found == mDimensionLineMap.end() || !validIndex(found->second))
        return;
    DimensionItem& item = mItems[static_cast<std::size_t>(found->second)];
    // Only the placement changes; the measured points and the length stay as they are.
    item.offsetDistance = static_cast<float>(offset);
    item.orientation = orientation;
    requestRedraw();
}

std::optional<Ogre::Vector3> DimensioningCoordinator::findItemCoordinates(const DimensionItem& item, int end,
                                                                          int vertex, bool boardLevel) const
{
    // The end must be 0 or 1. The vertex is taken from the argument, not from the index stored in
    // the end.
    const DimensionItem::End& e = item.ends[static_cast<std::size_t>(end)];
    Object* object = e.object;
    if (!object)
        return std::nullopt;
    std::optional<Ogre::Vector3> point;
    // Boards resolve every kind of end, while other objects offer only vertices; any other kind on
    // them gives no point.
    if (auto* board = dynamic_cast<Board*>(object))
        point = findBoardCoordinates(*board, e, vertex);
    else if (e.kind == DimensionItem::EK_VERTEX)
        point = DimensioningUtils::getVertexCoodinate3DFrom2DObject(object, vertex);
    // At board level the point stays as found. Otherwise the object's position is added, unless
    // its points already start from the parent's frame. Only a translation is applied, no
    // rotation.
    if (point && !boardLevel && !sitsOnParentNode(*object))
        *point += object->getPosition();
    return point;
}

std::optional<Ogre::Vector3> DimensioningCoordinator::findBoardCoordinates(Board& board, const DimensionItem::End& e,
                                                                           int vertex) const
{
    std::vector<Ogre::Vector3> points;
    switch (e.kind) {
    case DimensionItem::EK_VERTEX:
        if (!board.isSlanted(true))
            return DimensioningUtils::getVertexCoodinate3DFrom2DBoard(&board, vertex);
        // The outline numbers the slanted faces' corners and then the box corners (8 to 15),
        // which the tool lets the user pick too.
        DimensioningUtils::ConvertContourToGlobalCoordinates(&board, points);
        return at(points, vertex);
    case DimensionItem::EK_NON_ROUND_HOLE: {
        const std::optional<int> id = findHoleId(board, e.hole);
        if (!id)
            return std::nullopt;
        DimensioningUtils::ConvertNonRoundedHoleContourToGlobalCoordinates(&board, e.edgeIndex, *id, points);
        return at(points, vertex);
    }
    // A round hole offers just its centre, so the vertex number plays no part here.
    case DimensionItem::EK_ROUND_HOLE: {
        // Found among the board's holes first: a removed hole's pointer is stale and not read.
        const std::optional<int> id = findHoleId(board, e.hole);
        if (!id || !dynamic_cast<const RoundHole*>(e.hole))
            return std::nullopt;
        Ogre::Vector3 centre = Ogre::Vector3::ZERO;
        DimensioningUtils::ConvertRoundedHoleCenterToGlobalCoordinates(&board, e.edgeIndex, *id, centre);
        return centre;
    }
    case DimensionItem::EK_EDGE:
        // A negative index names no edge, so it is turned away before the contour is asked for.
        if (e.edgeIndex < 0)
            return std::nullopt;
        DimensioningUtils::ConvertJoineryContourToGlobalCoordinates(&board, e.edgeIndex, points, false);
        return at(points, vertex);
    default: return std::nullopt;
    }
}

Ogre::AxisAlignedBox DimensioningCoordinator::getAABB() const
{
    // The box starts out null and stays so without items; the first merge makes it that item's
    // box.
    Ogre::AxisAlignedBox box;
    const std::optional<DimensionViewAxes> plane = dimensionViewAxes(getType());
    for (const DimensionItem& item : mItems)
        box.merge(itemBox(item, plane));
    return box;
}

} // namespace render
