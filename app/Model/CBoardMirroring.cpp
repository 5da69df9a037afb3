/*
 * Reflects a board along one axis of its container and trades holes between two of its edges or
 * surfaces. Mirror works in a fixed order: it numbers the edges, reflects the outline of a shaped
 * board, adjusts the slant, carries holes and edge profiles to their new faces, and then moves the
 * box inside the placing container. An axis in the board plane reverses the outline and exchanges
 * paired edges. The thickness axis leaves the outline alone and exchanges the holes of the two
 * surfaces instead.
 */
#include "Model/CBoard.h"

#include "Model/BoardFaceExchange.h"
#include "Model/BoardPlaneAxes.h"
#include "Model/IBoardRenderSide.h"

#include <utility>

namespace {

// Mirrors one outline coordinate of every point; a used tangent is mirrored into the other
// tangent's role, because the outline will run the other way round.
void mirrorOutline(CBoard& board, bool alongX, double extent)
{
    for (const auto& entry : board.controlPoints().liveElements()) {
        IControlPoint& p = *entry.second;
        const double x = p.getLocationX(), y = p.getLocationY();
        // Both tangents are held as offsets from the old location, read before any setter runs, so
        // they can be rebuilt around the new location.
        const double a1x = p.getTangent1X() - x, a1y = p.getTangent1Y() - y;
        const double a2x = p.getTangent2X() - x, a2y = p.getTangent2Y() - y;
        const bool prevSpline = p.getIsPrevSpline(), spline = p.getIsSpline();
        if (alongX) {
            const double nx = extent - x;
            p.setLocationX(nx);
            // Tangent 1 goes with the previous-spline flag and tangent 2 with the spline flag.
            // With extent 600, a point at x 100 and tangent 1 at 130, the point moves to 500 and
            // tangent 2 becomes 470.
            if (prevSpline) {
                p.setTangent2X(nx - a1x);
                p.setTangent2Y(y + a1y);
            }
            if (spline) {
                p.setTangent1X(nx - a2x);
                p.setTangent1Y(y + a2y);
            }
        } else {
            const double ny = extent - y;
            p.setLocationY(ny);
            if (prevSpline) {
                p.setTangent2X(x + a1x);
                p.setTangent2Y(ny - a1y);
            }
            if (spline) {
                p.setTangent1X(x + a2x);
                p.setTangent1Y(ny - a2y);
            }
        }
        // The flags follow the tangents into their new roles; equal flags would read the same
        // after the exchange.
        if (prevSpline != spline) {
            p.setIsPrevSpline(spline);
            p.setIsSpline(prevSpline);
        }
    }
}

// Across the thickness only the vertical offset changes sign. In the board plane an even side
// keeps its index and negates the horizontal offset, while an odd side moves to the opposite one,
// 1 to 3 or 3 to 1. The side is held in the low byte, and the bits above it are preserved.
void mirrorSlant(CSlantingData& slant, bool acrossThickness)
{
    if (acrossThickness) {
        slant.setVerticalOffset(-slant.getVerticalOffset());
        return;
    }
    const int side = slant.getIndexSide() & 0xff;
    if (side % 2 == 0)
        slant.setHorizontalOffset(-slant.getHorizontalOffset());
    else
        slant.setIndexSide((slant.getIndexSide() & ~0xff) | ((side + 2) % 4));
}

// The size of the container that places the board: an assembly, door, drawer or hardware item.
bool placingContainerSize(const CBoard& board, geometry::Vec3& size)
{
    // With no parent, or a parent of another kind, the result is false and size is left untouched.
    const IEntity* parent = board.getParent();
    switch (parent ? parent->getType() : eInvalidItem) {
    case eAssemblyItem:
    case eDoorInAssembly:
    case eDrawerInAssembly:
    case eHardwareInAssembly:
    case eHardwareInDoor:
    case eHardwareInDrawer: size = parent->getDimensions(); return true;
    default: return false;
    }
}

// After the exchange across a height- or depth-thick board, each hole keeps its place in the
// face and starts from the face it now belongs to. (The surface mirror serves the width-thick
// board only: on the others it would mirror a face coordinate by the thickness.)
void startFromOtherFace(const CBoard& board, CSurface& surface)
{
    const double thickness = BoardPlaneAxes::at(board.getDimensions(), board.getBoardThicknessDirection());
    for (const auto& entry : surface.getHoles().liveElements()) {
        geometry::Vec3 c = entry.second->getCoordinates();
        // On a board 18 thick, a hole at z 0 with a depth of 12 moves to z 6.
        c.z = thickness - c.z - entry.second->getDimensions().z;
        entry.second->setCoordinates(c);
    }
}

void mirrorFaces(CBoard& board, eDimensionNames axis)
{
    int id0 = -1, id1 = -1;
    CSurface* s0 = board.getSurfaceByNumber(0, id0);
    CSurface* s1 = board.getSurfaceByNumber(1, id1);
    if (axis == board.getBoardThicknessDirection()) {
        if (s0 && s1 && (s0->hasHoles() || s1->hasHoles())) {
            // The swap has to come first: the steps below adjust the holes each surface has just
            // received, not the ones it gave away.
            board.swapHolesInEdgesOrSurfaces(id0, id1, false);
            if (axis == eWidth) {
                s0->Mirror(eDepth);
                s1->Mirror(eDepth);
            } else {
                startFromOtherFace(board, *s0);
                startFromOtherFace(board, *s1);
            }
        }
        // Across the thickness each edge keeps its place in the outline, so the edges are mirrored
        // without a pair exchange.
        for (const auto& entry : board.edges().liveElements())
            static_cast<CEdge*>(entry.second.get())->Mirror(axis);
        return;
    }
    for (const auto& entry : board.surfaces().liveElements())
        static_cast<CSurface*>(entry.second.get())->Mirror(axis);
    BoardFaceExchange::forEachEdgePair(board, [&board, axis](int k, int j) {
        CEdge* first = board.getEdgeByEdgesIndex(k);
        CEdge* second = board.getEdgeByEdgesIndex(j);
        if (!first || !second)
            return;
        // An edge paired with itself has nothing to exchange and must be mirrored just once.
        if (first != second) {
            BoardFaceExchange::exchangeProfiles(*first, *second, true);
            if (first->hasHoles() || second->hasHoles())
                board.swapHolesInEdgesOrSurfaces(k, j, true);
            first->Mirror(axis);
        }
        second->Mirror(axis);
    });
}

} // namespace

void CBoard::Mirror(eDimensionNames axis)
{
    if (axis < eHeight || axis > eDepth)
        return;
    const int t = getBoardThicknessDirection();
    const bool acrossThickness = axis == t;
    // Indexes are positions only once the board was saved; the pairing below relies on them.
    BoardFaceExchange::renumberEdges(*this);
    if (isShaped()) {
        const BoardPlaneAxes plane = BoardPlaneAxes::of(t);
        if (axis == plane.x || axis == plane.y)
            mirrorOutline(*this, axis == plane.x, BoardPlaneAxes::at(getDimensions(), axis));
        // Reflecting plane coordinates makes the outline run the other way round. Across the
        // thickness those coordinates do not change, so its direction stays.
        if (!acrossThickness)
            BoardFaceExchange::reverseOutline(*this);
    }

    CSlantingData* slant = isSlanted() ? getSlantingData() : nullptr;
    // The box is read here because recalculateSlantingData computes it anew further down.
    const bool keepsSlantBox = slant && slant->getVerticalOffset() != 0.0;
    geometry::Vec3 slantOrigin, slantSize;
    if (keepsSlantBox)
        slant->getAABB(slantOrigin, slantSize);
    if (slant) {
        mirrorSlant(*slant, acrossThickness);
        recalculateSlantingData();
    }

    mirrorFaces(*this, axis);

    geometry::Vec3 containerSize;
    if (placingContainerSize(*this, containerSize)) {
        geometry::Vec3 c = getCoordinates();
        // In a container 800 long, a board at 100 with size 300 goes to 800 - (100 + 300) = 400,
        // which keeps its gap of 100 but on the other side.
        BoardPlaneAxes::at(c, axis) = BoardPlaneAxes::at(containerSize, axis)
                                      - (BoardPlaneAxes::at(c, axis) + BoardPlaneAxes::at(getDimensions(), axis));
        setAABB(c, getDimensions(), eNoDimension, 0.0, nullptr, nullptr);
        BoardPlaneAxes::at(slantOrigin, axis) = BoardPlaneAxes::at(containerSize, axis)
                                                - (BoardPlaneAxes::at(slantOrigin, axis)
                                                   + BoardPlaneAxes::at(slantSize, axis));
    }
    // Written last, so that neither the recalculation nor the board's own setAABB has the final
    // word. Without a placing container this is the box as it was read.
    if (keepsSlantBox)
        slant->setAABB(slantOrigin, slantSize);
}

void CBoard::swapHolesInEdgesOrSurfaces(int a, int b, bool onEdges)
{
    using Holes = std::map<int, CHole*>;
    if (onEdges) {
        CEdge* first = getEdgeByEdgesIndex(a);
        CEdge* second = getEdgeByEdgesIndex(b);
        if (!first || !second)
            return;
        // Both sets are copied before either edge is written, because the first setHoles replaces
        // holes that the second edge still has to receive.
        Holes firstHoles = BoardFaceExchange::copiedHoles(*first);
        Holes secondHoles = BoardFaceExchange::copiedHoles(*second);
        BoardFaceExchange::convertEdgeHoles(*this, *first, *first, firstHoles);
        BoardFaceExchange::convertEdgeHoles(*this, *second, *second, secondHoles);
        first->setHoles(secondHoles);
        second->setHoles(firstHoles);
        return;
    }
    CSurface* first = getSurfaceByID(a);
    CSurface* second = getSurfaceByID(b);
    if (!first || !second)
        return;
    // Across a width-thick board each surface's holes are re-expressed on the other surface.
    const auto backTo = [this](int number) { return getBoardThicknessDirection() == eWidth ? 1 - number : number; };
    // The surface ids double as surface numbers here: for a width-thick board backTo turns 0 into
    // 1 and 1 into 0, otherwise it returns the id itself.
    Holes firstHoles = BoardFaceExchange::copiedHoles(*first);
    Holes secondHoles = BoardFaceExchange::copiedHoles(*second);
    BoardFaceExchange::convertSurfaceHoles(*this, a, backTo(a), firstHoles);
    BoardFaceExchange::convertSurfaceHoles(*this, b, backTo(b), secondHoles);
    first->setHoles(secondHoles);
    second->setHoles(firstHoles);
}
