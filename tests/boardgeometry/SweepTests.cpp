/*
 * Runs sweep() over short segments and checks the triangle mesh, the line twin, the counters and
 * the bounds it leaves behind. One full call lays out its vertices as start cap, start ring, end
 * ring and end cap, and its indices as start cap, sides and end cap; the offsets in the assertions
 * follow from that order. The counters carry the write position from call to call, so a joined
 * segment can refer to the ring written before it. MeshArea guards the buffers underneath and
 * drops writes beyond them.
 */
#include "SweepTestSupport.h"

#include <QStringList>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace render;
using namespace testing_support;

namespace {

// The profile is a rectangle 2 wide and 10 high; the counts expected below are worked out from its
// four points.
Edge banding()
{
    return profiledEdge(Edge::eBanding, {2}, {10}, 0, 10);
}

// A Qt message handler is a plain function without a user pointer, so what it gathers has to live
// at file scope.
QStringList g_critical;

void collectCritical(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg)
        g_critical << message;
}

void expectBox(const Ogre::AxisAlignedBox& box, Ogre::Vector3 min, Ogre::Vector3 max)
{
    // A null or infinite box has no corners to compare. ASSERT ends this helper, but not the test
    // that called it.
    ASSERT_TRUE(box.isFinite());
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(box.getMinimum()[axis], min[axis], 1e-5) << "axis " << axis;
        EXPECT_NEAR(box.getMaximum()[axis], max[axis], 1e-5) << "axis " << axis;
    }
}

} // namespace

TEST(Sweep, RectangleProfileOnOneSegment)
{
    const Edge edge = banding();
    std::uint64_t ring, sides, sideLines, cap, capIndices, capLines;
    edge.getSize(ring, sides, sideLines, cap, capIndices, capLines);
    // Two rings of 8: a point takes two vertices per ring, so the two sides meeting there can keep
    // their own normals. Four sides make 4 * 6 triangle indices and 4 * 8 line indices.
    EXPECT_EQ(ring, 16u);
    EXPECT_EQ(sides, 24u);
    EXPECT_EQ(sideLines, 32u);
    EXPECT_EQ(cap, 4u);
    EXPECT_EQ(capIndices, 6u);
    EXPECT_EQ(capLines, 8u);

    // Exactly the room needed: 4 + 16 + 4 vertices, 6 + 24 + 6 triangle indices and 8 + 32 + 8
    // line indices.
    Buffers mesh(24, 36), twin(24, 48);
    Counters c;
    Ogre::AxisAlignedBox box;
    ASSERT_TRUE(sweep(edge, straightSegment(), c, mesh, &twin, box));
    EXPECT_EQ(c.vertices, 24u);
    EXPECT_EQ(c.indices, 36u);
    EXPECT_EQ(c.wireframe, 48u);
    // The segment runs 10 along x, the profile's height goes to y and its width of 2 to negative
    // z.
    expectBox(box, {0, 0, -2}, {10, 10, 0});
    for (std::uint64_t index : mesh.indices(0, 36))
        EXPECT_LT(index, 24u);
    for (std::size_t v = 0; v < 24; ++v) {
        EXPECT_EQ(mesh.colour[v], 0xFFFFFFFFu) << "opaque white";
        EXPECT_EQ(twin.vertex[v].position, mesh.vertex[v].position) << "the twin copies every vertex";
    }
    // The start cap faces back along the segment, the end cap forward.
    EXPECT_TRUE(mesh.vertex[0].normal.positionEquals(Ogre::Vector3(-1, 0, 0), 1e-6f));
    EXPECT_TRUE(mesh.vertex[20].normal.positionEquals(Ogre::Vector3(1, 0, 0), 1e-6f));
    // Side 1 of the ring is the outer wall at x = 2 of the profile: it faces away from the board.
    const Ogre::Vector3 wallNormal = mesh.vertex[4 + 2].normal;
    EXPECT_NEAR(wallNormal.z, -1, 1e-6);
    // Its two triangles wind so that their front faces the same way.
    const std::vector<std::uint64_t> side = mesh.indices(6 + 6, 6 + 12);
    const Ogre::Vector3 a = mesh.vertex[side[0]].position, b = mesh.vertex[side[1]].position,
                        d = mesh.vertex[side[2]].position;
    EXPECT_LT((b - a).crossProduct(d - a).z, 0.0f);
}

TEST(Sweep, ContinuingSegmentSharesThePreviousEndRing)
{
    const Edge edge = banding();
    Buffers mesh(64, 64), twin(64, 128);
    Counters c;
    Ogre::AxisAlignedBox box;
    Edge::Segment first = straightSegment();
    // A joined end gets no cap: 4 cap vertices and two rings of 8 are written, and the end ring
    // lies at 12 to 19.
    first.endJoined = true;
    ASSERT_TRUE(sweep(edge, first, c, mesh, &twin, box));
    EXPECT_EQ(c.vertices, 4u + 8u + 8u);
    EXPECT_EQ(c.indices, 6u + 24u);

    Edge::Segment second = straightSegment();
    second.p0 = Ogre::Vector2(10, 0);
    second.p1 = Ogre::Vector2(20, 0);
    second.startJoined = true;
    // The sides now reuse the ring written last, so this segment must start where the first one
    // ended and the same counters must be handed on.
    second.continues = true;
    const Counters before = c;
    ASSERT_TRUE(sweep(edge, second, c, mesh, &twin, box));
    EXPECT_EQ(c.vertices - before.vertices, 8u + 4u) << "only the end ring and the end cap";
    EXPECT_EQ(c.indices - before.indices, 24u + 6u);
    EXPECT_EQ(c.wireframe - before.wireframe, 32u + 8u);
    // The bounds of what this call wrote: the end ring and the end cap.
    expectBox(box, {20, 0, -2}, {20, 10, 0});
    const std::vector<std::uint64_t> sides = mesh.indices(before.indices, before.indices + 24);
    for (std::size_t k = 0; k < sides.size(); k += 3)
        EXPECT_TRUE(sides[k] >= 12 && sides[k] < 20) << "starts on the previous end ring";
}

TEST(Sweep, RefusedSegmentsLeaveCountersAndBox)
{
    const Edge edge = banding();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Edge::Segment parallel = straightSegment();
    // The segment runs along x, so a cut along x never crosses its sides and gives no end point.
    parallel.startCut = Ogre::Vector2(1, 0);
    Edge::Segment notANumber = straightSegment();
    notANumber.p1 = Ogre::Vector2(nan, 0);
    Edge::Segment badCut = straightSegment();
    badCut.endCut = Ogre::Vector2(0, nan);
    for (const Edge::Segment& segment : {parallel, notANumber, badCut}) {
        Buffers mesh(64, 64);
        Counters c{5, 7, 0};
        const Ogre::AxisAlignedBox marker(Ogre::Vector3(1, 1, 1), Ogre::Vector3(2, 2, 2));
        Ogre::AxisAlignedBox box = marker;
        EXPECT_FALSE(sweep(edge, segment, c, mesh, nullptr, box));
        EXPECT_EQ(c, (Counters{5, 7, 0}));
        EXPECT_EQ(box, marker);
    }
}

TEST(Sweep, EmptyProfileWritesNothing)
{
    const Edge plain;
    Buffers mesh(4, 4);
    Counters c;
    // Starts as a finite box to show that the call empties it rather than leaving it as it was.
    Ogre::AxisAlignedBox box(Ogre::Vector3(0, 0, 0), Ogre::Vector3(1, 1, 1));
    EXPECT_TRUE(sweep(plain, straightSegment(), c, mesh, nullptr, box));
    EXPECT_EQ(c, Counters{});
    EXPECT_TRUE(box.isNull());
}

TEST(Sweep, SpanDropsTheCapTrianglesOutsideItAndClampsTheRest)
{
    // Two squares stacked through the thickness, each capped by two triangles.
    Edge edge = profiledEdge(Edge::eBanding, {2}, {8}, 0, 8);
    // Points 2 and 5 lie at height 4. The span ends at 3, so the upper triangles, from 4 to 8,
    // drop out, while the lower ones reach past it and have those two points pulled down to 3.
    edge.mPoints = {{0, 0}, {2, 0}, {2, 4}, {2, 8}, {0, 8}, {0, 4}};
    edge.mNormals.assign(6, ContourNormal{Ogre::Vector2(1, 0), Ogre::Vector2(1, 0)});
    edge.mCachedIndices = {0, 1, 2, 0, 2, 5, 5, 2, 3, 5, 3, 4};
    edge.mCachedWireframeIndices = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 0};

    Buffers mesh(64, 64), twin(64, 128);
    Counters c;
    Ogre::AxisAlignedBox box;
    Edge::Segment segment = straightSegment();
    segment.span = Ogre::Vector2(3, 0);
    ASSERT_TRUE(sweep(edge, segment, c, mesh, &twin, box));
    const std::uint64_t n = 4; // points 3 and 4 only belonged to the dropped upper triangles
    EXPECT_EQ(c.vertices, n + 4 * n + n);
    EXPECT_EQ(c.indices, 6 + 6 * n + 6);
    // Of the six outline lines, 0-1, 1-2 and 5-0 join kept points, which makes 6 indices a cap.
    EXPECT_EQ(c.wireframe, 6 + 8 * n + 6) << "cap lines between kept points only";
    for (std::uint64_t v = 0; v < c.vertices; ++v) {
        EXPECT_GE(mesh.vertex[v].position.y, 0.0f);
        EXPECT_LE(mesh.vertex[v].position.y, 3.0f) << "clamped to the span";
    }
    for (std::uint64_t index : mesh.indices(0, c.indices))
        EXPECT_LT(index, c.vertices);
    for (std::uint64_t index : twin.indices(0, c.wireframe))
        EXPECT_LT(index, c.vertices);
}

TEST(Sweep, FlippedBuildUsesTheReversedWinding)
{
    const Edge edge = profiledEdge(Edge::eRoundOver, {6}, {13}, 0, 19);
    const std::vector<std::int32_t> cap = edge.mCachedIndices;
    const std::size_t n = edge.mPoints.size();
    Buffers plain(8 * n, 64 * n), flipped(8 * n, 64 * n);
    Counters a, b;
    Ogre::AxisAlignedBox box;
    ASSERT_TRUE(sweep(edge, straightSegment(), a, plain, nullptr, box));
    Edge::Segment segment = straightSegment();
    segment.flipped = true;
    ASSERT_TRUE(sweep(edge, segment, b, flipped, nullptr, box));

    const std::vector<std::uint64_t> startPlain = plain.indices(0, cap.size());
    const std::vector<std::uint64_t> startFlipped = flipped.indices(0, cap.size());
    for (std::size_t k = 0; k < cap.size(); ++k) {
        EXPECT_EQ(startFlipped[k], std::uint64_t(cap[k])) << "stored order";
        EXPECT_EQ(startPlain[k], std::uint64_t(cap[cap.size() - 1 - k])) << "reversed order";
    }
    // Skips the start cap of n vertices and two rings of 2n each.
    const std::uint64_t endCap = n + 4 * n;
    const std::vector<std::uint64_t> endFlipped = flipped.indices(b.indices - cap.size(), b.indices);
    for (std::size_t k = 0; k < cap.size(); ++k)
        EXPECT_EQ(endFlipped[k], endCap + std::uint64_t(cap[cap.size() - 1 - k]));
    // Mirrored through the thickness: the rounding now sits at the bottom face.
    EXPECT_NEAR(flipped.vertex[0].position.y, 19 - plain.vertex[0].position.y, 1e-5);
}

TEST(Sweep, HeightAlongZForEdgeHoles)
{
    const Edge edge = banding();
    Buffers mesh(24, 36);
    Counters c;
    Ogre::AxisAlignedBox box;
    Edge::Segment segment = straightSegment();
    // Height moves to z and the profile's width to negative y, so the box of the first test, (0,
    // 0, -2) to (10, 10, 0), becomes (0, -2, 0) to (10, 0, 10) before the shift by 100.
    segment.heightAlongY = false;
    segment.translation = Ogre::Vector3(100, 0, 0);
    ASSERT_TRUE(sweep(edge, segment, c, mesh, nullptr, box));
    expectBox(box, {100, -2, 0}, {110, 0, 10});
    EXPECT_TRUE(mesh.vertex[0].normal.positionEquals(Ogre::Vector3(-1, 0, 0), 1e-6f));
}

TEST(Sweep, StoredProfileIsNeverChanged)
{
    const Edge edge = profiledEdge(Edge::eCove, {4}, {15}, 0, 19);
    const std::vector<Ogre::Vector2> points = edge.mPoints;
    const std::vector<std::int32_t> cap = edge.mCachedIndices;
    const std::vector<std::int32_t> lines = edge.mCachedWireframeIndices;
    const std::size_t n = points.size();
    Buffers mesh(8 * n, 64 * n);
    Ogre::AxisAlignedBox box;
    Edge::Segment flipped = straightSegment();
    flipped.flipped = true;
    flipped.span = Ogre::Vector2(2, 9);
    Edge::Segment failing = straightSegment();
    // Parallel to the segment, like the refused cut above, so the early way out is covered too.
    failing.endCut = Ogre::Vector2(-1, 0);
    for (const Edge::Segment& segment : {flipped, failing}) {
        Counters c;
        sweep(edge, segment, c, mesh, nullptr, box);
        EXPECT_EQ(edge.mPoints, points);
        EXPECT_EQ(edge.mCachedIndices, cap);
        EXPECT_EQ(edge.mCachedWireframeIndices, lines);
    }
}

TEST(Sweep, WritesOutsideTheAreaAreRefused)
{
    const Edge edge = banding();
    // The first three rows are one short of the 24, 36 and 48 entries needed. The last has room
    // for 65530 + 24 = 65554 vertices, but its highest number, 65553, does not fit a 16 bit index.
    struct Case {
        const char* name;
        std::size_t vertices, indices, twinIndices;
        std::uint64_t startVertex;
    } cases[] = {
        {"too few vertices", 23, 36, 48, 0},
        {"too few indices", 24, 35, 48, 0},
        {"too few twin lines", 24, 36, 47, 0},
        {"vertex numbers beyond 16 bits", 65560, 36, 48, 65530},
    };
    const QtMessageHandler previous = qInstallMessageHandler(collectCritical);
    for (const Case& c : cases) {
        g_critical.clear();
        Buffers mesh(c.vertices, c.indices), twin(c.vertices, c.twinIndices);
        Counters counters{c.startVertex, 0, 0};
        Ogre::AxisAlignedBox box;
        // Starts true so that the release check below sees a real refusal. A debug build makes the
        // call in a child process that dies, which leaves this variable and the counters here
        // untouched.
        [[maybe_unused]] bool written = true;
        EXPECT_DEBUG_DEATH(written = sweep(edge, straightSegment(), counters, mesh, &twin, box),
                           "outside its area")
            << c.name;
#ifdef NDEBUG
        EXPECT_FALSE(written) << c.name;
        EXPECT_EQ(counters, (Counters{c.startVertex, 0, 0})) << c.name;
        EXPECT_EQ(mesh.index16, std::vector<std::uint16_t>(c.indices, 0)) << c.name;
        ASSERT_EQ(g_critical.size(), 1) << c.name << ": a refused mesh is never silent";
        EXPECT_TRUE(g_critical.front().startsWith("Edge mesh refused")) << c.name;
#endif
    }
    qInstallMessageHandler(previous);
}

TEST(MeshArea, AWriteOutsideIsDroppedAndRefusesTheArea)
{
    struct Case {
        const char* name;
        void (*write)(MeshArea&);
    } cases[] = {
        {"vertex past the end", [](MeshArea& a) { a.setVertex(4, render::Vertex{}, 7); }},
        {"index past the end", [](MeshArea& a) { a.setIndex(6, 1); }},
        {"vertex number beyond 16 bits", [](MeshArea& a) { a.setIndex(0, 65536); }},
    };
    for (const Case& c : cases) {
        Buffers mesh(4, 6);
        // The last valid places, vertex 3 and index 5, are accepted first, so the failing write
        // meets an area that has not been refused yet.
        mesh.area.setVertex(3, render::Vertex{}, 5);
        mesh.area.setIndex(5, 3);
        EXPECT_FALSE(mesh.area.refused()) << c.name;
        // 65536 cut to 16 bits would read as 0, an ordinary vertex number, so refused() is what
        // tells a dropped write from a shortened one.
        c.write(mesh.area);
        EXPECT_TRUE(mesh.area.refused()) << c.name;
        EXPECT_EQ(mesh.colour, (std::vector<std::uint32_t>{0, 0, 0, 5})) << c.name;
        EXPECT_EQ(mesh.index16, (std::vector<std::uint16_t>{0, 0, 0, 0, 0, 3})) << c.name;
    }
}

TEST(Sweep, ThirtyTwoBitIndicesAboveSixteenBitVertexNumbers)
{
    EXPECT_EQ(MeshArea::indexTypeFor(65535), Ogre::HardwareIndexBuffer::IT_16BIT);
    // 65536 vertices already take 32 bit indices, though their highest number, 65535, would still
    // fit 16 bits.
    EXPECT_EQ(MeshArea::indexTypeFor(65536), Ogre::HardwareIndexBuffer::IT_32BIT);

    const Edge edge = banding();
    Buffers mesh(70024, 36, MeshArea::indexTypeFor(70024));
    // Starts at 70000, so the 24 new vertices run from 70000 to 70023 and end exactly where the
    // buffer does.
    Counters c{70000, 0, 0};
    Ogre::AxisAlignedBox box;
    ASSERT_TRUE(sweep(edge, straightSegment(), c, mesh, nullptr, box));
    EXPECT_EQ(c.vertices, 70024u);
    std::uint64_t highest = 0;
    for (std::uint64_t index : mesh.indices(0, 36)) {
        EXPECT_GE(index, 70000u);
        highest = std::max(highest, index);
    }
    EXPECT_EQ(highest, 70023u);
}
