/*
 * Tests the checks that decide whether an outline can be used, and the slant operation that
 * reshapes its corners. Crossing, bounding and area checks run on control points or, after
 * tesselate, on the polygon; validEdges applies the profiles itself and reports whether they all
 * fit. The polygon helpers insert points, drop duplicates and cut at a round hole, and they have
 * to keep the index ranges of the control points in step. Slanting returns the new size and writes
 * the angle, pivot and shift through references.
 */
#include "OutlineTestSupport.h"
#include "TestContours.h"

#include "RoundHole.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace render;
using namespace testing_support;

namespace {

// The shape is an ellipse around (100, 100), 80 wide and 60 high from the centre, run
// counter-clockwise from (180, 100).
Points circle(int corners)
{
    Points points;
    // Stops before the full turn, because the outline closes itself and a repeated first corner
    // would be a duplicate.
    for (int i = 0; i < corners; ++i) {
        const double a = 2 * M_PI * i / corners;
        points.emplace_back(static_cast<float>(100 + 80 * std::cos(a)), static_cast<float>(100 + 60 * std::sin(a)));
    }
    return points;
}

// The last corner pulled across the far side of the outline.
Points folded(Points points)
{
    // The ellipse ends at y = 160, so (100, 200) lies beyond its top. The last corner belongs near
    // (180, 99), and the edges to and from its new place have to cut through the upper arc. The
    // points came in by value, so the caller's list is not changed.
    points.back() = {100, 200};
    return points;
}

} // namespace

TEST(OutlineValidation, SelfIntersection)
{
    // Touching counts as crossing, as with the corner (5, 0) on the bottom edge, and so does
    // having fewer than three points. The closing edge is checked like the others: from (12, 5) to
    // (0, 0) it cuts the side x = 10 at about y = 4.17.
    struct Case {
        const char* name;
        Points corners;
        bool crossing;
    } cases[] = {
        {"square", rectangle(0, 0, 10, 10), false},
        {"bow-tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, true},
        {"triangle", {{0, 0}, {10, 0}, {0, 10}}, false},
        {"two points", {{0, 0}, {10, 0}}, true},
        {"a corner on a far edge", {{0, 0}, {10, 0}, {10, 10}, {5, 0}, {0, 10}}, true},
        {"the closing edge crosses", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {12, 5}}, true},
        {"a comb whose teeth come close", {{0, 0}, {10, 0}, {10, 1}, {1, 1}, {1, 2}, {10, 2}, {10, 3}, {0, 3}}, false},
        {"a circle of 400 corners", circle(400), false},
        {"a circle folded at its last corner", folded(circle(400)), true},
    };
    for (const Case& c : cases) {
        OuterContour outline = outlineOf(c.corners);
        // Asked with false before tessellation and with true after it. These outlines have only
        // straight edges and no profiles, so both answers must agree.
        EXPECT_EQ(outline.hasContourIntersections(false), c.crossing) << c.name;
        outline.tesselate();
        EXPECT_EQ(outline.hasContourIntersections(true), c.crossing) << c.name;
    }
}

TEST(OutlineValidation, BoundingRectangleAndOrientation)
{
    OuterContour square = outlineOf(rectangle(0, 0, 10, 10));
    square.tesselate();
    EXPECT_FALSE(square.isContourIntersectsBoundingRectangle({0, 0}, {10, 10}, true)) << "the border is inside";
    // Moves one corner half a unit outside the box. The next check passes false and must see the
    // moved control point without a tesselate call in between.
    square.modifyPoint(1, {10.5f, 0}, nullptr, nullptr);
    EXPECT_TRUE(square.isContourIntersectsBoundingRectangle({0, 0}, {10, 10}, false));
    // Both points lie well inside the box, yet the answer is true: an outline of two points has no
    // area and is reported as failing.
    EXPECT_TRUE(outlineOf({{0, 0}, {1, 0}}).isContourIntersectsBoundingRectangle({-5, -5}, {5, 5}, false));

    // The sign gives the direction: counter-clockwise corners of a 2 by 1 rectangle give 2, the
    // same corners clockwise give -2.
    EXPECT_FLOAT_EQ(outlineOf({{0, 0}, {2, 0}, {2, 1}, {0, 1}}).getOrientedArea(), 2.0f);
    EXPECT_FLOAT_EQ(outlineOf({{0, 1}, {2, 1}, {2, 0}, {0, 0}}).getOrientedArea(), -2.0f);
    EXPECT_FLOAT_EQ(outlineOf({{0, 0}, {2, 0}}).getOrientedArea(), 0.0f);
}

TEST(OutlineValidation, DuplicatePolygonPointsCollapseAndShiftLaterRanges)
{
    OuterContour outline = outlineOf(rectangle(0, 0, 10, 10));
    // The ranges have to exist before points are inserted, since insert moves them along.
    outline.tesselate();
    outline.insert(1, Ogre::Vector2(5, 0));
    // Only about 0.000005 from the point before it, yet a different float value, so removal has to
    // work with a tolerance and not with equality.
    outline.insert(2, Ogre::Vector2(5.000005f, 0));
    // Both new points lie on edge 0, so its end grows from 1 to 3, and the later ranges start two
    // places further on.
    ASSERT_EQ(outline.controlPoints[0]->end, 3u);
    ASSERT_EQ(outline.controlPoints[1]->first, 3u);
    outline.removeDublicates();
    EXPECT_EQ(outline.points.size(), 5u);
    // Dropping one point takes one off this end and off every later range. A range left behind
    // would point at the wrong corner.
    EXPECT_EQ(outline.controlPoints[0]->end, 2u);
    EXPECT_EQ(outline.controlPoints[1]->first, 2u);
    EXPECT_EQ(outline.controlPoints[3]->end, 5u);
    // Normals are matched to points by index, so both lists must have the same length after the
    // removal.
    EXPECT_EQ(outline.normals.size(), 5u);

    const std::size_t before = outline.points.size();
    outline.insert(-1, Ogre::Vector2(1, 1));
    EXPECT_EQ(outline.points.size(), before) << "a negative index is refused";
}

TEST(OutlineValidation, SubdivideByARoundHoleCrossingAnEdge)
{
    OuterContour outline = outlineOf(rectangle(0, 0, 100, 50));
    // The hole is centred at x = 50 on the bottom edge with a diameter of 20, so it cuts the edge
    // at 40 and 60. It starts at height 2 and is 5 deep, which gives the sub-edge its bottom of 2
    // and top of 2 + 5 = 7.
    RoundHole hole(Ogre::Vector3(50, 2, 0), 20, 5);
    outline.subdivide(&hole);
    const ContourPoint& bottom = *outline.controlPoints[0];
    ASSERT_EQ(bottom.end - bottom.first, 3u) << "two crossing points inserted";
    EXPECT_NEAR(outline.points[1].x, 40, 1e-2);
    EXPECT_NEAR(outline.points[2].x, 60, 1e-2);
    EXPECT_EQ(outline.controlPoints[1]->first, 3u);
    ASSERT_EQ(bottom.subEdges.size(), 1u);
    // from and to are polygon indices of the two crossing points, so they name the stretch of the
    // edge that the hole removes.
    EXPECT_EQ(bottom.subEdges[0].from, 1u);
    EXPECT_EQ(bottom.subEdges[0].to, 2u);
    EXPECT_FLOAT_EQ(bottom.subEdges[0].bottom, 2.0f);
    EXPECT_FLOAT_EQ(bottom.subEdges[0].top, 7.0f);
    for (int k = 1; k < 4; ++k)
        EXPECT_TRUE(outline.controlPoints[k]->subEdges.empty()) << k;

    OuterContour plain = outlineOf(rectangle(0, 0, 100, 50));
    // Centred at (50, 25) with a radius of 5, this hole meets no edge, so the polygon gets no new
    // points.
    RoundHole inside(Ogre::Vector3(50, 0, 25), 10, 5);
    plain.subdivide(&inside);
    EXPECT_EQ(plain.points.size(), 4u);
    for (const auto& p : plain.controlPoints)
        EXPECT_TRUE(p->subEdges.empty());
}

TEST(OutlineValidation, ValidEdgesTessellatesWithProfiles)
{
    OuterContour outline = outlineOf(rectangle(0, 0, 100, 50));
    band(outline, 0, 5);
    // Profiles are switched off first to show that validEdges turns them back on. If it did not,
    // it would judge the bare outline and accept any profile.
    outline.ignoreEdges(true);
    EXPECT_TRUE(outline.validEdges());
    EXPECT_FALSE(outline.edgesIgnored);
    EXPECT_EQ(outline.points[0], Ogre::Vector2(0, 5)) << "profiles applied";
    // An inset of 80 on the top edge is more than the depth of 50.
    band(outline, 2, 80);
    EXPECT_FALSE(outline.validEdges());
}

// A chamfer 10 high across the thickness that runs this far into the face, on edge i.
void chamfer(OuterContour& outline, int i, float reach)
{
    constexpr float kHeight = 10.0f;
    // The chamfer's lower end, measured from the bottom of the board: with a thickness of 18 it is
    // 18 - 10 = 8.
    float value2[] = {outline.getHeight() - kHeight};
    // The angle is measured from the vertical edge face, so that 10 * tan(angle) gives back the
    // reach; a reach of 10 means 45 degrees.
    float angle[] = {std::atan(reach / kHeight)};
    outline.setEdge(i, Edge::eChamfer, nullptr, 0, value2, 1, angle, 1, false, false);
}

TEST(OutlineValidation, AChamferMayNotReachTheFarEdge)
{
    // Edges 1 and 3 are the long edges, "across" apart; a reach of 0 leaves the edge plain.
    struct Case {
        const char* name;
        float across;
        float reach1;
        float reach3;
        bool valid;
    } cases[] = {
        {"board: a chamfer that fits", 400, 10, 0, true},
        {"board: reaching exactly to the far edge", 400, 400, 0, false},
        {"board: past the far edge", 400, 410, 0, false},
        {"lath: a chamfer that fits", 6, 4, 0, true},
        {"lath: reaching exactly to the far edge", 6, 6, 0, false},
        {"lath: past the far edge", 6, 10, 0, false},
        {"lath: chamfers from both long edges that leave a strip", 6, 2, 3, true},
        {"lath: chamfers from both long edges that meet", 6, 3, 3, false},
        {"lath: chamfers from both long edges that cross", 6, 4, 4, false},
    };
    for (const Case& c : cases) {
        // Edge 1 is the side at x = across and edge 3 the side at x = 0, so chamfers on them run
        // towards each other.
        OuterContour outline = outlineOf(rectangle(0, 0, c.across, 500), 18.0f);
        chamfer(outline, 1, c.reach1);
        if (c.reach3 > 0.0f)
            chamfer(outline, 3, c.reach3);
        // The two reaches together must stay below the width: 2 + 3 = 5 leaves a strip of 1 on a
        // lath 6 wide, while 3 + 3 = 6 leaves nothing and is refused.
        EXPECT_EQ(outline.validEdges(), c.valid) << c.name;
    }
}

TEST(OutlineSlant, WorkedExamples)
{
    // For side 1 and amount 3, the shear lifts (4, 0) to (4, 3), which is 5 from the origin.
    // Turning by atan2(-3, 4) lays it down at (5, 0) and takes (0, 2) to (1.2, 1.6). Side 5 gives
    // the same result as side 1, so sides repeat after four.
    struct Case {
        int side;
        float amount;
        Points corners;
        Ogre::Vector2 pivot;
        float angle;
        Ogre::Vector2 shift;
        Ogre::Vector2 size;
    } cases[] = {
        {1, 3, {{0, 0}, {5, 0}, {6.2f, 1.6f}, {1.2f, 1.6f}}, {0, 0}, std::atan2(-3.0f, 4.0f), {0, 0}, {6.2f, 1.6f}},
        {5, 3, {{0, 0}, {5, 0}, {6.2f, 1.6f}, {1.2f, 1.6f}}, {0, 0}, std::atan2(-3.0f, 4.0f), {0, 0}, {6.2f, 1.6f}},
        {0, 1, {{0.4223f, 1.7889f}, {4, 0}, {4, 2.2361f}, {0.4223f, 4.0249f}}, {4, 2}, std::atan2(-1.0f, 2.0f),
         {0, 0.2361f}, {3.5777f, 4.0249f}},
        // The top and left sides, worked by hand from the shear table.
        {2, 1, {{0, 0}, {3.577709f, 1.788854f}, {3.577709f, 4.024922f}, {0, 2.236068f}}, {0, 0},
         std::atan2(1.0f, 2.0f), {0, 0}, {3.577709f, 4.024922f}},
        {3, 3, {{1.2f, 0.4f}, {6.2f, 0.4f}, {5, 2}, {0, 2}}, {4, 2}, std::atan2(3.0f, 4.0f), {1, 0},
         {6.2f, 1.6f}},
    };
    for (const Case& c : cases) {
        OuterContour outline = outlineOf(rectangle(0, 0, 4, 2));
        Ogre::Radian angle;
        Ogre::Vector2 pivot, shift;
        const Ogre::Vector2 size = outline.slant(c.side, c.amount, {4, 2}, angle, pivot, shift);
        // The returned size is the extent of the moved corners, not their largest coordinates: for
        // side 3, y runs from 0.4 to 2, so the height is 1.6.
        EXPECT_TRUE(near(size, c.size)) << c.side << ": " << size;
        EXPECT_FLOAT_EQ(angle.valueRadians(), c.angle) << c.side;
        EXPECT_EQ(pivot, c.pivot) << c.side;
        EXPECT_TRUE(near(shift, c.shift)) << c.side << ": " << shift;
        ASSERT_EQ(outline.slantedCorners.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(near(outline.controlPoints[i]->location, c.corners[i])) << c.side << " corner " << i;
            // The stored corners must be exactly the control points, with no tolerance, as both
            // come from one calculation.
            EXPECT_EQ(outline.slantedCorners[i], outline.controlPoints[i]->location) << c.side << " corner " << i;
        }
    }
}

// The sides 3, 4 and 5 make a right triangle with whole lengths, so the result can be compared for
// equality and not just within a tolerance.
TEST(OutlineSlant, SideOneLandsExactlyOnTheExample)
{
    OuterContour outline = outlineOf(rectangle(0, 0, 4, 2));
    Ogre::Radian angle;
    Ogre::Vector2 pivot, shift;
    EXPECT_EQ(outline.slant(1, 3, {4, 2}, angle, pivot, shift), Ogre::Vector2(6.2f, 1.6f));
    EXPECT_EQ(locations(outline), (Points{{0, 0}, {5, 0}, {6.2f, 1.6f}, {1.2f, 1.6f}}));
}

// Covers a negative side, a zero width and a negative height. Each returns a zero size, which a
// caller can tell from a real result, as that has a positive size.
TEST(OutlineSlant, RefusedInputsChangeNothing)
{
    struct Case {
        int side;
        Ogre::Vector2 dim;
    } cases[] = {{-1, {4, 2}}, {1, {0, 2}}, {2, {4, -1}}};
    for (const Case& c : cases) {
        OuterContour outline = outlineOf(rectangle(0, 0, 4, 2));
        // Brings dirty to 0, so that the check below shows whether a refused slant marked the
        // outline.
        outline.tesselate();
        Ogre::Radian angle;
        Ogre::Vector2 pivot, shift;
        EXPECT_EQ(outline.slant(c.side, 1, c.dim, angle, pivot, shift), Ogre::Vector2::ZERO) << c.side;
        EXPECT_EQ(locations(outline), rectangle(0, 0, 4, 2));
        EXPECT_EQ(outline.dirty, 0);
    }
    OuterContour flat = outlineOf(rectangle(0, 0, 4, 2));
    Ogre::Radian angle;
    Ogre::Vector2 pivot, shift;
    // An amount of 0 is accepted, not refused: it returns the given size and leaves the corners
    // where they were.
    EXPECT_EQ(flat.slant(2, 0, {4, 2}, angle, pivot, shift), Ogre::Vector2(4, 2)) << "no slant";
    EXPECT_EQ(locations(flat), rectangle(0, 0, 4, 2));
}

TEST(OutlineSlant, ShearOnlyMovesPointsAndTheTangentsInUse)
{
    ContourPoint top({4, 2}), bottom({4, 0});
    top.tangent1 = Ogre::Vector2(4, 2);
    top.tangent2 = Ogre::Vector2(3, 2);
    top.flags = ContourPoint::eLeavingCurve;
    std::vector<ContourPoint> points{top, bottom};
    // Only the shear is applied here, in place and without the turn. For side 2 a point at the
    // full height of 2 moves by the whole amount, from (4, 2) to (5, 2), and one at height 0
    // stays.
    OuterContour::generateSlantedControlPoints(2, 1, {4, 2}, points);
    EXPECT_EQ(points[0].location, Ogre::Vector2(5, 2));
    EXPECT_EQ(points[0].tangent2, Ogre::Vector2(4, 2));
    EXPECT_EQ(points[0].tangent1, Ogre::Vector2(4, 2)) << "not in use, not moved";
    EXPECT_EQ(points[1].location, Ogre::Vector2(4, 0));

    std::vector<ContourPoint> refused{top};
    // Negative sides are refused and not wrapped round, unlike side 5 in the slant examples, so
    // the points come back unchanged.
    OuterContour::generateSlantedControlPoints(-3, 1, {4, 2}, refused);
    EXPECT_EQ(refused[0].location, Ogre::Vector2(4, 2));
}
