#include "Hole.h"

#include "Edge.h"
#include "MeshArea.h"
#include "MeshShape.h"

#include <cmath>
#include <memory>

namespace render {

namespace {

Ogre::Vector2 direction(const Ogre::Vector2& from, const Ogre::Vector2& to)
{
    Ogre::Vector2 d = to - from;
    d.normalise();
    return d;
}

float finite(float value)
{
    return std::isnan(value) ? 0.0f : value;
}

} // namespace

std::int64_t Hole::msNextGeneratedId = 0;

Hole::Hole()
    : mId(static_cast<std::int32_t>(msNextGeneratedId++))
{
}

bool Hole::getSide()
{
    return false;
}

std::size_t Hole::getVisibleEdgesCount() const
{
    if (edgeStates.empty())
        return points.size();
    std::size_t count = 0;
    for (int state : edgeStates) {
        if (state == eVisible || state == eVisibleWithinLimits)
            ++count;
    }
    return count;
}

bool Hole::isEdgeVisible(std::size_t index, Ogre::Vector2& limits) const
{
    limits = getDepthLimits();
    if (edgeStates.empty())
        return true;
    if (index >= edgeStates.size())
        return false;
    const int state = edgeStates[index];
    if (state == eVisibleWithinLimits) {
        const auto it = mDepthLimits.find(static_cast<int>(index));
        if (it != mDepthLimits.end())
            limits = it->second;
    }
    return state == eVisible || state == eVisibleWithinLimits;
}

bool Hole::wallVisible(std::size_t p) const
{
    return edgeStates.empty() || (p < edgeStates.size() && edgeStates[p] == eVisible);
}

Ogre::AxisAlignedBox Hole::boxAround(Ogre::Vector3 a, Ogre::Vector3 b)
{
    for (int axis = 0; axis < 3; ++axis) {
        a[axis] = finite(a[axis]);
        b[axis] = finite(b[axis]);
    }
    Ogre::AxisAlignedBox box;
    box.merge(a);
    box.merge(b);
    return box;
}

bool Hole::prepareProfile(const Edge& profile, float thickness)
{
    if (profile.mType == 0 || !profile.mValid)
        return false;
    // The cached section was built for another depth or width.
    if (profile.mThickness != thickness)
        profile.mDirty = true;
    profile.tesselate(thickness);
    return true;
}

void Hole::appendWalls(const Edge& profile, bool round, std::uint64_t& vertexCount,
                       std::uint64_t& indexCount, std::uint64_t& wireframeIndexCount,
                       MeshArea& area, MeshArea* twin, const MaterialEx& material,
                       Ogre::AxisAlignedBox& box, bool mirror, bool farEnd,
                       const Ogre::Vector3& position, const Ogre::Quaternion& rotation) const
{
    const std::size_t n = points.size();
    if (n < 2 || normals.size() < n)
        return;
    float textureLength = 0.0f;
    for (std::size_t p = n; p-- > 0;) {
        if (!wallVisible(p))
            continue;
        const std::size_t next = (p + 1) % n;
        const std::size_t prev = (p + n - 1) % n;
        const bool nextVisible = wallVisible(next);
        const bool prevVisible = wallVisible(prev);
        const Ogre::Vector2 dirThis = direction(points[p], points[next]);
        const Ogre::Vector2 dirNext = direction(points[next], points[(next + 1) % n]);
        const Ogre::Vector2 dirPrev = direction(points[prev], points[p]);

        // Walls are swept backwards so that they face into the hole.
        Edge::Segment s;
        s.p0 = points[next];
        s.p1 = points[p];
        s.startNormal = -normals[next].incoming;
        s.endNormal = -normals[p].outgoing;
        s.startCut = nextVisible ? direction(dirThis, dirNext) : dirNext;
        s.endCut = prevVisible ? direction(dirPrev, dirThis) : dirPrev;
        s.startJoined = nextVisible;
        s.endJoined = prevVisible;
        s.continues = round && nextVisible && p != n - 1;
        s.flipped = mirror;
        s.heightAlongY = farEnd;
        s.translation = position;
        s.rotation = rotation;
        Ogre::AxisAlignedBox written;
        profile.appendMesh(vertexCount, indexCount, wireframeIndexCount, textureLength, material,
                           s, area, twin, written);
        box.merge(written);
    }
}

MeshShape* Hole::buildShape(bool faceFrame)
{
    tesselate();
    const std::vector<int> caps = getIndices({});
    const std::vector<Ogre::Vector2> outline = points;
    const std::size_t n = outline.size();
    if (caps.empty() || n == 0)
        return nullptr;
    const std::size_t t = caps.size();
    const std::size_t indexCount = 2 * t + 6 * n;
    auto indices = std::make_unique<std::int32_t[]>(indexCount);
    std::size_t k = 0;
    for (int index : caps)
        indices[k++] = index;
    for (std::size_t c = t; c-- > 0;)
        indices[k++] = caps[c] + static_cast<int>(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto a = static_cast<std::int32_t>(i);
        const auto b = static_cast<std::int32_t>((i + 1) % n);
        const auto m = static_cast<std::int32_t>(n);
        for (std::int32_t index : {a, b, m + a, b, m + a, m + b})
            indices[k++] = index;
    }
    const Ogre::Vector2 limits = getDepthLimits();
    auto vertices = std::make_unique<Ogre::Vector3[]>(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        const Ogre::Vector2& p = outline[i];
        vertices[i] = faceFrame ? Ogre::Vector3(p.x, limits.x, p.y) : Ogre::Vector3(p.x, p.y, limits.x);
        vertices[n + i] =
            faceFrame ? Ogre::Vector3(p.x, limits.y, p.y) : Ogre::Vector3(p.x, p.y, limits.y);
    }
    return new MeshShape(std::move(vertices), static_cast<std::uint32_t>(2 * n), std::move(indices),
                         static_cast<std::uint32_t>(indexCount));
}

} // namespace render
