#include "MeshArea.h"

#include <limits>

namespace render {

MeshArea::MeshArea(Vertex* vertices, std::uint32_t* colours, std::size_t vertexCapacity,
                   void* indices, std::size_t indexCapacity, IndexType indexType)
    : mVertices(vertices)
    , mColours(colours)
    , mVertexCapacity(vertices ? vertexCapacity : 0)
    , mIndices(indices)
    , mIndexCapacity(indices ? indexCapacity : 0)
    , mIndexType(indexType)
{
}

MeshArea::IndexType MeshArea::indexTypeFor(std::size_t vertexCount)
{
    return vertexCount > maxVertexNumber(Ogre::HardwareIndexBuffer::IT_16BIT)
               ? Ogre::HardwareIndexBuffer::IT_32BIT
               : Ogre::HardwareIndexBuffer::IT_16BIT;
}

std::uint64_t MeshArea::maxVertexNumber(IndexType type)
{
    return type == Ogre::HardwareIndexBuffer::IT_16BIT ? std::numeric_limits<std::uint16_t>::max()
                                                       : std::numeric_limits<std::uint32_t>::max();
}

bool MeshArea::fits(std::uint64_t vertexEnd, std::uint64_t indexEnd) const
{
    return vertexEnd <= mVertexCapacity && indexEnd <= mIndexCapacity
           && (vertexEnd == 0 || vertexEnd - 1 <= maxVertexNumber(mIndexType));
}

void MeshArea::setVertex(std::uint64_t position, const Vertex& vertex, std::uint32_t colour)
{
    if (position >= mVertexCapacity) {
        mRefused = true;
        return;
    }
    mVertices[position] = vertex;
    if (mColours)
        mColours[position] = colour;
}

void MeshArea::setIndex(std::uint64_t position, std::uint64_t vertexNumber)
{
    if (position >= mIndexCapacity || vertexNumber > maxVertexNumber(mIndexType)) {
        mRefused = true;
        return;
    }
    if (mIndexType == Ogre::HardwareIndexBuffer::IT_16BIT)
        static_cast<std::uint16_t*>(mIndices)[position] = static_cast<std::uint16_t>(vertexNumber);
    else
        static_cast<std::uint32_t*>(mIndices)[position] = static_cast<std::uint32_t>(vertexNumber);
}

std::uint64_t MeshArea::index(std::uint64_t position) const
{
    if (position >= mIndexCapacity)
        return std::numeric_limits<std::uint64_t>::max();
    if (mIndexType == Ogre::HardwareIndexBuffer::IT_16BIT)
        return static_cast<const std::uint16_t*>(mIndices)[position];
    return static_cast<const std::uint32_t*>(mIndices)[position];
}

} // namespace render
