#include "Engine/SharedMeshBuffers.h"

#include "Engine/SharedSubMesh.h"
#include "Engine/WindowVertexData.h"
#include "MeshBuffers.h"

#include <OgreHardwareBufferManager.h>
#include <OgreMesh.h>
#include <OgreRenderQueueSortingGrouping.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>
#include <OgreVertexIndexData.h>

#include <algorithm>
#include <typeinfo>

namespace render {

namespace {

constexpr unsigned short kPositions = 0;
constexpr unsigned short kColours = 1;

// The sub-mesh's own position buffer, or null. Every queued sub-mesh asks each frame: the
// positions' source is the lowest there is, so it is the bindings' first if bound at all.
const Ogre::HardwareVertexBuffer* positionsOf(const Ogre::SubMesh& subMesh)
{
    static_assert(kPositions == 0, "the positions are the first source");
    const Ogre::VertexData* data = subMesh.useSharedVertices ? nullptr : subMesh.vertexData;
    if (!data)
        return nullptr;
    const Ogre::VertexBufferBinding::VertexBufferBindingMap& bindings = data->vertexBufferBinding->getBindings();
    const auto first = bindings.begin();
    return first == bindings.end() || first->first != kPositions ? nullptr : first->second.get();
}

bool bothStreamsBound(const Ogre::VertexData& data)
{
    const Ogre::VertexBufferBinding& binding = *data.vertexBufferBinding;
    return binding.isBufferBound(kPositions) && binding.isBufferBound(kColours);
}

} // namespace

SharedMeshBuffers::SharedMeshBuffers(Ogre::HardwareBufferManagerBase& kept)
    : mKept(kept)
{
}

SharedMeshBuffers::~SharedMeshBuffers() = default;

void SharedMeshBuffers::changed(const Ogre::Mesh& mesh)
{
    // Finds the mesh's entry or makes an empty one. The index stores the entry's address, so just
    // a new entry has to be inserted there.
    const auto entry = mEntries.try_emplace(&mesh);
    entry.first->second.stale = true;
    if (entry.second)
        mEntryIndex.insert(&mesh, &entry.first->second);
}

void SharedMeshBuffers::forget(const Ogre::Mesh& mesh)
{
    const auto found = mEntries.find(&mesh);
    if (found == mEntries.end())
        return;
    for (Part& part : found->second.parts)
        release(part);
    // The index points at the entry, so it is cleared before the entry is erased.
    mEntryIndex.erase(&mesh);
    mEntries.erase(found);
}

// Returning true lets the queue add the renderable itself, false keeps it out. A sub-entity whose
// sub-mesh has a drawable copy is replaced by that copy; the others go to the queue unless their
// buffers are kept in mKept.
bool SharedMeshBuffers::renderableQueued(Ogre::Renderable* renderable, Ogre::uint8 group, Ogre::ushort priority,
                                         Ogre::Technique** technique, Ogre::RenderQueue* queue)
{
    // Only the engine makes sub-entities, of this one class: cheaper to tell than by a cast.
    if (typeid(*renderable) != typeid(Ogre::SubEntity))
        return true;
    auto* subEntity = static_cast<Ogre::SubEntity*>(renderable);
    const Ogre::SubMesh& subMesh = *subEntity->getSubMesh();
    Entry* found = mEntryIndex.find(subMesh.parent);
    if (!found)
        return !keptHere(subMesh);
    Entry& entry = *found;
    // A stale entry is not searched, since its parts may belong to sub-meshes that no longer
    // exist.
    Part* part = entry.stale ? nullptr : partFor(entry, subMesh);
    if (!part) {
        // Announced as changed, or a sub-mesh made after the last word of a change.
        rewrite(*subMesh.parent, entry);
        // Looked up again because rewrite() replaces the list that part pointers point into.
        part = partFor(entry, subMesh);
    } else if (!unchanged(subMesh, *part)) {
        // A failed write releases the part, so the test for drawn below has to follow.
        write(subMesh, *part);
    }
    // A kept sub-mesh has no buffers of the render system to draw from.
    if (!part || !part->drawn)
        return !keptHere(subMesh);
    part->drawn->standFor(*subEntity);
    // Straight into the group, with the sub-entity's technique: the queue has touched its
    // material and asked this listener already.
    queue->getQueueGroup(group)->addRenderable(part->drawn.get(), *technique, priority);
    return false;
}

SharedMeshBuffers::Part* SharedMeshBuffers::partFor(Entry& entry, const Ogre::SubMesh& subMesh)
{
    std::vector<Part>& parts = entry.parts;
    const auto part = std::find_if(parts.begin(), parts.end(), [&subMesh](const Part& each) {
        return each.subMesh == &subMesh;
    });
    return part == parts.end() ? nullptr : &*part;
}

// Brings the entry in line with the mesh's present sub-meshes. Parts are matched by the sub-mesh's
// address and keep their ranges, so a sub-mesh with the same counts is written again in place.
void SharedMeshBuffers::rewrite(const Ogre::Mesh& mesh, Entry& entry)
{
    // While parts sit in this local list, fitIndices() cannot reach them through mEntries; the
    // loop further down gives them the current index buffer instead.
    std::vector<Part> parts;
    for (const Ogre::SubMesh* subMesh : mesh.getSubMeshes()) {
        const auto kept = std::find_if(entry.parts.begin(), entry.parts.end(), [subMesh](const Part& each) {
            return each.subMesh == subMesh;
        });
        if (kept != entry.parts.end()) {
            parts.push_back(std::move(*kept));
            // Matched parts are taken out, so what remains in the entry afterwards has no sub-mesh
            // any more.
            entry.parts.erase(kept);
        } else {
            parts.emplace_back();
            parts.back().subMesh = subMesh;
        }
        write(*subMesh, parts.back());
    }
    // What is left belonged to sub-meshes that are gone.
    for (Part& gone : entry.parts)
        release(gone);
    // A later part may have grown the index buffer after an earlier one was written.
    for (Part& part : parts) {
        if (part.drawn)
            part.drawn->setIndexBuffer(mIndexBuffer);
    }
    entry.parts = std::move(parts);
    entry.stale = false;
}

bool SharedMeshBuffers::keptHere(const Ogre::SubMesh& subMesh) const
{
    // The manager that made the position buffer tells where the sub-mesh lives. Without positions
    // of its own the answer is false.
    const Ogre::HardwareVertexBuffer* positions = positionsOf(subMesh);
    return positions && positions->getManager() == &mKept;
}

bool SharedMeshBuffers::unchanged(const Ogre::SubMesh& subMesh, const Part& part) const
{
    // Compares the buffer's address and the two counts, not the contents. New values written into
    // the same buffer go unnoticed here and have to be announced through changed().
    const Ogre::HardwareVertexBuffer* positions = positionsOf(subMesh);
    // Without positions the sub-mesh may have no vertex data to look at, so this case is settled
    // first.
    if (!positions)
        return !part.sourceBuffer;
    return positions == part.sourceBuffer && subMesh.vertexData->vertexCount == part.sourceVertices
           && subMesh.indexData->indexCount == part.sourceIndices;
}

// Copies one sub-mesh into its ranges of the shared buffers and sets up the object that draws it.
// When the sub-mesh cannot be drawn, the part gives its ranges back and the result is false.
bool SharedMeshBuffers::write(const Ogre::SubMesh& subMesh, Part& part)
{
    const Ogre::VertexData* data = subMesh.useSharedVertices ? nullptr : subMesh.vertexData;
    const Ogre::IndexData* indices = subMesh.indexData;
    // Recorded before the checks, and kept by release(), so that a sub-mesh that cannot be drawn
    // is not tried again each frame while its source stays the same.
    part.sourceBuffer = positionsOf(subMesh);
    part.sourceVertices = data ? data->vertexCount : 0;
    part.sourceIndices = indices ? indices->indexCount : 0;
    const bool drawable = data && indices && indices->indexBuffer && indices->indexCount > 0 && data->vertexCount > 0
                          && MeshBuffers::hasRenderLayout(*data->vertexDeclaration) && bothStreamsBound(*data);
    // readIndices() also fills mIndexScratch, which is shifted and written further down.
    if (!drawable || !readIndices(*data, *indices)) {
        release(part);
        return false;
    }
    const Ogre::VertexBufferBinding& source = *data->vertexBufferBinding;
    const std::size_t vertexCount = data->vertexCount;
    // Both streams must reach the last vertex used: a start of 10 and 100 vertices need 110.
    if (source.getBuffer(kPositions)->getNumVertices() < data->vertexStart + vertexCount
        || source.getBuffer(kColours)->getNumVertices() < data->vertexStart + vertexCount) {
        release(part);
        return false;
    }
    // An equal count keeps the range and overwrites it. Otherwise the old range is given back
    // before a new one is taken, and the buffers are fitted afterwards, as the new range may end
    // past them.
    if (part.vertices.count != vertexCount) {
        mVertexRanges.give(part.vertices);
        part.vertices = mVertexRanges.take(vertexCount);
        fitVertices();
    }
    if (part.indices.count != indices->indexCount) {
        mIndexRanges.give(part.indices);
        part.indices = mIndexRanges.take(indices->indexCount);
        fitIndices();
    }
    for (unsigned short stream : {kPositions, kColours}) {
        const std::size_t size = data->vertexDeclaration->getVertexSize(stream);
        mScratch.resize(vertexCount * size);
        // With 12 bytes a vertex, a vertexStart of 10 reads from byte 120, and a range starting at
        // 500 is written from byte 6000.
        source.getBuffer(stream)->readData(data->vertexStart * size, mScratch.size(), mScratch.data());
        mVertexData->written().vertexBufferBinding->getBuffer(stream)->writeData(part.vertices.start * size, mScratch.size(),
                                                                       mScratch.data());
    }
    // The sub-mesh counts its vertices from 0, the shared buffer from the start of the range: with
    // a start of 500, index 2 becomes 502.
    const auto base = static_cast<std::uint32_t>(part.vertices.start);
    for (std::uint32_t& index : mIndexScratch)
        index += base;
    mIndexBuffer->writeData(part.indices.start * sizeof(std::uint32_t), mIndexScratch.size() * sizeof(std::uint32_t),
                            mIndexScratch.data());
    if (!part.drawn)
        part.drawn = std::make_unique<SharedSubMesh>(*mVertexData);
    part.drawn->setIndices(mIndexBuffer, part.indices.start, part.indices.count, subMesh.operationType);
    return true;
}

// Reads the sub-mesh's indices into mIndexScratch as 32-bit values. False when the buffer is
// shorter than the stated range or an index lies outside the vertices; write() then releases the
// part.
bool SharedMeshBuffers::readIndices(const Ogre::VertexData& data, const Ogre::IndexData& indices)
{
    Ogre::HardwareIndexBuffer& buffer = *indices.indexBuffer;
    if (buffer.getNumIndexes() < indices.indexStart + indices.indexCount)
        return false;
    mIndexScratch.resize(indices.indexCount);
    if (buffer.getType() == Ogre::HardwareIndexBuffer::IT_16BIT) {
        // Widened because the shared buffer can hold more vertices than 16 bits can number: index
        // 10 in a range starting at 70000 becomes 70010.
        std::vector<std::uint16_t> narrow(indices.indexCount);
        buffer.readData(indices.indexStart * sizeof(std::uint16_t), narrow.size() * sizeof(std::uint16_t), narrow.data());
        std::copy(narrow.begin(), narrow.end(), mIndexScratch.begin());
    } else {
        buffer.readData(indices.indexStart * sizeof(std::uint32_t), mIndexScratch.size() * sizeof(std::uint32_t),
                        mIndexScratch.data());
    }
    // An index past the sub-mesh's vertices would draw another mesh's.
    return std::all_of(mIndexScratch.begin(), mIndexScratch.end(),
                       [&data](std::uint32_t index) { return index < data.vertexCount; });
}

void SharedMeshBuffers::release(Part& part)
{
    mVertexRanges.give(part.vertices);
    mIndexRanges.give(part.indices);
    // Cleared so that a second release cannot give the same ranges back again.
    part.vertices = {};
    part.indices = {};
    part.drawn.reset();
}

void SharedMeshBuffers::copyInto(Ogre::HardwareBuffer& grown, Ogre::HardwareBuffer& old)
{
    // Through memory: on GL3+ a copy between two buffers on the card left the grown index buffer
    // drawing nothing past the old one's end, even once those ranges were written again.
    mScratch.resize(old.getSizeInBytes());
    old.readData(0, mScratch.size(), mScratch.data());
    grown.writeData(0, mScratch.size(), mScratch.data());
}

void SharedMeshBuffers::fitVertices()
{
    // Made on first use: the render system's buffer manager exists once a window does.
    if (!mVertexData)
        mVertexData = std::make_unique<WindowVertexData>();
    Ogre::VertexData& written = mVertexData->written();
    Ogre::VertexBufferBinding& binding = *written.vertexBufferBinding;
    // The buffers have to cover the full extent of the ranges, not just the part being written.
    const std::size_t wanted = mVertexRanges.size();
    for (unsigned short stream : {kPositions, kColours}) {
        Ogre::HardwareVertexBufferSharedPtr old =
            binding.isBufferBound(stream) ? binding.getBuffer(stream) : Ogre::HardwareVertexBufferSharedPtr();
        // A buffer that is already large enough stays, so these buffers grow but do not shrink.
        if (old && old->getNumVertices() >= wanted)
            continue;
        Ogre::HardwareVertexBufferSharedPtr grown = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
            written.vertexDeclaration->getVertexSize(stream), wanted, Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY);
        // The other parts keep their ranges and are not written again, so their vertices have to
        // move along at the same offsets.
        if (old)
            copyInto(*grown, *old);
        binding.setBinding(stream, grown);
    }
    written.vertexCount = wanted;
    mVertexData->rebind();
}

void SharedMeshBuffers::fitIndices()
{
    // Same rule as for the vertices: growth keeps the old contents at their offsets, since the
    // ranges of other parts still refer to them.
    const std::size_t wanted = mIndexRanges.size();
    if (mIndexBuffer && mIndexBuffer->getNumIndexes() >= wanted)
        return;
    Ogre::HardwareIndexBufferSharedPtr grown = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        Ogre::HardwareIndexBuffer::IT_32BIT, wanted, Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY);
    if (mIndexBuffer)
        copyInto(*grown, *mIndexBuffer);
    mIndexBuffer = grown;
    // Parts already set up still hold the old buffer and would go on drawing from it, so they are
    // switched over here.
    for (auto& entry : mEntries) {
        for (Part& part : entry.second.parts) {
            if (part.drawn)
                part.drawn->setIndexBuffer(mIndexBuffer);
        }
    }
}

} // namespace render
