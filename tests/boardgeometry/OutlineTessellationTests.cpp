/*
 * Checks the polygon that tesselate makes from an outline: its points, the two normals at each
 * point, and the index range each control point owns in it. Straight edges give one point, curves
 * give many samples, and profiles move an edge inward and may add step points. Edits only mark the
 * outline dirty; the polygon, ranges and normals are read after the next tesselate call. Profiles
 * that cannot be applied leave their edge marked as not valid.
 */
#include "OutlineTestSupport.h"
#include "TestContours.h"

#include "CurveWrapper.h"

#include <gtest/gtest.h>

using namespace render;
using namespace testing_support;

namespace {

// Counter-clockwise with y up: edge 0 is the bottom, 1 the right, 2 the top and 3 the left side.
// Inward is therefore +y for edge 0, the edge that most profiles here are put on.
const Points kBoard = rectangle(0, 0, 100, 50);

} // namespace

TEST(OutlineTessellation, RectangleGivesItsCornersWithHardNormals)
{
    OuterContour outline = outlineOf(kBoard);
    outline.tesselate();
    EXPECT_EQ(outline.points, kBoard);
    for (int k = 0; k < 4; ++k) {
        // Ranges are half-open: first is the control point's own place in the polygon, and end is
        // where the next one starts. The last end is 4, the point count, and does not wrap to 0,
        // so it must be wrapped before it is used as an index.
        EXPECT_EQ(outline.controlPoints[k]->first, std::uint64_t(k));
        EXPECT_EQ(outline.controlPoints[k]->end, std::uint64_t(k + 1));
    }
    ASSERT_EQ(outline.normals.size(), 4u);
    // Each point carries the normal of the edge that arrives and of the edge that leaves. At (100,
    // 0) the bottom edge arrives with (0, -1) and the right side leaves with (1, 0), which keeps
    // the corner sharp.
    EXPECT_EQ(outline.normals[1].incoming, Ogre::Vector2(0, -1));
    EXPECT_EQ(outline.normals[1].outgoing, Ogre::Vector2(1, 0));
    EXPECT_EQ(outline.indicesDirty, 1);
    // Two triangles with three indices each cover the rectangle.
    EXPECT_EQ(outline.getIndices({}).size(), 6u);
}

TEST(OutlineTessellation, ClockwiseOutlineIsReversedWithoutProfiles)
{
    // This order goes up the left side first, which is clockwise. The profile on edge 0 would move
    // that side to x = 5 if it were applied, so a result equal to kBoard shows that it was
    // dropped.
    OuterContour outline = outlineOf({{0, 0}, {0, 50}, {100, 50}, {100, 0}});
    band(outline, 0, 5);
    outline.tesselate();
    EXPECT_EQ(outline.points, kBoard) << "reversed, point 0 kept";
    // Edge 0 ran from (0, 0) up to (0, 50); walked the other way it starts at index 3.
    EXPECT_EQ(outline.controlPoints[0]->first, 3u);
    EXPECT_EQ(outline.controlPoints[0]->end, 4u);
    // Edge 3 ran from (100, 0) to (0, 0). Walked backwards it starts at (0, 0), which is index 0,
    // so the ranges follow the edges and not the order of the control points.
    EXPECT_EQ(outline.controlPoints[3]->first, 0u);
    EXPECT_EQ(outline.normals[0].outgoing, Ogre::Vector2(0, -1)) << "normals point outward";
}

TEST(OutlineTessellation, CurvedEdgeSamplesTheCurveAndHandsOnItsEndNormal)
{
    OuterContour outline;
    const Ogre::Vector2 t2(30, -20), t1(70, -20);
    // The second argument is the arriving control and the third the leaving one. Edge 0 is curved
    // by the leaving control here and the arriving control of the next point.
    outline.addPoint({0, 0}, nullptr, &t2);
    outline.addPoint({100, 0}, &t1, nullptr);
    outline.addPoint({100, 50});
    outline.addPoint({0, 50});
    outline.setHeight(10);
    outline.tesselate();
    const ContourPoint& curved = *outline.controlPoints[0];
    ASSERT_GT(curved.end - curved.first, 3u);
    EXPECT_EQ(outline.points[0], Ogre::Vector2(0, 0));
    // Using end as an index works because edge 0 is not the last edge; for the last one it would
    // equal the point count.
    EXPECT_EQ(outline.points[curved.end], Ogre::Vector2(100, 0)) << "the end is the next control point";
    const geometry::CurveWrapper curve({0, 0}, t2, t1, {100, 0});
    for (std::uint64_t i = curved.first; i < curved.end; ++i) {
        float t = 0;
        curve.pointOnCurve(outline.points[i], t);
        EXPECT_LT(curve.getPoint(t).distance(outline.points[i]), 0.1f) << "sample " << i;
        // The first sample is left out because it is the corner with the left side, where the two
        // normals differ.
        if (i > curved.first) {
            EXPECT_EQ(outline.normals[i].outgoing, outline.normals[i].incoming) << "smooth inside the curve";
        }
    }
    EXPECT_EQ(outline.normals[0].incoming, Ogre::Vector2(-1, 0)) << "a corner where the curve starts";
    // The curve ends in the direction from (70, -20) to (100, 0), which is (30, 20). Its outward
    // normal is (20, -30), or about (0.55, -0.83) at unit length, hence the bounds on x and y.
    const Ogre::Vector2 endNormal = outline.normals[curved.end].incoming;
    EXPECT_GT(endNormal.x, 0.5f) << "the curve arrives heading up and right";
    EXPECT_LT(endNormal.y, 0.0f);
    EXPECT_EQ(outline.normals[curved.end].outgoing, Ogre::Vector2(1, 0));
}

TEST(OutlineTessellation, WholeEdgeProfileMovesTheEdgeInAndMeetsItsNeighbours)
{
    OuterContour outline = outlineOf(kBoard);
    band(outline, 0, 5);
    outline.tesselate();
    // The bottom moves up by 5 and the two sides are shortened to meet it, so no points are added:
    // (0, 0) becomes (0, 5) and (100, 0) becomes (100, 5).
    EXPECT_EQ(outline.points, (Points{{0, 5}, {100, 5}, {100, 50}, {0, 50}}));
    EXPECT_TRUE(outline.edges[0].mValid);
    EXPECT_FLOAT_EQ(outline.edges[0].mLength, 100.0f);
    EXPECT_EQ(outline.normals[0].outgoing, Ogre::Vector2(0, -1));
    EXPECT_EQ(outline.normals[0].incoming, Ogre::Vector2(-1, 0));
}

TEST(OutlineTessellation, ProfilesOnEveryEdgeInsetTheRectangle)
{
    OuterContour outline = outlineOf(kBoard);
    for (int k = 0; k < 4; ++k)
        band(outline, k, 5);
    outline.tesselate();
    ASSERT_EQ(outline.points.size(), 4u);
    // Each corner is moved by both edges that meet there, so (0, 0) becomes (5, 5) and (100, 50)
    // becomes (95, 45).
    const Points expected = rectangle(5, 5, 95, 45);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(near(outline.points[i], expected[i])) << i;
    for (const Edge& e : outline.edges)
        EXPECT_TRUE(e.mValid);
}

TEST(OutlineTessellation, PartialProfileStepsInBetweenItsEnds)
{
    OuterContour outline = outlineOf(kBoard);
    band(outline, 0, 5);
    // The numbers are a start and a length along the edge, not two positions: the profile covers x
    // from 10 to 10 + 20 = 30.
    outline.setEdge(0, 10.0f, 20.0f);
    outline.tesselate();
    EXPECT_EQ(outline.points,
              (Points{{0, 0}, {10, 0}, {10, 5}, {30, 5}, {30, 0}, {100, 0}, {100, 50}, {0, 50}}));
    const ContourPoint& p = *outline.controlPoints[0];
    EXPECT_EQ(p.first, 0u);
    // The edge owns five points: its corner and the two points of each step. The profile indices
    // below pick out the moved stretch from (10, 5) to (30, 5).
    EXPECT_EQ(p.end, 5u);
    EXPECT_EQ(p.profileStart, 2);
    EXPECT_EQ(p.profileEnd, 3);
    // The step walls face along the edge: forward at the start, back at the end.
    EXPECT_TRUE(near(outline.normals[1].outgoing, {1, 0}));
    EXPECT_TRUE(near(outline.normals[2].incoming, {1, 0}));
    EXPECT_TRUE(near(outline.normals[3].outgoing, {-1, 0}));
    EXPECT_TRUE(near(outline.normals[4].incoming, {-1, 0}));
    EXPECT_EQ(outline.controlPoints[1]->first, 5u) << "later ranges moved by the four new points";
}

TEST(OutlineTessellation, ProfileRunningPastTheEdgeEndReachesTheCorner)
{
    OuterContour outline = outlineOf(kBoard);
    band(outline, 0, 5);
    // 10 + 95 = 105 runs past the edge length of 100, so the profile is cut off at the corner. It
    // needs no step back out there; the corner itself moves to (100, 5), and profileEnd stays at
    // -1.
    outline.setEdge(0, 10.0f, 95.0f);
    outline.tesselate();
    EXPECT_EQ(outline.points, (Points{{0, 0}, {10, 0}, {10, 5}, {100, 5}, {100, 50}, {0, 50}}));
    EXPECT_EQ(outline.controlPoints[0]->profileEnd, -1);
}

TEST(OutlineTessellation, ProfileInsideThePreviousProfileIsSkipped)
{
    OuterContour outline = outlineOf(kBoard);
    band(outline, 0, 20);
    band(outline, 1, 5);
    // The first profile removes the bottom 20 of the board, so edge 1 now begins at y = 20. Its
    // own profile covers only y from 0 to 10, where no edge is left to carry it.
    outline.setEdge(1, 0.0f, 10.0f);
    outline.tesselate();
    EXPECT_TRUE(outline.edges[0].mValid);
    EXPECT_FALSE(outline.edges[1].mValid);
    // One profile that could not be applied is enough to fail the whole outline, although edge 0
    // is valid.
    EXPECT_FALSE(outline.validEdges());
}

TEST(OutlineTessellation, ProfileWiderThanTheBoardIsLeftOut)
{
    OuterContour outline = outlineOf(kBoard);
    // The board is only 50 deep, so an inset of 60 would carry the bottom edge past the top one.
    band(outline, 0, 60);
    outline.tesselate();
    EXPECT_FALSE(outline.edges[0].mValid);
    EXPECT_EQ(outline.points, kBoard) << "the edge is put back unprofiled";
}

TEST(OutlineTessellation, SelfIntersectingOutlineHasNoNormalsOrTriangles)
{
    OuterContour bowTie = outlineOf({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
    bowTie.tesselate();
    // The points are still produced, so the outline can be examined, but normals and triangles
    // stay empty. Code that pairs points with normals must allow for this.
    EXPECT_EQ(bowTie.points.size(), 4u);
    EXPECT_TRUE(bowTie.normals.empty());
    EXPECT_TRUE(bowTie.getIndices({}).empty());
}

TEST(OutlineTessellation, RunsOnlyWhenDirty)
{
    OuterContour outline = outlineOf(kBoard);
    outline.tesselate();
    // A mark written straight into the result: it survives as long as the polygon is kept and
    // disappears when it is rebuilt.
    outline.points[0] = Ogre::Vector2(-1, -1);
    outline.tesselate();
    EXPECT_EQ(outline.points[0], Ogre::Vector2(-1, -1)) << "no edit, no rebuild";
    // Changing whether profiles are ignored counts as an edit, so the next call rebuilds and
    // overwrites the mark.
    outline.ignoreEdges(true);
    outline.tesselate();
    EXPECT_EQ(outline.points[0], Ogre::Vector2(0, 0));
}

// A tessellation after a point and its tangents moved gives what a fresh outline of the moved
// points gives: no edge keeps the samples of its earlier shape.
TEST(OutlineTessellation, AMovedCurvePointTessellatesAsAFreshOutline)
{
    // Shifts point 1 together with its two controls. Both edges 0 and 1 are curves that touch this
    // point, so both have to be sampled anew after it moves.
    const auto build = [](float shift) {
        OuterContour outline;
        const Ogre::Vector2 out0(30, -10), in1(70 + shift, -10 + shift), out1(110 + shift, 10 + shift), in2(110, 40);
        outline.addPoint({0, 0}, nullptr, &out0);
        outline.addPoint(Ogre::Vector2(100 + shift, shift), &in1, &out1);
        outline.addPoint({100, 50}, &in2, nullptr);
        outline.addPoint({0, 50});
        outline.setHeight(10);
        return outline;
    };
    OuterContour moved = build(0);
    moved.tesselate();
    ContourPoint& point = *moved.controlPoints[1];
    const Ogre::Vector2 shift(7, 7);
    point.location += shift;
    point.tangent1 += shift;
    point.tangent2 += shift;
    // The fields were written directly and not through modifyPoint, so the outline has to be
    // marked by hand; otherwise tesselate would keep the old polygon.
    moved.dirty = 1;
    moved.tesselate();
    OuterContour fresh = build(7);
    fresh.tesselate();
    EXPECT_EQ(moved.points, fresh.points);
    EXPECT_GT(moved.points.size(), 10u) << "both curves sampled";
}

TEST(OutlineTessellation, ProfiledCurveStaysInsideTheBoard)
{
    OuterContour outline;
    // The controls lie above the chord, so the curve bows into the board, reaching y = 0.75 * 20 =
    // 15 halfway, before the profile moves it in further.
    const Ogre::Vector2 t2(30, 20), t1(70, 20);
    outline.addPoint({0, 0}, nullptr, &t2);
    outline.addPoint({100, 0}, &t1, nullptr);
    outline.addPoint({100, 50});
    outline.addPoint({0, 50});
    outline.setHeight(10);
    band(outline, 0, 3);
    outline.tesselate();
    EXPECT_TRUE(outline.edges[0].mValid);
    EXPECT_FALSE(outline.hasContourIntersections(true));
    const ContourPoint& curved = *outline.controlPoints[0];
    for (std::uint64_t i = curved.first + 1; i < curved.end; ++i)
        EXPECT_GT(outline.points[i].y, 3.0f) << "moved inward, off the straight chord";
}

// Two straight neighbours in line, both inset: the moved stretches meet at the joint, with a
// step between them only where their widths differ.
struct InLineCase
{
    // Becomes part of the test name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    float firstWidth;
    float secondWidth;
    Points expected;
};

// An empty fixture that only carries the parameter; the test body below runs once for each entry
// of the value list.
class InLineProfiles : public ::testing::TestWithParam<InLineCase>
{
};

TEST_P(InLineProfiles, MeetWithoutFoldingTheOutline)
{
    const InLineCase& c = GetParam();
    // The point (40, 0) lies on a straight line between its neighbours. Two edges in line stay
    // parallel when inset, so their joint cannot be found by intersecting them as at a real
    // corner.
    OuterContour outline = outlineOf({{0, 0}, {40, 0}, {100, 0}, {100, 50}, {0, 50}});
    band(outline, 0, c.firstWidth);
    band(outline, 1, c.secondWidth);
    outline.tesselate();
    EXPECT_TRUE(outline.edges[0].mValid);
    EXPECT_TRUE(outline.edges[1].mValid);
    // Stops the test when the counts differ, because the loop below indexes the polygon by the
    // expected size.
    ASSERT_EQ(outline.points.size(), c.expected.size()) << ::testing::PrintToString(outline.points);
    for (std::size_t i = 0; i < c.expected.size(); ++i)
        EXPECT_TRUE(near(outline.points[i], c.expected[i])) << i << ": " << ::testing::PrintToString(outline.points);
    EXPECT_FALSE(outline.hasContourIntersections(true));
    EXPECT_FALSE(outline.getIndices({}).empty());
}

// Equal widths share one point at x = 40, which gives five points in all. Widths 5 and 8 need both
// (40, 5) and (40, 8), in the order of travel, which gives six; swapping that order would fold the
// outline.
INSTANTIATE_TEST_SUITE_P(
    Joints, InLineProfiles,
    ::testing::Values(InLineCase{"SameWidth", 5, 5, {{0, 5}, {40, 5}, {100, 5}, {100, 50}, {0, 50}}},
                      InLineCase{"WiderSecond", 5, 8, {{0, 5}, {40, 5}, {40, 8}, {100, 8}, {100, 50}, {0, 50}}},
                      InLineCase{"NarrowerSecond", 8, 5, {{0, 8}, {40, 8}, {40, 5}, {100, 5}, {100, 50}, {0, 50}}}),
    [](const auto& info) { return std::string(info.param.name); });
