/*
 * Runs the editing calls of OuterContour on small outlines and compares the control points, edges
 * and undo reports they leave behind. Point i and edge i go together: the edge leaves that point
 * and runs to the next one, and the last edge closes back to point 0. An edge is curved through
 * tangent2 of its start point and tangent1 of its end point, so many edits touch a neighbour as
 * well. Calls that take slots write the neighbours' old indices and old values there. The tests
 * share only the constant square and build their own outlines, so they can run in any order.
 */
#include "OutlineTestSupport.h"
#include "TestContours.h"

#include "CurveWrapper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace render;
using namespace testing_support;

namespace {

// The corners run (0, 0), (10, 0), (10, 10), (0, 10), so edge 0 is the bottom, 1 the right, 2 the
// top and 3 the left side. The index arithmetic in the tests below depends on this order.
const Points kSquare = rectangle(0, 0, 10, 10);

// Undo slots as the render board hands them over: indices pre-filled with -1.
struct Reports
{
    // A slot still at -1 after a call means that no point was reported there, which is why the
    // fill must be a value that no valid index can have.
    int indices[3] = {-1, -1, -1};
    // Slot k holds the point named by indices[k] as it was before the edit.
    ContourPoint points[3];
};

} // namespace

TEST(OutlineEdit, SetDimensionsBuildsAPlainRectangle)
{
    // The outline lies in the x-z plane: x and z of the vector become the two outline axes, and y
    // becomes the height.
    OuterContour outline;
    outline.setDimensions(Ogre::Vector3(2, 0.75f, 3));
    EXPECT_EQ(locations(outline), (Points{{0, 0}, {2, 0}, {2, 3}, {0, 3}}));
    EXPECT_EQ(outline.edges.size(), 4u);
    EXPECT_FLOAT_EQ(outline.getHeight(), 0.75f);
    for (const auto& p : outline.controlPoints)
        EXPECT_EQ(p->flags, 0u);
    // By default the bound is flat, with both y values at the height of 0.75. With
    // boundFullThickness set, the minimum drops to y = 0 and the box covers the whole slab.
    const Ogre::AxisAlignedBox box = outline.getBound();
    EXPECT_EQ(box.getMinimum(), Ogre::Vector3(0, 0.75f, 0));
    EXPECT_EQ(box.getMaximum(), Ogre::Vector3(2, 0.75f, 3));
    outline.boundFullThickness = true;
    EXPECT_EQ(outline.getBound().getMinimum(), Ogre::Vector3(0, 0, 0));
}

TEST(OutlineEdit, BadIndicesAreRefusedAndChangeNothing)
{
    OuterContour outline = outlineOf(kSquare);
    // One curved edge puts tangents in use, so the comparison with the saved copy covers them too.
    // The tesselate call then brings dirty to 0; without it the last check in the loop could not
    // tell a refused edit from an accepted one.
    outline.edgeToCurve(0);
    outline.tesselate();
    const std::vector<ContourPoint> before = outline.getControlPointsCopy();
    const Ogre::Vector2 at(1, 1);
    ContourPoint p(at);
    // With four points, an edit of an existing point or edge accepts 0 to 3. An insertion accepts
    // 0 to 4, because 4 places the new point after the last one, so 5 is the first index refused
    // there.
    struct Case {
        const char* name;
        std::function<bool(OuterContour&)> edit;
    } cases[] = {
        {"modifyPoint -1", [&](OuterContour& o) { return o.modifyPoint(-1, at, nullptr, nullptr); }},
        {"modifyPoint n", [&](OuterContour& o) { return o.modifyPoint(4, at, nullptr, nullptr); }},
        {"modifyPoint whole", [&](OuterContour& o) { return o.modifyPoint(4, p); }},
        {"insertPoint -1", [&](OuterContour& o) { return o.insertPoint(-1, at); }},
        {"insertPoint n+1", [&](OuterContour& o) { return o.insertPoint(5, at); }},
        {"insertPoint record", [&](OuterContour& o) { return o.insertPoint(6, p, Edge()); }},
        {"insertCurvePoint", [&](OuterContour& o) { return o.insertCurvePoint(5, at); }},
        {"insertCurvePoint tangents", [&](OuterContour& o) { return o.insertCurvePoint(-2, at, &at, &at); }},
        {"deletePoint", [&](OuterContour& o) { return o.deletePoint(4); }},
        {"edgeToCurve", [&](OuterContour& o) { return o.edgeToCurve(-1); }},
        {"edgeToSegment", [&](OuterContour& o) { return o.edgeToSegment(4); }},
        {"pointToCurve", [&](OuterContour& o) { return o.pointToCurve(7); }},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.edit(outline)) << c.name;
        EXPECT_EQ(outline.getControlPointsCopy(), before) << c.name;
        EXPECT_EQ(outline.edges.size(), 4u) << c.name;
        // A refusal must come before the outline is marked for rebuilding, or a rejected edit
        // would still cost a new tessellation.
        EXPECT_EQ(outline.dirty, 0) << c.name << " left the outline as it was";
    }
    EXPECT_EQ(outline.getEdge(4), nullptr);
    EXPECT_EQ(outline.getEdge(-1), nullptr);
    // Index 0 equals the point count here, so a plain range check for insertion would let it
    // through; the empty case needs its own refusal.
    EXPECT_FALSE(OuterContour().insertPoint(0, at)) << "an empty outline has no edge to split";
    EXPECT_FALSE(OuterContour().convertToInscribedOval(true));
}

TEST(OutlineEdit, InsertPointSplitsTheClosingEdgeAndStraightensIt)
{
    // Both 0 and 4 name the closing edge from point 3 to point 0. They differ only in where the
    // new point is stored, and so in how the old points are numbered afterwards.
    for (int i : {0, 4}) {
        OuterContour outline = outlineOf(kSquare);
        // These two controls make the closing edge a curve before the split: t2 leaves point 3 and
        // t1 arrives at point 0.
        const Ogre::Vector2 t2(0, 6), t1(0, 4);
        outline.modifyPoint(3, {0, 10}, nullptr, &t2);
        outline.modifyPoint(0, {0, 0}, &t1, nullptr);
        band(outline, 3, 1);
        Reports r;
        ASSERT_TRUE(outline.insertPoint(i, {0, 5}, r.indices, r.points));
        ASSERT_EQ(outline.controlPoints.size(), 5u);
        EXPECT_EQ(outline.controlPoints[i]->location, Ogre::Vector2(0, 5)) << i;
        EXPECT_EQ(outline.controlPoints[i]->flags, 0u);
        // Reported indices use the numbering from before the insertion, so they are 3 and 0 for
        // both values of i, even though storing at 0 moves the old points up by one.
        EXPECT_EQ(r.indices[0], 3) << "prev, numbered as before";
        EXPECT_EQ(r.indices[1], 0) << "next";
        EXPECT_EQ(r.indices[2], -1);
        EXPECT_TRUE(r.points[0].leavesCurved()) << "reported as it was";
        // Storing at 0 turns old point 3 into 4 and old point 0 into 1. Storing at 4 moves
        // nothing, so the neighbours stay 3 and 0.
        const int prev = i == 0 ? 4 : 3;
        const int next = i == 0 ? 1 : 0;
        // A plain insertion gives two straight halves, so the controls of the old curve must go
        // out of use on both neighbours.
        EXPECT_FALSE(outline.controlPoints[prev]->leavesCurved());
        EXPECT_FALSE(outline.controlPoints[next]->arrivesCurved());
        EXPECT_EQ(outline.edges[prev].mType, Edge::eBanding) << "the first half keeps the profile";
        EXPECT_EQ(outline.edges[i].mType, Edge::eNoProfile);
    }
}

TEST(OutlineEdit, DeletePoint)
{
    // Three points are the fewest an outline may keep, so a triangle refuses every deletion and
    // stays whole.
    OuterContour triangle = outlineOf({{0, 0}, {10, 0}, {0, 10}});
    EXPECT_FALSE(triangle.deletePoint(0));
    EXPECT_EQ(triangle.controlPoints.size(), 3u);

    OuterContour square = outlineOf(kSquare);
    // Edge 1 leaves the point that is deleted next. Edge 0 survives and now runs from (0, 0) to
    // (10, 10), while old edge 2 moves down to index 1.
    band(square, 1, 2);
    ASSERT_TRUE(square.deletePoint(1));
    EXPECT_EQ(locations(square), (Points{{0, 0}, {10, 10}, {0, 10}}));
    EXPECT_EQ(square.edges.size(), 3u);
    EXPECT_EQ(square.edges[1].mType, Edge::eNoProfile) << "the leaving edge went with the point";

    // The deleted point's arriving curve moves on to a next point without its own control.
    OuterContour curved = outlineOf(kSquare);
    // Edge 0 becomes a curve from point 0 to point 1. When point 1 goes, its tangent1 of (8, -2)
    // is the only record of how that curve arrives, so the next point has to take it over.
    const Ogre::Vector2 t2(4, -2), t1(8, -2);
    curved.modifyPoint(0, {0, 0}, nullptr, &t2);
    curved.modifyPoint(1, {10, 0}, &t1, nullptr);
    Reports r;
    ASSERT_TRUE(curved.deletePoint(1, r.indices, r.points));
    // The next point is reported under its old index 2, with its old, straight arrival. After the
    // deletion the same point is found at index 1.
    EXPECT_EQ(r.indices[0], 2);
    EXPECT_FALSE(r.points[0].arrivesCurved());
    EXPECT_TRUE(curved.controlPoints[1]->arrivesCurved());
    EXPECT_EQ(curved.controlPoints[1]->tangent1, t1);
}

TEST(OutlineEdit, CurveConversionsPlaceControlsOnTheChord)
{
    OuterContour outline = outlineOf(kSquare);
    Reports r;
    ASSERT_TRUE(outline.edgeToCurve(0, r.indices, r.points));
    // The controls sit at 0.4 and 0.6 of the chord: from (0, 0) to (10, 0) that gives (4, 0) and
    // (6, 0). The edge keeps its straight shape until a control is moved.
    EXPECT_EQ(outline.controlPoints[0]->tangent2, Ogre::Vector2(4, 0));
    EXPECT_EQ(outline.controlPoints[1]->tangent1, Ogre::Vector2(6, 0));
    EXPECT_EQ(r.indices[0], 0);
    EXPECT_EQ(r.indices[1], 1);
    EXPECT_FALSE(outline.edgeToCurve(0)) << "already a curve";
    ASSERT_TRUE(outline.edgeToSegment(0));
    EXPECT_FALSE(outline.edgeToSegment(0));
    EXPECT_FALSE(outline.controlPoints[0]->leavesCurved());

    Reports both;
    // Point 2 is (10, 10), so both edge 1 and edge 2 turn into curves. The far ends, points 1 and
    // 3, change as well and are therefore reported for undo.
    ASSERT_TRUE(outline.pointToCurve(2, both.indices, both.points));
    EXPECT_EQ(both.indices[0], 1) << "prev first";
    EXPECT_EQ(both.indices[1], 3) << "then next";
    // Edge 1 runs from (10, 0) to (10, 10), which puts its controls at (10, 4) and (10, 6). Edge 2
    // runs back to (0, 10), so its first control is (6, 10).
    EXPECT_EQ(outline.controlPoints[1]->tangent2, Ogre::Vector2(10, 4));
    EXPECT_EQ(outline.controlPoints[2]->tangent1, Ogre::Vector2(10, 6));
    EXPECT_EQ(outline.controlPoints[2]->tangent2, Ogre::Vector2(6, 10));
    EXPECT_FALSE(outline.pointToCurve(2)) << "both edges are curves already";
}

TEST(OutlineEdit, InsertCurvePointKeepsTheCurveShape)
{
    OuterContour outline = outlineOf(rectangle(0, 0, 100, 50));
    const Ogre::Vector2 t2(20, -30), t1(90, -10);
    outline.modifyPoint(0, {0, 0}, nullptr, &t2);
    outline.modifyPoint(1, {100, 0}, &t1, nullptr);
    band(outline, 0, 2);
    // The curve is built from start, start control, end control and end, as it stands before the
    // edit. The insertion replaces the controls of the neighbours, so it could not be rebuilt from
    // the outline afterwards.
    const geometry::CurveWrapper original({0, 0}, t2, t1, {100, 0});
    Reports r;
    // Off the curve on purpose: the new point lands on the curve all the same.
    ASSERT_TRUE(outline.insertCurvePoint(1, {40, -30}, r.indices, r.points));
    EXPECT_EQ(r.indices[0], 0);
    EXPECT_EQ(r.indices[1], 1);
    const ContourPoint& a = *outline.controlPoints[0];
    const ContourPoint& m = *outline.controlPoints[1];
    const ContourPoint& b = *outline.controlPoints[2];
    float t = 0;
    original.pointOnCurve(m.location, t);
    EXPECT_LT(original.getPoint(t).distance(m.location), 1e-3f);
    // The value 3 means that the arriving and the leaving bit are both set, as the new point has a
    // curve on either side.
    EXPECT_EQ(m.flags, 3u);
    EXPECT_EQ(outline.edges[1].mType, Edge::eBanding) << "both halves keep the profile";

    // Each half is a curve of its own, made from the controls the insertion left on the old
    // neighbours and on the new point.
    const geometry::CurveWrapper left(a.location, a.tangent2, m.tangent1, m.location);
    const geometry::CurveWrapper right(m.location, m.tangent2, b.tangent1, b.location);
    // A half runs through its own s from 0 to 1 while covering only part of the original, so equal
    // parameters do not give equal places. The matching t is looked up for each sample, and only
    // the distance between the places is compared.
    for (float s = 0; s <= 1.0f; s += 0.05f) {
        const Ogre::Vector2 p = left.getPoint(s), q = right.getPoint(s);
        float tp = 0, tq = 0;
        original.pointOnCurve(p, tp);
        original.pointOnCurve(q, tq);
        EXPECT_LT(original.getPoint(tp).distance(p), 0.05f) << "left half at " << s;
        EXPECT_LT(original.getPoint(tq).distance(q), 0.05f) << "right half at " << s;
    }
}

TEST(OutlineEdit, InsertCurvePointOnAStraightEdgeMakesAFlatCurve)
{
    OuterContour outline = outlineOf(kSquare);
    // The point halves the edge, and each half of length 5 gets controls at 0.4 and 0.6: (2, 0)
    // and (3, 0) on the left, (7, 0) and (8, 0) on the right.
    ASSERT_TRUE(outline.insertCurvePoint(1, {5, 0}));
    const ContourPoint& m = *outline.controlPoints[1];
    EXPECT_EQ(m.tangent1, Ogre::Vector2(3, 0));
    EXPECT_EQ(m.tangent2, Ogre::Vector2(7, 0));
    EXPECT_EQ(outline.controlPoints[0]->tangent2, Ogre::Vector2(2, 0));
    EXPECT_EQ(outline.controlPoints[2]->tangent1, Ogre::Vector2(8, 0));

    OuterContour given = outlineOf(kSquare);
    // With only the first tangent given, it is taken as it is. The other one lands halfway to the
    // next point, 5 + 0.5 * 5 = 7.5, and not at the 7 of the case without tangents. It is no
    // mirror image of c1 either, which would be (8, 3).
    const Ogre::Vector2 c1(2, -3);
    Reports r;
    ASSERT_TRUE(given.insertCurvePoint(1, {5, 0}, &c1, nullptr, r.indices, r.points));
    EXPECT_EQ(given.controlPoints[1]->tangent1, c1);
    EXPECT_EQ(given.controlPoints[1]->tangent2, Ogre::Vector2(7.5f, 0));
    EXPECT_EQ(r.indices[0], 0);
    EXPECT_EQ(r.indices[1], 1);
}

TEST(OutlineEdit, ConvertToInscribedOval)
{
    // The length of each control arm as a fraction of the radius along the same axis.
    const float k = 0.551784f;
    // The bounding box is 4 by 2. The circle takes its radius of 1 from the shorter side and sits
    // at the low corner, centred on (1, 1). The oval uses half of each side and is centred on (2,
    // 1).
    struct Case {
        bool circle;
        Points expected;
        Ogre::Vector2 radius;
    } cases[] = {
        {true, {{1, 0}, {2, 1}, {1, 2}, {0, 1}}, {1, 1}},
        {false, {{2, 0}, {4, 1}, {2, 2}, {0, 1}}, {2, 1}},
    };
    for (const Case& c : cases) {
        // Five corners, one of them in the middle of a straight side, show that the result has
        // four points whatever number the outline had.
        OuterContour outline = outlineOf({{0, 0}, {2, 0}, {4, 0}, {4, 2}, {0, 2}});
        ASSERT_TRUE(outline.convertToInscribedOval(c.circle));
        EXPECT_EQ(locations(outline), c.expected) << c.circle;
        EXPECT_EQ(outline.edges.size(), 4u);
        const ContourPoint& p0 = *outline.controlPoints[0];
        EXPECT_EQ(p0.flags, 3u);
        // Point 0 is the lowest one, where the curve runs along +x, so its arms use the x radius.
        // Point 1 is the rightmost one, where it runs along +y, so its arm uses the y radius.
        EXPECT_TRUE(near(p0.tangent2 - p0.location, {k * c.radius.x, 0}));
        EXPECT_TRUE(near(p0.tangent1 - p0.location, {-k * c.radius.x, 0}));
        const ContourPoint& p1 = *outline.controlPoints[1];
        EXPECT_TRUE(near(p1.tangent2 - p1.location, {0, k * c.radius.y}));
    }
}

TEST(OutlineEdit, SaveRestoreCopyAndIdentity)
{
    OuterContour outline = outlineOf({{0, 0}, {10, 0}, {0, 10}});
    EXPECT_FALSE(outline.restoreContour()) << "nothing saved";
    outline.saveContour();
    // One edit moves a point and the next adds one, so the restore has to bring back the positions
    // as well as the number of points and edges.
    outline.modifyPoint(1, {20, 0}, nullptr, nullptr);
    outline.insertPoint(3, {0, 5});
    ASSERT_TRUE(outline.restoreContour());
    EXPECT_EQ(locations(outline), (Points{{0, 0}, {10, 0}, {0, 10}}));
    EXPECT_EQ(outline.edges.size(), 3u);

    band(outline, 1, 1);
    // Assigning an outline to itself must keep its points and profiles. An assignment that emptied
    // the target before copying would lose both here.
    const OuterContour& self = outline;
    outline = self;
    EXPECT_EQ(locations(outline), (Points{{0, 0}, {10, 0}, {0, 10}}));
    EXPECT_EQ(outline.edges[1].mType, Edge::eBanding);

    std::unique_ptr<OuterContour> copy(outline.clone());
    EXPECT_EQ(locations(*copy), locations(outline));
    // getIndex looks for the point object itself. The clone owns separate points, so one from the
    // original is not found even though its values match.
    EXPECT_EQ(copy->getIndex(outline.controlPoints[0].get()), -1) << "identity, not value";
    EXPECT_EQ(outline.getIndex(outline.controlPoints[2].get()), 2);
    // This check compares values, unlike getIndex: point 0 of the original equals point 0 of the
    // copy, so there is nothing to modify.
    EXPECT_FALSE(copy->checkNeedModification(0, *outline.controlPoints[0]));
    EXPECT_TRUE(copy->checkNeedModification(0, *outline.controlPoints[1]));
}

TEST(OutlineEdit, PointEqualityComparesOnlyTheTangentsInUse)
{
    ContourPoint a({1, 2}), b({1, 2});
    b.tangent1 = Ogre::Vector2(5, 5);
    EXPECT_EQ(a, b) << "tangent1 is not in use";
    // Both points get the flag, so the tangent is now the only difference between them.
    a.flags = b.flags = ContourPoint::eArrivingCurve;
    EXPECT_NE(a, b);
    // NaN is unequal to itself, and the point comparison passes this on, so such a point never
    // counts as unchanged.
    ContourPoint nan({std::nanf(""), 0});
    EXPECT_NE(nan, nan);

    a.subEdges.push_back({1, 2, 0, 1});
    // Copy construction and assignment differ on purpose of the type: this line constructs and
    // drops the sub-edges, while the assignment below keeps them.
    const ContourPoint copied(a);
    EXPECT_TRUE(copied.subEdges.empty()) << "copies leave sub-edges behind";
    ContourPoint assigned;
    assigned = a;
    EXPECT_EQ(assigned.subEdges.size(), 1u) << "the undo copies carry them";
}
