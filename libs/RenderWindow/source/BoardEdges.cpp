// The board's edge settings, edge holes and collision shapes.

#include "Board.h"

#include "CombinedShape.h"
#include "MeshShape.h"
#include "NonRoundHole.h"
#include "MeshShape.h"
#include "Vertex.h"

#include <OgreSubMesh.h>

namespace render {

// ---------------------------------------------------------------- edges

void Board::setEdge(int i, int type, float* a, int na, float* b, int nb, float* c, int nc, bool flip1, bool flip2)
{
    // The outline must hold the new profile and be tessellated before the last call, because
    // setNextEdgeHolesOffset reads edge i back to find how far it now covers the corner it shares
    // with edge i + 1.
    markDirty(Geometry);
    mOutline.setEdge(i, type, a, na, b, nb, c, nc, flip1, flip2);
    mOutline.tesselate();
    setNextEdgeHolesOffset(i);
}

// The run a profile covers decides whether it reaches the edge's end corner, so the holes of the
// following edge are refreshed here just as for a change of profile.
void Board::setEdge(int i, float start, float length)
{
    markDirty(Geometry);
    mOutline.setEdge(i, start, length);
    mOutline.tesselate();
    setNextEdgeHolesOffset(i);
}

// Repacks four single values into the three arrays the outline takes, not in their own order: a =
// 1, b = 2, c = 3, d = 4 are passed on as {2}, {3, 1} and {4}. The arrays live on the stack and
// last only for the call.
void Board::setJoinery(int i, int type, float a, float b, float c, float d, bool flip1, bool flip2)
{
    markDirty(Geometry);
    float first[1] = {b};
    float second[2] = {c, a};
    float third[1] = {d};
    mOutline.setJoinery(i, type, first, 1, second, 2, third, 1, flip1, flip2);
}

void Board::setJoinery(int i, float start, float length)
{
    markDirty(Geometry);
    mOutline.setEdge(i, start, length);
}

// Unlike setEdgeMaterial, this also hands the outline a thickness, so the outline is tessellated
// again and the next edge's holes get a fresh offset. The thickness is narrowed to float on the
// way.
void Board::setEdging(int i, double thickness, const std::string& name, Ogre::Vector2 scale, float rotation,
                      const Ogre::Vector2& origin)
{
    markDirty(Geometry);
    mOutline.setEdgeMaterial(i, name, scale, rotation, origin);
    mOutline.setEdge(i, static_cast<float>(thickness));
    mOutline.tesselate();
    setNextEdgeHolesOffset(i);
}

void Board::setEdgeMaterial(int i, const std::string& name, Ogre::Vector2 scale, float rotation,
                            const Ogre::Vector2& origin)
{
    markDirty(Geometry);
    mOutline.setEdgeMaterial(i, name, scale, rotation, origin);
}

void Board::setEdgeHoleEdge(int id, int edge, int type, float* a, int na, float* b, int nb, float* c, int nc,
                            bool flip1, bool flip2)
{
    markDirty(Geometry);
    mOutline.setEdgeHoleEdge(id, edge, type, a, na, b, nb, c, nc, flip1, flip2);
}

void Board::setEdgeHoleEdge(int id, int edge, int wall, int type, float* a, int na, float* b, int nb, float* c,
                            int nc, bool flip1, bool flip2)
{
    markDirty(Geometry);
    mOutline.setEdgeHoleEdge(id, edge, wall, type, a, na, b, nb, c, nc, flip1, flip2);
}

// Nothing is marked dirty here, so a caller that alters the edge through this pointer has to mark
// the geometry itself. Callers also test the result for null.
Edge* Board::getEdge(int i)
{
    return mOutline.getEdge(i);
}

bool Board::validEdges()
{
    return mOutline.validEdges();
}

// Judges a proposed outline on a temporary one, so the board's own outline and dirty flags stay as
// they are.
bool Board::validate(float height, const std::vector<ContourPoint>& points, const std::vector<Edge>& edges)
{
    OuterContour outline;
    for (const ContourPoint& p : points) {
        // A null tangent stands for a straight side of the point; the stored tangent is passed
        // only where the point is curved on that side.
        outline.addPoint(p.location, p.arrivesCurved() ? &p.tangent1 : nullptr,
                         p.leavesCurved() ? &p.tangent2 : nullptr);
    }
    // Bounded by both lists: surplus edges are ignored, and outline edges beyond the given ones
    // keep what addPoint left in them.
    for (std::size_t i = 0; i < edges.size() && i < outline.edges.size(); ++i)
        outline.edges[i] = edges[i];
    outline.setHeight(height);
    return outline.validEdges();
}

// ---------------------------------------------------------------- edge holes

Ogre::Vector2 Board::cornerOffset(const Edge& edge) const
{
    // The extrusion shifts the next edge's holes only if the profile runs up to the shared corner.
    // On an edge of length 500, a profile from 100 over 300 ends at 400, so the offset is 0; over
    // 400 it ends at 500 and the full extrusion width counts. A profile length of 0 is treated as
    // reaching the corner.
    const bool endsShort = edge.mProfileLength != 0.0f && edge.mLength > edge.mProfileStart + edge.mProfileLength;
    return Ogre::Vector2(endsShort ? 0.0f : edge.getExtrusionWidth(mOutline.getHeight()), 0.0f);
}

Ogre::Vector2 Board::getPrevEdgeOffset(int i) const
{
    const int n = static_cast<int>(mOutline.edges.size());
    // An empty outline has no neighbour, and the modulo below would divide by zero.
    if (n == 0)
        return Ogre::Vector2::ZERO;
    // Adding n before subtracting keeps the index from going negative for edge 0: with four edges,
    // (0 + 4 - 1) % 4 is 3.
    return cornerOffset(mOutline.edges[static_cast<std::size_t>((i + n - 1) % n)]);
}

Ogre::Vector2 Board::getNextEdgeOffset(int i) const
{
    const int n = static_cast<int>(mOutline.edges.size());
    if (n == 0)
        return Ogre::Vector2::ZERO;
    const Edge& next = mOutline.edges[static_cast<std::size_t>((i + 1) % n)];
    // The next edge meets the shared corner with its start, so here only the profile's start
    // matters: any start above 0 leaves the corner free, whatever the profile's length.
    return Ogre::Vector2(next.mProfileStart > 0.0f ? 0.0f : next.getExtrusionWidth(mOutline.getHeight()), 0.0f);
}

// Holes store the offset caused by the edge before them, so a change to edge i has to be carried
// to the holes of edge i + 1, the last edge wrapping to edge 0. The value equals what
// getPrevEdgeOffset gives for that following edge. An index outside the outline does nothing.
void Board::setNextEdgeHolesOffset(int i)
{
    const int n = static_cast<int>(mOutline.edges.size());
    if (i < 0 || i >= n)
        return;
    const Ogre::Vector2 offset = cornerOffset(mOutline.edges[static_cast<std::size_t>(i)]);
    for (auto& entry : mOutline.edges[static_cast<std::size_t>((i + 1) % n)].mHoles) {
        // The offset is stored first and the hole marked dirty before tessellating, so that the
        // new points take in the new offset.
        entry.second->mOffset = offset;
        entry.second->dirty = 1;
        entry.second->tesselate();
    }
}

int Board::addEdgeHole(int edge, const Ogre::Vector2& position, float diameter, float depth, bool valid)
{
    markDirty(Geometry);
    // The offset is the previous edge's state at this moment; later changes to that edge reach the
    // hole through setNextEdgeHolesOffset.
    const int id = mOutline.addEdgeHole(edge, position, getPrevEdgeOffset(edge), diameter, depth, valid);
    if (Hole* hole = mOutline.getEdgeHole(edge, id))
        hole->tesselate();
    return id;
}

void Board::updateEdgeHole(int edge, int id, const Ogre::Vector2& position, float diameter, float depth, bool valid)
{
    markDirty(Geometry);
    // The outline takes the id before the edge here, the reverse of this method and of getEdgeHole
    // and removeEdgeHole. Both are ints, so the compiler won't notice a swap.
    mOutline.updateEdgeHole(id, edge, position, getPrevEdgeOffset(edge), diameter, depth, valid);
}

int Board::addEdgeHole(int edge, int orientation, int quadrant, const Ogre::Vector2& position,
                       const Ogre::Vector3& dimensions, bool valid, bool noMerge)
{
    // The outline is given the dimensions with y and z exchanged: (600, 18, 40) is passed as (600,
    // 40, 18). updateEdgeHole must do the same exchange, or an update would turn the hole.
    markDirty(Geometry);
    const int id = mOutline.addEdgeHole(edge, orientation, quadrant, position, getPrevEdgeOffset(edge),
                                        Ogre::Vector3(dimensions.x, dimensions.z, dimensions.y), valid, false);
    // The cast gives null both for a missing hole and for one of another class, so one test covers
    // both. The merge flag is set before tessellating so that it is in place by then.
    if (auto* hole = dynamic_cast<NonRoundHole*>(mOutline.getEdgeHole(edge, id))) {
        hole->mNoMerge = noMerge;
        hole->tesselate();
    }
    return id;
}

void Board::updateEdgeHole(int edge, int id, int orientation, int quadrant, const Ogre::Vector2& position,
                           const Ogre::Vector3& dimensions, bool valid, bool noMerge)
{
    markDirty(Geometry);
    mOutline.updateEdgeHole(id, edge, orientation, quadrant, position, getPrevEdgeOffset(edge),
                            Ogre::Vector3(dimensions.x, dimensions.z, dimensions.y), valid, false);
    if (auto* hole = dynamic_cast<NonRoundHole*>(mOutline.getEdgeHole(edge, id)))
        hole->mNoMerge = noMerge;
}

void Board::removeEdgeHole(int edge, int id)
{
    markDirty(Geometry);
    mOutline.removeEdgeHole(edge, id);
}

Hole* Board::getEdgeHole(int edge, int id) const
{
    return mOutline.getEdgeHole(edge, id);
}

// ---------------------------------------------------------------- shapes

CombinedShape* Board::buildShape() const
{
    return buildShape(std::string());
}

// Reads the detailed mesh's buffers back into one collision shape per matching part. It sees the
// mesh as last built, so after an outline change the board must be updated first. The caller owns
// the result, which is null when there is no mesh or no part matches.
CombinedShape* Board::buildShape(const std::string& namePrefix) const
{
    const Ogre::MeshPtr& mesh = mMeshes[DetailedMesh];
    if (!mesh)
        return nullptr;
    std::unique_ptr<CombinedShape> shape;
    for (const MeshPart& part : mParts[DetailedMesh]) {
        const Group& range = part.range;
        // Searching backwards from position 0 can only match at the start of the name: for the
        // prefix "Edge", "Edge2" gives 0 and is kept, while "Surface1" is skipped. The sub-mesh
        // test protects the getSubMesh call below.
        if (range.vertexCount == 0 || range.indexCount == 0 || part.name.rfind(namePrefix, 0) != 0 ||
            range.subMesh >= mesh->getNumSubMeshes())
            continue;
        const Ogre::SubMesh& sub = *mesh->getSubMesh(range.subMesh);
        const std::size_t vertexCount = range.vertexCount;
        const std::size_t indexCount = range.indexCount;
        std::vector<Vertex> vertices(vertexCount);
        // Parts share a sub-mesh, so the read starts at the part's own first vertex. Buffer 0 must
        // be laid out exactly as Vertex, since the bytes are copied straight into that type.
        sub.vertexData->vertexBufferBinding->getBuffer(0)->readData(
            (sub.vertexData->vertexStart + range.vertexStart) * sizeof(Vertex), vertexCount * sizeof(Vertex),
            vertices.data());
        auto positions = std::make_unique<Ogre::Vector3[]>(vertexCount);
        for (std::size_t v = 0; v < vertexCount; ++v)
            positions[v] = vertices[v].position;
        auto indices = std::make_unique<std::int32_t[]>(indexCount);
        const Ogre::HardwareIndexBufferSharedPtr& buffer = sub.indexData->indexBuffer;
        const std::size_t first = sub.indexData->indexStart + range.indexStart;
        // The shape takes 32-bit indices, so 16-bit ones are read into a temporary array and
        // widened; the byte offset follows the index size.
        if (buffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT) {
            buffer->readData(first * 4, indexCount * 4, indices.get());
        } else {
            std::vector<std::uint16_t> narrow(indexCount);
            buffer->readData(first * 2, indexCount * 2, narrow.data());
            std::copy(narrow.begin(), narrow.end(), indices.get());
        }
        // The piece's own vertex numbers, as when it had a sub-mesh of its own.
        const auto shift = static_cast<std::int32_t>(range.vertexStart);
        // For a part starting at vertex 120, indices 120, 121, 122 become 0, 1, 2. Without this
        // they would point past the positions copied above.
        for (std::size_t i = 0; i < indexCount; ++i)
            indices[i] -= shift;
        if (!shape)
            shape = std::make_unique<CombinedShape>();
        shape->pushBack(new MeshShape(std::move(positions), static_cast<std::uint32_t>(vertexCount), std::move(indices),
                                      static_cast<std::uint32_t>(indexCount)),
                        part.name);
    }
    return shape.release();
}

// The rectangle stands at the origin along x with its height along y; the caller moves and turns
// it to the edge. The two triangles share the diagonal between corners 1 and 2.
MeshShape* Board::buildEdgeShape(float length, float height)
{
    auto vertices = std::unique_ptr<Ogre::Vector3[]>(new Ogre::Vector3[4]{
        {0, 0, 0}, {0, height, 0}, {length, 0, 0}, {length, height, 0}});
    auto indices = std::unique_ptr<std::int32_t[]>(new std::int32_t[6]{0, 1, 2, 1, 2, 3});
    return new MeshShape(std::move(vertices), 4, std::move(indices), 6);
}

// Builds the upright band under a curved edge. Its points come from the outline itself, so it is
// already in the board's frame and needs no transform, unlike buildEdgeShape. The caller owns the
// result and must expect null.
MeshShape* Board::buildCurvedEdgeShape(int i)
{
    const int n = static_cast<int>(mOutline.controlPoints.size());
    if (i < 0 || i >= n || static_cast<std::size_t>(i) >= mOutline.edges.size())
        return nullptr;
    mOutline.tesselate();
    const std::size_t total = mOutline.points.size();
    const ContourPoint& start = *mOutline.controlPoints[static_cast<std::size_t>(i)];
    const ContourPoint& next = *mOutline.controlPoints[static_cast<std::size_t>((i + 1) % n)];
    if (total == 0)
        return nullptr;
    // The run from the edge's first tessellated point to the next edge's first, wrapping.
    const std::size_t count = (next.first + total - start.first) % total + 1;
    // With 40 points, a start at 35 and the next edge at 0, the count is (0 + 40 - 35) % 40 + 1 =
    // 6: points 35 to 39 and then 0. A count of 1 means both edges begin at the same point and
    // there is no band to build.
    if (count < 2)
        return nullptr;
    auto vertices = std::make_unique<Ogre::Vector3[]>(2 * count);
    for (std::size_t k = 0; k < count; ++k) {
        const Ogre::Vector2& p = mOutline.points[(start.first + k) % total];
        // Even vertices lie at the full thickness and odd ones at 0; the outline's y becomes the
        // board's z.
        vertices[2 * k] = Ogre::Vector3(p.x, thickness(), p.y);
        vertices[2 * k + 1] = Ogre::Vector3(p.x, 0, p.y);
    }
    const std::size_t triangles = 2 * (count - 1);
    auto indices = std::make_unique<std::int32_t[]>(3 * triangles);
    // Neighbouring triangles share two vertices, and odd ones swap their first two so that all
    // wind the same way: 0, 1, 2, then 2, 1, 3. Three points give six vertices and four triangles.
    for (std::size_t j = 0; j < triangles; ++j) {
        const auto a = static_cast<std::int32_t>(j);
        const bool even = j % 2 == 0;
        indices[3 * j] = even ? a : a + 1;
        indices[3 * j + 1] = even ? a + 1 : a;
        indices[3 * j + 2] = a + 2;
    }
    return new MeshShape(std::move(vertices), static_cast<std::uint32_t>(2 * count), std::move(indices),
                         static_cast<std::uint32_t>(3 * triangles));
}

} // namespace render
