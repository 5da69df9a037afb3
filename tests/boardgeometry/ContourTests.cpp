/*
 * Checks outlines and the operations on them: triangulation around holes, removal of near-equal
 * points, orientation, normals, containment, intersection, texture coordinates and bounds. The
 * shapes are small enough for areas and index lists to be worked out by hand. Triangle indices run
 * over one combined list, the outline's points first and then the points of each hole ring in the
 * order holeRings gives, so the tests rebuild that list before measuring areas. Index lists are
 * cached in the contour, which makes the order of calls matter.
 */
#include "TestContours.h"

#include "MaterialEx.h"
#include "MergedHole.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace render;
using namespace testing_support;

namespace {

// Wraps a braced list in a call so it can stand inside an EXPECT macro, where the commas between
// bare braces would split it into several macro arguments.
std::vector<int> pairs(std::initializer_list<int> values)
{
    return std::vector<int>(values);
}

} // namespace

TEST(Contour, SquareTrianglesAreCachedUntilForced)
{
    CachedContour square = piece(rectangle(0, 0, 1, 1));
    // Taken by value, so the later comparison is against this first result and not against
    // whatever the contour holds by then.
    const std::vector<int> triangles = square.getIndices({});
    ASSERT_EQ(triangles.size(), 6u);
    for (std::size_t k = 0; k < 6; k += 3)
        EXPECT_GE(triangleArea(square.points, triangles[k], triangles[k + 1], triangles[k + 2]), 0.0);
    EXPECT_DOUBLE_EQ(trianglesArea(square.points, triangles), 1.0);
    // The wireframe is a flat list of point index pairs, one pair per side, and the last pair
    // closes the loop back to point 0.
    EXPECT_EQ(square.wireframeIndices, pairs({0, 1, 1, 2, 2, 3, 3, 0}));

    FixedHole hole(rectangle(0.25f, 0.25f, 0.75f, 0.75f));
    // The cached triangles come back although a hole is now passed. Code that changes the holes
    // must call forceIndicesUpdate() before asking again.
    EXPECT_EQ(square.getIndices({&hole}), triangles) << "the holes are not part of the cache";
    square.forceIndicesUpdate();
    EXPECT_NE(square.getIndices({&hole}).size(), 6u);
}

TEST(Contour, DegenerateOutlinesHaveNoTriangles)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The middle point of the first case is 0.000001 off the line, so the outline has to be
    // recognised with a tolerance and not by an area of exactly 0. With NaN replaced, the last
    // case becomes (0, 0), (1, 0), (2, 0), which is collinear as well.
    struct Case {
        const char* name;
        Points points;
    } cases[] = {
        {"collinear", {{0, 0}, {1, 0.000001f}, {2, 0}}},
        {"vertical line", {{0, 0}, {0, 1}, {0, 2}}},
        {"NaN taken as 0", {{nan, 0}, {1, nan}, {2, 0}}},
    };
    for (const Case& c : cases) {
        CachedContour contour = piece(c.points);
        EXPECT_TRUE(contour.getIndices({}).empty()) << c.name;
        EXPECT_TRUE(contour.wireframeIndices.empty()) << c.name;
        for (const Ogre::Vector2& p : contour.points)
            EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y)) << c.name << ": NaN replaced by 0";
    }
}

TEST(Contour, InnerHoleIsLeftUncovered)
{
    CachedContour square = piece(rectangle(0, 0, 10, 10));
    FixedHole hole(rectangle(3, 3, 6, 6));
    const std::vector<int>& triangles = square.getIndices({&hole});
    // The outline takes indices 0 to 3 and the hole 4 to 7, hence the bound of 8 below.
    Points all = square.points;
    all.insert(all.end(), hole.points.begin(), hole.points.end());
    ASSERT_FALSE(triangles.empty());
    for (int index : triangles) {
        EXPECT_GE(index, 0);
        EXPECT_LT(index, 8);
    }
    for (std::size_t k = 0; k < triangles.size(); k += 3) {
        EXPECT_GE(triangleArea(all, triangles[k], triangles[k + 1], triangles[k + 2]), 0.0);
        // A triangle's centroid lies strictly inside it, so contains() returning 1 here means the
        // triangle reaches into the hole.
        const Ogre::Vector2 centre =
            (all[triangles[k]] + all[triangles[k + 1]] + all[triangles[k + 2]]) / 3.0f;
        EXPECT_NE(hole.contains(centre), 1) << "a triangle covers the hole";
    }
    // The square's 100 less the hole's 3 by 3. The sum catches a gap or an overlap that the
    // centroid check cannot see.
    EXPECT_NEAR(trianglesArea(all, triangles), 100.0 - 9.0, 1e-9);
    // The outline's sides run forwards and the hole's run backwards, from 7 down to 4 and round
    // again, so the material lies on the same side of both.
    EXPECT_EQ(square.wireframeIndices, pairs({0, 1, 1, 2, 2, 3, 3, 0, 7, 6, 6, 5, 5, 4, 4, 7}));
}

TEST(Contour, MergedHoleReplacesItsMembersWhenAllAreListed)
{
    CachedContour square = piece(rectangle(0, 0, 10, 10));
    NonRoundHole a = groove(2, 2, 4, 4);
    NonRoundHole b = groove(4, 2, 6, 4);
    FixedHole lone(rectangle(7, 7, 8, 8));
    MergedHole merged;
    // The grooves share the side x = 4. Its ends (4, 2) and (4, 4) stay in the merged outline,
    // which therefore has six points and not four.
    merged.points = {{2, 2}, {4, 2}, {6, 2}, {6, 4}, {4, 4}, {2, 4}};
    merged.mHoles = {&a, &b};
    // The link runs both ways: the merged hole lists its members, and each member points back to
    // it.
    a.mMergedHole = &merged;
    b.mMergedHole = &merged;

    // Holes that stand alone come first and the merged outline after them, even though a member
    // was listed first. If a member is absent, the others are used as ordinary holes in their own
    // places.
    EXPECT_EQ(Contour::holeRings({&a, &lone, &b}), (Contour::ContourList{&lone, &merged}));
    EXPECT_EQ(Contour::holeRings({&a, &lone}), (Contour::ContourList{&a, &lone}))
        << "a merged hole with a member missing from the list is not used";

    a.tesselate();
    b.tesselate();
    const std::vector<int>& triangles = square.getIndices({&a, &lone, &b});
    int highest = 0;
    for (int index : triangles)
        highest = std::max(highest, index);
    EXPECT_EQ(highest, 4 + 4 + 6 - 1) << "outline, lone hole, then the merged outline";
    // The order must repeat that of holeRings, the lone hole before the merged outline, or the
    // indices would pick the wrong points.
    Points all = square.points;
    all.insert(all.end(), lone.points.begin(), lone.points.end());
    all.insert(all.end(), merged.points.begin(), merged.points.end());
    // The lone hole takes 1 by 1 and the merged one 4 by 2, leaving 91.
    EXPECT_NEAR(trianglesArea(all, triangles), 100.0 - 1.0 - 8.0, 1e-9);
}

TEST(Contour, MergedHoleMembersMustAppearInOrder)
{
    NonRoundHole a = groove(0, 0, 1, 1), b = groove(1, 0, 2, 1);
    FixedHole x(rectangle(5, 5, 6, 6));
    MergedHole merged;
    merged.mHoles = {&a, &b};
    EXPECT_TRUE(merged.isMergedHoleIncluded({&a, &b}));
    // Other holes may stand between the members; only the members' relative order counts.
    EXPECT_TRUE(merged.isMergedHoleIncluded({&x, &a, &x, &b}));
    EXPECT_FALSE(merged.isMergedHoleIncluded({&b, &a}));
    EXPECT_FALSE(merged.isMergedHoleIncluded({&a}));
}

TEST(Contour, MergedHoleReleasesItsMembers)
{
    NonRoundHole a = groove(0, 0, 1, 1);
    {
        // The inner scope destroys the merged hole before its member. The member holds a raw
        // pointer to it, which would dangle if the destructor did not clear it.
        MergedHole merged;
        merged.mHoles = {&a};
        a.mMergedHole = &merged;
    }
    EXPECT_EQ(a.mMergedHole, nullptr);
}

TEST(Contour, RemoveDublicatesKeepsTheLastOfARun)
{
    // The first two points are 0.0005 apart and count as one. The earlier of them goes.
    CachedContour first = piece({{0, 0}, {0.0005f, 0}, {1, 0}, {1, 1}});
    first.normals.resize(4);
    // This side arrives at the point about to be removed. Afterwards it arrives at the survivor,
    // so its normal has to move along.
    first.normals[0].incoming = Ogre::Vector2(-1, 0);
    first.removeDublicates();
    EXPECT_EQ(first.points, (Points{{0.0005f, 0}, {1, 0}, {1, 1}}));
    EXPECT_EQ(first.normals.size(), 3u);
    EXPECT_EQ(first.normals[0].incoming, Ogre::Vector2(-1, 0)) << "the survivor inherits the incoming edge";

    // Here the run crosses the closing side: the last point is next to the first, so point 0 is
    // the end of the run and is the one kept.
    CachedContour last = piece({{0, 0}, {1, 0}, {1, 1}, {0, 0.0005f}});
    last.normals.resize(4);
    last.removeDublicates();
    EXPECT_EQ(last.points, (Points{{0, 0}, {1, 0}, {1, 1}}));
}

TEST(Contour, UpdateOrderingReversesClockwiseLoopsKeepingTheFirstPoint)
{
    CachedContour clockwise = piece({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    clockwise.normals.resize(4);
    clockwise.computeFlatNormals();
    // Copied, because updateOrdering() rearranges the normals.
    const ContourNormal before = clockwise.normals[1];
    EXPECT_TRUE(clockwise.updateOrdering(false));
    EXPECT_EQ(clockwise.points, (Points{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    // Point 0 stays and point k moves to 4 - k, so the normals of old point 1 are now at 3.
    // Walking the other way round also makes the arriving side the leaving one, which swaps the
    // pair.
    EXPECT_EQ(clockwise.normals[3].outgoing, before.incoming);
    EXPECT_EQ(clockwise.normals[3].incoming, before.outgoing);

    CachedContour ccw = piece(rectangle(0, 0, 1, 1));
    EXPECT_FALSE(ccw.updateOrdering(false));
    EXPECT_EQ(ccw.points, rectangle(0, 0, 1, 1));
}

TEST(Contour, FlatAndSmoothNormalsFillOnlyZeroEntries)
{
    CachedContour square = piece(rectangle(0, 0, 1, 1));
    square.normals.resize(4);
    // A value set beforehand has to survive, since only zero entries are filled in.
    square.normals[2].outgoing = Ogre::Vector2(0.6f, 0.8f);
    square.computeFlatNormals();
    // The incoming normal belongs to the side that arrives at a point, the outgoing one to the
    // side that leaves it.
    EXPECT_EQ(square.normals[1].incoming, Ogre::Vector2(0, -1)) << "bottom edge points down";
    EXPECT_EQ(square.normals[1].outgoing, Ogre::Vector2(1, 0)) << "right edge points right";
    EXPECT_EQ(square.normals[2].outgoing, Ogre::Vector2(0.6f, 0.8f));

    CachedContour smooth = piece(rectangle(0, 0, 1, 1));
    smooth.normals.resize(4);
    smooth.computeSmoothNormals();
    // Corner 0 lies between the left side, normal (-1, 0), and the bottom side, normal (0, -1).
    // Their normalised sum is about (-0.707, -0.707), and both entries receive it.
    const float h = std::sqrt(0.5f);
    EXPECT_NEAR(smooth.normals[0].incoming.x, -h, 1e-6);
    EXPECT_NEAR(smooth.normals[0].incoming.y, -h, 1e-6);
    EXPECT_EQ(smooth.normals[0].incoming, smooth.normals[0].outgoing);
}

TEST(Contour, InsertSplitsTheEdgeNormal)
{
    FixedHole hole(rectangle(0, 0, 2, 2));
    // The new point falls in the middle of the bottom side, from (0, 0) to (2, 0), and the old
    // points 1 to 3 move up by one.
    hole.insert(1, Ogre::Vector2(1, 0));
    ASSERT_EQ(hole.points.size(), 5u);
    EXPECT_EQ(hole.points[1], Ogre::Vector2(1, 0));
    ASSERT_EQ(hole.normals.size(), 5u);
    // Both neighbours contribute the normal of the split side, (0, -1). Forming the value by the
    // same sum and normalisation allows an exact comparison.
    const Ogre::Vector2 expected = (Ogre::Vector2(0, -1) + Ogre::Vector2(0, -1)).normalisedCopy();
    EXPECT_EQ(hole.normals[1].incoming, expected);

    CachedContour bare = piece(rectangle(0, 0, 2, 2));
    bare.insert(1, Ogre::Vector2(1, 0));
    EXPECT_EQ(bare.points.size(), 5u);
    EXPECT_TRUE(bare.normals.empty()) << "a piece takes the point only";
}

TEST(Contour, ContainmentOfPointsAndContours)
{
    const CachedContour square = piece(rectangle(0, 0, 2, 2));
    EXPECT_EQ(square.contains(Ogre::Vector2(1, 1)), 1);
    // A point 0.0009 from the bottom side counts as lying on the outline, which gives 0 and not 1.
    EXPECT_EQ(square.contains(Ogre::Vector2(1, 0.0009f)), 0);
    EXPECT_EQ(square.contains(Ogre::Vector2(3, 1)), -1);

    // Loose and strict differ for contours that touch: a shared side gives 0 in loose mode but
    // counts as outside, -1, in strict mode.
    struct Case {
        const char* name;
        Points other;
        int loose;
        int strict;
    } cases[] = {
        {"strictly inside", rectangle(0.5f, 0.5f, 1.5f, 1.5f), 1, 1},
        {"sharing a side", rectangle(0, 0.5f, 1, 1.5f), 0, -1},
        {"crossing out", rectangle(1, 1, 3, 3), -1, -1},
        {"far away", rectangle(5, 5, 6, 6), -1, -1},
    };
    for (const Case& c : cases) {
        const CachedContour other = piece(c.other);
        EXPECT_EQ(square.contains(&other, false), c.loose) << c.name;
        EXPECT_EQ(square.contains(&other, true), c.strict) << c.name;
    }
    const CachedContour empty;
    EXPECT_EQ(square.contains(&empty, false), -1) << "a null bound";
}

TEST(Contour, IntersectsOnlyWhenOutlinesMeet)
{
    const CachedContour square = piece(rectangle(0, 0, 2, 2));
    const CachedContour inside = piece(rectangle(0.5f, 0.5f, 1.5f, 1.5f));
    const CachedContour crossing = piece(rectangle(1, 1, 3, 3));
    // Sharing part of the side x = 2 is enough to intersect, whereas the inner square overlaps in
    // area but its outline meets nothing.
    const CachedContour touching = piece(rectangle(2, 0, 3, 1));
    const CachedContour line = piece({{0, 0}, {1, 1}});
    EXPECT_FALSE(square.intersects(&inside));
    EXPECT_TRUE(square.intersects(&crossing));
    EXPECT_TRUE(square.intersects(&touching));
    EXPECT_FALSE(square.intersects(&line)) << "fewer than three points is not valid";
}

TEST(Contour, GetIndexMatchesExactly)
{
    CachedContour square = piece(rectangle(0, 0, 2, 2));
    EXPECT_EQ(square.getIndex(Ogre::Vector2(2, 2)), 2);
    EXPECT_EQ(square.getIndex(Ogre::Vector2(2, 2.0001f)), -1);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Stored straight into the points. NaN is unequal even to itself, so an exact search cannot
    // find it.
    square.points[0] = Ogre::Vector2(nan, nan);
    EXPECT_EQ(square.getIndex(Ogre::Vector2(nan, nan)), -1);
}

TEST(Contour, UpdateUVRotatesAboutTheOffsetAndScales)
{
    CachedContour contour = piece({{3, 1}, {1, 1}, {1, 3}});
    MaterialEx placement;
    placement.offset = Ogre::Vector2(1, 1);
    // Coordinates are divided by the scale, and two different factors show which one belongs to
    // which axis.
    placement.scale = Ogre::Vector2(2, 4);
    placement.rotation = static_cast<float>(M_PI / 2);
    contour.updateUV(&placement);
    ASSERT_EQ(contour.uv.size(), 3u);
    // (3, 1) turns about (1, 1) to (1, 3), then scales to (0.5, 0.75).
    EXPECT_NEAR(contour.uv[0].x, 0.5, 1e-6);
    EXPECT_NEAR(contour.uv[0].y, 0.75, 1e-6);
    // The offset itself does not move under the rotation, so (1, 1) only scales, to (1 / 2, 1 /
    // 4).
    EXPECT_NEAR(contour.uv[1].x, 0.5, 1e-6);
    EXPECT_NEAR(contour.uv[1].y, 0.25, 1e-6);
}

TEST(Contour, CachedBoundSpansTheThickness)
{
    CachedContour contour = piece(rectangle(1, 2, 3, 4));
    contour.bottom = -1;
    contour.top = 5;
    const Ogre::AxisAlignedBox box = contour.getBound();
    // The outline's y becomes the box's z, and the box's y runs from bottom to top: (1, 2) with
    // bottom -1 gives (1, -1, 2).
    EXPECT_EQ(box.getMinimum(), Ogre::Vector3(1, -1, 2));
    EXPECT_EQ(box.getMaximum(), Ogre::Vector3(3, 5, 4));
    // Without points the box is null, not a zero-sized box at the origin.
    EXPECT_TRUE(CachedContour().getBound().isNull());
}
