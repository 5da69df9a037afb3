// The wall left on outline segments that run through holes, and the sizes of the profile bands
// that the side walls reserve before writing.

#include "MaterialEx.h"
#include "MeshArea.h"
#include "OuterContour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using render::ContourPoint;
using render::Edge;
using render::OuterContour;

namespace {

constexpr float kThickness = 10.0f;

struct SkipCase
{
    const char* name;
    std::vector<ContourPoint::SubEdge> subEdges;
    std::uint64_t segment;
    Ogre::Vector2 span;
    bool noWall;
};

class WallSpan : public ::testing::TestWithParam<SkipCase>
{
};

TEST_P(WallSpan, LeavesTheWallOutsideTheHole)
{
    ContourPoint point;
    point.subEdges = GetParam().subEdges;
    Ogre::Vector2 span(-1.0f, -1.0f);
    EXPECT_EQ(point.skip(GetParam().segment, kThickness, span), GetParam().noWall);
    EXPECT_FLOAT_EQ(span.x, GetParam().span.x);
    EXPECT_FLOAT_EQ(span.y, GetParam().span.y);
}

INSTANTIATE_TEST_SUITE_P(
    Holes, WallSpan,
    ::testing::Values(
        SkipCase{"NoHole", {}, 2, {0, 10}, false},
        SkipCase{"ThroughTheThickness", {{1, 4, -1.0f, 11.0f}}, 2, {0, 0}, true},
        SkipCase{"OpenAtTheTop", {{1, 4, 3.0f, 10.0f}}, 2, {0, 3}, false},
        SkipCase{"OpenAtTheBottom", {{1, 4, 0.0f, 4.0f}}, 2, {4, 10}, false},
        SkipCase{"InsideTheThickness", {{1, 4, 2.0f, 8.0f}}, 2, {0, 10}, false},
        SkipCase{"TopAtTheThicknessIsOpen", {{1, 4, 6.0f, 10.0f}}, 3, {0, 6}, false},
        SkipCase{"AHairOfWallIsNone", {{1, 4, 0.0005f, 12.0f}}, 1, {0, 0.0005f}, true},
        SkipCase{"PastTheRunIsWhole", {{1, 4, -1.0f, 11.0f}}, 4, {0, 10}, false},
        SkipCase{"TopAndBottomNotchesLeaveTheMiddle", {{0, 4, 7.0f, 10.0f}, {2, 3, 0.0f, 2.0f}}, 2, {2, 7},
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WallSpan, OverlappingHolesCountASegmentOnceAndSortTheRuns)
{
    ContourPoint point;
    point.first = 0;
    point.end = 6;
    point.subEdges = {{3, 5, 0.0f, 10.0f}, {1, 4, -2.0f, 10.0f}, {5, 6, 2.0f, 10.0f}};
    EXPECT_EQ(point.updateSubEdges(kThickness), 4u); // 1, 2, 3, 4; segment 5 keeps 2 of wall
    EXPECT_EQ(point.skippedCount, 4u);
    ASSERT_EQ(point.subEdges.size(), 3u);
    EXPECT_EQ(point.subEdges[0].from, 1u);
    EXPECT_EQ(point.subEdges[1].from, 3u);
    EXPECT_EQ(point.subEdges[2].from, 5u);
}

// A 100 x 60 rectangle whose edges all carry the same banding; edge 0 may be changed.
OuterContour bandedRectangle()
{
    OuterContour outline;
    for (const Ogre::Vector2& p : {Ogre::Vector2(0, 0), Ogre::Vector2(100, 0), Ogre::Vector2(100, 60),
                                   Ogre::Vector2(0, 60)})
        outline.addPoint(p);
    outline.setHeight(kThickness);
    for (int e = 0; e < 4; ++e) {
        float a[] = {2.0f};
        float b[] = {10.0f};
        outline.setEdge(e, Edge::eBanding, a, 1, b, 1, nullptr, 0, false, false);
    }
    return outline;
}

struct BandSize
{
    std::uint64_t vertices;
    std::uint64_t indices;
    std::uint64_t lines;
};

// The band of an edge of S segments with the given number of caps and shared rings.
BandSize expectedBand(const OuterContour& outline, int e, std::uint64_t caps)
{
    const Edge& edge = outline.edges[static_cast<std::size_t>(e)];
    edge.tesselate(kThickness);
    std::uint64_t ring = 0, side = 0, sideLines = 0, points = 0, capIndices = 0, capLines = 0;
    edge.getSize(ring, side, sideLines, points, capIndices, capLines);
    const ContourPoint& p = *outline.controlPoints[static_cast<std::size_t>(e)];
    const std::uint64_t segments = p.end - p.first;
    return {4 * points + 2 * points * (segments - 1) + points * caps, 6 * points * segments + capIndices * caps,
            8 * points * segments + capLines * caps};
}

BandSize sizeOf(const OuterContour& outline, int e)
{
    BandSize size{99, 99, 99};
    outline.getEdgeSize(e, size.vertices, size.indices, size.lines);
    return size;
}

void expectSize(const BandSize& actual, const BandSize& expected)
{
    EXPECT_EQ(actual.vertices, expected.vertices);
    EXPECT_EQ(actual.indices, expected.indices);
    EXPECT_EQ(actual.lines, expected.lines);
}

// Edge e's band written into buffers of its sizes plus slack, with the counters it left.
struct WrittenBand
{
    WrittenBand(const OuterContour& outline, int e, std::size_t slack = 0)
        : size(sizeOf(outline, e))
        , vertices(size.vertices + slack)
        , colours(vertices.size())
        , indices(size.indices + slack)
        , lines(size.lines + slack)
        , area(vertices.data(), colours.data(), vertices.size(), indices.data(), indices.size(),
               Ogre::HardwareIndexBuffer::IT_16BIT)
        , twin(vertices.data(), colours.data(), vertices.size(), lines.data(), lines.size(),
               Ogre::HardwareIndexBuffer::IT_16BIT)
    {
        outline.writeBand(static_cast<std::size_t>(e), render::MaterialEx{}, false, v, i, w, area, &twin, bounds);
    }

    BandSize size;
    std::vector<render::Vertex> vertices;
    std::vector<std::uint32_t> colours;
    std::vector<std::uint16_t> indices;
    std::vector<std::uint16_t> lines;
    render::MeshArea area;
    render::MeshArea twin;
    std::uint64_t v = 0, i = 0, w = 0;
    Ogre::AxisAlignedBox bounds;
};

struct JoinCase
{
    const char* name;
    void (*change)(OuterContour&);
    std::uint64_t caps[4]; // per edge
};

class BandJoins : public ::testing::TestWithParam<JoinCase>
{
};

TEST_P(BandJoins, CapsOnlyWhereTheNeighboursDiffer)
{
    OuterContour outline = bandedRectangle();
    GetParam().change(outline);
    outline.tesselate();
    for (int e = 0; e < 4; ++e) {
        SCOPED_TRACE(e);
        expectSize(sizeOf(outline, e), expectedBand(outline, e, GetParam().caps[e]));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rectangle, BandJoins,
    ::testing::Values(
        JoinCase{"SameProfileEverywhere", [](OuterContour&) {}, {0, 0, 0, 0}},
        JoinCase{"OneEdgeWithAnotherWidth",
                 [](OuterContour& o) {
                     float a[] = {3.0f};
                     float b[] = {10.0f};
                     o.setEdge(0, Edge::eBanding, a, 1, b, 1, nullptr, 0, false, false);
                 },
                 {2, 1, 0, 1}},
        JoinCase{"AnUnusedParameterStillCounts",
                 [](OuterContour& o) { o.edges[2].mC[1] = 1.0f; }, {0, 1, 2, 1}},
        JoinCase{"APartialProfileStartsWithACap", [](OuterContour& o) { o.setEdge(1, 20.0f, 0.0f); }, {1, 1, 0, 0}},
        JoinCase{"AProfileStoppingEarlyEndsWithACap", [](OuterContour& o) { o.setEdge(1, 0.0f, 30.0f); },
                 {0, 1, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BandSizes, NoProfileOrAnInvalidOneNeedsNothingAndTheTotalAddsTheEdges)
{
    OuterContour outline = bandedRectangle();
    outline.tesselate();
    outline.edges[1].mType = Edge::eNoProfile;
    outline.edges[3].mValid = false;
    expectSize(sizeOf(outline, 1), {0, 0, 0});
    expectSize(sizeOf(outline, 3), {0, 0, 0});
    BandSize total{};
    outline.getEdgeSize(total.vertices, total.indices, total.lines);
    const BandSize zero = sizeOf(outline, 0);
    const BandSize two = sizeOf(outline, 2);
    expectSize(total, {zero.vertices + two.vertices, zero.indices + two.indices, zero.lines + two.lines});
    expectSize(zero, expectedBand(outline, 0, 2));
}

TEST(BandSizes, AWallInterruptedByAHoleStretchGetsFourMoreCapsAndFreshRings)
{
    OuterContour outline = bandedRectangle();
    outline.tesselate();
    // Split edge 0 into three segments by hand, the middle one under a notch open at the top.
    ContourPoint& p = *outline.controlPoints[0];
    ASSERT_EQ(p.end - p.first, 1u);
    outline.points.insert(outline.points.begin() + static_cast<long>(p.first) + 1,
                          {Ogre::Vector2(30, 0), Ogre::Vector2(60, 0)});
    outline.normals.insert(outline.normals.begin() + static_cast<long>(p.first) + 1, 2,
                           outline.normals[p.first]);
    for (std::size_t e = 1; e < 4; ++e) {
        outline.controlPoints[e]->first += 2;
        outline.controlPoints[e]->end += 2;
    }
    p.end += 2;
    p.subEdges = {{p.first + 1, p.first + 2, 4.0f, kThickness}};

    const Edge& edge = outline.edges[0];
    edge.tesselate(kThickness);
    std::uint64_t ring = 0, side = 0, sideLines = 0, points = 0, capIndices = 0, capLines = 0;
    edge.getSize(ring, side, sideLines, points, capIndices, capLines);
    // Every segment starts a fresh ring pair; caps at both span changes, none at the corners.
    expectSize(sizeOf(outline, 0), {3 * 4 * points + 4 * points, 3 * 6 * points + 4 * capIndices,
                                    3 * 8 * points + 4 * capLines});
}

struct CutCase
{
    const char* name;
    void (*change)(OuterContour&);
    bool joined;
    Ogre::Vector2 startCut; // of edge 0's first segment, which leaves the corner at (0, 0)
};

class BandCorners : public ::testing::TestWithParam<CutCase>
{
};

TEST_P(BandCorners, MitreWhereTheBandsJoinElseCutByTheCorner)
{
    OuterContour outline = bandedRectangle();
    GetParam().change(outline);
    outline.tesselate();
    const ContourPoint& p = *outline.controlPoints[0];
    Ogre::Vector2 span;
    p.skip(p.first, kThickness, span);
    bool joined = !GetParam().joined;
    bool continues = true;
    const Ogre::Vector2 cut = outline.bandStartCut(0, p.first, p.first, span, joined, continues);
    EXPECT_EQ(joined, GetParam().joined);
    EXPECT_FALSE(continues);
    EXPECT_NEAR(cut.x, GetParam().startCut.x, 1e-5f);
    EXPECT_NEAR(cut.y, GetParam().startCut.y, 1e-5f);
}

// The edge arriving at (0, 0) runs down (0, -1), edge 0 leaves along (1, 0).
INSTANTIATE_TEST_SUITE_P(
    Rectangle, BandCorners,
    ::testing::Values(
        CutCase{"SameProfileMitres", [](OuterContour&) {}, true, Ogre::Vector2(-1, -1).normalisedCopy()},
        CutCase{"OtherProfileCutsAlongTheNeighbour",
                [](OuterContour& o) { o.edges[3].mA[0] = 5.0f; }, false, Ogre::Vector2(0, -1)},
        CutCase{"OuterJoineryCutsSquare",
                [](OuterContour& o) {
                    float a[] = {5.0f, 5.0f};
                    float b[] = {5.0f};
                    o.setEdge(0, Edge::eOuterJoinery, a, 2, b, 1, nullptr, 0, false, false);
                },
                false, Ogre::Vector2(0, -1)}),
    [](const auto& info) { return std::string(info.param.name); });

// The corner where edge 0 meets edge 1 at point 1, with edge 1 turned by the given angle off
// edge 0's direction (1, 0), and the edge settings of the row.
struct CornerCase
{
    const char* name;
    float degrees;
    void (*change)(OuterContour&);
    bool joined;
    enum Cut { Perpendicular, Mitre, AlongTheNeighbour } cut;
};

OuterContour cornerOutline(float degrees)
{
    const float a = Ogre::Degree(degrees).valueRadians();
    const Ogre::Vector2 p1(100, 0);
    const Ogre::Vector2 p2 = p1 + 100.0f * Ogre::Vector2(std::cos(a), std::sin(a));
    OuterContour outline;
    for (const Ogre::Vector2& p : {Ogre::Vector2(0, 0), p1, p2, Ogre::Vector2(p2.x, 200), Ogre::Vector2(0, 200)})
        outline.addPoint(p);
    outline.setHeight(kThickness);
    for (int e = 0; e < 5; ++e) {
        float w[] = {2.0f};
        float h[] = {10.0f};
        outline.setEdge(e, Edge::eBanding, w, 1, h, 1, nullptr, 0, false, false);
    }
    return outline;
}

class BandCornerCuts : public ::testing::TestWithParam<CornerCase>
{
};

TEST_P(BandCornerCuts, JoinWithAMitreElseCapByTheAngle)
{
    OuterContour outline = cornerOutline(GetParam().degrees);
    GetParam().change(outline);
    // Flush bands: the faces are not inset, so the polygon keeps the corner as drawn.
    for (Edge& edge : outline.edges)
        edge.mBaseWidth = edge.getWidth(kThickness);
    outline.tesselate();
    const ContourPoint& p = *outline.controlPoints[0];
    const ContourPoint& q = *outline.controlPoints[1];
    Ogre::Vector2 span;
    p.skip(p.end - 1, kThickness, span);
    bool joined = !GetParam().joined;
    const Ogre::Vector2 end = outline.bandEndCut(0, p.end - 1, p.end, span, joined);
    EXPECT_EQ(joined, GetParam().joined);
    bool startJoined = !GetParam().joined;
    bool continues = true;
    const Ogre::Vector2 start = outline.bandStartCut(1, q.first, q.first, span, startJoined, continues);
    EXPECT_EQ(startJoined, GetParam().joined) << "both sides of the corner agree";

    const Ogre::Vector2 before(1, 0);
    const float a = Ogre::Degree(GetParam().degrees).valueRadians();
    const Ogre::Vector2 after(std::cos(a), std::sin(a));
    const float w0 = outline.edges[0].getWidth(kThickness);
    const float w1 = outline.edges[1].getWidth(kThickness);
    Ogre::Vector2 expected;
    switch (GetParam().cut) {
    case CornerCase::Perpendicular:
        expected = Ogre::Vector2(0, -1);
        break;
    case CornerCase::Mitre:
        expected = (w1 * before - w0 * after).normalisedCopy();
        break;
    case CornerCase::AlongTheNeighbour:
        expected = after;
        break;
    }
    EXPECT_NEAR(end.x, expected.x, 1e-4f);
    EXPECT_NEAR(end.y, expected.y, 1e-4f);
    if (GetParam().joined) {
        EXPECT_NEAR(start.x, expected.x, 1e-4f) << "the two bands share the cut";
        EXPECT_NEAR(start.y, expected.y, 1e-4f);
    }
}

void otherWidthOnEdge1(OuterContour& o)
{
    float w[] = {4.0f};
    float h[] = {10.0f};
    o.setEdge(1, Edge::eBanding, w, 1, h, 1, nullptr, 0, false, false);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, BandCornerCuts,
    ::testing::Values(
        CornerCase{"CollinearSameProfileJoinsSquare", 0, [](OuterContour&) {}, true, CornerCase::Perpendicular},
        CornerCase{"CollinearOtherProfileCapsSquare", 0, otherWidthOnEdge1, false, CornerCase::Perpendicular},
        CornerCase{"ThirtyDegreesSameProfileMitres", 30, [](OuterContour&) {}, true, CornerCase::Mitre},
        CornerCase{"ThirtyDegreesOtherProfileStillMitres", 30, otherWidthOnEdge1, false, CornerCase::Mitre},
        CornerCase{"ThirtyDegreesOuterJoineryCapsSquare", 30,
                   [](OuterContour& o) {
                       float a[] = {5.0f, 5.0f};
                       float b[] = {5.0f};
                       o.setJoinery(0, 3, a, 2, b, 1, nullptr, 0, false, false);
                   },
                   false, CornerCase::Perpendicular},
        CornerCase{"RightAngleOtherProfileCutsAlongTheNeighbour", 90, otherWidthOnEdge1, false,
                   CornerCase::AlongTheNeighbour},
        CornerCase{"HalfADegreeOtherProfileCapsSquare", 0.5f, otherWidthOnEdge1, false,
                   CornerCase::Perpendicular}),
    [](const auto& info) { return std::string(info.param.name); });

// Edge 0 of the banded rectangle split by hand into three segments, its profile running over
// the segments from .. to - 1 only.
OuterContour partialBand(std::int32_t from, std::int32_t to, float bandWidth)
{
    OuterContour outline = bandedRectangle();
    float w[] = {bandWidth};
    float h[] = {kThickness};
    outline.setEdge(0, Edge::eBanding, w, 1, h, 1, nullptr, 0, false, false);
    outline.tesselate();
    ContourPoint& p = *outline.controlPoints[0];
    // On the edge as the faces' inset left it.
    const float y = outline.points[p.first].y;
    outline.points.insert(outline.points.begin() + static_cast<long>(p.first) + 1,
                          {Ogre::Vector2(30, y), Ogre::Vector2(60, y)});
    const Ogre::Vector2 down = outline.normals[p.first].outgoing;
    outline.normals.insert(outline.normals.begin() + static_cast<long>(p.first) + 1, 2, render::ContourNormal{down, down});
    for (std::size_t e = 1; e < 4; ++e) {
        outline.controlPoints[e]->first += 2;
        outline.controlPoints[e]->end += 2;
    }
    p.end += 2;
    p.profileStart = from;
    p.profileEnd = to;
    return outline;
}

TEST(BandCornerCuts, ABandStartingInsideItsEdgeCutsByItsExtrusion)
{
    for (float bandWidth : {0.0f, 2.0f}) {
        SCOPED_TRACE(bandWidth);
        OuterContour outline = partialBand(1, -1, bandWidth);
        const ContourPoint& p = *outline.controlPoints[0];
        Ogre::Vector2 span(0, kThickness);
        bool joined = true;
        bool continues = true;
        const Ogre::Vector2 cut = outline.bandStartCut(0, p.first + 1, p.first + 1, span, joined, continues);
        EXPECT_FALSE(joined);
        EXPECT_FALSE(continues);
        const bool flat = outline.edges[0].getExtrusionWidth(kThickness) == 0.0f;
        EXPECT_EQ(flat, bandWidth == 0.0f);
        EXPECT_EQ(cut, flat ? Ogre::Vector2(0, -1) : Ogre::Vector2(1, 0))
            << "square to the segment before, or along it when the band stands out";
    }
}

TEST(BandWrites, AnEmptyBandRangeWritesNothingThoughItWasSized)
{
    OuterContour outline = partialBand(2, 2, 2.0f);
    const WrittenBand band(outline, 0);
    EXPECT_GT(band.size.vertices, 0u);
    EXPECT_EQ(band.v, 0u);
    EXPECT_EQ(band.i, 0u);
    EXPECT_TRUE(band.bounds.isNull());
}

TEST(BandWrites, AHoleStretchCapsTheBandWhereTheWallChangesAsSized)
{
    OuterContour outline = partialBand(-1, -1, 2.0f);
    ContourPoint& p = *outline.controlPoints[0];
    p.subEdges = {{p.first + 1, p.first + 2, 4.0f, kThickness}};
    const WrittenBand band(outline, 0);
    EXPECT_FALSE(band.area.refused());
    EXPECT_EQ(band.v, band.size.vertices) << "both span changes cap the band, as the sizing counted";
    EXPECT_EQ(band.i, band.size.indices);
}

TEST(BandWrites, TheBandsStayWithinTheirSizesAndJoinWithoutCaps)
{
    for (bool sameProfile : {true, false}) {
        SCOPED_TRACE(sameProfile);
        OuterContour outline = bandedRectangle();
        if (!sameProfile)
            outline.edges[2].mA[0] = 4.0f;
        outline.tesselate();
        for (int e = 0; e < 4; ++e) {
            SCOPED_TRACE(e);
            const WrittenBand band(outline, e, 64);
            EXPECT_GT(band.v, 0u);
            EXPECT_LE(band.v, band.size.vertices);
            EXPECT_LE(band.i, band.size.indices);
            EXPECT_LE(band.w, band.size.lines);
            EXPECT_FALSE(band.bounds.isNull());
            if (sameProfile) {
                EXPECT_EQ(band.v, band.size.vertices);
                EXPECT_EQ(band.i, band.size.indices);
            }
        }
    }
}

} // namespace
