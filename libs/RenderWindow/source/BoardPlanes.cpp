// The planes of a render board's edges and faces, and the two view tools that move its
// outline onto the planes of other boards: edge fit and auto-adjust. They work in the frame
// the mesh is built in: x along the outline's x, y through the thickness, z along the
// outline's y; the board's scene node turns it into place.

#include "Board.h"

#include "GeometryBridge.h"
#include "Math.h"
#include "Query2.h"

#include <OgreSceneNode.h>

#include <cmath>
#include <limits>

namespace render {

namespace {

// Two points on the line AB, and two directions, count as the same within this.
constexpr float kOnLine = 0.001f;
// Lengths the auto-adjust counts as equal or as none.
constexpr float kSameLength = std::numeric_limits<float>::epsilon();

// The plane through three points; a zero normal is left as it is.
Ogre::Plane planeThrough(const Ogre::Vector3& p0, const Ogre::Vector3& p1, const Ogre::Vector3& p2)
{
    Ogre::Plane plane;
    plane.normal = (p1 - p0).crossProduct(p2 - p0);
    if (plane.normal.squaredLength() > 0.0f)
        plane.normal.normalise();
    plane.d = -plane.normal.dotProduct(p0);
    return plane;
}

Ogre::Vector2 unit(const Ogre::Vector2& v)
{
    return v.normalisedCopy();
}

bool sameDirection(const Ogre::Vector2& a, const Ogre::Vector2& b)
{
    return std::fabs(a.x - b.x) <= kOnLine && std::fabs(a.y - b.y) <= kOnLine;
}

Ogre::Vector3 onFace(const Ogre::Vector2& p, float height)
{
    return Ogre::Vector3(p.x, height, p.y);
}

// Where the ray (a half-line) from origin along direction meets the plane.
bool rayMeetsPlane(const Ogre::Vector3& origin, const Ogre::Vector3& direction, const Ogre::Plane& plane,
                   Ogre::Vector3& hit)
{
    return Math::intersectsLinePlane(origin, direction, plane, hit) && (hit - origin).dotProduct(direction) >= 0.0f;
}

} // namespace

Ogre::Matrix4 Board::fullTransform() const
{
    return mSceneNode ? mSceneNode->_getFullTransform() : Ogre::Matrix4::IDENTITY;
}

Ogre::Plane Board::toLocal(const Ogre::Plane& world) const
{
    return fullTransform().inverse() * world;
}

Ogre::Plane Board::toWorld(const Ogre::Plane& local) const
{
    return fullTransform() * local;
}

Ogre::Plane Board::getEdgePlane(int edge, bool world) const
{
    const int n = static_cast<int>(mOutline.controlPoints.size());
    if (n == 0 || edge < 0 || edge >= n)
        return Ogre::Plane(Ogre::Vector3::ZERO, 0.0f);
    const Ogre::Vector2& p = mOutline.controlPoints[static_cast<std::size_t>(edge)]->location;
    const Ogre::Vector2& q = mOutline.controlPoints[static_cast<std::size_t>((edge + 1) % n)]->location;
    // The scene node stands a turned board up, so the plane is the same in every orientation.
    const Ogre::Plane plane = planeThrough(onFace(p, 0.0f), onFace(q, 0.0f), onFace(p, thickness()));
    return world ? toWorld(plane) : plane;
}

Ogre::Plane Board::getSurfacePlane(int face, bool world) const
{
    const Ogre::Vector2 p0 =
        mOutline.controlPoints.empty() ? Ogre::Vector2::ZERO : mOutline.controlPoints.front()->location;
    // A turned board is built with its faces swapped: face 0 at the thickness. The normal
    // points out of the board.
    const bool atThickness = (face == 0) == flipped();
    Ogre::Plane plane;
    plane.normal = atThickness ? Ogre::Vector3::UNIT_Y : Ogre::Vector3::NEGATIVE_UNIT_Y;
    plane.d = -plane.normal.dotProduct(onFace(p0, atThickness ? thickness() : 0.0f));
    return world ? toWorld(plane) : plane;
}

bool Board::edgeFitTo(int edge, const std::vector<Ogre::Plane>& planes)
{
    const int n = static_cast<int>(mOutline.controlPoints.size());
    if (n < 3 || planes.empty())
        return false;
    auto at = [&](int i) -> ContourPoint& { return *mOutline.controlPoints[static_cast<std::size_t>(((i % n) + n) % n)]; };
    const Ogre::Vector2 P = at(edge).location, N = at(edge + 1).location;
    const Ogre::Vector2 e = unit(N - P);
    Ogre::Vector2 g = unit(P - at(edge - 1).location);
    Ogre::Vector2 h = unit(at(edge + 2).location - N);
    // A neighbour that runs straight on from the edge would never reach the plane; its ends
    // slide across it instead.
    const auto quarterTurn = [](const Ogre::Vector2& v) {
        return toVector2(geometry::rotate(toVec2(v), -Ogre::Math::HALF_PI));
    };
    if (sameDirection(g, e))
        g = quarterTurn(g);
    if (sameDirection(h, e))
        h = quarterTurn(h);
    const Ogre::Vector3 alongA(g.x, 0.0f, g.y), alongB(h.x, 0.0f, h.y);

    float bestCost = std::numeric_limits<float>::max();
    const Ogre::Plane* best = nullptr;
    Ogre::Plane bestLocal;
    Ogre::Vector3 hitA0, hitB0;
    for (const Ogre::Plane& plane : planes) {
        const Ogre::Plane local = toLocal(plane);
        Ogre::Vector3 a, b;
        if (!Math::intersectsLinePlane(onFace(P, 0.0f), alongA, local, a)
            || !Math::intersectsLinePlane(onFace(N, 0.0f), alongB, local, b))
            continue;
        const float cost = onFace(P, 0.0f).distance(a) + onFace(N, 0.0f).distance(b);
        if (cost < bestCost) {
            bestCost = cost;
            best = &plane;
            bestLocal = local;
            hitA0 = a;
            hitB0 = b;
        }
    }
    if (!best)
        return false;

    // The face that needs the larger movement decides; on equal costs face 1.
    const float T = mDimensions.y;
    Ogre::Vector3 hitA1 = hitA0, hitB1 = hitB0;
    float cost1 = bestCost;
    if (Math::intersectsLinePlane(onFace(P, T), alongA, bestLocal, hitA1)
        && Math::intersectsLinePlane(onFace(N, T), alongB, bestLocal, hitB1))
        cost1 = onFace(P, T).distance(hitA1) + onFace(N, T).distance(hitB1);
    const bool useFace0 = bestCost > cost1;
    const Ogre::Vector3& hitA = useFace0 ? hitA0 : hitA1;
    const Ogre::Vector3& hitB = useFace0 ? hitB0 : hitB1;
    at(edge).location = Ogre::Vector2(hitA.x, hitA.z);
    at(edge + 1).location = Ogre::Vector2(hitB.x, hitB.z);
    return finishOutlineFit();
}

bool Board::autoAdjust(std::vector<int> edges, const Ogre::Plane& plane)
{
    const int n = static_cast<int>(mOutline.controlPoints.size());
    if (n < 3 || edges.empty())
        return false;
    auto at = [&](int i) -> ContourPoint& { return *mOutline.controlPoints[static_cast<std::size_t>(((i % n) + n) % n)]; };
    const Ogre::Vector2 A = at(edges.front()).location, B = at(edges.front() + 1).location;
    for (std::size_t k = 1; k < edges.size(); ++k) {
        for (int end : {edges[k], edges[k] + 1}) {
            if (!geometry::isOnLine(toVec2(at(end).location), toVec2(A), toVec2(B), kOnLine))
                return false;
        }
    }

    const Ogre::Vector2 d = unit(B - A);
    Ogre::Vector3 N(-d.y, 0.0f, d.x);
    const Ogre::Plane local = toLocal(plane);
    Ogre::Vector3 probe;
    if (!rayMeetsPlane(onFace(A, 0.0f), N, local, probe))
        N = -N;
    const Ogre::Vector2 towards(N.x, N.z);

    // The point farthest from the run, of those that face it and reach the plane; on equal
    // distances the one nearer the plane.
    int governing = -1;
    float bestL = 0.0f, bestQ = std::numeric_limits<float>::max();
    Ogre::Vector2 bestFoot;
    for (int i = 0; i < n; ++i) {
        const Ogre::Vector2 p = at(i).location;
        Ogre::Vector2 foot;
        Ogre::Vector3 q;
        if (!Math::intersectsLineRay(A, B, p, p - towards, foot)
            || !Math::intersectsLinePlane(onFace(p, 0.0f), N, local, q))
            continue;
        const float l = p.distance(foot);
        const float qd = onFace(p, 0.0f).distance(q);
        if (l > bestL + kSameLength || (std::fabs(l - bestL) <= kSameLength && qd < bestQ)) {
            governing = i;
            bestL = l;
            bestQ = qd;
            bestFoot = foot;
        }
    }
    if (governing < 0)
        return false;
    for (int e : edges) {
        if (((e % n) + n) % n == governing || ((e + 1) % n + n) % n == governing)
            return false;
    }

    Ogre::Vector3 reach;
    if (!Math::intersectsLinePlane(onFace(bestFoot, 0.0f), N, local, reach))
        return false;
    const float ratio = onFace(bestFoot, 0.0f).distance(reach) / bestL;

    auto innerOfRun = [&](int i) {
        bool ends = false, starts = false;
        for (int e : edges) {
            ends = ends || ((e + 1) % n + n) % n == i;
            starts = starts || (e % n + n) % n == i;
        }
        return ends && starts;
    };
    for (int i = 0; i < n; ++i) {
        if (innerOfRun(i))
            continue;
        Ogre::Vector2& p = at(i).location;
        Ogre::Vector2 foot;
        if (!Math::intersectsLineRay(A, B, p, p - towards, foot))
            continue;
        const float m = p.distance(foot);
        if (m > kSameLength)
            p = foot + m * ratio * towards;
    }
    return finishOutlineFit();
}

bool Board::finishOutlineFit()
{
    if (mOutline.hasContourIntersections(false))
        return false;
    mOutline.dirty = 1;
    markDirty(Geometry);
    return true;
}

void Board::restoreContour(const OuterContour& saved)
{
    mOutline = saved;
}

} // namespace render
