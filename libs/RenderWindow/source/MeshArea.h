#pragma once

#include "Vertex.h"

#include <OgreHardwareIndexBuffer.h>

#include <cstddef>
#include <cstdint>

namespace render {

// One locked vertex, colour and index area of a mesh, with its capacities. Every write is
// checked against them: the sizing pass that reserved the area is never trusted blindly. A
// write outside the area is dropped and marks the area refused; so does a writer that gives
// up for lack of room (refuse). The builder then throws the area's contents away.
class MeshArea
{
public:
    using IndexType = Ogre::HardwareIndexBuffer::IndexType;

    MeshArea() = default;
    MeshArea(Vertex* vertices, std::uint32_t* colours, std::size_t vertexCapacity,
             void* indices, std::size_t indexCapacity, IndexType indexType);

    // 16-bit indices while every vertex number fits, 32-bit above.
    static IndexType indexTypeFor(std::size_t vertexCount);
    static std::uint64_t maxVertexNumber(IndexType type);

    bool fits(std::uint64_t vertexEnd, std::uint64_t indexEnd) const;
    std::size_t vertexCapacity() const { return mVertexCapacity; }
    std::size_t indexCapacity() const { return mIndexCapacity; }
    IndexType indexType() const { return mIndexType; }

    void setVertex(std::uint64_t position, const Vertex& vertex, std::uint32_t colour);
    void setIndex(std::uint64_t position, std::uint64_t vertexNumber);
    void refuse() { mRefused = true; }
    bool refused() const { return mRefused; }

    const Vertex* vertices() const { return mVertices; }
    std::uint64_t index(std::uint64_t position) const;

private:
    Vertex* mVertices = nullptr;
    std::uint32_t* mColours = nullptr;
    std::size_t mVertexCapacity = 0;
    void* mIndices = nullptr;
    std::size_t mIndexCapacity = 0;
    IndexType mIndexType = Ogre::HardwareIndexBuffer::IT_16BIT;
    bool mRefused = false;
};

} // namespace render
