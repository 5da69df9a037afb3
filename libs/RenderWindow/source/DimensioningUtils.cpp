#include "DimensioningUtils.h"

#include "Board.h"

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

std::vector<DimensioningUtils::DetectedItem> DimensioningUtils::detectObjects(const Ogre::Ray&, OgreEngine::ObjectType,
                                                                              bool, int)
{
    return {};
}

DimensioningUtils::DetectedItem DimensioningUtils::detectObject(const Ogre::Ray&, OgreEngine::ObjectType, bool)
{
    return {};
}

bool DimensioningUtils::detectSubObject(OgreView*, Object*, InternalSelectionMode, bool, DimensionItem&, unsigned&,
                                        const Ogre::Vector3&, DimensionHoveringData& hover)
{
    hover.isValid = false;
    return false;
}

bool DimensioningUtils::getPoint(OgreView*, Object*, const Ogre::Vector3&, DimensionItem&, int) { return false; }
bool DimensioningUtils::getEdge(OgreView*, Object*, const Ogre::Vector3&, DimensionItem&) { return false; }
bool DimensioningUtils::getHoleEdge(OgreView*, Object*, const Ogre::Vector3&, DimensionItem&) { return false; }
bool DimensioningUtils::checkDirection(OgreView*, InternalSelectionMode, const DimensionItem&) { return false; }
bool DimensioningUtils::isVisible(OgreView*, const Ogre::Vector3&, const Ogre::Vector3&) { return false; }
bool DimensioningUtils::searchSurfaceHoles(OgreView*, Board*) { return false; }
int DimensioningUtils::findVertex3(OgreView*, const Ogre::Vector3&, const std::vector<Ogre::Vector3>&) { return -1; }

std::pair<int, int> DimensioningUtils::findEdge(OgreView*, const Ogre::Vector3&, const std::vector<Ogre::Vector3>&,
                                                const EdgeList&)
{
    return {-1, -1};
}

float DimensioningUtils::getNearPointTolerance(OgreView*) { return 0.0f; }
void DimensioningUtils::ConvertContourToGlobalCoordinates(Object*, std::vector<Ogre::Vector3>&, EdgeList*) {}
Ogre::Vector3 DimensioningUtils::getVertexCoodinate3DFrom2DBoard(Board*, int) { return Ogre::Vector3::ZERO; }
Ogre::Vector3 DimensioningUtils::getVertexCoodinate3DFrom2DObject(Object*, int) { return Ogre::Vector3::ZERO; }
void DimensioningUtils::ConvertNonRoundedHoleContourToGlobalCoordinates(Board*, int, int, std::vector<Ogre::Vector3>&,
                                                                        EdgeList*)
{
}
void DimensioningUtils::ConvertRoundedHoleCenterToGlobalCoordinates(Board*, int, int, Ogre::Vector3&, Ogre::Vector3*) {}

} // namespace render
