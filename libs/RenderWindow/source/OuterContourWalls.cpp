// The side walls of the outline: one sub-mesh per banding material, and one for the stretches
// of the polygon that belong to no edge.

#include "OuterContour.h"

#include "GeometryBridge.h"
#include "MeshArea.h"
#include "MergedHole.h"
#include "MeshBuffers.h"
#include "SubMeshLock.h"
#include "Object.h"

#include <OgreSubMesh.h>

#include <cmath>
#include <map>
#include <memory>

namespace render {

namespace {

constexpr const char* kWireframeMaterial = "SystemProjectContourMaterial";

// A sub-mesh at the end of mesh and, with a twin, at the end of the twin.
unsigned short appendSubMesh(Object& owner, Ogre::MeshPtr& mesh, Ogre::MeshPtr& twin, const std::string& name,
                             const std::string& material, std::size_t vertices, std::size_t indices,
                             std::size_t lines)
{
    const auto index = static_cast<unsigned short>(mesh->getNumSubMeshes());
    Ogre::HardwareVertexBufferSharedPtr vb;
    Ogre::HardwareVertexBufferSharedPtr cb;
    Ogre::HardwareIndexBufferSharedPtr ib;
    owner.initSubMesh(index, vertices, indices, mesh, vb, cb, ib, Ogre::RenderOperation::OT_TRIANGLE_LIST);
    mesh->nameSubMesh(name, index);
    mesh->getSubMesh(index)->setMaterialName(material.empty() ? "BaseWhite" : material);
    if (twin) {
        const auto wire = static_cast<unsigned short>(twin->getNumSubMeshes());
        owner.initSubMesh(wire, vertices, lines, twin, vb, cb, ib, Ogre::RenderOperation::OT_LINE_LIST);
        twin->nameSubMesh("Wireframe" + name, wire);
        twin->getSubMesh(wire)->setMaterialName(kWireframeMaterial);
    }
    return index;
}

void writeQuadIndices(std::uint64_t first, std::uint64_t quads, std::uint64_t& index, std::uint64_t& line,
                      MeshArea& area, MeshArea* twin)
{
    for (std::uint64_t q = 0; q < quads; ++q) {
        const std::uint64_t b = first + 4 * q;
        for (std::uint64_t k : {b, b + 1, b + 2, b, b + 2, b + 3})
            area.setIndex(index++, k);
        if (twin) {
            for (std::uint64_t k : {b, b + 1, b + 1, b + 2, b + 2, b + 3, b + 3, b})
                twin->setIndex(line++, k);
        }
    }
}

void writeVertex(std::uint64_t at, const Vertex& vertex, std::uint32_t colour, MeshArea& area, MeshArea* twin)
{
    area.setVertex(at, vertex, colour);
    if (twin)
        twin->setVertex(at, vertex, colour);
}

Ogre::Vector3 wallNormal(const Ogre::Vector2& n)
{
    return Ogre::Vector3(n.x, 0.0f, n.y);
}

} // namespace

bool OuterContour::updateEdges(Object& owner, Ogre::MeshPtr& mesh, Ogre::MeshPtr wireframeMesh,
                               const MaterialEx& boardMaterial, Ogre::AxisAlignedBox& bounds,
                               std::vector<Group>& groups, bool flipped, const Ogre::Vector2& bottomOffset,
                               const Ogre::Vector2& topOffset, const std::pair<int, Ogre::Vector2>& flipExceeded)
{
    const std::size_t n = controlPoints.size();
    groups.assign(n, Group{});
    if (n == 0 || edges.size() < n)
        return true;
    const std::uint64_t total = points.size();
    std::map<std::string, std::vector<std::size_t>> materials;
    std::vector<Limit> uncovered;
    for (std::size_t e = 0; e < n; ++e) {
        const ContourPoint& p = *controlPoints[e];
        materials[edgeMaterial(e, boardMaterial).getName()].push_back(e);
        if (e == 0 && p.first > 0)
            uncovered.push_back({0, p.first});
        if (e == n - 1) {
            if (p.end < total)
                uncovered.push_back({p.end, total});
        } else if (p.end < controlPoints[e + 1]->first) {
            uncovered.push_back({p.end, controlPoints[e + 1]->first});
        }
    }
    const std::uint32_t white = MeshBuffers::packedColour(Ogre::ColourValue::White);
    bool fitted = writeUncovered(owner, mesh, wireframeMesh, boardMaterial, uncovered, white);

    const std::vector<geometry::Vec2> polygon = toVec2List(points);
    WallFrame frame{flipped, bottomOffset, topOffset, flipExceeded, &polygon, white};
    int number = 0;
    for (const auto& group : materials) {
        const int k = number++;
        std::uint64_t vertices = 0;
        std::uint64_t indices = 0;
        std::uint64_t lines = 0;
        // Formed while sizing the holed walls, let go of once the group is written.
        std::vector<std::unique_ptr<MergedHole>> merged;
        for (std::size_t e : group.second) {
            if (holedWall(e)) {
                sizeHoledWall(e, static_cast<bool>(wireframeMesh), merged, vertices, indices, lines);
            } else {
                ContourPoint& p = *controlPoints[e];
                const std::uint64_t span = p.end - p.first;
                const std::uint64_t quads = span - std::min<std::uint64_t>(p.updateSubEdges(height), span);
                vertices += 4 * quads;
                indices += 6 * quads;
                lines += 8 * quads;
            }
            std::uint64_t bandVertices = 0, bandIndices = 0, bandLines = 0;
            getEdgeSize(static_cast<int>(e), bandVertices, bandIndices, bandLines);
            vertices += bandVertices;
            indices += bandIndices;
            lines += bandLines;
        }
        if (vertices == 0 || indices == 0)
            continue;
        const unsigned short s = appendSubMesh(owner, mesh, wireframeMesh, "Edge" + std::to_string(k), group.first,
                                               vertices, indices, wireframeMesh ? lines : 0);
        std::unique_ptr<SubMeshLock> twinLock;
        if (wireframeMesh)
            twinLock = std::make_unique<SubMeshLock>(*wireframeMesh->getSubMesh(s));
        SubMeshLock lock(*mesh->getSubMesh(s));
        MeshArea* twin = twinLock ? &twinLock->area : nullptr;
        std::uint64_t v = 0;
        std::uint64_t i = 0;
        std::uint64_t w = 0;
        for (std::size_t e : group.second) {
            Group& record = groups[e];
            record.subMesh = s;
            record.indexStart = i;
            record.vertexStart = v;
            record.wireframeIndexStart = w;
            const MaterialEx& material = edgeMaterial(e, boardMaterial);
            if (holedWall(e))
                writeHoledWall(e, material, frame, v, i, w, lock.area, twin, bounds);
            else
                writePlainWall(e, material, frame, v, i, w, lock.area, twin);
            if (!edgesIgnored && edges[e].mType != Edge::eNoProfile && edges[e].mValid)
                writeBand(e, material, flipped, v, i, w, lock.area, twin, bounds);
            record.indexCount = i - record.indexStart;
            record.vertexCount = v - record.vertexStart;
            record.wireframeIndexCount = w - record.wireframeIndexStart;
        }
        if (lock.area.refused() || (twin && twin->refused())) {
            // Whatever landed in the buffers is not what was sized: nothing of it is shown.
            fitted = false;
            v = i = w = 0;
            for (std::size_t e : group.second)
                groups[e] = Group{};
        }
        mesh->getSubMesh(s)->vertexData->vertexCount = v;
        mesh->getSubMesh(s)->indexData->indexCount = i;
        if (wireframeMesh) {
            wireframeMesh->getSubMesh(s)->vertexData->vertexCount = v;
            wireframeMesh->getSubMesh(s)->indexData->indexCount = w;
        }
    }
    return fitted;
}

const MaterialEx& OuterContour::edgeMaterial(std::size_t e, const MaterialEx& boardMaterial) const
{
    const MaterialEx& own = edges[e].mMaterial;
    return own.material ? own : boardMaterial;
}

bool OuterContour::writeUncovered(Object& owner, Ogre::MeshPtr& mesh, Ogre::MeshPtr& twinMesh,
                                  const MaterialEx& boardMaterial, const std::vector<Limit>& ranges,
                                  std::uint32_t colour) const
{
    std::uint64_t quads = 0;
    for (const Limit& range : ranges)
        quads += range.to - range.from;
    if (quads == 0)
        return true;
    const unsigned short s = appendSubMesh(owner, mesh, twinMesh, "UnusedEdges", boardMaterial.getName(),
                                           4 * quads, 6 * quads, twinMesh ? 8 * quads : 0);
    std::unique_ptr<SubMeshLock> twinLock;
    if (twinMesh)
        twinLock = std::make_unique<SubMeshLock>(*twinMesh->getSubMesh(s));
    SubMeshLock lock(*mesh->getSubMesh(s));
    MeshArea* twin = twinLock ? &twinLock->area : nullptr;
    std::uint64_t index = 0;
    std::uint64_t line = 0;
    writeQuadIndices(0, quads, index, line, lock.area, twin);
    const std::size_t total = points.size();
    std::uint64_t v = 0;
    for (const Limit& range : ranges) {
        for (std::uint64_t j = range.from; j < range.to; ++j) {
            const std::size_t k = (j + 1) % total;
            const Ogre::Vector2& pj = points[j];
            const Ogre::Vector2& pk = points[k];
            const Ogre::Vector2 nj = normals[j].outgoing;
            const Ogre::Vector2 nk = normals[k].incoming;
            writeVertex(v++, {Ogre::Vector3(pj.x, 0, pj.y), wallNormal(nj), boardMaterial.textureCoordinate(pj)},
                        colour, lock.area, twin);
            writeVertex(v++, {Ogre::Vector3(pj.x, height, pj.y), wallNormal(nj),
                              boardMaterial.textureCoordinate(pj + height * nj)},
                        colour, lock.area, twin);
            writeVertex(v++, {Ogre::Vector3(pk.x, height, pk.y), wallNormal(nk),
                              boardMaterial.textureCoordinate(pk + height * nk)},
                        colour, lock.area, twin);
            writeVertex(v++, {Ogre::Vector3(pk.x, 0, pk.y), wallNormal(nk), boardMaterial.textureCoordinate(pk)},
                        colour, lock.area, twin);
        }
    }
    if (!lock.area.refused() && !(twin && twin->refused()))
        return true;
    for (Ogre::MeshPtr* m : {&mesh, &twinMesh}) {
        if (*m) {
            (*m)->getSubMesh(s)->vertexData->vertexCount = 0;
            (*m)->getSubMesh(s)->indexData->indexCount = 0;
        }
    }
    return false;
}

bool OuterContour::unfoldedTexture(std::size_t e, const MaterialEx& material) const
{
    const ContourPoint& p = *controlPoints[e];
    if (p.leavesCurved() || p.first >= normals.size())
        return false;
    Ogre::Vector2 normal = normals[p.first].outgoing;
    if (normal.length() > 0.0f)
        normal.normalise();
    const double along = static_cast<double>(normal.x) * -std::sin(static_cast<double>(material.rotation))
                         + static_cast<double>(normal.y) * std::cos(static_cast<double>(material.rotation));
    return std::fabs(along) < 0.05;
}

Ogre::Vector2 OuterContour::wallOffset(std::size_t j, bool top, const WallFrame& frame, bool& folded) const
{
    Ogre::Vector2 offset = top ? frame.topOffset : frame.bottomOffset;
    folded = false;
    if (frame.flipExceeded.first != (top ? 1 : 0))
        return offset;
    const Ogre::Vector2 moved = frame.flipExceeded.second * offset;
    if (geometry::containsPointRegion(toVec2(points[j] + moved), *frame.polygon) == -1) {
        offset -= 2.0f * moved;
        folded = true;
    }
    return offset;
}

void OuterContour::writePlainWall(std::size_t e, const MaterialEx& material, const WallFrame& frame,
                                  std::uint64_t& v, std::uint64_t& i, std::uint64_t& w, MeshArea& area,
                                  MeshArea* twin) const
{
    const ContourPoint& p = *controlPoints[e];
    const std::uint64_t quads = p.end - p.first - std::min<std::uint64_t>(p.skippedCount, p.end - p.first);
    writeQuadIndices(v, quads, i, w, area, twin);
    const bool unfolded = unfoldedTexture(e, material);
    const std::size_t total = points.size();
    std::uint64_t written = 0;
    for (std::uint64_t j = p.first; j < p.end && written < quads; ++j) {
        Ogre::Vector2 span;
        if (p.skip(j, height, span))
            continue;
        ++written;
        const std::size_t k = (j + 1) % total;
        const float lo = span.x;
        const float hi = span.y;
        const float y0 = frame.flipped ? height - hi : lo;
        const float y1 = frame.flipped ? height - lo : hi;
        const struct Corner
        {
            std::size_t point;
            bool top;
            bool outgoing;
        } corners[4] = {{j, false, true}, {j, true, true}, {k, true, false}, {k, false, false}};
        for (const Corner& c : corners) {
            bool folded = false;
            const Ogre::Vector2 offset = wallOffset(c.point, c.top, frame, folded);
            const Ogre::Vector2& at = points[c.point];
            const Ogre::Vector2 normal = c.outgoing ? normals[c.point].outgoing : normals[c.point].incoming;
            const float y = c.top ? y1 : y0;
            Ogre::Vector3 position(at.x + offset.x, y, at.y + offset.y);
            if (meshTransformed)
                position = meshTransformation * position;
            const Ogre::Vector2 source = folded ? at + 2.0f * offset : unfolded ? at + y * normal : at;
            writeVertex(v++, {position, wallNormal(normal), material.textureCoordinate(source)}, frame.colour, area,
                        twin);
        }
    }
}

} // namespace render
