#include "DimensioningUtils.h"

#include "Board.h"
#include "NonRoundHole.h"
#include "RoundHole.h"

#include <OgreAxisAlignedBox.h>
#include <OgreMatrix3.h>

#include <algorithm>

#include <cmath>

namespace render {

namespace {

// Which profile points an edge of a type gives, and by how much they are pulled back across
// the edge beyond the base offset.
struct PointSelection
{
    bool all = false;
    unsigned mask = 0; // 1 first, 2 third, 4 third from the end, 8 last point of each copy
    bool interior = false;
    float offset = 0.0f;
};

constexpr unsigned kFirst = 1;
constexpr unsigned kThird = 2;
constexpr unsigned kThirdFromEnd = 4;
constexpr unsigned kLast = 8;

PointSelection selectionFor(const Edge& edge)
{
    const std::vector<Ogre::Vector2>& profile = edge.mPoints;
    const float step = profile.size() >= 2 ? profile[1].x - profile[0].x : 0.0f;
    PointSelection s;
    switch (edge.mType) {
    case Edge::eRoundOver:
    case Edge::eCove:
        s.mask = kThird | kLast;
        break;
    case Edge::eChamfer:
        s.mask = kThird | kLast;
        s.offset = step;
        break;
    case Edge::eVGroove:
    case Edge::eVGrooveLower:
        s.interior = true;
        s.offset = step;
        break;
    case Edge::eBullNose:
    case Edge::eBullNoseLower:
        s.mask = kFirst | kLast;
        break;
    case Edge::eRoman:
        s.mask = kThird | kLast;
        s.offset = edge.mA[2] + 1.0f;
        break;
    case Edge::eRoundOverLower:
    case Edge::eCoveLower:
        s.mask = kFirst | kThirdFromEnd;
        break;
    case Edge::eChamferLower:
        s.mask = kFirst | kThirdFromEnd;
        s.offset = step;
        break;
    case Edge::eRomanLower:
        s.mask = kFirst | kThirdFromEnd;
        s.offset = edge.mA[2] + 1.0f;
        break;
    default:
        s.all = true;
        break;
    }
    return s;
}

bool taken(const PointSelection& s, std::size_t i, std::size_t n)
{
    if (s.all)
        return true;
    const std::size_t k = i % n;
    if ((s.mask & kFirst) && k == 0)
        return true;
    if ((s.mask & kThird) && k == 2)
        return true;
    if ((s.mask & kThirdFromEnd) && k + 3 == n)
        return true;
    if ((s.mask & kLast) && k + 1 == n)
        return true;
    return s.interior && k != 0 && k + 1 != n;
}

// The item frame of the board's orientation; mirrored, the board's mesh frame with its
// thickness turned back for orientations 1 and 2.
Ogre::Vector3 permuted(const Board& board, const Ogre::Vector3& p, bool mirrored)
{
    const Board::BoardOrientation orientation = board.getBoardOrientation();
    if (!mirrored) {
        if (orientation == Board::ThicknessAlongX)
            return Ogre::Vector3(p.z, p.y, p.x);
        if (orientation == Board::ThicknessAlongY)
            return Ogre::Vector3(p.x, p.z, p.y);
        return p;
    }
    Ogre::Vector3 q(p.x, p.z, p.y);
    const Ogre::Vector3 size = board.getDimensions();
    if (orientation == Board::ThicknessAlongX)
        q.y = size.x - q.y;
    else if (orientation == Board::ThicknessAlongY)
        q.y = size.y - q.y;
    return q;
}

// Two rings of b vertices joined corner to corner; a single ring without the joins.
void appendRingEdges(int b, bool twoRings, DimensioningUtils::EdgeList& edges)
{
    const int rings = twoRings ? 2 : 1;
    for (int r = 0; r < rings; ++r) {
        const int first = r * b;
        for (int i = first; i < first + b - 1; ++i)
            edges.emplace_back(i, i + 1);
        edges.emplace_back(first, first + b - 1);
    }
    if (twoRings)
        for (int i = 0; i < b; ++i)
            edges.emplace_back(i, i + b);
}

// The board itself when the object is one, whatever its kind says.
Board* asBoard(Object* object)
{
    return object && object->getType() == OgreEngine::OT_BOARD ? dynamic_cast<Board*>(object) : nullptr;
}

// (x, y) of an edge hole's frame turned onto the board face at the edge's start point.
Ogre::Vector3 toEdgeFrame(const OuterContour& outline, int edge, const Ogre::Vector3& p)
{
    const int n = static_cast<int>(outline.controlPoints.size());
    const Ogre::Vector2 g = outline.controlPoints[static_cast<std::size_t>(edge)]->location;
    const Ogre::Vector2 d = outline.controlPoints[static_cast<std::size_t>((edge + 1) % n)]->location - g;
    const float theta = std::atan2(d.y, d.x);
    const float c = std::cos(theta), s = std::sin(theta);
    return Ogre::Vector3(p.x * c - p.y * s + g.x, p.x * s + p.y * c + g.y, p.z);
}

// The hole of a surface (edge -1) or of an edge, when the edge index is a board edge.
Hole* holeOf(Board& board, int edge, int holeId)
{
    OuterContour& outline = board.outline();
    if (edge >= static_cast<int>(outline.edges.size()) || edge >= static_cast<int>(outline.controlPoints.size()))
        return nullptr;
    return edge < 0 ? board.getHole(holeId) : board.getEdgeHole(edge, holeId);
}

// A stored hole position (u, t, v) as (u, v, t).
Ogre::Vector3 faceOrder(const Ogre::Vector3& stored)
{
    return Ogre::Vector3(stored.x, stored.z, stored.y);
}

} // namespace

bool DimensioningUtils::isSupportedJoineryType(int type, int subtype)
{
    switch (type) {
    case 1: case 2: case 3: case 4: case 6: case 8: case 9: case 10:
    case 21: case 22: case 23: case 24: case 25: case 26:
        return true;
    case 11:
        return subtype == 3 || subtype == 4;
    default:
        return false;
    }
}

void DimensioningUtils::ConvertJoineryContourToGlobalCoordinates(Board* board, int edge,
                                                                 std::vector<Ogre::Vector3>& points, bool mirrored)
{
    points.clear();
    OuterContour& outline = board->outline();
    const int n = static_cast<int>(outline.controlPoints.size());
    if (edge < 0 || edge >= n || static_cast<std::size_t>(edge) >= outline.edges.size())
        return;
    const Ogre::Vector2 g = outline.controlPoints[static_cast<std::size_t>(edge)]->location;
    const Ogre::Vector2 d = outline.controlPoints[static_cast<std::size_t>((edge + 1) % n)]->location - g;
    const float phi = d.isZeroLength() ? 0.0f : std::atan2(-d.x, d.y);
    const Ogre::Vector2 across(std::cos(phi), std::sin(phi));
    const Ogre::Vector2 along(-std::sin(phi), std::cos(phi));

    const Edge& profile = outline.edges[static_cast<std::size_t>(edge)];
    profile.tesselate(outline.getHeight());
    const std::vector<Ogre::Vector2>& q = profile.mPoints;
    if (q.empty())
        return;
    const float start = profile.mProfileStart;
    const float end = profile.mProfileLength == 0.0f ? profile.mLength : start + profile.mProfileLength;
    if (start > end)
        return;
    const PointSelection selection = selectionFor(profile);
    const float offset = (profile.mJoineryType != 0 ? 0.0f : profile.mA[0]) + selection.offset;
    const std::size_t count = q.size();
    for (std::size_t i = 0; i < 2 * count; ++i) {
        if (!taken(selection, i, count))
            continue;
        const float station = i < count ? std::max(0.0f, start) : std::min(profile.mLength, end);
        const Ogre::Vector2& point = q[i % count];
        const Ogre::Vector2 flat = g + (point.x - offset) * across + station * along;
        points.push_back(permuted(*board, Ogre::Vector3(flat.x, flat.y, point.y), mirrored));
    }
}

void DimensioningUtils::ConvertContourToGlobalCoordinates(Object* object, std::vector<Ogre::Vector3>& vertices,
                                                          EdgeList* edges)
{
    Board* board = asBoard(object);
    if (!board) {
        for (int i = 0; i < 8; ++i)
            vertices.push_back(getVertexCoodinate3DFrom2DObject(object, i));
    } else if (board->isSlanted(true)) {
        Board::FacePoints rings;
        board->generateBoardSpaceSlantedControlPoints(rings);
        for (const std::vector<Ogre::Vector3>& ring : rings)
            vertices.insert(vertices.end(), ring.begin(), ring.end());
        Ogre::AxisAlignedBox box;
        for (const Ogre::Vector3& p : rings[0])
            box.merge(p);
        const Ogre::Vector3 lo = box.isNull() ? Ogre::Vector3::ZERO : box.getMinimum();
        const Ogre::Vector3 hi = box.isNull() ? Ogre::Vector3::ZERO : box.getMaximum();
        for (int c = 0; c < 8; ++c)
            vertices.emplace_back(c & 4 ? hi.x : lo.x, c & 2 ? hi.y : lo.y, c & 1 ? hi.z : lo.z);
        for (Ogre::Vector3& p : vertices)
            std::swap(p.y, p.z);
    } else {
        const int n = static_cast<int>(board->outline().controlPoints.size());
        for (int i = 0; i < 2 * n; ++i)
            vertices.push_back(getVertexCoodinate3DFrom2DBoard(board, i));
    }
    if (!edges || vertices.empty())
        return;
    int b = static_cast<int>(vertices.size()) / 2;
    if (board && board->isSlanted(true))
        b /= 2;
    appendRingEdges(b, true, *edges);
}

Ogre::Vector3 DimensioningUtils::getVertexCoodinate3DFrom2DBoard(Board* board, int index)
{
    const OuterContour& outline = board->outline();
    const int n = static_cast<int>(outline.controlPoints.size());
    if (n == 0)
        return Ogre::Vector3::ZERO;
    float h = 0.0f;
    if (index >= n) {
        h = outline.getHeight();
        index %= n;
    }
    const Ogre::Vector2 q = outline.controlPoints[static_cast<std::size_t>(std::max(index, 0))]->location;
    Ogre::Vector3 local(q.x, q.y, h);
    if (board->getBoardOrientation() == Board::ThicknessAlongX)
        local = Ogre::Vector3(h, q.y, q.x);
    else if (board->getBoardOrientation() == Board::ThicknessAlongY)
        local = Ogre::Vector3(q.x, h, q.y);
    const Ogre::Vector3 angles = board->getOrientation();
    Ogre::Matrix3 rotation;
    rotation.FromEulerAnglesZXY(Ogre::Radian(-angles.x), Ogre::Radian(-angles.y), Ogre::Radian(-angles.z));
    return rotation * local;
}

Ogre::Vector3 DimensioningUtils::getVertexCoodinate3DFrom2DObject(Object* object, int index)
{
    if (index < 0)
        return Ogre::Vector3::ZERO;
    const Ogre::Vector3 size = object->getDimensions();
    if (index > 7)
        return Ogre::Vector3(0.0f, 0.0f, size.z);
    // The ring of four at z = 0, then the same ring at the third dimension.
    const int corner = index % 4;
    const float x = corner == 1 || corner == 2 ? size.x : 0.0f;
    const float y = corner >= 2 ? size.y : 0.0f;
    return Ogre::Vector3(x, y, index >= 4 ? size.z : 0.0f);
}

void DimensioningUtils::ConvertNonRoundedHoleContourToGlobalCoordinates(Board* board, int edgeIndex, int holeId,
                                                                        std::vector<Ogre::Vector3>& vertices,
                                                                        EdgeList* edges)
{
    auto* hole = dynamic_cast<NonRoundHole*>(holeOf(*board, edgeIndex, holeId));
    if (!hole || hole->getType() != 4)
        return;
    const Ogre::Vector3 p = faceOrder(hole->mPosition);
    const Ogre::Vector3 size = faceOrder(hole->mDimensions);
    static const int kSquare[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const bool surface = edgeIndex < 0;
    for (int c = 0; c < (surface ? 2 : 1); ++c) {
        for (const auto& ab : kSquare) {
            Ogre::Vector3 corner = p + Ogre::Vector3(ab[0] * size.x, ab[1] * size.y, c * size.z);
            if (!surface) {
                std::swap(corner.y, corner.z);
                corner = toEdgeFrame(board->outline(), edgeIndex, corner);
            }
            vertices.push_back(permuted(*board, corner, false));
        }
    }
    if (edges)
        appendRingEdges(4, surface, *edges);
}

void DimensioningUtils::ConvertRoundedHoleCenterToGlobalCoordinates(Board* board, int edgeIndex, int holeId,
                                                                    Ogre::Vector3& centre, Ogre::Vector3* secondCentre)
{
    auto* hole = dynamic_cast<RoundHole*>(holeOf(*board, edgeIndex, holeId));
    if (!hole || hole->getType() != 3)
        return;
    if (edgeIndex < 0) {
        const Ogre::Vector2 limits = hole->getDepthLimits();
        Ogre::Vector3 first = faceOrder(hole->mPosition);
        Ogre::Vector3 second = first;
        first.z = limits.x;
        second.z = limits.y;
        centre = permuted(*board, first, false);
        if (secondCentre)
            *secondCentre = permuted(*board, second, false);
        return;
    }
    centre = permuted(*board, toEdgeFrame(board->outline(), edgeIndex, hole->mPosition), false);
}

} // namespace render
