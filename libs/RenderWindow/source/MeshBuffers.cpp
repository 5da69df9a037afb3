#include "MeshBuffers.h"

#include "MeshArea.h"

#include <OgreHardwareBufferManager.h>
#include <OgreSubMesh.h>


namespace render {

void MeshBuffers::declareRenderLayout(Ogre::VertexDeclaration& declaration)
{
    declaration.addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    declaration.addElement(0, 12, Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
    declaration.addElement(0, 24, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0);
    declaration.addElement(1, 0, Ogre::VET_COLOUR, Ogre::VES_DIFFUSE);
}

bool MeshBuffers::hasRenderLayout(const Ogre::VertexDeclaration& declaration)
{
    // Declared as the meshes declare it, for the same packing of the colour.
    static const Ogre::VertexDeclaration layout = [] {
        Ogre::VertexDeclaration made;
        declareRenderLayout(made);
        return made;
    }();
    return declaration == layout;
}

Ogre::HardwareVertexBufferSharedPtr MeshBuffers::vertexBuffer(std::size_t vertexSize, std::size_t count,
                                                              Ogre::HardwareBuffer::Usage usage)
{
    return vertexBuffer(Ogre::HardwareBufferManager::getSingleton(), vertexSize, count, usage);
}

Ogre::HardwareVertexBufferSharedPtr MeshBuffers::vertexBuffer(Ogre::HardwareBufferManagerBase& manager,
                                                              std::size_t vertexSize, std::size_t count,
                                                              Ogre::HardwareBuffer::Usage usage)
{
    return manager.createVertexBuffer(vertexSize, count, usage, true);
}

Ogre::HardwareIndexBufferSharedPtr MeshBuffers::indexBuffer(std::size_t vertexCount, std::size_t indexCount,
                                                            Ogre::HardwareBuffer::Usage usage)
{
    return indexBuffer(Ogre::HardwareBufferManager::getSingleton(), vertexCount, indexCount, usage);
}

Ogre::HardwareIndexBufferSharedPtr MeshBuffers::indexBuffer(Ogre::HardwareBufferManagerBase& manager,
                                                            std::size_t vertexCount, std::size_t indexCount,
                                                            Ogre::HardwareBuffer::Usage usage)
{
    return manager.createIndexBuffer(MeshArea::indexTypeFor(vertexCount), indexCount, usage, true);
}

bool MeshBuffers::indexBufferFits(const Ogre::HardwareIndexBufferSharedPtr& buffer, std::size_t vertexCount,
                                  std::size_t indexCount)
{
    return buffer && buffer->getNumIndexes() >= indexCount &&
           buffer->getType() == MeshArea::indexTypeFor(vertexCount);
}

std::uint32_t MeshBuffers::packedColour(const Ogre::ColourValue& colour)
{
    return Ogre::VertexElement::convertColourValue(colour, Ogre::VertexElement::getBestColourVertexElementType());
}

void MeshBuffers::writeIndices(const Ogre::HardwareIndexBufferSharedPtr& buffer,
                               const std::vector<std::uint32_t>& indices)
{
    if (indices.empty())
        return;
    if (buffer->getType() == Ogre::HardwareIndexBuffer::IT_16BIT) {
        const std::vector<std::uint16_t> narrow(indices.begin(), indices.end());
        buffer->writeData(0, narrow.size() * sizeof(std::uint16_t), narrow.data(), true);
    } else {
        buffer->writeData(0, indices.size() * sizeof(std::uint32_t), indices.data(), true);
    }
}

void MeshBuffers::fillColours(const Ogre::HardwareVertexBufferSharedPtr& buffer, std::size_t count,
                              const Ogre::ColourValue& colour)
{
    if (!buffer || count == 0)
        return;
    const std::vector<std::uint32_t> colours(count, packedColour(colour));
    buffer->writeData(0, count * sizeof(std::uint32_t), colours.data(), true);
}

void MeshBuffers::copyBytes(Ogre::HardwareBuffer& from, std::size_t fromOffset, Ogre::HardwareBuffer& to,
                            std::size_t toOffset, std::size_t length)
{
    std::vector<unsigned char> bytes(length);
    from.readData(fromOffset, length, bytes.data());
    to.writeData(toOffset, length, bytes.data());
}

bool MeshBuffers::copySubMesh(const Ogre::SubMesh& from, Ogre::SubMesh& to)
{
    const Ogre::VertexData& source = *from.vertexData;
    Ogre::VertexData& target = *to.vertexData;
    const Ogre::VertexBufferBinding::VertexBufferBindingMap& streams = source.vertexBufferBinding->getBindings();
    if (streams.size() != target.vertexBufferBinding->getBindings().size() || source.vertexCount != target.vertexCount)
        return false;
    for (const auto& stream : streams) {
        if (!target.vertexBufferBinding->isBufferBound(stream.first))
            return false;
        const Ogre::HardwareVertexBufferSharedPtr& into = target.vertexBufferBinding->getBuffer(stream.first);
        if (into->getVertexSize() != stream.second->getVertexSize()
            || into->getNumVertices() < target.vertexStart + target.vertexCount)
            return false;
    }
    const Ogre::IndexData& sourceIndices = *from.indexData;
    const Ogre::IndexData& targetIndices = *to.indexData;
    const bool indexed = sourceIndices.indexCount > 0;
    if (sourceIndices.indexCount != targetIndices.indexCount
        || (indexed && (!sourceIndices.indexBuffer || !targetIndices.indexBuffer
                        || sourceIndices.indexBuffer->getType() != targetIndices.indexBuffer->getType()
                        || targetIndices.indexBuffer->getNumIndexes() < targetIndices.indexStart + targetIndices.indexCount)))
        return false;
    for (const auto& stream : streams) {
        const std::size_t size = stream.second->getVertexSize();
        if (source.vertexCount > 0)
            copyBytes(*stream.second, source.vertexStart * size, *target.vertexBufferBinding->getBuffer(stream.first),
                      target.vertexStart * size, source.vertexCount * size);
    }
    if (indexed) {
        const std::size_t width = sourceIndices.indexBuffer->getIndexSize();
        copyBytes(*sourceIndices.indexBuffer, sourceIndices.indexStart * width, *targetIndices.indexBuffer,
                  targetIndices.indexStart * width, sourceIndices.indexCount * width);
    }
    return true;
}

} // namespace render
