/*
 * Turns a board by one, two or three quarter turns about the container's height axis. The public
 * methods lead to turn, which first counts the turn and shifts a self-turning board, then takes
 * one of three routes: slanted, half turn or quarter turn. A slanted board is turned through its
 * slant's side, offsets and box, the others through outline points, holes and edges. The steps
 * depend on the thickness axis and dimensions from before the turn, so these are read before the
 * board is changed. Where the turn acts as a reflection of the plane coordinates, the outline is
 * reversed and paired edges exchange their attributes.
 */
#include "Model/CBoard.h"

#include "Model/BoardFaceExchange.h"
#include "Model/IBoardRenderSide.h"

#include <algorithm>
#include <functional>
#include <map>

namespace {

// The values are the number of quarter turns and are added directly to the board's stored count.
enum Turn
{
    eQuarter = 1,
    eHalf = 2,
    eThreeQuarters = 3
};

// Moves a board that turns by itself so that it turns in place, and counts the turn.
void advanceQuarterTurns(CBoard& board, int turn, bool selfRotation)
{
    // A count outside 0 to 3 would index beyond the tables, so such a board is neither shifted nor
    // counted.
    const int q = board.getQuarterTurns();
    if (q < 0 || q > 3)
        return;
    const geometry::Vec3 d = board.getDimensions();
    // A and B are what width and depth have beyond the shorter of the two, so at least one of them
    // is zero and a square footprint does not shift at all.
    const double m = std::min(d.y, d.z);
    const double A = d.y - m;
    const double B = d.z - m;
    // The row is the count before the turn. Starting at width 600 and depth 400, four quarter
    // turns shift by (0, 0), (-200, 0), (200, -200) and (0, 200), which add up to zero and bring
    // the board back to its start. Two quarter turns from count 0 add up to the half turn's first
    // row, (-200, 0). An edit to one table has to keep these sums.
    const double quarter[4][2] = {{-B, 0.0}, {A - B, -A}, {A, B - A}, {0.0, B}};
    const double half[4][2] = {{-A, -B}, {A, -B}, {A, B}, {-A, B}};
    const double threeQuarters[4][2] = {{0.0, -A}, {A, 0.0}, {A - B, B}, {-B, B - A}};
    const double(*shift)[2] = turn == eQuarter ? quarter : (turn == eHalf ? half : threeQuarters);
    // The turn is counted even when a container does the placing; only the shift below is left to
    // it.
    board.setQuarterTurns((q + turn) % 4);
    if (!selfRotation)
        return;
    geometry::Vec3 c = board.getCoordinates();
    c.y += shift[q][0];
    c.z += shift[q][1];
    board.setAABB(c, d, eNoDimension, 0.0, nullptr, nullptr);
}

// The thickness and grain axes after a quarter turn about the height axis.
void quarterTurnAxes(CBoard& board)
{
    // Only the grain is stored here, and it is chosen by the thickness axis before the turn. The
    // function must therefore run before setAABB changes that axis. Grain along the height is
    // unaffected.
    const int t = board.getBoardThicknessDirection();
    const int g = board.getBoardGrainDirection();
    int grain = g;
    if (t == eHeight && (g == eWidth || g == eDepth))
        grain = g == eWidth ? eDepth : eWidth;
    else if (t == eWidth && g == eDepth)
        grain = eWidth;
    else if (t == eDepth && g == eWidth)
        grain = eDepth;
    board.setBoardGrainDirection(static_cast<eDimensionNames>(grain));
}

int thicknessAfterQuarterTurn(int t)
{
    if (t == eWidth)
        return eDepth;
    if (t == eDepth)
        return eWidth;
    return t;
}

void turnSlant(CBoard& board, int turn)
{
    CSlantingData& slant = *board.getSlantingData();
    const int t = board.getBoardThicknessDirection();
    int s = slant.sideIndex();
    const bool odd = (s & 1) != 0;
    double h = slant.getHorizontalOffset();
    double v = slant.getVerticalOffset();
    if (turn == eQuarter) {
        if (t == eDepth) {
            v = -v;
            // Here 3 - s exchanges sides 0 and 3 and sides 1 and 2.
            s = 3 - s;
        } else {
            // A three-quarter turn undoes this. Side 1 with offset 5 on a width-thick board
            // becomes side 2 with offset -5; the board is then depth-thick, and the even side
            // turns back to side 1 with offset 5.
            if (odd)
                h = -h;
            s += 1;
        }
    } else if (turn == eHalf) {
        if (t == eHeight) {
            h = -h;
            s += 2;
        } else if (t == eWidth || t == eDepth) {
            v = -v;
            // On a width-thick board the odd sides negate the horizontal offset and the even ones
            // move to the opposite side; on a depth-thick board it is the other way round.
            if (odd == (t == eWidth))
                h = -h;
            else
                s += 2;
        }
    } else {
        if (t == eWidth) {
            v = -v;
            s = 3 - s;
        } else {
            if (t == eDepth && !odd)
                h = -h;
            s -= 1;
        }
    }
    // s can be -1 or above 3 at this point. The double remainder brings it back into range, so -1
    // becomes 3 and 5 becomes 1, and the bits above the low byte are kept.
    slant.setIndexSide((slant.getIndexSide() & ~0xff) | ((s % 4 + 4) % 4));
    slant.setHorizontalOffset(h);
    slant.setVerticalOffset(v);
    board.recalculateSlantingData();
    // A half turn leaves the dimensions, the thickness axis and the grain axis as they are.
    if (turn == eHalf)
        return;
    const geometry::Vec3 d = board.getDimensions();
    // Must precede setAABB, which changes the thickness axis that the grain choice reads.
    quarterTurnAxes(board);
    board.setAABB(board.getCoordinates(), {d.x, d.z, d.y}, thicknessAfterQuarterTurn(t), 0.0, nullptr, nullptr);
}

// How one turn moves outline points, for the board's thickness axis before the turn: the new
// location, how a tangent's offset from its point turns, and whether the outline now runs
// the other way round (the tangents then change roles).
struct OutlineTurn
{
    std::function<void(double&, double&)> location;
    std::function<void(double&, double&)> offset;
    bool reversed = false;
    bool valid = false;
};

// The two rotations and the half turn of a height-thick board keep the outline's direction. The
// transposition and the single-axis flips are reflections and set reversed. Extents are captured
// by value from the old dimensions, so later changes to the board do not affect them.
OutlineTurn outlineTurn(int turn, int t, const geometry::Vec3& d)
{
    OutlineTurn r;
    r.valid = t >= eHeight && t <= eDepth;
    const auto transpose = [](double& x, double& y) { std::swap(x, y); };
    if (turn == eQuarter && t != eDepth) {
        // With a depth of 400, the point (100, 50) goes to (350, 100), and a tangent offset of
        // (10, 0) turns to (0, 10). Offsets get no extent because they are relative to their
        // point.
        r.location = [W = d.z](double& x, double& y) { const double ox = x; x = W - y; y = ox; };
        r.offset = [](double& x, double& y) { const double ox = x; x = -y; y = ox; };
    } else if (turn == eThreeQuarters && t != eWidth) {
        r.location = [W = d.y](double& x, double& y) { const double ox = x; x = y; y = W - ox; };
        r.offset = [](double& x, double& y) { const double ox = x; x = y; y = -ox; };
    } else if (turn == eHalf && t == eHeight) {
        r.location = [d](double& x, double& y) { x = d.y - x; y = d.z - y; };
        r.offset = [](double& x, double& y) { x = -x; y = -y; };
    } else if (turn == eHalf && t == eWidth) {
        r.location = [W = d.z](double&, double& y) { y = W - y; };
        r.offset = [](double&, double& y) { y = -y; };
        r.reversed = true;
    } else if (turn == eHalf) {
        r.location = [W = d.y](double& x, double&) { x = W - x; };
        r.offset = [](double& x, double&) { x = -x; };
        r.reversed = true;
    } else {
        // Reached by a quarter turn of a depth-thick board and a three-quarter turn of a
        // width-thick one.
        r.location = transpose;
        r.offset = transpose;
        r.reversed = true;
    }
    // For an invalid thickness axis the outline is not moved, so callers must not reverse it
    // either.
    r.reversed = r.reversed && r.valid;
    return r;
}

void setTangent(IControlPoint& p, bool first, double x, double y)
{
    if (first) {
        p.setTangent1X(x);
        p.setTangent1Y(y);
    } else {
        p.setTangent2X(x);
        p.setTangent2Y(y);
    }
}

// Rectangular boards are turned as well; there is no isShaped test here, unlike in Mirror.
void turnOutline(CBoard& board, const OutlineTurn& turn)
{
    if (!turn.valid)
        return;
    for (const auto& entry : board.controlPoints().liveElements()) {
        IControlPoint& p = *entry.second;
        double x = p.getLocationX(), y = p.getLocationY();
        double a1x = p.getTangent1X() - x, a1y = p.getTangent1Y() - y;
        double a2x = p.getTangent2X() - x, a2y = p.getTangent2Y() - y;
        const bool prevSpline = p.getIsPrevSpline(), spline = p.getIsSpline();
        turn.location(x, y);
        turn.offset(a1x, a1y);
        turn.offset(a2x, a2y);
        p.setLocationX(x);
        p.setLocationY(y);
        // A used tangent keeps its own role unless the outline is reversed, in which case tangent
        // 1 is written as tangent 2 and the other way round. A tangent whose flag is off is not
        // written from its old value.
        if (prevSpline)
            setTangent(p, !turn.reversed, x + a1x, y + a1y);
        if (spline)
            setTangent(p, turn.reversed, x + a2x, y + a2y);
        if (turn.reversed && prevSpline != spline) {
            p.setIsPrevSpline(spline);
            p.setIsSpline(prevSpline);
        }
    }
}

using HoleMove = std::function<void(IHole&)>;

// A surface hole turned in its face: the new position from the old one and its size; a
// hole that is not round has its two face extents exchanged.
HoleMove turnedInFace(std::function<void(geometry::Vec3&, const geometry::Vec3&, double, double)> place,
                      bool exchangeSize)
{
    return [place, exchangeSize](IHole& hole) {
        const bool round = hole.getHoleRounded();
        const geometry::Vec3 size = hole.getDimensions();
        geometry::Vec3 c = hole.getCoordinates();
        // A round hole passes zero extents, so its position is turned as a point. For any other
        // hole the extent is subtracted, which makes the opposite corner the new starting corner.
        place(c, size, round ? 0.0 : size.x, round ? 0.0 : size.y);
        hole.setCoordinates(c);
        if (exchangeSize && !round)
            hole.setDimensions({size.y, size.x, size.z});
    };
}

// The two surfaces exchange their holes, each re-expressed on the other surface and then moved.
void exchangeSurfaceHoles(CBoard& board, const HoleMove& move)
{
    // The numbers select the surfaces, while the conversion works with the ids returned for them.
    int id0 = -1, id1 = -1;
    CSurface* first = board.getSurfaceByNumber(0, id0);
    CSurface* second = board.getSurfaceByNumber(1, id1);
    if (!first || !second || (!first->hasHoles() && !second->hasHoles()))
        return;
    const auto other = [](int id) { return id == 0 ? 1 : 0; };
    std::map<int, CHole*> firstHoles = BoardFaceExchange::copiedHoles(*first);
    std::map<int, CHole*> secondHoles = BoardFaceExchange::copiedHoles(*second);
    BoardFaceExchange::convertSurfaceHoles(board, id0, other(id0), firstHoles);
    BoardFaceExchange::convertSurfaceHoles(board, id1, other(id1), secondHoles);
    // An empty move is allowed and means that converting to the other surface is enough, as in the
    // half turn. The moves act on the copies, before these are handed over crosswise.
    if (move) {
        for (auto& entry : firstHoles)
            move(*entry.second);
        for (auto& entry : secondHoles)
            move(*entry.second);
    }
    first->setHoles(secondHoles);
    second->setHoles(firstHoles);
}

void moveSurfaceHoles(CBoard& board, const HoleMove& move)
{
    for (const auto& surface : board.surfaces().liveElements()) {
        for (const auto& hole : static_cast<CSurface&>(*surface.second).getHoles().liveElements())
            move(*hole.second);
    }
}

// The surface holes after a turn, by the thickness axis before it and the dimensions before it.
void turnSurfaceHoles(CBoard& board, int turn, int t, const geometry::Vec3& d)
{
    // With an extent of 400, a 30 by 20 rectangular hole at (50, 100) goes to (100, 320) and
    // becomes 20 by 30. A round hole at the same place goes to (100, 350).
    const auto quarter = [](double extent) {
        return turnedInFace([extent](geometry::Vec3& c, const geometry::Vec3&, double w0, double) {
            const double c0 = c.x;
            c.x = c.y;
            c.y = extent - c0 - w0;
        }, true);
    };
    const auto threeQuarters = [](double extent) {
        return turnedInFace([extent](geometry::Vec3& c, const geometry::Vec3&, double, double w1) {
            const double c0 = c.x;
            c.x = extent - c.y - w1;
            c.y = c0;
        }, true);
    };
    if (turn == eQuarter) {
        // On a height-thick board a hole's x runs along the depth and its y along the width, the
        // reverse of the outline points. That is why the extent here is d.z although the
        // coordinate being turned is x.
        if (t == eHeight || t == eWidth)
            moveSurfaceHoles(board, quarter(d.z));
        else if (t == eDepth)
            exchangeSurfaceHoles(board, quarter(d.y));
    } else if (turn == eThreeQuarters) {
        if (t == eHeight || t == eDepth)
            moveSurfaceHoles(board, threeQuarters(d.y));
        else if (t == eWidth)
            exchangeSurfaceHoles(board, threeQuarters(d.z));
    } else if (t == eHeight) {
        moveSurfaceHoles(board, turnedInFace([d](geometry::Vec3& c, const geometry::Vec3&, double w0, double w1) {
            c = {d.z - c.x - w0, d.y - c.y - w1, c.z};
        }, false));
    } else if (t == eWidth || t == eDepth) {
        exchangeSurfaceHoles(board, nullptr);
    }
}

// Paired edges exchange their profiles, band edging and holes, so that every attribute stays
// on the physical edge it was on; each edge is then mirrored along the given axes.
void turnEdges(CBoard& board, std::initializer_list<eDimensionNames> pairMirrors)
{
    // Copying an initializer_list does not copy its elements, so this callback must not be kept
    // beyond the call. With an empty list the pairs only exchange their attributes.
    BoardFaceExchange::forEachEdgePair(board, [&board, pairMirrors](int k, int j) {
        CEdge* first = board.getEdgeByEdgesIndex(k);
        CEdge* second = board.getEdgeByEdgesIndex(j);
        if (!first || !second)
            return;
        // An edge that is its own partner skips the exchange and is mirrored once, by the loop
        // after this block.
        if (first != second) {
            BoardFaceExchange::exchangeProfiles(*first, *second, true);
            if (first->hasHoles() || second->hasHoles()) {
                std::map<int, CHole*> firstHoles = BoardFaceExchange::copiedHoles(*first);
                std::map<int, CHole*> secondHoles = BoardFaceExchange::copiedHoles(*second);
                // Each set is converted against its own edge before the crosswise setHoles.
                BoardFaceExchange::convertEdgeHoles(board, *first, *first, firstHoles);
                BoardFaceExchange::convertEdgeHoles(board, *second, *second, secondHoles);
                first->setHoles(secondHoles);
                second->setHoles(firstHoles);
            }
            for (const eDimensionNames axis : pairMirrors)
                first->Mirror(axis);
        }
        for (const eDimensionNames axis : pairMirrors)
            second->Mirror(axis);
    });
}

void reverse(CBoard& board)
{
    // reverseOutline is given freshly numbered edges, so that stored indexes match their
    // positions.
    BoardFaceExchange::renumberEdges(board);
    BoardFaceExchange::reverseOutline(board);
}

// The thickness axis, dimensions and coordinates are captured first because the calls below
// overwrite them, while the outline and hole steps still need the old values.
void quarterTurn(CBoard& board, int turn)
{
    const int t = board.getBoardThicknessDirection();
    const geometry::Vec3 d = board.getDimensions();
    const geometry::Vec3 c = board.getCoordinates();
    const geometry::Vec3 turned{d.x, d.z, d.y};
    quarterTurnAxes(board);
    // The interim box takes the new thickness axis but keeps the extent along each outline
    // coordinate, so the points still match it when turnOutline moves them. A board of 700 by 18
    // by 400 passes through {400, 700, 18} and ends as {700, 400, 18}.
    if (t == eWidth)
        board.setAABB(c, {d.z, d.x, d.y}, eDepth, 0.0, nullptr, nullptr);
    else if (t == eDepth)
        board.setAABB(c, {d.y, d.z, d.x}, eWidth, 0.0, nullptr, nullptr);
    const OutlineTurn outline = outlineTurn(turn, t, d);
    turnOutline(board, outline);
    if (t == eWidth || t == eDepth)
        board.setDimensions(turned);
    if (outline.reversed)
        reverse(board);
    turnSurfaceHoles(board, turn, t, d);
    // A quarter turn gets here only with a depth-thick board and a three-quarter turn only with a
    // width-thick one, so the first mirror axis is the old thickness axis.
    if (outline.reversed) {
        if (turn == eQuarter)
            turnEdges(board, {eDepth, eWidth});
        else
            turnEdges(board, {eWidth, eDepth});
    }
    // Height remains the thickness axis, so no interim box is needed; width and depth are simply
    // exchanged at the end.
    if (t == eHeight)
        board.setDimensions(turned);
}

void halfTurn(CBoard& board)
{
    const int t = board.getBoardThicknessDirection();
    const geometry::Vec3 d = board.getDimensions();
    const OutlineTurn outline = outlineTurn(eHalf, t, d);
    turnOutline(board, outline);
    // The edges are numbered even when the outline is not reversed; the pairing below needs those
    // numbers when it is.
    BoardFaceExchange::renumberEdges(board);
    if (outline.reversed) {
        BoardFaceExchange::reverseOutline(board);
        // The exchange runs without mirrors because the loop below mirrors each live edge along
        // the thickness axis and then the height, whether or not it had a partner.
        turnEdges(board, {});
        for (const auto& entry : board.edges().liveElements()) {
            auto* edge = static_cast<CEdge*>(entry.second.get());
            edge->Mirror(static_cast<eDimensionNames>(t));
            edge->Mirror(eHeight);
        }
    }
    turnSurfaceHoles(board, eHalf, t, d);
}

void turn(CBoard& board, int turn, bool selfRotation)
{
    // Must come first, since the shift is worked out from the width and depth before the turn.
    advanceQuarterTurns(board, turn, selfRotation);
    if (board.isSlanted())
        turnSlant(board, turn);
    else if (turn == eHalf)
        halfTurn(board);
    else
        quarterTurn(board, turn);
}

} // namespace

void CBoard::Rotate(eRotationAngles angle, bool selfRotation)
{
    switch (angle) {
    case eRotate90: Rotate_90(selfRotation); break;
    case eRotate180: Rotate_180(selfRotation); break;
    case eRotate270: Rotate_270(selfRotation); break;
    // An angle outside the three handled ones leaves the board and its turn count unchanged.
    default: break;
    }
}

void CBoard::Rotate_90(bool selfRotation)
{
    turn(*this, eQuarter, selfRotation);
}

void CBoard::Rotate_180(bool selfRotation)
{
    turn(*this, eHalf, selfRotation);
}

void CBoard::Rotate_270(bool selfRotation)
{
    turn(*this, eThreeQuarters, selfRotation);
}
