#include "SubMeshMerge.h"

#include "MeshArea.h"
#include "MeshBuffers.h"

#include <OgreMesh.h>
#include <OgreSubMesh.h>

#include <map>
#include <string>

namespace render {

namespace {

struct Counts
{
    std::uint64_t vertices = 0;
    std::uint64_t indices = 0;
};

Counts countsOf(const Ogre::SubMesh& sub)
{
    return {sub.vertexData->vertexCount, sub.indexData->indexCount};
}

// The same vertex streams with the same vertex sizes.
bool sameLayout(const Ogre::SubMesh& a, const Ogre::SubMesh& b)
{
    const Ogre::VertexBufferBinding::VertexBufferBindingMap& x = a.vertexData->vertexBufferBinding->getBindings();
    const Ogre::VertexBufferBinding::VertexBufferBindingMap& y = b.vertexData->vertexBufferBinding->getBindings();
    if (x.size() != y.size())
        return false;
    for (auto i = x.begin(), j = y.begin(); i != x.end(); ++i, ++j) {
        if (i->first != j->first || i->second->getVertexSize() != j->second->getVertexSize())
            return false;
    }
    return *a.vertexData->vertexDeclaration == *b.vertexData->vertexDeclaration;
}

bool joinable(const Ogre::SubMesh& host, const Ogre::SubMesh& piece)
{
    return !host.useSharedVertices && !piece.useSharedVertices &&
           host.operationType == Ogre::RenderOperation::OT_TRIANGLE_LIST &&
           piece.operationType == host.operationType && piece.getMaterialName() == host.getMaterialName() &&
           sameLayout(host, piece);
}

void appendIndices(const Ogre::IndexData& data, std::uint64_t shift, std::vector<std::uint32_t>& out)
{
    if (data.indexCount == 0 || !data.indexBuffer)
        return;
    const Ogre::HardwareIndexBufferSharedPtr& buffer = data.indexBuffer;
    const std::size_t width = buffer->getIndexSize();
    if (buffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT) {
        std::vector<std::uint32_t> read(data.indexCount);
        buffer->readData(data.indexStart * width, read.size() * width, read.data());
        for (std::uint32_t index : read)
            out.push_back(static_cast<std::uint32_t>(index + shift));
    } else {
        std::vector<std::uint16_t> read(data.indexCount);
        buffer->readData(data.indexStart * width, read.size() * width, read.data());
        for (std::uint16_t index : read)
            out.push_back(static_cast<std::uint32_t>(index + shift));
    }
}

// Makes a vertex stream of the host hold `count` vertices, keeping the first `kept`.
Ogre::HardwareVertexBufferSharedPtr growStream(Ogre::VertexBufferBinding& binding, unsigned short source,
                                               std::size_t kept, std::size_t count)
{
    const Ogre::HardwareVertexBufferSharedPtr old = binding.getBuffer(source);
    if (old->getNumVertices() >= count)
        return old;
    // From the manager of the buffer it replaces: system memory for a mesh drawn from the shared buffers.
    Ogre::HardwareVertexBufferSharedPtr grown =
        MeshBuffers::vertexBuffer(*old->getManager(), old->getVertexSize(), count, Ogre::HardwareBuffer::HBU_DYNAMIC);
    if (kept > 0)
        MeshBuffers::copyBytes(*old, 0, *grown, 0, kept * old->getVertexSize());
    binding.setBinding(source, grown);
    return grown;
}

// Appends the pieces' vertices and indices to the host, in order; returns where each piece
// starts in it.
std::vector<Counts> join(Ogre::Mesh& mesh, unsigned short host, const std::vector<unsigned short>& pieces)
{
    Ogre::SubMesh& target = *mesh.getSubMesh(host);
    Ogre::VertexData& data = *target.vertexData;
    Counts total = countsOf(target);
    std::vector<Counts> starts;
    for (unsigned short p : pieces) {
        starts.push_back(total);
        const Counts own = countsOf(*mesh.getSubMesh(p));
        total.vertices += own.vertices;
        total.indices += own.indices;
    }
    const auto bindings = data.vertexBufferBinding->getBindings();
    for (const auto& bound : bindings) {
        const std::size_t size = bound.second->getVertexSize();
        Ogre::HardwareVertexBufferSharedPtr stream = growStream(
            *data.vertexBufferBinding, bound.first, data.vertexStart + data.vertexCount, data.vertexStart + total.vertices);
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            const Ogre::VertexData& from = *mesh.getSubMesh(pieces[k])->vertexData;
            if (from.vertexCount == 0)
                continue;
            MeshBuffers::copyBytes(*from.vertexBufferBinding->getBuffer(bound.first), from.vertexStart * size, *stream,
                      (data.vertexStart + starts[k].vertices) * size, from.vertexCount * size);
        }
    }
    std::vector<std::uint32_t> indices;
    indices.reserve(total.indices);
    appendIndices(*target.indexData, 0, indices);
    for (std::size_t k = 0; k < pieces.size(); ++k)
        appendIndices(*mesh.getSubMesh(pieces[k])->indexData, starts[k].vertices, indices);
    Ogre::IndexData& index = *target.indexData;
    if (!MeshBuffers::indexBufferFits(index.indexBuffer, total.vertices, indices.size())) {
        Ogre::HardwareBufferManagerBase& manager = *data.vertexBufferBinding->getBuffer(0)->getManager();
        index.indexBuffer = MeshBuffers::indexBuffer(manager, total.vertices, indices.size(), Ogre::HardwareBuffer::HBU_DYNAMIC);
    }
    MeshBuffers::writeIndices(index.indexBuffer, indices);
    index.indexStart = 0;
    index.indexCount = indices.size();
    data.vertexCount = total.vertices;
    return starts;
}

} // namespace

std::vector<MeshPart> SubMeshMerge::byMaterial(Ogre::Mesh& mesh, Ogre::Mesh* twin)
{
    const unsigned short n = mesh.getNumSubMeshes();
    std::vector<MeshPart> parts(n);
    std::map<unsigned short, std::string> names;
    for (const auto& entry : mesh.getSubMeshNameMap())
        names[entry.second] = entry.first;
    std::vector<unsigned short> hostOf(n);
    std::map<unsigned short, std::vector<unsigned short>> joins;
    // A twin out of step with the mesh could not follow it: nothing is joined then.
    const bool inStep = !twin || twin->getNumSubMeshes() == n;
    for (unsigned short s = 0; s < n; ++s) {
        const Ogre::SubMesh& sub = *mesh.getSubMesh(s);
        const Counts own = countsOf(sub);
        const Counts lines = twin && inStep ? countsOf(*twin->getSubMesh(s)) : Counts{};
        parts[s].name = names.count(s) ? names[s] : std::string();
        parts[s].range = Group{s, 0, own.indices, 0, own.vertices, 0, lines.indices};
        hostOf[s] = s;
        for (unsigned short h = 0; inStep && h < s; ++h) {
            if (hostOf[h] == h && joinable(*mesh.getSubMesh(h), sub)) {
                hostOf[s] = h;
                joins[h].push_back(s);
                break;
            }
        }
    }
    for (const auto& entry : joins) {
        const std::vector<Counts> starts = join(mesh, entry.first, entry.second);
        const std::vector<Counts> lineStarts = twin ? join(*twin, entry.first, entry.second) : std::vector<Counts>();
        for (std::size_t k = 0; k < entry.second.size(); ++k) {
            Group& range = parts[entry.second[k]].range;
            range.indexStart = starts[k].indices;
            range.vertexStart = starts[k].vertices;
            range.wireframeIndexStart = twin ? lineStarts[k].indices : 0;
        }
    }
    for (unsigned short s = n; s-- > 0;) {
        if (hostOf[s] == s)
            continue;
        mesh.destroySubMesh(s);
        if (twin)
            twin->destroySubMesh(s);
    }
    std::vector<unsigned short> numberNow(n);
    unsigned short kept = 0;
    for (unsigned short s = 0; s < n; ++s) {
        if (hostOf[s] == s)
            numberNow[s] = kept++;
    }
    for (unsigned short s = 0; s < n; ++s)
        parts[s].range.subMesh = numberNow[hostOf[s]];
    return parts;
}

void SubMeshMerge::move(Group& range, const std::vector<MeshPart>& parts)
{
    if (range.subMesh >= parts.size())
        return;
    const Group& at = parts[range.subMesh].range;
    range.subMesh = at.subMesh;
    range.indexStart += at.indexStart;
    range.vertexStart += at.vertexStart;
    range.wireframeIndexStart += at.wireframeIndexStart;
}

} // namespace render
