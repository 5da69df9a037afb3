// The slant of a render board: a side pushed along itself in the outline plane and tilted
// through the thickness, carried out on the outline, the size and the mesh transformation,
// recorded for undo, and the slanted corners and control points that the model and the
// dimensioning read. Single precision throughout, as the mesh is.

#include "Board.h"

#include "Math.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace render {

namespace {

// Offsets below this are no slant at all.
constexpr float kNoOffset = 0.0001f;

using Quad = std::array<Ogre::Vector3, 4>;

// Turns a negligible offset into an exact zero, so that later comparisons with 0.0f can be exact:
// 0.00005 becomes 0, while 0.0001 is kept.
float significant(float offset)
{
    return std::fabs(offset) < kNoOffset ? 0.0f : offset;
}

// Wraps a corner number into 0..3, negative ones too: corner(5) is 1 and corner(-1) is 3.
std::size_t corner(int i)
{
    return static_cast<std::size_t>(((i % 4) + 4) % 4);
}

// Side s runs from corner s to corner s + 1, so sides 0 and 2 lie along x, at z = 0 and z =
// length, and sides 1 and 3 lie along z.
bool evenSide(int side)
{
    return side % 2 == 0;
}

// Unit normal of the plane through points a, b and c, turned to point along +y when
// towardsY is positive and along -y otherwise.
Ogre::Vector3 normalTowards(const Ogre::Vector3& a, const Ogre::Vector3& b, const Ogre::Vector3& c, float towardsY)
{
    // The winding of a, b and c does not matter, because the sign is settled at the end. The
    // points must not be collinear: their cross product is then zero and gives no direction.
    Ogre::Vector3 n = (b - a).crossProduct(c - a);
    n.normalise();
    return n.y * towardsY < 0.0f ? -n : n;
}

// The face keeps its length and pivots about the opposite side.
void pivotSide(Quad& face, const Quad& before, int side)
{
    // The second corner uses the direction and length of the first, which keeps the side parallel
    // to the hinge side. Example: an edge of length 3 raised by 4 gets a direction 0.8 up and 0.6
    // in plan, so the corner lands 2.4 up and 1.8 from the hinge.
    const Ogre::Vector3& hinge = before[corner(side + 3)];
    const float d = before[corner(side)].distance(hinge);
    Ogre::Vector3 dir = face[corner(side)] - hinge;
    dir.normalise();
    face[corner(side)] = hinge + dir * d;
    face[corner(side + 1)] = before[corner(side + 2)] + dir * d;
}

// Takes the points by value, so the caller's list stays as it was and the moved copy is returned.
template <class Points>
Points movedBy(Points points, const Ogre::Vector3& offset)
{
    for (Ogre::Vector3& p : points)
        p += offset;
    return points;
}

void raise(Quad& face, int side, float sideRise, float oppositeRise)
{
    face[corner(side)].y += sideRise;
    face[corner(side + 1)].y += sideRise;
    face[corner(side + 2)].y += oppositeRise;
    face[corner(side + 3)].y += oppositeRise;
}

// Board space to the frame (interface x, interface z, interface y) for the orientation.
Ogre::Vector3 oriented(const Ogre::Vector3& p, Board::BoardOrientation orientation, float thickness)
{
    // The two turned orientations mirror the thickness: p.y = 0 lands at thickness and p.y =
    // thickness lands at 0. That is why place() exchanges the faces for them.
    switch (orientation) {
    case Board::ThicknessAlongX: return {thickness - p.y, p.x, p.z};
    case Board::ThicknessAlongY: return {p.x, p.z, thickness - p.y};
    case Board::ThicknessAlongZ: break;
    }
    return p;
}

// Orientation and position (interface order, added in the result's frame); the faces are
// exchanged where the orientation turns the board over.
template <class Points>
void place(const std::array<Points, 2>& faces, Board::BoardOrientation orientation, float thickness,
           const Ogre::Vector3& position, Board::FacePoints& out)
{
    // The result has interface z as its second axis, so y and z of the position change places
    // before it is added.
    const Ogre::Vector3 offset(position.x, position.z, position.y);
    for (std::size_t f = 0; f < 2; ++f) {
        out[f].clear();
        for (const Ogre::Vector3& p : faces[f])
            out[f].push_back(oriented(p, orientation, thickness) + offset);
    }
    if (orientation != Board::ThicknessAlongZ)
        std::swap(out[0], out[1]);
}

// The rise of a slanted outline point: v at the slanted side, 0 at the opposite one.
float ramp(int side, float v, const Ogre::Vector3& p, float width, float length)
{
    // The rise is not clamped: a point beyond the rectangle continues the same plane. Example:
    // side 1 with v = 20 and width = 400 lifts a point at x = 100 by 5. The extent used as divisor
    // must not be zero.
    switch (side) {
    case 0: return v * (length - p.z) / length;
    case 1: return v * p.x / width;
    case 2: return v * p.z / length;
    default: return v * (width - p.x) / width;
    }
}

using Points = std::vector<Ogre::Vector3>;

Points raised(const Points& points, float rise)
{
    return movedBy(points, Ogre::Vector3(0.0f, rise, 0.0f));
}

// Points of the moved face F that the ray along its normal does not bring onto the other
// face G are folded back through the point where G's ray meets F.
void foldExceededPoints(Points& f, const Points& g, int side, float towardsG)
{
    // Both lists need the same length and order, as g[j] is the partner of f[j]. The normal is
    // taken before the loop, because folding moves the points it is computed from.
    const std::size_t n = f.size();
    const Ogre::Vector3 normal =
        normalTowards(f[corner(side) % n], f[corner(side + 1) % n], f[corner(side + 2) % n], towardsG);
    for (std::size_t j = 0; j < n; ++j) {
        Ogre::Vector3 hit;
        if (Math::intersectsRayRegion(f[j], normal, g, hit) >= 0)
            continue;
        // Mirrors the point through the hit: a coordinate of 10 with the hit at 8 becomes 6. If
        // neither ray hits, the point stays. Later rays meet the outline with the earlier points
        // already folded.
        if (Math::intersectsRayRegion(g[j], -normal, f, hit) >= 0)
            f[j] = 2.0f * hit - f[j];
    }
}

} // namespace

// ---------------------------------------------------------------- slanting

void Board::slant(int side, bool arc, bool trimEdges, bool trimOpposite, float vertical, float horizontal,
                  float perpendicular)
{
    const SlantParameters next{((side % 4) + 4) % 4, arc,          trimEdges, trimOpposite, significant(vertical),
                               significant(horizontal), significant(perpendicular)};
    // Has to be saved before the restore below, which resets mSlant.
    mSlantingRecord.parametersBefore = mSlant;
    // Slants never accumulate: every call slants the unslanted board.
    if (!mSlantingRecord.pointsBefore.empty())
        restoreAfterPerpendicularOffsetBoard(mSlantingRecord);
    // Any earlier slant has been taken back by now, so these are the points and size of the
    // unslanted board, even where parametersBefore describes an earlier slant.
    mSlantingRecord.pointsBefore = mOutline.getControlPointsCopy();
    mSlantingRecord.pointsAfter.clear();
    mSlantingRecord.parametersAfter = next;
    mSlantingRecord.dimensionsBefore = mDimensions;
    mSlantingRecord.positionBefore = getPosition();
    markDirty(Geometry);
    markDirty(Transform);
    mOutline.dirty = 1;
    // The slanting methods add rotations and translations to the mesh transformation, so it has to
    // start from identity.
    setIdentityMeshTransformation();
    mSlant = next;
    // Must be copied before the slanting call, which can change mDimensions. Corners and control
    // points are later generated from this unslanted size.
    mSlantingRecord.unslantedDimensions = mDimensions;
    mSlantingRecord.unslantedPoints = mSlantingRecord.pointsBefore;
    // slantHorizontaly returns at once for a zero offset, so a call with both offsets zero leaves
    // the outline as it is.
    if (next.vertical == 0.0f)
        slantHorizontaly(next.side, next.horizontal);
    else
        slantVertically(next.side, arc, trimEdges, trimOpposite, next.vertical, next.horizontal);
    mSlantingRecord.pointsAfter = mOutline.getControlPointsCopy();
    mSlantingRecord.dimensionsAfter = mDimensions;
    mSlantingRecord.positionAfter = getPosition();
    // The corners behind this box are computed from mSlant and the unslanted dimensions, so both
    // must be set before.
    mSlantedBox = getBoundingBox(true);
    mSlantingRecord.boxAfter = mSlantedBox;
}

// Tilts the board by rotating the mesh about the side opposite the slanted one. Without arc the
// board is first lengthened to the hypotenuse, so its plan extent stays E; with arc it keeps its
// length and covers less in plan. Example: E = 400 and v = 300 give a length of 500, which
// projects to 400 again.
void Board::slantVertically(int side, bool arc, bool trimEdges, bool trimOpposite, float vertical, float horizontal)
{
    const float v = vertical;
    const float T = mDimensions.y;
    const bool even = evenSide(side);
    const float E = even ? mDimensions.z : mDimensions.x;
    const float lengthened = std::sqrt(E * E + v * v);
    if (!arc) {
        Ogre::Vector3 dimensions = mDimensions;
        (even ? dimensions.z : dimensions.x) = lengthened;
        // Comes before the horizontal slant, which works from mDimensions. E keeps the extent from
        // before the lengthening, as the tilt angle needs it.
        resize(interfaceSize(dimensions));
    }
    const Ogre::Vector2 turn = slantHorizontaly(side, horizontal);
    const float sine = turn.x, cosine = turn.y;
    // At a tilt with tangent v / E, an upright cut through the thickness T shifts one face against
    // the other by v * T / E within the face: 100 * 20 / 400 = 5. Without a horizontal slant
    // cosine is 1 and tilted equals t.
    const float t = v * T / E;
    const float tilted = t / cosine;

    // The slanted side swings about the opposite one, which stays where it was.
    const float sigma = mBoardOrientation == ThicknessAlongZ ? 1.0f : -1.0f;
    // Puts the pivot on the face whose hinge edge stays in place: thickness 0 for a positive sigma
    // * v, T for a negative one. generateSlantedCorners picks its reference face by the same sign.
    const float zc = sigma * v < 0.0f ? T : 0.0f;
    const Ogre::Vector3 alongX(1.0f, 0.0f, 0.0f), alongY(0.0f, 1.0f, 0.0f);
    const float grown = lengthened - E;
    switch (side) {
    case 0:
        // Mesh coordinates are x, z, thickness. Side 0 hinges at the far end, which the
        // lengthening moved out by grown, so the translation brings it back: by 500 - 400 = 100 in
        // the example above.
        applyMeshRotation(Ogre::Vector3(0.0f, arc ? E : lengthened, zc), alongX, Ogre::Radian(std::atan2(sigma * v, E)));
        if (!arc)
            applyMeshTranslation(Ogre::Vector3(0.0f, -grown, 0.0f));
        break;
    // Sides 1 and 2 hinge at coordinate 0 and need no translation after the lengthening.
    case 1: applyMeshRotation(Ogre::Vector3(0.0f, 0.0f, zc), alongY, Ogre::Radian(std::atan2(sigma * v, E))); break;
    case 2: applyMeshRotation(Ogre::Vector3(0.0f, 0.0f, zc), alongX, Ogre::Radian(std::atan2(-sigma * v, E))); break;
    default:
        // As for side 0, with the hinge at the far end of x.
        applyMeshRotation(Ogre::Vector3(arc ? E : lengthened, 0.0f, zc), alongY,
                          Ogre::Radian(std::atan2(-sigma * v, E)));
        if (!arc)
            applyMeshTranslation(Ogre::Vector3(-grown, 0.0f, 0.0f));
        break;
    }

    // What follows shifts one face for upright ends. trimOpposite therefore has no effect with arc
    // or without trimEdges.
    if (!trimEdges || arc)
        return;
    const int moved = v >= 0.0f ? 1 : 0;
    // Directs the shift towards the slanted side: sides 1 and 2 lie at the far end of their axis,
    // sides 0 and 3 at its start.
    const float k = side == 1 || side == 2 ? 1.0f : -1.0f;
    const float sign = v < 0.0f ? -1.0f : 1.0f;
    // sign cancels the sign that tilted takes from v, so k alone sets the direction. The vector
    // below follows the turned outline; without a horizontal slant it is plainly (0, m) or (m, 0).
    const float m = k * sign * tilted;
    moveSurface(moved, even ? Ogre::Vector2(-sine * cosine * m, cosine * cosine * m)
                            : Ogre::Vector2(cosine * cosine * m, sine * cosine * m));
    if (trimOpposite)
        flipExceededPointsOfMovedSurfaceInside({moved, even ? Ogre::Vector2(0.0f, 1.0f) : Ogre::Vector2(1.0f, 0.0f)});
}

// Returns the sine and cosine of the outline's turn, in that order, for the trimming in
// slantVertically; (0, 1) stands for no turn.
Ogre::Vector2 Board::slantHorizontaly(int side, float offset)
{
    if (offset == 0.0f)
        return Ogre::Vector2(0.0f, 1.0f);
    Ogre::Radian angle;
    Ogre::Vector2 pivot, shift;
    const Ogre::Vector2 extents =
        mOutline.slant(side, offset, Ogre::Vector2(mDimensions.x, mDimensions.z), angle, pivot, shift);
    // Overwrites the size directly, so the unslanted dimensions must have been recorded before
    // this call.
    mDimensions.x = extents.x;
    mDimensions.z = extents.y;
    // Places the turned outline back in the board's frame.
    applyMeshTranslation(Ogre::Vector3(-shift.x, -shift.y, 0.0f));
    applyMeshRotation(Ogre::Vector3(pivot.x, pivot.y, 0.0f), Ogre::Vector3(0.0f, 0.0f, -1.0f), -angle);
    return Ogre::Vector2(Ogre::Math::Sin(angle), Ogre::Math::Cos(angle));
}

void Board::restoreAfterPerpendicularOffsetBoard(const SlantingActionData& record)
{
    takeBackSlant(record.unslantedPoints, record.unslantedDimensions);
}

void Board::takeBackSlant(const std::vector<ContourPoint>& points, const Ogre::Vector3& dimensions)
{
    // Shape editing is refused on slanted boards, so both lists have the same length.
    const std::size_t count = std::min(mOutline.controlPoints.size(), points.size());
    // Assigns through the pointers, so the control point objects themselves stay the same and only
    // their values change.
    for (std::size_t i = 0; i < count; ++i)
        *mOutline.controlPoints[i] = points[i];
    mOutline.dirty = 1;
    mFaceOffsets = {Ogre::Vector2::ZERO, Ogre::Vector2::ZERO};
    mFlipRule.first = -1;
    mSlant = SlantParameters();
    mMeshTransform = Ogre::Matrix4::IDENTITY;
    mMeshTransformed = false;
    mDimensions = dimensions;
    // The points parameter can refer to mSlantingRecord.unslantedPoints, as it does when slant()
    // restores the board, so the lists may be cleared only after the copy. An empty pointsBefore
    // then tells slant() that there is nothing to take back.
    mSlantingRecord.pointsAfter.clear();
    mSlantingRecord.pointsBefore.clear();
    mSlantingRecord.unslantedPoints.clear();
    markDirty(Geometry);
    markDirty(Transform);
}

// Exact comparisons are enough for offsets set by slant(), which has already zeroed the negligible
// ones.
bool Board::isSlanted(bool withPerpendicular) const
{
    return mSlant.vertical != 0.0f || mSlant.horizontal != 0.0f || (withPerpendicular && mSlant.perpendicular != 0.0f);
}

std::vector<Ogre::Vector2> Board::getSlantedCorners() const
{
    // A vertical slant alone leaves the outline a rectangle, so the corners then follow from the
    // current size.
    if (mSlant.horizontal != 0.0f)
        return mOutline.slantedCorners;
    const float w = mDimensions.x, l = mDimensions.z;
    return {Ogre::Vector2(0.0f, 0.0f), Ogre::Vector2(w, 0.0f), Ogre::Vector2(w, l), Ogre::Vector2(0.0f, l)};
}

Ogre::AxisAlignedBox Board::getBoundingBox(bool slanted) const
{
    if (!slanted) {
        const Ogre::Vector3 position = getPosition();
        return Ogre::AxisAlignedBox(position, position + getDimensions());
    }
    FacePoints corners;
    generateSlantedCorners(corners);
    // The limits start inverted, so the first corner sets both. The corners come in the frame of
    // place(), with interface z as the second axis, and the box has that axis order too.
    Ogre::Vector3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    for (const std::vector<Ogre::Vector3>& face : corners) {
        for (const Ogre::Vector3& p : face) {
            low.makeFloor(p);
            high.makeCeil(p);
        }
    }
    return Ogre::AxisAlignedBox(low, high);
}

// The inverse of findOppositeOffset: finds the slant offset from extent a, thickness b and
// opposite offset c. q and r are tangents, and the last line is a times the tangent of the
// difference of their angles. Example: a = 400, b = 100, c = 325 give q = 1.0625, r = 0.1739 and
// the result 300.
float Board::updateOffset(float a, float b, float c)
{
    const double da = a, db = b, dc = c;
    const double q = (db + dc) / da;
    const double r = db / std::sqrt(da * da + dc * dc + 2.0 * db * dc);
    return static_cast<float>(da * (q - r) / (1.0 + q * r));
}

// Tells how far the other face rises at the slanted side, for extent a, thickness b and offset c.
// The first term is the thickness measured upright through the tilted board: 400, 100 and 300 give
// 125 + 300 - 100 = 325. The extent must not be zero.
float Board::findOppositeOffset(float a, float b, float c)
{
    return std::sqrt(a * a + c * c) * b / a + c - b;
}

// ---------------------------------------------------------------- corners

void Board::dimensionsForSlant(Ogre::Vector3& dimensions) const
{
    // The recorded size is used only while an offset is in force; otherwise the board's own size
    // is the unslanted one.
    const bool anyOffset = mSlant.vertical != 0.0f || mSlant.horizontal != 0.0f || mSlant.perpendicular != 0.0f;
    dimensions = anyOffset ? mSlantingRecord.unslantedDimensions : mDimensions;
}

void Board::generateSlantedCorners(FacePoints& corners) const
{
    // The offsets vector carries the horizontal offset in x and the vertical one in y; z is not
    // read.
    generateSlantedCorners(corners, Ogre::Vector3(mSlant.horizontal, mSlant.vertical, 0.0f), mSlant.side, mSlant.arc,
                           mSlant.trimEdges, mSlant.trimOpposite);
}

void Board::generateBoardSpaceSlantedCorners(FacePoints& corners) const
{
    Ogre::Vector3 d;
    dimensionsForSlant(d);
    // A zero position keeps the corners relative to the board, yet the orientation is still
    // applied.
    generateSlantedCorners(corners, mSlant.side, mSlant.arc, mSlant.trimEdges, mSlant.trimOpposite, mSlant.horizontal,
                           mSlant.vertical, d.z, d.x, d.y, mBoardOrientation, Ogre::Vector3::ZERO);
}

void Board::generateSlantedCorners(FacePoints& corners, const Ogre::Vector3& offsets, int side, bool arc,
                                   bool trimEdges, bool trimOpposite) const
{
    Ogre::Vector3 d;
    dimensionsForSlant(d);
    generateSlantedCorners(corners, side, arc, trimEdges, trimOpposite, offsets.x, offsets.y, d.z, d.x, d.y,
                           mBoardOrientation, getPosition());
}

// Starts from two rectangles with y as the thickness, slides the slanted side along itself, tilts
// both faces and hands them to place(). Corner c of one face stays the partner of corner c of the
// other throughout.
void Board::generateSlantedCorners(FacePoints& corners, int side, bool arc, bool trimEdges, bool trimOpposite,
                                   float horizontal, float vertical, float length, float width, float thickness,
                                   BoardOrientation orientation, Ogre::Vector3 position)
{
    const int s = side;
    const float W = width, L = length, T = thickness;
    std::array<Quad, 2> faces;
    faces[0] = {Ogre::Vector3(0, 0, 0), Ogre::Vector3(W, 0, 0), Ogre::Vector3(W, 0, L), Ogre::Vector3(0, 0, L)};
    faces[1] = movedBy(faces[0], Ogre::Vector3(0.0f, T, 0.0f));

    for (Quad& face : faces) {
        for (int c : {s, s + 1})
            (evenSide(s) ? face[corner(c)].x : face[corner(c)].z) += horizontal;
    }

    // place() mirrors the thickness for the turned orientations, so the tilt is reversed here to
    // make up for it.
    const float v = orientation == ThicknessAlongZ ? vertical : -vertical;
    if (v != 0.0f) {
        const float E = evenSide(s) ? L : W;
        const float A = findOppositeOffset(E, T, std::fabs(v));
        // The reference face keeps its opposite side at the old height: face 0 for a positive v,
        // face 1 for a negative one.
        const std::size_t ref = v > 0.0f ? 0 : 1;
        const float towardsOther = ref == 0 ? 1.0f : -1.0f;
        const std::array<Quad, 2> before = faces;
        if (v > 0.0f) {
            // With E = 400, T = 100 and v = 300, face 0 rises by 300 and 0, and face 1 by 325 and
            // 25. Both then have the same slope and an upright distance of 125.
            raise(faces[0], s, v, 0.0f);
            raise(faces[1], s, A, A - v);
        } else {
            raise(faces[0], s, -A, -A + std::fabs(v));
            raise(faces[1], s, v, 0.0f);
        }
        // Square ends: the other face is replaced by the reference moved by T along its normal.
        // Trimmed ends keep the raised corners, whose x and z have not changed, so the ends stay
        // upright.
        if (arc || !trimEdges) {
            Quad& reference = faces[ref];
            if (arc)
                pivotSide(reference, before[ref], s);
            const Ogre::Vector3 normal =
                normalTowards(reference[corner(s)], reference[corner(s + 1)], reference[corner(s + 2)], towardsOther);
            faces[1 - ref] = movedBy(reference, normal * T);
        } else if (trimOpposite) {
            Quad& other = faces[1 - ref];
            // Mirrors the upright cut across the perpendicular. With d = 125 and T = 100, the foot
            // of the perpendicular is sqrt(125 * 125 - 100 * 100) = 75 along the slope, so the
            // corners move by 150. The lower bound of 0 covers rounding that leaves d just below
            // T.
            const float d = faces[0][corner(s)].distance(faces[1][corner(s)]);
            Ogre::Vector3 dir = other[corner(s + 2)] - other[corner(s + 1)];
            dir.normalise();
            const float shift = 2.0f * std::sqrt(std::max(0.0f, d * d - T * T));
            other[corner(s)] += dir * shift;
            other[corner(s + 1)] += dir * shift;
        }
    }
    place(faces, orientation, T, position, corners);
}

// ---------------------------------------------------------------- control points

void Board::generateSlantedControlPoints(FacePoints& points) const
{
    slantedControlPointsAt(points, getPosition());
}

void Board::generateBoardSpaceSlantedControlPoints(FacePoints& points) const
{
    slantedControlPointsAt(points, Ogre::Vector3::ZERO);
}

// The slant in force works on the unslanted outline; an outline only offset perpendicularly
// is its own unslanted outline.
void Board::slantedControlPointsAt(FacePoints& points, const Ogre::Vector3& position) const
{
    const bool slanted = mSlant.vertical != 0.0f || mSlant.horizontal != 0.0f;
    const std::vector<ContourPoint> source = slanted ? mSlantingRecord.unslantedPoints : mOutline.getControlPointsCopy();
    const Ogre::Vector3 d =
        slanted || mSlant.perpendicular != 0.0f ? mSlantingRecord.unslantedDimensions : mDimensions;
    generateSlantedControlPoints(points, source, mSlant.side, mSlant.arc, mSlant.trimEdges, &mFlipRule,
                                 mSlant.horizontal, mSlant.vertical, d.z, d.x, d.y, mBoardOrientation, position);
}

void Board::generateSlantedControlPoints(FacePoints& points, const std::vector<ContourPoint>& source, int side,
                                         bool arc, bool trimEdges, const std::pair<int, Ogre::Vector2>* flipRule,
                                         float horizontal, float vertical, float length, float width,
                                         float thickness, BoardOrientation orientation, Ogre::Vector3 position)
{
    points[0].clear();
    points[1].clear();
    std::vector<ContourPoint> sheared = source;
    OuterContour::generateSlantedControlPoints(side, horizontal, Ogre::Vector2(width, length), sheared);
    Points plane;
    for (const ContourPoint& p : sheared)
        plane.emplace_back(p.location.x, 0.0f, p.location.y);

    float v = vertical;
    int flipFace = flipRule ? flipRule->first : -1;
    if (orientation != ThicknessAlongZ) {
        // Turning the board over reverses the tilt and exchanges the faces, so the face number of
        // the flip rule changes too. -1 means no folding and is kept.
        v = -v;
        if (flipFace != -1)
            flipFace = 1 - flipFace;
    }
    // Both lists were cleared above, so a side out of range yields two empty faces.
    if (side < 0 || side > 3)
        return;
    const float T = thickness;
    Points ramped;
    for (const Ogre::Vector3& p : plane)
        ramped.push_back(p + Ogre::Vector3(0.0f, ramp(side, v, p, width, length), 0.0f));

    const float E = evenSide(side) ? length : width;
    const float A = findOppositeOffset(E, T, std::fabs(v));
    // ramp() already gives v at the slanted side and 0 opposite; these constants complete the
    // rises used for the corners. With v = 300 and A = 325, face 1 gets 25 more, which makes 325
    // and 25.
    const float rise0 = v < 0.0f ? -A + std::fabs(v) : 0.0f;
    const float rise1 = v > 0.0f ? A - v : 0.0f;
    std::array<Points, 2> faces;
    if (arc || trimEdges) {
        faces[0] = raised(ramped, rise0);
        faces[1] = raised(ramped, T + rise1);
        if (!arc && (flipFace == 0 || flipFace == 1) && ramped.size() >= 3) {
            const auto f = static_cast<std::size_t>(flipFace);
            foldExceededPoints(faces[f], faces[1 - f], side, f == 0 ? 1.0f : -1.0f);
        }
    } else if (ramped.size() >= 3) {
        // Square ends, as for the corners. An outline of fewer than three points spans no plane
        // and leaves both faces empty.
        const std::size_t ref = v < 0.0f ? 1 : 0;
        const std::size_t n = ramped.size();
        faces[ref] = raised(ramped, v < 0.0f ? T : 0.0f);
        const Points& r = faces[ref];
        // The outline may have just three points, so the corner numbers are wrapped once more by
        // n: corner 3 of a triangle is point 0.
        const Ogre::Vector3 normal = normalTowards(r[corner(side) % n], r[corner(side + 1) % n],
                                                   r[corner(side + 2) % n], ref == 0 ? 1.0f : -1.0f);
        faces[1 - ref] = movedBy(r, normal * T);
    }
    place(faces, orientation, T, position, points);
}

} // namespace render
