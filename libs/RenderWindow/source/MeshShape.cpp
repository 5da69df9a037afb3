#include "MeshShape.h"

#include "GeometryBridge.h"

#include <algorithm>
#include <fstream>

namespace render {

MeshShape::MeshShape(std::unique_ptr<Ogre::Vector3[]> vertices, std::uint32_t vertexCount,
                     std::unique_ptr<std::int32_t[]> indices, std::uint32_t indexCount,
                     std::unique_ptr<EdgePair[]> edgeList, std::uint32_t edgeCount)
    : mVertices(std::move(vertices))
    , mIndices(std::move(indices))
    , mEdgeList(std::move(edgeList))
    , mVerticesCount(mVertices ? vertexCount : 0)
    , mIndicesCount(mIndices ? indexCount : 0)
    , mEdgeListCount(mEdgeList ? edgeCount : 0)
{
    if (!mEdgeList)
        buildEdgeList();
}

bool MeshShape::edgeSorter(const EdgePair& a, const EdgePair& b)
{
    return a < b;
}

void MeshShape::buildEdgeList()
{
    mEdgeList.reset(new EdgePair[mIndicesCount]);
    mEdgeListCount = 0;
    auto add = [this](std::int32_t a, std::int32_t b) {
        mEdgeList[mEdgeListCount++] = EdgePair(std::min(a, b), std::max(a, b));
    };
    for (std::uint32_t k = 0; k + 2 < mIndicesCount; k += 3) {
        add(mIndices[k + 2], mIndices[k]);
        add(mIndices[k], mIndices[k + 1]);
        add(mIndices[k + 1], mIndices[k + 2]);
    }
    EdgePair* begin = mEdgeList.get();
    std::sort(begin, begin + mEdgeListCount, edgeSorter);
    mEdgeListCount = static_cast<std::uint32_t>(std::unique(begin, begin + mEdgeListCount) - begin);
}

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
    for (std::uint32_t k = 0; k + 2 < mesh->mIndicesCount; k += 3) {
        const geometry::Vec3 a = toVec3(mesh->mVertices[mesh->mIndices[k]]);
        const geometry::Vec3 b = toVec3(mesh->mVertices[mesh->mIndices[k + 1]]);
        const geometry::Vec3 c = toVec3(mesh->mVertices[mesh->mIndices[k + 2]]);
        for (std::uint32_t e = 0; e < mEdgeListCount; ++e) {
            const geometry::Vec3 s0 = toVec3(mVertices[mEdgeList[e].first]);
            const geometry::Vec3 s1 = toVec3(mVertices[mEdgeList[e].second]);
            if (geometry::intersectSegmentTriangle(s0, s1, a, b, c, tolerance))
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
