// The side wall of a straight edge that carries edge holes: the wall laid out flat in its own
// plane with the holes cut out and triangulated, then each hole's floor, walls and rim
// profile, all in the wall plane and placed on the edge.

#include "OuterContour.h"

#include "Hole.h"
#include "Math.h"
#include "MergedHole.h"
#include "MeshArea.h"
#include "NonRoundHole.h"

#include <algorithm>
#include <memory>

namespace render {

namespace {

Ogre::Vector3 horizontal(const Ogre::Vector2& n)
{
    return Ogre::Vector3(n.x, 0.0f, n.y);
}

Ogre::Vector2 unit(const Ogre::Vector2& v)
{
    const float length = v.length();
    return length > 0.0f ? v / length : v;
}

// The holes cut out of the wall: the edge's valid holes in ascending id.
Contour::ContourList cutHoles(const Edge& edge)
{
    Contour::ContourList list;
    for (const auto& entry : edge.mHoles) {
        if (entry.second->mValid)
            list.push_back(entry.second.get());
    }
    return list;
}

// Touching rectangular holes of one edge are drawn as one outline for this build; a hole
// joins at most one partner. Holes that are not drawn reshape nothing.
void mergeTouchingHoles(const Edge& edge, std::vector<std::unique_ptr<MergedHole>>& merged)
{
    for (const auto& first : edge.mHoles) {
        auto* h = dynamic_cast<NonRoundHole*>(first.second.get());
        if (!h || h->mNoMerge || !h->mValid)
            continue;
        for (const auto& second : edge.mHoles) {
            auto* g = dynamic_cast<NonRoundHole*>(second.second.get());
            if (!g || g == h || g->mNoMerge || !g->mValid || h->mMergedHole || g->mMergedHole || !h->intersects(g))
                continue;
            auto group = std::make_unique<MergedHole>();
            if (group->addHole(h) && group->addHole(g))
                merged.push_back(std::move(group));
        }
    }
}

void writeIndices(const std::vector<int>& list, bool stored, std::uint64_t base, std::uint64_t& at,
                  MeshArea& area)
{
    const std::size_t n = list.size();
    for (std::size_t k = 0; k < n; ++k)
        area.setIndex(at++, base + static_cast<std::uint64_t>(list[stored ? k : n - 1 - k]));
}

void writeVertex(std::uint64_t at, const Vertex& vertex, std::uint32_t colour, MeshArea& area, MeshArea* twin)
{
    area.setVertex(at, vertex, colour);
    if (twin)
        twin->setVertex(at, vertex, colour);
}

} // namespace

bool OuterContour::holedWall(std::size_t e) const
{
    const ContourPoint& p = *controlPoints[e];
    return !edges[e].mHoles.empty() && !p.leavesCurved() && !edgesIgnored && p.first < p.end
           && p.end <= points.size() && normals.size() == points.size();
}

OuterContour::WallPlane OuterContour::wallPlane(std::size_t e) const
{
    const std::size_t first = controlPoints[e]->first;
    WallPlane plane;
    const Ogre::Vector2& start = points[first];
    plane.origin = Ogre::Vector3(start.x, 0.0f, start.y);
    plane.normal = unit(normals[first].outgoing);
    // The direction along the edge is the outward normal turned a quarter to the left, so that
    // depths (c) run against the normal, into the board.
    plane.turn = Math::toQuaternion(Ogre::Vector2(-plane.normal.y, plane.normal.x));
    return plane;
}

void OuterContour::buildWallPieces(std::size_t e)
{
    const ContourPoint& p = *controlPoints[e];
    CombinedContour& wall = edges[e].mWallContour;
    wall.pieces.clear();
    const std::size_t total = points.size();
    const Ogre::Vector2& start = points[p.first];
    CachedContour piece;
    for (std::uint64_t j = p.first; j <= p.end; ++j) {
        Ogre::Vector2 span;
        if (j == p.end || p.skip(j, height, span)) {
            if (!piece.points.empty()) {
                piece.normals.assign(piece.points.size(), ContourNormal{});
                piece.removeDublicates();
                piece.updateOrdering(false);
                piece.computeFlatNormals();
                wall.pieces.push_back(piece);
            }
            piece.points.clear();
            piece.normals.clear();
            continue;
        }
        const float a0 = (points[j] - start).length();
        const float a1 = (points[(j + 1) % total] - start).length();
        // Bottom points run forward in the first half, top points back in the second.
        const auto m = static_cast<std::ptrdiff_t>(piece.points.size() / 2);
        piece.points.insert(piece.points.begin() + m, {Ogre::Vector2(a0, span.x), Ogre::Vector2(a1, span.x),
                                                       Ogre::Vector2(a1, span.y), Ogre::Vector2(a0, span.y)});
    }
}

void OuterContour::sizeHoledWall(std::size_t e, bool twin, std::vector<std::unique_ptr<MergedHole>>& merged,
                                 std::uint64_t& vertices, std::uint64_t& indices, std::uint64_t& lines)
{
    Edge& edge = edges[e];
    // Every build merges from the holes' own outlines, not from last build's merge.
    for (auto& entry : edge.mHoles) {
        entry.second->dirty = 1;
        entry.second->tesselate();
    }
    buildWallPieces(e);
    mergeTouchingHoles(edge, merged);
    CombinedContour& wall = edge.mWallContour;
    const Contour::ContourList holes = cutHoles(edge);
    wall.dirty = 1;
    wall.forceIndicesUpdate();
    indices += wall.getIndices(holes).size();
    vertices += wall.getPoints().size();
    if (twin)
        lines += wall.getIndicesWireframe(holes).size();
    for (CachedContour& piece : wall.pieces) {
        for (Contour* contour : piece.holes) {
            auto& hole = static_cast<Hole&>(*contour);
            hole.forceIndicesUpdate();
            const std::uint64_t walls = hole.getVisibleEdgesCount();
            std::uint64_t rimVertices = 0, rimIndices = 0, rimLines = 0;
            hole.getEdgeSize(rimVertices, rimIndices, rimLines);
            vertices += hole.getPoints().size() + 4 * walls + rimVertices;
            indices += hole.getIndices({}).size() + 6 * walls + rimIndices;
            if (twin)
                lines += hole.getIndicesWireframe({}).size() + 8 * walls + rimLines;
        }
    }
}

void OuterContour::writeHoledWall(std::size_t e, const MaterialEx& material, const WallFrame& frame,
                                  std::uint64_t& v, std::uint64_t& i, std::uint64_t& w, MeshArea& area,
                                  MeshArea* twin, Ogre::AxisAlignedBox& bounds)
{
    CombinedContour& wall = edges[e].mWallContour;
    const WallPlane plane = wallPlane(e);
    const bool unfolded = unfoldedTexture(e, material);
    // The wall is seen from outside, where its counter-clockwise plane turns clockwise.
    writeIndices(wall.indices, frame.flipped, v, i, area);
    if (twin)
        writeIndices(wall.wireframeIndices, frame.flipped, v, w, *twin);
    const Contour::Points& flat = wall.getPoints();
    const Ogre::Vector3 normal = horizontal(plane.normal);
    std::uint64_t at = v;
    for (const Ogre::Vector2& q : flat) {
        Ogre::Vector3 position = plane.place(q.x, q.y, 0.0f);
        if (frame.flipped)
            position.y = height - position.y;
        bounds.merge(position);
        Ogre::Vector2 source(position.x, position.z);
        if (unfolded)
            source += q.y * plane.normal;
        writeVertex(at++, {position, normal, material.textureCoordinate(source)}, frame.colour, area, twin);
    }
    v = at;
    for (CachedContour& piece : wall.pieces) {
        for (Contour* contour : piece.holes)
            writeHoleOfWall(static_cast<Hole&>(*contour), material, plane, frame.flipped, frame.colour, v, i, w,
                            area, twin, bounds);
    }
}

void OuterContour::writeHoleOfWall(Hole& hole, const MaterialEx& material, const WallPlane& plane, bool flipped,
                                   std::uint32_t colour, std::uint64_t& v, std::uint64_t& i, std::uint64_t& w,
                                   MeshArea& area, MeshArea* twin, Ogre::AxisAlignedBox& bounds) const
{
    const auto mirrored = [this, flipped](Ogre::Vector3 p) {
        if (flipped)
            p.y = height - p.y;
        return p;
    };
    // The floor at the far depth, facing out of the hole.
    writeIndices(hole.getIndices({}), flipped, v, i, area);
    if (twin)
        writeIndices(hole.getIndicesWireframe({}), flipped, v, w, *twin);
    const Ogre::Vector2 depth = hole.getDepthLimits();
    const Contour::Points& outline = hole.getPoints();
    const Ogre::Vector3 outward = horizontal(plane.normal);
    for (const Ogre::Vector2& q : outline) {
        const Ogre::Vector3 position = mirrored(plane.place(q.x, q.y, depth.y));
        bounds.merge(position);
        const Ogre::Vector2 source(position.x + plane.normal.x * q.y, position.z + plane.normal.y * q.y);
        writeVertex(v++, {position, outward, material.textureCoordinate(source)}, colour, area, twin);
    }

    // The tunnel from the opening down to the floor, one quad per visible wall.
    const std::uint64_t walls = hole.getVisibleEdgesCount();
    for (std::uint64_t quad = 0; quad < walls; ++quad) {
        const std::uint64_t b = v + 4 * quad;
        const std::uint64_t order[6] = {b, flipped ? b + 2 : b + 1, flipped ? b + 1 : b + 2,
                                        b, flipped ? b + 3 : b + 2, flipped ? b + 2 : b + 3};
        for (std::uint64_t k : order)
            area.setIndex(i++, k);
        if (twin) {
            for (std::uint64_t k : {b, b + 1, b + 1, b + 2, b + 2, b + 3, b + 3, b})
                twin->setIndex(w++, k);
        }
    }
    const Contour::Normals& rims = hole.getNormals();
    const std::size_t n = outline.size();
    std::uint64_t written = 0;
    for (std::size_t m = 0; m < n && written < walls; ++m) {
        Ogre::Vector2 limits;
        if (!hole.isEdgeVisible(m, limits))
            continue;
        ++written;
        const std::size_t next = (m + 1) % n;
        const Ogre::Vector2 leaving = m < rims.size() ? rims[m].outgoing : Ogre::Vector2::ZERO;
        const Ogre::Vector2 arriving = next < rims.size() ? rims[next].incoming : leaving;
        const struct Corner
        {
            std::size_t point;
            float depth;
            Ogre::Vector2 normal;
        } corners[4] = {{m, limits.x, leaving}, {m, limits.y, leaving}, {next, limits.y, arriving},
                        {next, limits.x, arriving}};
        for (const Corner& c : corners) {
            const Ogre::Vector2& q = outline[c.point];
            const Ogre::Vector3 position = mirrored(plane.place(q.x, q.y, c.depth));
            Ogre::Vector3 facing = -(plane.turn * Ogre::Vector3(c.normal.x, c.normal.y, 0.0f));
            if (flipped)
                facing.y = -facing.y;
            const Ogre::Vector2 k = unit(Ogre::Vector2(facing.x, facing.z));
            const Ogre::Vector2 source(position.x + k.x * q.y, position.z + k.y * q.y);
            writeVertex(v++, {position, facing, material.textureCoordinate(source)}, colour, area, twin);
        }
    }

    // The rim profile starts at the opening and runs into the board, as the hole does; on a
    // flipped board it is moved to the mirrored height, not mirrored itself.
    float lift = 0.0f;
    if (flipped) {
        lift = height - 2.0f * hole.getPosition().z;
        if (auto* box = dynamic_cast<NonRoundHole*>(&hole))
            lift -= box->mDimensions.z;
    }
    hole.appendEdges(v, i, w, area, twin, material, bounds, false, 0.0f, false,
                     Ogre::Vector3(plane.origin.x, lift, plane.origin.z), plane.turn);
}

} // namespace render
