/*
 * Translates a hole between the view a user has of its face and the frame in which it is stored on
 * the board. The board's thickness direction selects the mapping, refined by the surface number or
 * by the edge's direction quadrant. Reading produces face values from a hole, while writing
 * replaces a position and size in place and then snaps them to the borders. The two directions
 * undo each other case by case, apart from the snapping, so a formula changed on one side needs
 * the matching change on the other.
 */
#include "Model/HoleFaceValues.h"

#include "Model/BoardPlaneAxes.h"
#include "Model/CBoard.h"

#include <cmath>

namespace {

double thicknessOf(const CBoard& board)
{
    return BoardPlaneAxes::at(board.getDimensions(), board.getBoardThicknessDirection());
}

double straightLength(const CEdge& edge)
{
    const geometry::Vec2 d = edge.getDirection();
    return std::hypot(d.x, d.y);
}

// The face extents across which a surface hole's first and second coordinates run.
void surfaceExtents(const CBoard& board, double& e0, double& e1)
{
    // Each pair has to match the coordinate order toSurfaceHole writes. For eWidth the first
    // coordinate is measured along z, hence e0 = d.z.
    const geometry::Vec3& d = board.getDimensions();
    switch (board.getBoardThicknessDirection()) {
    case eHeight:
        e0 = d.z;
        e1 = d.y;
        break;
    case eWidth:
        e0 = d.z;
        e1 = d.x;
        break;
    default:
        e0 = d.x;
        e1 = d.y;
        break;
    }
}

} // namespace

HoleFaceValues HoleFaceValues::ofSurfaceHole(const CBoard& board, int surfaceNumber, const IHole& hole)
{
    const geometry::Vec3& x = hole.getCoordinates();
    const geometry::Vec3& s = hole.getDimensions();
    const bool round = hole.getHoleRounded();
    const geometry::Vec3& bd = board.getDimensions();
    // The fields are a, b, width, height, depth, so the stored y size becomes the width and the
    // stored x size the height.
    HoleFaceValues v{x.x, x.y, s.y, s.x, s.z};
    switch (board.getBoardThicknessDirection()) {
    case eDepth:
        // Surface 1 is seen mirrored in y. With a board y of 600, a stored y of 100 and a width of
        // 50, B is 600 - 100 - 50 = 450; for a round hole it is 500, the mirrored centre.
        if (surfaceNumber == 1)
            v.b = bd.y - x.y - (round ? 0.0 : v.width);
        break;
    case eHeight:
        if (surfaceNumber == 0)
            v.a = bd.z - x.x - (round ? 0.0 : v.height);
        break;
    case eWidth:
        // This direction swaps the two axes, so A comes from the stored y and B from the stored x.
        v.a = x.y;
        if (!round) {
            v.width = s.x;
            v.height = s.y;
        }
        // Uses the width after the swap above, which for a hole that is not round is the stored x
        // size, the extent along z.
        v.b = surfaceNumber == 0 ? bd.z - x.x - (round ? 0.0 : v.width) : x.x;
        break;
    default: break;
    }
    return v;
}

HoleFaceValues HoleFaceValues::ofEdgeHole(const CBoard& board, const CEdge& edge, const IHole& hole)
{
    const geometry::Vec3& x = hole.getCoordinates();
    const geometry::Vec3& s = hole.getDimensions();
    const bool round = hole.getHoleRounded();
    const double T = thicknessOf(board);
    const double L = straightLength(edge);
    const int q = edge.getDirectionQuadrant();
    const int t = board.getBoardThicknessDirection();
    HoleFaceValues v{x.x, x.y, s.y, s.x, s.z};
    const auto sized = [round](double extent) { return round ? 0.0 : extent; };
    // With eHeight no branch applies, and the hole keeps the straight mapping set above.
    if ((t == eWidth && q != 2) || (t == eDepth && q == 1)) {
        v = {x.y, x.x, s.x, s.y, s.z};
    } else if (t == eDepth && q == 0) {
        v.a = T - x.x - sized(v.height);
    } else if (t == eDepth && q == 2) {
        v.b = L - x.y - sized(v.width);
    } else if ((t == eWidth && q == 2) || (t == eDepth && q == 3)) {
        // Both axes are swapped and reversed. With L = 500, T = 18, a stored position (4, 100) and
        // size (10, 30), a rectangular hole gets A = 500 - 100 - 30 = 370, B = 18 - 4 - 10 = 4,
        // height 30 and width 10.
        v.a = L - x.y - sized(s.y);
        v.b = T - x.x - sized(s.x);
        v.height = s.y;
        v.width = s.x;
    }
    return v;
}

void HoleFaceValues::toSurfaceHole(const CBoard& board, int surfaceNumber, bool round, geometry::Vec3& position,
                                   geometry::Vec3& size)
{
    // The face values are copied out first because position and size are also the outputs.
    const double A = position.x, B = position.y;
    const double H = size.x, W = size.y, D = size.z;
    const double h = round ? 0.0 : H;
    const double w = round ? 0.0 : W;
    const geometry::Vec3& bd = board.getDimensions();
    const double T = thicknessOf(board);
    geometry::Vec3 x{A, B, 0.0};
    geometry::Vec3 d{H, W, D};
    switch (board.getBoardThicknessDirection()) {
    case eDepth:
        // Undoes the mirroring: a board y of 600, B = 450 and w = 50 give back y = 100. The hole's
        // z starts at T - D here, for example 18 - 12 = 6, while surface 0 keeps z = 0.
        if (surfaceNumber == 1)
            x = {A, bd.y - B - w, T - D};
        break;
    case eHeight:
        x = surfaceNumber == 0 ? geometry::Vec3{bd.z - A - h, B, 0.0} : geometry::Vec3{A, B, T - D};
        break;
    case eWidth:
        x = surfaceNumber == 1 ? geometry::Vec3{B, A, T - D} : geometry::Vec3{bd.z - B - w, A, 0.0};
        if (!round)
            d = {W, H, D};
        break;
    default: break;
    }
    double e0 = 0.0, e1 = 0.0;
    surfaceExtents(board, e0, e1);
    // The start is snapped before the end is tested, so the size is computed from the final start.
    // With e0 = 600, x = 550 and a size of 49.9995, the size becomes 50. A negative start also
    // becomes 0.
    const double tolerance = 0.0011;
    if (x.x <= tolerance)
        x.x = 0.0;
    if (std::fabs(x.x + d.x - e0) <= tolerance)
        d.x = e0 - x.x;
    if (x.y <= tolerance)
        x.y = 0.0;
    if (std::fabs(x.y + d.y - e1) <= tolerance)
        d.y = e1 - x.y;
    position = x;
    size = d;
}

void HoleFaceValues::toEdgeHole(const CBoard& board, const CEdge& edge, bool round, geometry::Vec3& position,
                                geometry::Vec3& size)
{
    const double A = position.x, B = position.y;
    const double H = size.x, W = size.y;
    const double h = round ? 0.0 : H;
    const double w = round ? 0.0 : W;
    const double T = thicknessOf(board);
    const double L = straightLength(edge);
    const int q = edge.getDirectionQuadrant();
    geometry::Vec3 x = position;
    geometry::Vec3 d = size;
    // Sets only the two in-plane components; z of the position and the depth keep the caller's
    // values.
    const auto place = [&](double x0, double x1, double d0, double d1) {
        x.x = x0;
        x.y = x1;
        d.x = d0;
        d.y = d1;
    };
    switch (board.getBoardThicknessDirection()) {
    case eWidth:
        // Same formula as the default quadrant under eDepth: both axes swapped and measured from
        // the far ends.
        if (q == 2)
            place(T - B - w, L - A - h, W, H);
        else
            place(B, A, W, H);
        break;
    case eDepth:
        switch (q) {
        case 0: place(T - A - h, B, H, W); break;
        case 1: place(B, A, W, H); break;
        case 2: place(A, L - B - w, H, W); break;
        default: place(T - B - w, L - A - h, W, H); break;
        }
        break;
    default: place(A, B, H, W); break;
    }
    const double tolerance = 0.001;
    // Unlike the surface version, the end is tested first and the start is set to 0 only when the
    // end did not match. With T = 18, x = 8 and a size of 9.9995, the size becomes 10 and x stays
    // 8.
    if (std::fabs(x.x + d.x - T) <= tolerance)
        d.x = T - x.x;
    else if (x.x <= tolerance)
        x.x = 0.0;
    if (std::fabs(x.y + d.y - L) <= tolerance)
        d.y = L - x.y;
    else if (x.y <= tolerance)
        x.y = 0.0;
    position = x;
    size = d;
}
