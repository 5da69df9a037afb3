#include "RoundHole.h"

#include "SettingsManager.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

constexpr float kTwoPiF = 6.28318530717958647692f;
constexpr double kTwoPi = 6.28318530717958647692;
constexpr int kMaxSegments = 4096;

} // namespace

RoundHole::RoundHole(const Ogre::Vector3& position, float diameter, float depth)
    : mPosition(position)
    , mDiameter(diameter)
    , mDepth(depth)
{
}

int RoundHole::getType() const
{
    return 3;
}

int RoundHole::segmentCount(float radius, float tolerance)
{
    const double r = radius;
    const double tol = tolerance;
    if (!std::isfinite(kTwoPi) || !std::isfinite(r) || !std::isfinite(tol) || r <= 0.0 || tol <= 0.0)
        return 1;
    const double a = 2.0 * std::acos(1.0 - std::min(tol, r) / r);
    if (a <= 0.0 || !std::isfinite(a))
        return kMaxSegments;
    const double c = std::ceil(static_cast<double>(kTwoPiF) / a);
    if (c < 1.0 || !std::isfinite(c))
        return 1;
    return c > kMaxSegments ? kMaxSegments : static_cast<int>(c);
}

float RoundHole::wallWidth() const
{
    return mEdge.mType == 0 ? 0.0f : mEdge.getWidth(mDepth);
}

void RoundHole::tesselate()
{
    if (!dirty)
        return;
    // Copied once: the board keeps its holes' outlines stable while the setting changes.
    static const float tolerance = SettingsManager::instance().edgeTessellationTolerance;
    Points before;
    before.swap(points);
    normals.clear();
    edgeStates.clear();
    const float r = 0.5f * mDiameter;
    const int n = segmentCount(r, tolerance);
    const float radius = r + wallWidth();
    const Ogre::Vector2 centre(mPosition.x - mOffset.x, mPosition.z - mOffset.y);
    const float step = kTwoPiF / static_cast<float>(n);
    for (float angle = 0.0f; static_cast<double>(angle) < kTwoPi - 0.001; angle += step) {
        const Ogre::Vector2 direction(std::cos(angle), std::sin(angle));
        points.push_back(centre + direction * radius);
        normals.push_back(ContourNormal{direction, direction});
    }
    keepIndicesIfUnchanged(before);
}

Ogre::AxisAlignedBox RoundHole::getBound() const
{
    const float a = 0.5f * mDiameter + wallWidth();
    const float u = mPosition.x - mOffset.x;
    const float v = mPosition.z - mOffset.y;
    return boxAround(Ogre::Vector3(u - a, mPosition.y, v - a),
                     Ogre::Vector3(u + a, mPosition.y + mDepth, v + a));
}

Ogre::Vector2 RoundHole::getDepthLimits() const
{
    return Ogre::Vector2(mPosition.y, mPosition.y + mDepth);
}

void RoundHole::getEdgeSize(std::uint64_t& vertexCount, std::uint64_t& indexCount,
                            std::uint64_t& wireframeIndexCount)
{
    vertexCount = indexCount = wireframeIndexCount = 0;
    if (!prepareProfile(mEdge, mDepth))
        return;
    std::uint64_t ring, sides, sideLines, capVertices, capIndices, capLines;
    mEdge.getSize(ring, sides, sideLines, capVertices, capIndices, capLines);
    const std::uint64_t n = points.size();
    if (edgeStates.empty()) {
        // One closed band whose rings are shared by neighbouring walls.
        vertexCount = ring / 2 * (n + 1);
        indexCount = sides * n;
        wireframeIndexCount = sideLines * n;
        return;
    }
    std::uint64_t openEnds = 0;
    for (std::size_t p = 0; p < n; ++p) {
        if (!wallVisible(p))
            continue;
        const bool nextVisible = wallVisible((p + 1) % n);
        const bool prevVisible = wallVisible((p + n - 1) % n);
        // The last wall is swept first, so it has no ring before it to share.
        const bool sharesRing = nextVisible && p != n - 1;
        vertexCount += sharesRing ? ring / 2 : ring;
        indexCount += sides;
        wireframeIndexCount += sideLines;
        openEnds += (nextVisible ? 0 : 1) + (prevVisible ? 0 : 1);
    }
    vertexCount += openEnds * capVertices;
    indexCount += openEnds * capIndices;
    wireframeIndexCount += openEnds * capLines;
}

void RoundHole::appendEdges(std::uint64_t& vertexCount, std::uint64_t& indexCount,
                            std::uint64_t& wireframeIndexCount, MeshArea& area, MeshArea* twin,
                            const MaterialEx& material, Ogre::AxisAlignedBox& box, bool mirror,
                            float thickness, bool farEnd, const Ogre::Vector3& position,
                            const Ogre::Quaternion& rotation)
{
    if (mEdge.mType == 0 || !mEdge.mValid)
        return;
    mEdge.mDepthOffset = mirror ? thickness - mPosition.y - (farEnd ? mDepth : 0.0f) : mPosition.y;
    appendWalls(mEdge, true, vertexCount, indexCount, wireframeIndexCount, area, twin, material,
                box, mirror, farEnd, position, rotation);
}

void RoundHole::setEdgeMaterial(const std::string& name, const Ogre::Vector2& scale,
                                float rotation, const Ogre::Vector2& offset)
{
    mEdge.setMaterial(name, scale, rotation, offset);
}

const MaterialEx& RoundHole::getMaterial() const
{
    return mEdge.mMaterial;
}

const Ogre::Vector3& RoundHole::getPosition() const
{
    return mPosition;
}

float RoundHole::getDepth() const
{
    return mDepth;
}

void RoundHole::setPosition(const Ogre::Vector3& position)
{
    mPosition = position;
    dirty = 1;
}

void RoundHole::setDiameter(float diameter)
{
    mDiameter = diameter;
    dirty = 1;
}

void RoundHole::setDepth(float depth)
{
    mDepth = depth;
    dirty = 1;
}

void RoundHole::setEdge(int type, const float* a, int aCount, const float* b, int bCount,
                        const float* c, int cCount, bool flipX, bool flipY)
{
    dirty = 1;
    if (mEdge.mType != type) {
        mEdge.mType = type;
        mEdge.mDirty = true;
    }
    mEdge.setParameters(a, aCount, b, bCount, c, cCount, flipX, flipY);
}

const Edge& RoundHole::getEdge(int) const
{
    return mEdge;
}

} // namespace render
