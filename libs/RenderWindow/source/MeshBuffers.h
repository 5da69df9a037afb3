#pragma once

#include <OgreColourValue.h>
#include <OgreHardwareBuffer.h>
#include <OgreHardwareIndexBuffer.h>
#include <OgreHardwareVertexBuffer.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Ogre {
class HardwareBufferManagerBase;
class SubMesh;
class VertexDeclaration;
}

namespace render {

// Hardware buffers of the render meshes. Every buffer of the render system keeps a shadow copy
// in system memory, so that picking and shape building read no GPU memory; a mesh drawn only
// from the engine's shared buffers keeps its own in system memory alone.
class MeshBuffers
{
public:
    // The render meshes' one vertex layout: position, normal and texture coordinates in stream 0,
    // the colour in stream 1.
    static void declareRenderLayout(Ogre::VertexDeclaration& declaration);
    static bool hasRenderLayout(const Ogre::VertexDeclaration& declaration);
    // Of the render system, or of the manager given.
    static Ogre::HardwareVertexBufferSharedPtr vertexBuffer(std::size_t vertexSize, std::size_t count,
                                                            Ogre::HardwareBuffer::Usage usage);
    static Ogre::HardwareVertexBufferSharedPtr vertexBuffer(Ogre::HardwareBufferManagerBase& manager,
                                                            std::size_t vertexSize, std::size_t count,
                                                            Ogre::HardwareBuffer::Usage usage);
    // 16-bit indices while every number of a vertexCount-vertex sub-mesh fits, else 32-bit.
    static Ogre::HardwareIndexBufferSharedPtr indexBuffer(std::size_t vertexCount, std::size_t indexCount,
                                                          Ogre::HardwareBuffer::Usage usage);
    static Ogre::HardwareIndexBufferSharedPtr indexBuffer(Ogre::HardwareBufferManagerBase& manager,
                                                          std::size_t vertexCount, std::size_t indexCount,
                                                          Ogre::HardwareBuffer::Usage usage);
    // Whether an existing index buffer can take indexCount indices of a vertexCount-vertex
    // sub-mesh: large enough and of the type that count needs.
    static bool indexBufferFits(const Ogre::HardwareIndexBufferSharedPtr& buffer, std::size_t vertexCount,
                                std::size_t indexCount);
    // Writes the indices in the buffer's own type from its start.
    static void writeIndices(const Ogre::HardwareIndexBufferSharedPtr& buffer, const std::vector<std::uint32_t>& indices);
    // The colour in the render system's packing.
    static std::uint32_t packedColour(const Ogre::ColourValue& colour);
    static void fillColours(const Ogre::HardwareVertexBufferSharedPtr& buffer, std::size_t count,
                            const Ogre::ColourValue& colour);
    // Through the buffers' shadows: the render system's own copy between buffers would leave the
    // target's shadow, which later reads and writes go through, behind.
    static void copyBytes(Ogre::HardwareBuffer& from, std::size_t fromOffset, Ogre::HardwareBuffer& to,
                          std::size_t toOffset, std::size_t length);
    // The vertices and indices of one sub-mesh into another already sized for them, with the same
    // vertex streams and index type; false, with nothing written, when the two differ.
    static bool copySubMesh(const Ogre::SubMesh& from, Ogre::SubMesh& to);
};

} // namespace render
