/*
 * Sweeps an edge's cross-section along one straight segment and writes the resulting band, with
 * its end caps, into a mesh area and optionally a wireframe twin. The write method drives it: it
 * copies the profile, flips and clips it, slides its points onto the two cut lines, plans where
 * the vertex blocks go, checks that the areas have room, and only then writes. The steps hand data
 * on through the member copies of the profile and the corner lists, so their order is fixed. A
 * segment that continues another reuses that one's end ring, which works only if the caller passes
 * the vertex counter on unchanged.
 */
#include "EdgeSweep.h"

#include "GeometryBridge.h"
#include "MaterialEx.h"
#include "Math.h"
#include "MeshArea.h"

#include <OgreColourValue.h>
#include <OgreHardwareVertexBuffer.h>

#include <QDebug>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace render {

namespace {

constexpr double kHalfPi = 1.57079632679489661923;

bool isNan(const Ogre::Vector2& v)
{
    return std::isnan(v.x) || std::isnan(v.y);
}

bool isFinite(const Ogre::Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Ogre::Vector2 normalised(Ogre::Vector2 v)
{
    v.normalise();
    return v;
}

// A quarter turn of the cut gives a horizontal vector perpendicular to it. The cap stands upright
// over the cut line, so this serves as its normal and, in writeCap, as the texture axis for
// height.
Ogre::Vector2 capDirection(const Ogre::Vector2& cut)
{
    return toVector2(geometry::rotate(toVec2(cut), -kHalfPi));
}

std::uint32_t packedWhite()
{
    return Ogre::VertexElement::convertColourValue(
        Ogre::ColourValue::White, Ogre::VertexElement::getBestColourVertexElementType());
}

// The area is marked so that the builder throws the whole sub-mesh away.
void refuse(const char* what, MeshArea& area)
{
    // A negated string literal is false, so this fires wherever asserts are enabled. With NDEBUG
    // the run goes on: the reason is logged, the area is marked and write returns false.
    assert(!"edge mesh write outside its area");
    qCritical("Edge mesh refused: %s", what);
    area.refuse();
}

} // namespace

EdgeSweep::EdgeSweep(const Edge& edge, const Edge::Segment& segment, const MaterialEx& material)
    : mEdge(edge)
    , mSegment(segment)
    , mMaterial(material)
{
}

// The counters and the box change only at the end, so a false return leaves them as the caller
// passed them. An empty profile is not a failure: it returns true with a null box and unmoved
// counters.
bool EdgeSweep::write(std::uint64_t& vertexCounter, std::uint64_t& indexCounter,
                      std::uint64_t& wireframeIndexCounter, MeshArea& area, MeshArea* twin,
                      Ogre::AxisAlignedBox& box)
{
    const Edge::Segment& s = mSegment;
    if (isNan(s.p0) || isNan(s.p1) || isNan(s.startCut) || isNan(s.endCut))
        return false;
    mDir = normalised(s.p1 - s.p0);
    // Profile x is measured along this vector. A direction of (1, 0) gives (0, -1).
    mRight = normalised(Ogre::Vector2(mDir.y, -mDir.x));
    takeProfile();
    // This has to follow takeProfile, because clipping to the span can drop all the triangles and
    // with them all the points.
    if (mPoints.empty()) {
        box.setNull();
        return true;
    }
    if (!computeCorners())
        return false;
    Layout layout;
    if (!planLayout(vertexCounter, layout)) {
        refuse("the vertex counter leaves no room for the shared start ring", area);
        return false;
    }
    // Room is checked for the whole band before the first write, so a refused band is never half
    // written. The twin takes the same vertex positions, hence the same vertexEnd, but has its own
    // index counter.
    if (!area.fits(layout.vertexEnd, indexCounter + layout.indexCount)) {
        refuse("the vertex or index area is smaller than the band", area);
        return false;
    }
    if (twin && !twin->fits(layout.vertexEnd, wireframeIndexCounter + layout.wireframeCount)) {
        refuse("the wireframe area is smaller than the band", *twin);
        return false;
    }
    Ogre::AxisAlignedBox written;
    writeIndices(layout, indexCounter, area);
    if (twin)
        writeWireframe(layout, wireframeIndexCounter, *twin);
    writeVertices(layout, area, twin, written);
    vertexCounter = layout.vertexEnd;
    indexCounter += layout.indexCount;
    if (twin)
        wireframeIndexCounter += layout.wireframeCount;
    box = written;
    return true;
}

void EdgeSweep::takeProfile()
{
    mPoints = mEdge.mPoints;
    mNormals = mEdge.mNormals;
    // Pads missing normals with default ones, so that clipToSpan and writeRing can index normals
    // by point number.
    mNormals.resize(mPoints.size());
    mCap = mEdge.mCachedIndices;
    mCapLines = mEdge.mCachedWireframeIndices;
    Ogre::Vector2 span = mSegment.span;
    mMirror = mEdge.mFlipY;
    if (mSegment.flipped) {
        const float thickness = mEdge.mThickness;
        // A flip maps y to h - y and negates the y of the normals, while x stays. The profile is
        // now mirrored, which would turn its triangles inside out, so mMirror is toggled below for
        // reversedWinding to make up for it.
        const float h = mEdge.isTurned() ? mEdge.getWidth(thickness) : thickness;
        for (Ogre::Vector2& p : mPoints)
            p.y = h - p.y;
        for (ContourNormal& n : mNormals) {
            n.outgoing.y = -n.outgoing.y;
            n.incoming.y = -n.incoming.y;
        }
        // The span has to flip with the points. With thickness 18, a span of (2, 5) becomes (13,
        // 16); swapping the ends keeps the lower one first. A zero span means no clipping.
        if (span != Ogre::Vector2::ZERO)
            span = Ogre::Vector2(thickness - span.y, thickness - span.x);
        mMirror = !mEdge.mFlipY;
    }
    if (span != Ogre::Vector2::ZERO)
        clipToSpan(std::min(span.x, span.y), std::max(span.x, span.y));
}

// Cuts the cap triangles to the band lo..hi by clamping heights rather than splitting triangles.
// With lo 0 and hi 10, heights -5, -3, 12 give side 1, so the triangle stays with heights 0, 0,
// 10; heights -5, -3, -1 give side 3 and it is dropped. A point exactly on a limit counts as
// inside.
void EdgeSweep::clipToSpan(float lo, float hi)
{
    std::vector<Ogre::Vector2> clamped = mPoints;
    std::vector<bool> used(mPoints.size(), false);
    std::vector<std::int32_t> kept;
    for (std::size_t k = 0; k + 2 < mCap.size(); k += 3) {
        int side = 0;
        // Judged on the unclamped points, so a triangle's fate does not hang on the order.
        for (std::size_t m = k; m < k + 3; ++m) {
            const std::size_t i = static_cast<std::size_t>(mCap[m]);
            if (mPoints[i].y < lo) {
                ++side;
                clamped[i].y = lo;
            } else if (mPoints[i].y > hi) {
                --side;
                clamped[i].y = hi;
            }
        }
        if (side == 3 || side == -3)
            continue;
        for (std::size_t m = k; m < k + 3; ++m) {
            used[static_cast<std::size_t>(mCap[m])] = true;
            kept.push_back(mCap[m]);
        }
    }
    // Points used by no surviving triangle are removed, and the rest keep their relative order
    // because writeRing joins neighbours in that order. A -1 marks a removed point; kept indices
    // never meet it, since their points were marked used.
    std::vector<std::int32_t> renumber(mPoints.size(), -1);
    std::vector<Ogre::Vector2> points;
    std::vector<ContourNormal> normals;
    for (std::size_t i = 0; i < mPoints.size(); ++i) {
        if (!used[i])
            continue;
        renumber[i] = static_cast<std::int32_t>(points.size());
        points.push_back(clamped[i]);
        normals.push_back(mNormals[i]);
    }
    for (std::int32_t& index : kept)
        index = renumber[static_cast<std::size_t>(index)];
    // Cap lines keep only the sides whose both ends survive, so none names a missing vertex.
    std::vector<std::int32_t> lines;
    for (std::size_t k = 0; k + 1 < mCapLines.size(); k += 2) {
        const std::int32_t a = renumber[static_cast<std::size_t>(mCapLines[k])];
        const std::int32_t b = renumber[static_cast<std::size_t>(mCapLines[k + 1])];
        if (a >= 0 && b >= 0) {
            lines.push_back(a);
            lines.push_back(b);
        }
    }
    mPoints = std::move(points);
    mNormals = std::move(normals);
    mCap = std::move(kept);
    mCapLines = std::move(lines);
}

// Each profile point becomes a line parallel to the segment, offset by p.x along mRight, and its
// corners are where that line meets the start and end cuts. With p0 at the origin, direction (1,
// 0), cut (1, 1) and p.x = 2, the line runs through (0, -2) and the start corner is at (-2, -2).
// Plan y is stored as z, and height goes into y.
bool EdgeSweep::computeCorners()
{
    const Edge::Segment& s = mSegment;
    const geometry::Vec2 d = toVec2(mDir);
    const geometry::Vec2 p0 = toVec2(s.p0);
    const geometry::Vec2 p1 = toVec2(s.p1);
    const geometry::Vec2 startCut = toVec2(s.startCut);
    const geometry::Vec2 endCut = toVec2(s.endCut);
    mStartCorners.clear();
    mEndCorners.clear();
    for (const Ogre::Vector2& p : mPoints) {
        const geometry::Vec2 base = p0 + toVec2(mRight) * static_cast<double>(p.x);
        geometry::Vec2 x, y;
        if (!geometry::intersectLineLine(base, base + d, p0, p0 + startCut, x)
            || !geometry::intersectLineLine(base, base + d, p1, p1 + endCut, y))
            return false;
        const float h = mEdge.mDepthOffset + p.y;
        mStartCorners.emplace_back(static_cast<float>(x.x), h, static_cast<float>(x.y));
        mEndCorners.emplace_back(static_cast<float>(y.x), h, static_cast<float>(y.y));
    }
    return true;
}

// Vertices lie in the order start cap (n), start ring (2n), end ring (2n), end cap (n). With n =
// 4, v = 100 and both ends free, they begin at 100, 104, 112 and 120, and vertexEnd is 124. If the
// end is joined, vertexEnd is 120; a continuing segment then starts at v = 120 and finds its start
// ring at 112, the previous end ring. That holds only if the previous segment had the same n and
// wrote no end cap.
bool EdgeSweep::planLayout(std::uint64_t v, Layout& layout) const
{
    const Edge::Segment& s = mSegment;
    const std::uint64_t n = mPoints.size();
    // Sharing the previous end ring only makes sense when the start has no cap.
    const bool shared = s.continues && s.startJoined;
    const std::uint64_t s0 = v + (s.startJoined ? 0 : n);
    // The counters are unsigned, so stepping back 2n from a smaller value would wrap to a huge
    // position.
    if (shared && s0 < 2 * n)
        return false;
    layout.startCap = v;
    layout.startRing = shared ? s0 - 2 * n : s0;
    layout.endRing = shared ? s0 : layout.startRing + 2 * n;
    layout.endCap = layout.endRing + 2 * n;
    layout.vertexEnd = layout.endCap + (s.endJoined ? 0 : n);
    const std::uint64_t caps = (s.startJoined ? 0 : 1) + (s.endJoined ? 0 : 1);
    layout.indexCount = caps * mCap.size() + 6 * n;
    layout.wireframeCount = caps * mCapLines.size() + 8 * n;
    return true;
}

bool EdgeSweep::reversedWinding() const
{
    return mMirror != mEdge.mFlipX && mSegment.heightAlongY;
}

void EdgeSweep::writeIndices(const Layout& layout, std::uint64_t at, MeshArea& area) const
{
    const bool reversed = reversedWinding();
    // Reading the whole list from the back reverses the winding of each triangle as well as their
    // order. The two caps face opposite ways, so one takes the list forwards and the other
    // backwards.
    const std::vector<std::int32_t> backwards(mCap.rbegin(), mCap.rend());
    if (!mSegment.startJoined) {
        for (std::int32_t index : reversed ? mCap : backwards)
            area.setIndex(at++, layout.startCap + static_cast<std::uint64_t>(index));
    }
    for (std::uint64_t j = 0; j < mPoints.size(); ++j) {
        const std::uint64_t p0 = layout.startRing + 2 * j, p1 = p0 + 1;
        const std::uint64_t c0 = layout.endRing + 2 * j, c1 = c0 + 1;
        // Two triangles cover the quad of side j. With startRing 104, endRing 112 and j = 1 they
        // are 106, 115, 114 and 106, 107, 115; the reversed form swaps the last two indices of
        // each.
        const std::uint64_t tri[6] = {p0, reversed ? c0 : c1, reversed ? c1 : c0,
                                      p0, reversed ? c1 : p1, reversed ? p1 : c1};
        for (std::uint64_t index : tri)
            area.setIndex(at++, index);
    }
    if (!mSegment.endJoined) {
        for (std::int32_t index : reversed ? backwards : mCap)
            area.setIndex(at++, layout.endCap + static_cast<std::uint64_t>(index));
    }
}

void EdgeSweep::writeWireframe(const Layout& layout, std::uint64_t at, MeshArea& twin) const
{
    const bool reversed = reversedWinding();
    const std::vector<std::int32_t> backwards(mCapLines.rbegin(), mCapLines.rend());
    if (!mSegment.startJoined) {
        for (std::int32_t index : reversed ? mCapLines : backwards)
            twin.setIndex(at++, layout.startCap + static_cast<std::uint64_t>(index));
    }
    for (std::uint64_t j = 0; j < mPoints.size(); ++j) {
        const std::uint64_t p0 = layout.startRing + 2 * j, p1 = p0 + 1;
        const std::uint64_t c0 = layout.endRing + 2 * j, c1 = c0 + 1;
        // Four lines outline the quad without its diagonal, which gives the 8n indices counted in
        // planLayout.
        const std::uint64_t pairs[8] = {p0, c0, c0, c1, c1, p1, p1, p0};
        for (std::uint64_t index : pairs)
            twin.setIndex(at++, index);
    }
    if (!mSegment.endJoined) {
        for (std::int32_t index : reversed ? backwards : mCapLines)
            twin.setIndex(at++, layout.endCap + static_cast<std::uint64_t>(index));
    }
}

void EdgeSweep::writeVertices(const Layout& layout, MeshArea& area, MeshArea* twin,
                              Ogre::AxisAlignedBox& box) const
{
    const std::uint32_t colour = packedWhite();
    const Edge::Segment& s = mSegment;
    if (!s.startJoined)
        writeCap(layout, true, area, twin, box, colour);
    // A shared start ring is already in the area, so it is not written again and keeps the normals
    // of the previous segment's end.
    if (!(s.continues && s.startJoined))
        writeRing(layout.startRing, true, area, twin, box, colour);
    writeRing(layout.endRing, false, area, twin, box, colour);
    if (!s.endJoined)
        writeCap(layout, false, area, twin, box, colour);
}

void EdgeSweep::writeCap(const Layout& layout, bool start, MeshArea& area, MeshArea* twin,
                         Ogre::AxisAlignedBox& box, std::uint32_t colour) const
{
    const std::vector<Ogre::Vector3>& corners = start ? mStartCorners : mEndCorners;
    const Ogre::Vector2 m = capDirection(start ? mSegment.startCut : mSegment.endCut);
    const Ogre::Vector3 normal(m.x, 0.0f, m.y);
    const std::uint64_t first = start ? layout.startCap : layout.endCap;
    for (std::size_t j = 0; j < corners.size(); ++j) {
        const Ogre::Vector3& c = corners[j];
        // Seen from above the cap is just a line, so x and z alone would squash the texture.
        // Adding the height along m, perpendicular to that line, gives it a second axis.
        const Ogre::Vector2 planar(c.x + c.y * m.x, c.z + c.y * m.y);
        writeVertex(first + j, c, normal, planar, area, twin, box, colour);
    }
}

void EdgeSweep::writeRing(std::uint64_t first, bool start, MeshArea& area, MeshArea* twin,
                          Ogre::AxisAlignedBox& box, std::uint32_t colour) const
{
    const std::vector<Ogre::Vector3>& corners = start ? mStartCorners : mEndCorners;
    const Ogre::Quaternion q =
        Math::toQuaternion(start ? mSegment.startNormal : mSegment.endNormal);
    const std::size_t n = corners.size();
    // Each side gets two vertices of its own: corner j with its outgoing normal and the next
    // corner with its incoming one. Corners are thus stored twice, which allows a sharp crease
    // where the two normals differ. The modulo closes the polygon from the last point to the
    // first. A (0, 0) normal stays zero, as Ogre does not scale zero vectors.
    for (std::size_t j = 0; j < n; ++j) {
        const std::size_t j1 = (j + 1) % n;
        const Ogre::Vector2& out = mNormals[j].outgoing;
        const Ogre::Vector2& in = mNormals[j1].incoming;
        const Ogre::Vector3 n0 = (q * Ogre::Vector3(out.x, out.y, 0.0f)).normalisedCopy();
        const Ogre::Vector3 n1 = (q * Ogre::Vector3(in.x, in.y, 0.0f)).normalisedCopy();
        writeVertex(first + 2 * j, corners[j], n0, ringPlanar(corners, j, false), area, twin, box, colour);
        writeVertex(first + 2 * j + 1, corners[j1], n1, ringPlanar(corners, j, true), area, twin, box,
             colour);
    }
}

Ogre::Vector2 EdgeSweep::ringPlanar(const std::vector<Ogre::Vector3>& corners, std::size_t j,
                                    bool second) const
{
    // Where a side stands straight up, its height is unrolled along the right-hand normal.
    const std::size_t n = corners.size();
    const Ogre::Vector3& c0 = corners[j];
    const Ogre::Vector3& c1 = corners[(j + 1) % n];
    const Ogre::Vector3& c2 = corners[(j + n - 1) % n];
    auto upright = [](const Ogre::Vector3& a, const Ogre::Vector3& b) {
        return std::fabs(a.x - b.x) <= 0.001f && std::fabs(a.z - b.z) <= 0.001f;
    };
    const bool lower = mEdge.mType > 20;
    if (second) {
        if (mEdge.mType >= 21 && upright(c1, c0)) {
            const float shift = c1.y - c0.y;
            return Ogre::Vector2(c1.x + shift * mRight.x, c1.z + shift * mRight.y);
        }
        return Ogre::Vector2(c1.x, c1.z);
    }
    // For an upright side both corners share x and z, so only a shift tells them apart. With
    // heights 0 and 18, the first vertex moves 18 along mRight and the second stays, so the side
    // spans 18 units of texture.
    if (!lower && upright(c1, c0)) {
        const float shift = c1.y - c0.y;
        return Ogre::Vector2(c0.x + shift * mRight.x, c0.z + shift * mRight.y);
    }
    if (lower && upright(c1, c2)) {
        const float shift = c0.y - c2.y;
        return Ogre::Vector2(c0.x + shift * mRight.x, c0.z + shift * mRight.y);
    }
    return Ogre::Vector2(c0.x, c0.z);
}

void EdgeSweep::writeVertex(std::uint64_t position, const Ogre::Vector3& corner,
                     const Ogre::Vector3& normal, const Ogre::Vector2& planar, MeshArea& area,
                     MeshArea* twin, Ogre::AxisAlignedBox& box, std::uint32_t colour) const
{
    const Edge::Segment& s = mSegment;
    // Position and normal swap y and z together when height does not run along Y. The texture
    // point was taken before this swap and the rotation, so the pattern turns with the segment.
    const Ogre::Vector3 p = s.heightAlongY ? corner : Ogre::Vector3(corner.x, corner.z, corner.y);
    const Ogre::Vector3 nrm = s.heightAlongY ? normal : Ogre::Vector3(normal.x, normal.z, normal.y);
    Vertex vertex;
    vertex.position = s.rotation * p + s.translation;
    vertex.normal = s.rotation * nrm;
    vertex.uv = mMaterial.textureCoordinate(planar);
    // A position that is not finite would spoil the whole box, so it is left out of it. The vertex
    // is still written, because the indices count on its slot.
    if (isFinite(vertex.position))
        box.merge(vertex.position);
    area.setVertex(position, vertex, colour);
    if (twin)
        twin->setVertex(position, vertex, colour);
}

} // namespace render
