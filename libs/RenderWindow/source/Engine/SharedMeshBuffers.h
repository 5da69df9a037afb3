#pragma once

#include "Engine/BufferRanges.h"
#include "Engine/PointerIndex.h"

#include <OgreHardwareIndexBuffer.h>
#include <OgreHardwareVertexBuffer.h>
#include <OgreRenderQueue.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Ogre {
class HardwareBufferManagerBase;
class Mesh;
class SubMesh;
class IndexData;
class VertexData;
}

namespace render {

class SharedSubMesh;
class WindowVertexData;

// The vertices, colours and indices of many meshes in three buffers, which the render queues
// draw those meshes from in place of their own. On software GL, each draw that binds other
// buffers costs the driver a check of its vertex state, and each view's GL context builds
// every mesh's vertex layout anew; drawn from here, each window keeps one layout of them.
// A mesh takes part from the first time its owner says it changed, or its buffers are made in
// `keptBuffers`: system memory alone, which picking, export and copies read and the render
// system never draws. Only indexed sub-meshes in the render meshes' one vertex layout are drawn
// from here; any other draws from its own buffers as before, or not at all when they are kept.
class SharedMeshBuffers : public Ogre::RenderQueue::RenderableListener
{
public:
    // kept: the manager of the taking-part meshes' own buffers; it outlives them.
    explicit SharedMeshBuffers(Ogre::HardwareBufferManagerBase& kept);
    ~SharedMeshBuffers() override;
    SharedMeshBuffers(const SharedMeshBuffers&) = delete;
    SharedMeshBuffers& operator=(const SharedMeshBuffers&) = delete;

    // The mesh's content or its sub-meshes changed: written here again before its next draw.
    void changed(const Ogre::Mesh& mesh);
    Ogre::HardwareBufferManagerBase& keptBuffers() const { return mKept; }
    // The mesh goes away: its ranges are free for others.
    void forget(const Ogre::Mesh& mesh);

    // Queues a taking-part sub-entity's stand-in instead of itself.
    bool renderableQueued(Ogre::Renderable* renderable, Ogre::uint8 group, Ogre::ushort priority,
                          Ogre::Technique** technique, Ogre::RenderQueue* queue) override;

    std::size_t verticesInUse() const { return mVertexRanges.inUse(); }
    std::size_t indicesInUse() const { return mIndexRanges.inUse(); }

private:
    struct Part
    {
        const Ogre::SubMesh* subMesh = nullptr;
        std::unique_ptr<SharedSubMesh> drawn;
        BufferRanges::Range vertices;
        BufferRanges::Range indices;
        // What the sub-mesh held when written, to see a rebuild that nobody announced.
        const Ogre::HardwareVertexBuffer* sourceBuffer = nullptr;
        std::size_t sourceVertices = 0;
        std::size_t sourceIndices = 0;
    };
    struct Entry
    {
        bool stale = true;
        std::vector<Part> parts;
    };

    static Part* partFor(Entry& entry, const Ogre::SubMesh& subMesh);
    void rewrite(const Ogre::Mesh& mesh, Entry& entry);
    // False when the sub-mesh cannot be drawn from here; it then draws from its own buffers.
    bool write(const Ogre::SubMesh& subMesh, Part& part);
    // The sub-mesh's indices, 32-bit, into the scratch; false when one lies past its vertices.
    bool readIndices(const Ogre::VertexData& data, const Ogre::IndexData& indices);
    bool keptHere(const Ogre::SubMesh& subMesh) const;
    bool unchanged(const Ogre::SubMesh& subMesh, const Part& part) const;
    void release(Part& part);
    // The old buffer's content into the start of the grown one; the scratch is free meanwhile.
    void copyInto(Ogre::HardwareBuffer& grown, Ogre::HardwareBuffer& old);
    void fitVertices();
    void fitIndices();

    Ogre::HardwareBufferManagerBase& mKept;
    std::unique_ptr<WindowVertexData> mVertexData;
    Ogre::HardwareIndexBufferSharedPtr mIndexBuffer;
    BufferRanges mVertexRanges;
    BufferRanges mIndexRanges;
    std::unordered_map<const Ogre::Mesh*, Entry> mEntries;
    // The entries again, for the look-up of each sub-mesh queued.
    PointerIndex<Entry> mEntryIndex;
    std::vector<unsigned char> mScratch;
    std::vector<std::uint32_t> mIndexScratch;
};

} // namespace render
