#pragma once

#include "Shape.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace render {

// A triangle mesh with the list of its distinct triangle sides; it intersects another mesh
// when one of its sides crosses one of the other's triangles.
class MeshShape : public Shape
{
public:
    using EdgePair = std::pair<std::int32_t, std::int32_t>;

    // Takes the arrays over; without an edge list one is built from the triangles when a test
    // first needs it (most shapes are told apart by their bounds alone).
    MeshShape(std::unique_ptr<Ogre::Vector3[]> vertices, std::uint32_t vertexCount,
              std::unique_ptr<std::int32_t[]> indices, std::uint32_t indexCount,
              std::unique_ptr<EdgePair[]> edgeList = nullptr, std::uint32_t edgeCount = 0);

    bool intersects(const Shape* other, float tolerance) const override;
    bool intersects1(const Shape* other) const override;
    void transform(const Ogre::Matrix4& matrix) override;
    void transform(const Ogre::Vector3& position, const Ogre::Quaternion& rotation) override;
    const Ogre::AxisAlignedBox& getBound() const override;
    int getType() const override;

    // The distinct triangle sides, in the pairs' order.
    const EdgePair* edges() const;
    std::uint32_t edgeCount() const;
    void toOBJFile(const std::string& fileName) const;

    std::unique_ptr<Ogre::Vector3[]> mVertices;
    std::unique_ptr<std::int32_t[]> mIndices;
    std::uint32_t mVerticesCount = 0;
    std::uint32_t mIndicesCount = 0;

private:
    void buildEdgeList() const;

    mutable std::unique_ptr<EdgePair[]> mEdgeList;
    mutable std::uint32_t mEdgeListCount = 0;
    mutable Ogre::AxisAlignedBox mBound;
    mutable bool mBoundDirty = true;
};

} // namespace render
