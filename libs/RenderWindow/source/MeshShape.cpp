#include "MeshShape.h"

#include "GeometryBridge.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <vector>

namespace render {

MeshShape::MeshShape(std::unique_ptr<Ogre::Vector3[]> vertices, std::uint32_t vertexCount,
                     std::unique_ptr<std::int32_t[]> indices, std::uint32_t indexCount,
                     std::unique_ptr<EdgePair[]> edgeList, std::uint32_t edgeCount)
    : mVertices(std::move(vertices))
    , mIndices(std::move(indices))
    , mVerticesCount(mVertices ? vertexCount : 0)
    , mIndicesCount(mIndices ? indexCount : 0)
    , mEdgeList(std::move(edgeList))
    , mEdgeListCount(mEdgeList ? edgeCount : 0)
{
}

namespace {

// An edge as one number that sorts as the pair does (the sign bits flipped keep signed order):
// a sort of plain numbers is several times faster than one of pairs through a comparator.
std::uint64_t edgeKey(std::int32_t low, std::int32_t high)
{
    const auto bits = [](std::int32_t v) { return std::uint64_t(std::uint32_t(v) ^ 0x80000000u); };
    return bits(low) << 32 | bits(high);
}

MeshShape::EdgePair edgeOfKey(std::uint64_t key)
{
    const auto value = [](std::uint64_t bits) { return std::int32_t(std::uint32_t(bits) ^ 0x80000000u); };
    return {value(key >> 32), value(key & 0xffffffffu)};
}

} // namespace

const MeshShape::EdgePair* MeshShape::edges() const
{
    if (!mEdgeList)
        buildEdgeList();
    return mEdgeList.get();
}

std::uint32_t MeshShape::edgeCount() const
{
    edges();
    return mEdgeListCount;
}

void MeshShape::buildEdgeList() const
{
    std::vector<std::uint64_t> keys;
    keys.reserve(mIndicesCount);
    auto add = [&keys](std::int32_t a, std::int32_t b) { keys.push_back(edgeKey(std::min(a, b), std::max(a, b))); };
    for (std::uint32_t k = 0; k + 2 < mIndicesCount; k += 3) {
        add(mIndices[k + 2], mIndices[k]);
        add(mIndices[k], mIndices[k + 1]);
        add(mIndices[k + 1], mIndices[k + 2]);
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    mEdgeList.reset(new EdgePair[mIndicesCount]);
    mEdgeListCount = static_cast<std::uint32_t>(keys.size());
    for (std::uint32_t k = 0; k < mEdgeListCount; ++k)
        mEdgeList[k] = edgeOfKey(keys[k]);
}

namespace {

// Boxes a little wider than the points, so that rounding at a crossing cannot hide it.
constexpr double kBoxMargin = 1e-3;

struct Box3
{
    geometry::Vec3 low;
    geometry::Vec3 high;

    void take(const geometry::Vec3& p)
    {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    bool apartFrom(const Box3& o) const
    {
        return low.x > o.high.x + kBoxMargin || o.low.x > high.x + kBoxMargin || low.y > o.high.y + kBoxMargin
               || o.low.y > high.y + kBoxMargin || low.z > o.high.z + kBoxMargin || o.low.z > high.z + kBoxMargin;
    }
};

Box3 boxOf(const geometry::Vec3& a, const geometry::Vec3& b)
{
    Box3 box{a, a};
    box.take(b);
    return box;
}

} // namespace

bool MeshShape::intersects(const Shape* other, float tolerance) const
{
    if (!other || other->getType() != 3)
        return false;
    const MeshShape* mesh = static_cast<const MeshShape*>(other);
    const Ogre::AxisAlignedBox& mine = getBound();
    const Ogre::AxisAlignedBox& theirs = mesh->getBound();
    if (mine.isNull() || theirs.isNull())
        return false;
    if (!mine.isInfinite() && !theirs.isInfinite() && !mine.intersects(theirs))
        return false;
    if (mesh->mIndicesCount < 3)
        return false;
    // Without tolerance a crossing lies on the side itself, so a side whose box misses a
    // triangle's cannot cross it; with one the crossing may lie beyond the side's ends.
    const bool byBoxes = tolerance <= 0.0f;
    const Box3 myBox = boxOf(toVec3(mine.getMinimum()), toVec3(mine.getMaximum()));
    const Box3 theirBox = boxOf(toVec3(theirs.getMinimum()), toVec3(theirs.getMaximum()));
    const bool finite = !mine.isInfinite() && !theirs.isInfinite();
    struct Side
    {
        geometry::Vec3 s0;
        geometry::Vec3 s1;
        Box3 box;
    };
    const EdgePair* edgeList = edges();
    std::vector<Side> sides;
    sides.reserve(mEdgeListCount);
    for (std::uint32_t e = 0; e < mEdgeListCount; ++e) {
        const geometry::Vec3 s0 = toVec3(mVertices[edgeList[e].first]);
        const geometry::Vec3 s1 = toVec3(mVertices[edgeList[e].second]);
        const Box3 box = boxOf(s0, s1);
        if (!byBoxes || !finite || !box.apartFrom(theirBox))
            sides.push_back({s0, s1, box});
    }
    for (std::uint32_t k = 0; !sides.empty() && k + 2 < mesh->mIndicesCount; k += 3) {
        const geometry::Vec3 a = toVec3(mesh->mVertices[mesh->mIndices[k]]);
        const geometry::Vec3 b = toVec3(mesh->mVertices[mesh->mIndices[k + 1]]);
        const geometry::Vec3 c = toVec3(mesh->mVertices[mesh->mIndices[k + 2]]);
        Box3 triangle = boxOf(a, b);
        triangle.take(c);
        if (byBoxes && finite && triangle.apartFrom(myBox))
            continue;
        const geometry::Vec3 n = geometry::normalized(geometry::cross(b - a, c - a));
        for (const Side& side : sides) {
            if (byBoxes && side.box.apartFrom(triangle))
                continue;
            if (geometry::intersectSegmentTriangle(side.s0, side.s1, a, b, c, n, tolerance))
                return true;
        }
    }
    return false;
}

bool MeshShape::intersects1(const Shape* other) const
{
    return intersects(other, 0.001f);
}

void MeshShape::transform(const Ogre::Matrix4& matrix)
{
    for (std::uint32_t i = 0; i < mVerticesCount; ++i) {
        const Ogre::Vector3& v = mVertices[i];
        const Ogre::Vector4 h = matrix * Ogre::Vector4(v.x, v.y, v.z, 1.0f);
        mVertices[i] = Ogre::Vector3(h.x / h.w, h.y / h.w, h.z / h.w);
    }
    mBoundDirty = true;
}

void MeshShape::transform(const Ogre::Vector3& position, const Ogre::Quaternion& rotation)
{
    for (std::uint32_t i = 0; i < mVerticesCount; ++i) {
        Ogre::Vector3 v = rotation * mVertices[i] + position;
        // Snaps the rounding noise of the placement, and whatever lies below the frame.
        for (int axis = 0; axis < 3; ++axis) {
            if (v[axis] < 0.001f)
                v[axis] = 0.0f;
        }
        mVertices[i] = v;
    }
    mBoundDirty = true;
}

const Ogre::AxisAlignedBox& MeshShape::getBound() const
{
    if (mBoundDirty) {
        mBound.setNull();
        for (std::uint32_t i = 0; i < mVerticesCount; ++i)
            mBound.merge(mVertices[i]);
        mBoundDirty = false;
    }
    return mBound;
}

int MeshShape::getType() const
{
    return 3;
}

void MeshShape::toOBJFile(const std::string& fileName) const
{
    std::ofstream file(fileName);
    if (!file)
        return;
    for (std::uint32_t i = 0; i < mVerticesCount; ++i) {
        const Ogre::Vector3& v = mVertices[i];
        file << "v " << v.x << " " << v.y << " " << v.z << "\n";
    }
    file << "\n";
    for (std::uint32_t k = 0; k + 2 < mIndicesCount; k += 3) {
        file << "f " << mIndices[k] + 1 << "// " << mIndices[k + 1] + 1 << "// "
             << mIndices[k + 2] + 1 << "//\n";
    }
}

} // namespace render
