#include "NonRoundHole.h"

#include "EllipseBuilder.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

constexpr float kOvalTolerance = 0.0005f;
constexpr float kQuarterTurn = 1.57079632679489661923f;

Ogre::Vector2 rightNormal(const Ogre::Vector2& from, const Ogre::Vector2& to)
{
    const Ogre::Vector2 d = to - from;
    Ogre::Vector2 n(d.y, -d.x);
    // A zero-length wall keeps a zero normal.
    if (n.length() > 0.0f)
        n.normalise();
    return n;
}

} // namespace

NonRoundHole::NonRoundHole(int orientation, int quadrant, const Ogre::Vector3& position,
                           const Ogre::Vector3& dimensions)
    : mPosition(position)
    , mDimensions(dimensions)
    , mOrientation(orientation)
    , mEdgeQuadrant(quadrant)
{
}

NonRoundHole::NonRoundHole(int orientation, const Ogre::Vector3& position,
                           const Ogre::Vector3& dimensions)
    : NonRoundHole(orientation, -1, position, dimensions)
{
}

int NonRoundHole::getType() const
{
    return 4;
}

float NonRoundHole::wallWidth() const
{
    return mEdges[0].mType == 0 ? 0.0f : mEdges[0].getWidth(mDimensions.y);
}

float NonRoundHole::acrossWidth() const
{
    return mOrientation == 1 ? mDimensions.z : mDimensions.x;
}

void NonRoundHole::tesselate()
{
    if (!dirty)
        return;
    const float w = wallWidth();
    Points before;
    before.swap(points);
    normals.clear();
    edgeStates.clear();
    // Limits belonged to the walls of a merged outline.
    mDepthLimits.clear();
    const float umin = mPosition.x - mOffset.x;
    const float vmin = mPosition.z - mOffset.y;
    if (mOval) {
        geometry::EllipseBuilder ellipse(
            Ogre::Vector2(umin + mDimensions.x / 2.0f, vmin + mDimensions.z / 2.0f),
            Ogre::Vector2(mDimensions.x, mDimensions.z), kOvalTolerance);
        ellipse.build();
        points = ellipse.mPoints;
    } else {
        const float umax = umin + mDimensions.x;
        const float vmax = vmin + mDimensions.z;
        points = {{umin - w, vmin - w}, {umax + w, vmin - w}, {umax + w, vmax + w}, {umin - w, vmax + w}};
    }
    updateOrdering(true);
    computeWallNormals();
    dirty = 0;
    keepIndicesIfUnchanged(before);
}

void NonRoundHole::computeWallNormals()
{
    const std::size_t n = points.size();
    normals.assign(n, ContourNormal{});
    for (std::size_t i = 0; i < n; ++i) {
        normals[i].incoming = rightNormal(points[(i + n - 1) % n], points[i]);
        normals[i].outgoing = rightNormal(points[i], points[(i + 1) % n]);
    }
}

Ogre::AxisAlignedBox NonRoundHole::getBound() const
{
    const float w = wallWidth();
    const Ogre::Vector3 grow = mOrientation == 1 ? Ogre::Vector3(0, 0, w) : Ogre::Vector3(w, 0, 0);
    const Ogre::Vector3 corner(mPosition.x - mOffset.x, mPosition.y, mPosition.z - mOffset.y);
    return boxAround(corner - grow, corner + mDimensions + grow);
}

Ogre::Vector2 NonRoundHole::getDepthLimits() const
{
    return Ogre::Vector2(mPosition.y, mPosition.y + mDimensions.y);
}

void NonRoundHole::getEdgeSize(std::uint64_t& vertexCount, std::uint64_t& indexCount,
                               std::uint64_t& wireframeIndexCount)
{
    vertexCount = indexCount = wireframeIndexCount = 0;
    std::uint64_t ring, sides, sideLines, capVertices, capIndices, capLines;
    if (prepareProfile(mEdges[0], mDimensions.y)) {
        mEdges[0].getSize(ring, sides, sideLines, capVertices, capIndices, capLines);
        std::uint64_t walls = 0;
        for (std::size_t p = 0; p < points.size(); ++p)
            walls += wallVisible(p) ? 1 : 0;
        vertexCount += walls * (2 * capVertices + ring);
        indexCount += walls * (2 * capIndices + sides);
        wireframeIndexCount += walls * (2 * capLines + sideLines);
    }
    Edge& across = mEdges[1];
    if (across.mType != 0 && across.mValid) {
        across.setRotation(kQuarterTurn);
        prepareProfile(across, acrossWidth());
        across.getSize(ring, sides, sideLines, capVertices, capIndices, capLines);
        vertexCount += 2 * capVertices + ring;
        indexCount += 2 * capIndices + sides;
        wireframeIndexCount += 2 * capLines + sideLines;
    }
}

void NonRoundHole::appendEdges(std::uint64_t& vertexCount, std::uint64_t& indexCount,
                               std::uint64_t& wireframeIndexCount, MeshArea& area, MeshArea* twin,
                               const MaterialEx& material, Ogre::AxisAlignedBox& box, bool mirror,
                               float thickness, bool farEnd, const Ogre::Vector3& position,
                               const Ogre::Quaternion& rotation)
{
    Edge& wall = mEdges[0];
    if (wall.mType == 0 || !wall.mValid)
        return;
    const float depth = mDimensions.y;
    wall.mDepthOffset = mirror ? thickness - mPosition.y - (farEnd ? depth : 0.0f) : mPosition.y;
    appendWalls(wall, false, vertexCount, indexCount, wireframeIndexCount, area, twin, material,
                box, mirror, farEnd, position, rotation);

    Edge& across = mEdges[1];
    if (across.mType == 0 || !across.mValid)
        return;
    const float w1 = across.getWidth(acrossWidth());
    across.mDepthOffset = mirror ? thickness - mPosition.y - w1 + (farEnd ? 0.0f : depth) : mPosition.y;
    const float umin = mPosition.x - mOffset.x;
    const float vmin = mPosition.z - mOffset.y;
    Edge::Segment s;
    if (mOrientation == 1) {
        s.p0 = Ogre::Vector2(umin + mDimensions.x, vmin);
        s.p1 = Ogre::Vector2(umin, vmin);
        s.startNormal = s.endNormal = s.startCut = Ogre::Vector2(0, 1);
        s.endCut = Ogre::Vector2(0, -1);
    } else {
        s.p0 = Ogre::Vector2(umin, vmin);
        s.p1 = Ogre::Vector2(umin, vmin + mDimensions.z);
        s.startNormal = s.endNormal = s.startCut = Ogre::Vector2(1, 0);
        s.endCut = Ogre::Vector2(-1, 0);
    }
    s.flipped = mirror;
    s.heightAlongY = farEnd;
    s.translation = position;
    s.rotation = rotation;
    float textureLength = 0.0f;
    Ogre::AxisAlignedBox written;
    across.appendMesh(vertexCount, indexCount, wireframeIndexCount, textureLength, material, s,
                      area, twin, written);
    box.merge(written);
}

void NonRoundHole::setEdgeMaterial(const std::string& name, const Ogre::Vector2& scale,
                                   float rotation, const Ogre::Vector2& offset)
{
    for (Edge& edge : mEdges)
        edge.setMaterial(name, scale, rotation, offset);
}

const MaterialEx& NonRoundHole::getMaterial() const
{
    return mEdges[0].mMaterial;
}

const Ogre::Vector3& NonRoundHole::getPosition() const
{
    return mPosition;
}

float NonRoundHole::getDepth() const
{
    return mDimensions.y;
}

void NonRoundHole::setPosition(const Ogre::Vector3& position)
{
    mPosition = position;
    dirty = 1;
}

void NonRoundHole::setDimensions(const Ogre::Vector3& dimensions)
{
    mDimensions = dimensions;
    dirty = 1;
}

void NonRoundHole::setOrientation(int orientation)
{
    mOrientation = orientation;
    dirty = 1;
}

void NonRoundHole::setEdge(int index, int type, const float* a, int aCount, const float* b,
                           int bCount, const float* c, int cCount, bool flipX, bool flipY)
{
    if (index != 0 && index != 1)
        return;
    dirty = 1;
    Edge& edge = mEdges[index];
    edge = Edge();
    edge.mType = type;
    edge.mDirty = true;
    edge.setParameters(a, aCount, b, bCount, c, cCount, flipX, flipY);
}

const Edge& NonRoundHole::getEdge(int index) const
{
    return mEdges[index == 1 ? 1 : 0];
}

bool NonRoundHole::isTouching(NonRoundHole* other)
{
    if (!valid() || !other->valid())
        return false;
    std::vector<Ogre::Vector2> touches;
    auto collect = [&touches](const Hole& from, const Hole& against) {
        for (const Ogre::Vector2& p : from.getPoints()) {
            const int c = against.contains(p);
            if (c == 1)
                return false;
            if (c == 0 && std::find(touches.begin(), touches.end(), p) == touches.end())
                touches.push_back(p);
        }
        return true;
    };
    if (!collect(*this, *other) || !collect(*other, *this))
        return false;
    if (touches.size() != 2)
        return false;
    const Ogre::Vector2 mine = getDepthLimits();
    const Ogre::Vector2 theirs = other->getDepthLimits();
    return mine.x == theirs.x || mine.y == theirs.y;
}

} // namespace render
