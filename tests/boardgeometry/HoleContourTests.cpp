/*
 * Checks the outlines, bounds, wall visibility and wall meshes of round and rectangular holes. A
 * hole's position and size lead to a 2D outline in x and z through tesselate, and the outline then
 * feeds the prism and the wall geometry. The two kinds cache differently: a round hole rebuilds
 * its outline at every call, while a rectangular one rebuilds only after a setter has marked it
 * dirty. Wall meshes take two passes, first getEdgeSize to size the buffers, then appendEdges to
 * fill them. The last test creates and updates holes through an Edge instead.
 */
#include "OutlineTestSupport.h"
#include "SweepTestSupport.h"
#include "TestContours.h"

#include "MeshShape.h"
#include "RoundHole.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace render;
using namespace testing_support;

namespace {

// The second parameter is fixed at 10 and the third group is empty, so callers choose just the
// type and the width.
void setWall(RoundHole& hole, int type, float width)
{
    float a[] = {width};
    float b[] = {10.0f};
    hole.setEdge(type, a, 1, b, 1, nullptr, 0, false, false);
}

// The index picks one of the hole's two wall profiles, which the round hole does not have.
void setWall(NonRoundHole& hole, int index, int type, float width)
{
    float a[] = {width};
    float b[] = {10.0f};
    hole.setEdge(index, type, a, 1, b, 1, nullptr, 0, false, false);
}

void expectBox(const Ogre::AxisAlignedBox& box, Ogre::Vector3 min, Ogre::Vector3 max, const char* name)
{
    EXPECT_TRUE(box.getMinimum().positionEquals(min, 1e-5f)) << name << ": " << box.getMinimum();
    EXPECT_TRUE(box.getMaximum().positionEquals(max, 1e-5f)) << name << ": " << box.getMaximum();
}

} // namespace

// The counts agree with pi / acos(1 - 0.005 / radius) rounded up. Radius 5 gives 70.2, hence 71,
// and radius 10000 gives 3142. Tiny holes are raised to 3 points, the fewest that enclose an area.
// Radius 25000 would need about 4967 and is held at 4096.
TEST(HoleContour, RoundPointCountsFollowTheArcTolerance)
{
    struct Case {
        float diameter;
        std::size_t points;
    } cases[] = {{10, 71}, {0.01f, 3}, {0.005f, 3}, {20000, 3142}, {50000, 4096}};
    for (const Case& c : cases) {
        RoundHole hole(Ogre::Vector3(3, 0, 4), c.diameter, 1);
        hole.tesselate();
        EXPECT_EQ(hole.points.size(), c.points) << c.diameter;
        EXPECT_EQ(hole.normals.size(), c.points) << c.diameter;
        EXPECT_EQ(hole.getType(), 3);
        EXPECT_FALSE(hole.getSide());
    }
    EXPECT_EQ(RoundHole::segmentCount(0, 0.005f), 1);
    RoundHole none(Ogre::Vector3::ZERO, 0, 1);
    EXPECT_FALSE(none.valid()) << "a zero diameter has no outline";
}

TEST(HoleContour, RoundOutlineStartsAtAngleZeroAndWidensForARim)
{
    RoundHole hole(Ogre::Vector3(3, 0, 4), 10, 1);
    hole.tesselate();
    // The centre (3, 4) takes x and z from the position, and the first point lies one radius along
    // x: 3 + 5 = 8.
    EXPECT_TRUE(near(hole.points[0], {8, 4}));
    EXPECT_GT(polygonArea(hole.points), 0.0) << "counter-clockwise";
    EXPECT_TRUE(near(hole.normals[0].outgoing, {1, 0}));

    setWall(hole, Edge::eBanding, 2);
    hole.tesselate();
    // The count still follows the bare radius of 5. Counting for the widened radius of 7 would
    // have given more points.
    EXPECT_EQ(hole.points.size(), 71u);
    EXPECT_TRUE(near(hole.points[0], {10, 4})) << "radius 5 + 2";
    // The bound includes the rim: x runs from 3 - 7 to 3 + 7 and z from 4 - 7 to 4 + 7, while y
    // spans the depth alone.
    expectBox(hole.getBound(), {-4, 0, -3}, {10, 1, 11}, "rim");

    // The offset is subtracted from the centre, giving 3 - 1 + 7 = 9 and 4 - 1 = 3. It is written
    // straight into the field, with no setter to mark a change.
    hole.mOffset = Ogre::Vector2(1, 1);
    hole.tesselate();
    EXPECT_TRUE(near(hole.points[0], {9, 3})) << "round holes rebuild at every call";
}

// Clipping shortens the outline and attaches wall states. Tessellating must undo both together,
// since states left from the clipped outline would not match the walls of the full circle.
TEST(HoleContour, ClippedRoundHoleGetsItsFullCircleBack)
{
    RoundHole hole(Ogre::Vector3(0, 0, 0), 10, 1);
    hole.tesselate();
    hole.points.resize(10);
    hole.edgeStates.assign(10, Hole::eHidden);
    hole.tesselate();
    EXPECT_EQ(hole.points.size(), 71u);
    EXPECT_TRUE(hole.edgeStates.empty());
}

TEST(HoleContour, RectangleOutlineAndBounds)
{
    NonRoundHole plain(0, Ogre::Vector3(1, 0, 2), Ogre::Vector3(4, 0.5f, 3));
    plain.tesselate();
    // The outline starts at the minimum corner and runs counter-clockwise, with wall i leading
    // from point i to the next one.
    EXPECT_EQ(plain.points, (Points{{1, 2}, {5, 2}, {5, 5}, {1, 5}}));
    // Point 1 is the corner (5, 2). Its incoming normal belongs to the wall before it and its
    // outgoing normal to the wall after it, so the corner stays sharp.
    EXPECT_EQ(plain.normals[1].incoming, Ogre::Vector2(0, -1));
    EXPECT_EQ(plain.normals[1].outgoing, Ogre::Vector2(1, 0));
    EXPECT_EQ(plain.mEdgeQuadrant, -1);
    expectBox(plain.getBound(), {1, 0, 2}, {5, 0.5f, 5}, "plain");

    // The outline and the bound treat the wall width differently. The outline grows by 0.25 on all
    // four sides in both orientations, but the bound grows along one axis only: z for orientation
    // 1, x for orientation 0.
    struct Case {
        const char* name;
        int orientation;
        Ogre::Vector3 min;
        Ogre::Vector3 max;
    } cases[] = {
        {"along u", 1, {1, 0, 1.75f}, {5, 0.5f, 5.25f}},
        {"along v", 0, {0.75f, 0, 2}, {5.25f, 0.5f, 5}},
    };
    for (const Case& c : cases) {
        NonRoundHole walled(c.orientation, Ogre::Vector3(1, 0, 2), Ogre::Vector3(4, 0.5f, 3));
        setWall(walled, 0, Edge::eBanding, 0.25f);
        walled.tesselate();
        EXPECT_EQ(walled.points, (Points{{0.75f, 1.75f}, {5.25f, 1.75f}, {5.25f, 5.25f}, {0.75f, 5.25f}}))
            << c.name << ": the outline grows on every side";
        expectBox(walled.getBound(), c.min, c.max, c.name);
    }

    NonRoundHole oval(0, Ogre::Vector3(1, 0, 2), Ogre::Vector3(4, 0.5f, 3));
    oval.mOval = true;
    setWall(oval, 0, Edge::eBanding, 0.25f);
    oval.tesselate();
    ASSERT_GT(oval.points.size(), 8u);
    EXPECT_GT(polygonArea(oval.points), 0.0);
    for (const Ogre::Vector2& p : oval.points) {
        // The ellipse is centred at (3, 3.5) with half axes 2 and 1.5, half of the 4 by 3 size.
        // Scaling by them turns the check into a unit circle test.
        const float u = (p.x - 3) / 2, v = (p.y - 3.5f) / 1.5f;
        EXPECT_NEAR(u * u + v * v, 1.0f, 1e-3f) << "on the inscribed ellipse, wall width ignored";
    }
    expectBox(oval.getBound(), {0.75f, 0, 2}, {5.25f, 0.5f, 5}, "oval bound keeps the width");
}

TEST(HoleContour, NonRoundOutlineSurvivesUntilASetterChangesIt)
{
    NonRoundHole hole(0, Ogre::Vector3(0, 0, 0), Ogre::Vector3(2, 1, 2));
    hole.tesselate();
    // Spoils a point by hand as a marker. It is still there after the next tesselate, which proves
    // that a clean outline is not recomputed.
    hole.points[0] = Ogre::Vector2(-5, -5);
    hole.tesselate();
    EXPECT_EQ(hole.points[0], Ogre::Vector2(-5, -5));
    hole.setDimensions(Ogre::Vector3(3, 1, 2));
    hole.tesselate();
    EXPECT_EQ(hole.points[1], Ogre::Vector2(3, 0));
}

// Empty edgeStates means that all walls are visible over the full depth. Otherwise there is one
// state per wall, and mDepthLimits, keyed by wall index, may narrow the interval.
TEST(HoleContour, EdgeVisibility)
{
    NonRoundHole hole(0, Ogre::Vector3(0, 1, 0), Ogre::Vector3(2, 3, 2));
    hole.tesselate();
    Ogre::Vector2 limits;
    EXPECT_TRUE(hole.isEdgeVisible(17, limits)) << "no states: every wall";
    // The full interval runs from the start at y = 1 to 1 + 3 = 4.
    EXPECT_EQ(limits, Ogre::Vector2(1, 4));
    EXPECT_EQ(hole.getVisibleEdgesCount(), 4u);

    hole.edgeStates = {Hole::eVisible, Hole::eHidden, Hole::eVisibleWithinLimits, Hole::eVisibleWithinLimits};
    hole.mDepthLimits[2] = Ogre::Vector2(2, 4);
    // Walls that are visible within limits count as visible, so only the hidden one is left out.
    EXPECT_EQ(hole.getVisibleEdgesCount(), 3u);
    EXPECT_FALSE(hole.isEdgeVisible(1, limits));
    EXPECT_TRUE(hole.isEdgeVisible(2, limits));
    EXPECT_EQ(limits, Ogre::Vector2(2, 4));
    EXPECT_TRUE(hole.isEdgeVisible(3, limits)) << "limited but without its own interval";
    EXPECT_EQ(limits, Ogre::Vector2(1, 4));
    // With states present, an index past the last wall is refused, unlike index 17 above when
    // there were none.
    EXPECT_FALSE(hole.isEdgeVisible(4, limits));
    EXPECT_EQ(limits, Ogre::Vector2(1, 4));
}

// The caller owns the shape that buildShape returns, hence the unique_ptr. An invalid outline
// yields a null pointer.
TEST(HoleContour, PrismOfARectangle)
{
    NonRoundHole hole(0, Ogre::Vector3(0, 0, 0), Ogre::Vector3(2, 0.5f, 1));
    std::unique_ptr<MeshShape> prism(hole.buildShape(true));
    ASSERT_TRUE(prism);
    EXPECT_EQ(prism->mVerticesCount, 8u);
    // Two caps of two triangles each take 12 indices, and four sides of two triangles each take
    // 24.
    EXPECT_EQ(prism->mIndicesCount, 12u + 24u);
    EXPECT_EQ(prism->mVertices[0], Ogre::Vector3(0, 0, 0));
    EXPECT_EQ(prism->mVertices[6], Ogre::Vector3(2, 0.5f, 1));
    const Ogre::AxisAlignedBox& box = prism->getBound();
    expectBox(box, {0, 0, 0}, {2, 0.5f, 1}, "prism");

    std::unique_ptr<MeshShape> edgeFrame(hole.buildShape(false));
    // The false form swaps depth and the second outline axis: the corner (2, 0.5, 1) becomes (2,
    // 1, 0.5).
    EXPECT_EQ(edgeFrame->mVertices[6], Ogre::Vector3(2, 1, 0.5f));

    RoundHole none(Ogre::Vector3::ZERO, 0, 1);
    EXPECT_EQ(none.buildShape(true), nullptr);
}

TEST(HoleContour, ProfileSettersAndMaterials)
{
    NonRoundHole hole(0, Ogre::Vector3::ZERO, Ogre::Vector3(2, 1, 2));
    hole.setEdgeMaterial("", Ogre::Vector2(2, 3), 0.5f, Ogre::Vector2::ZERO);
    setWall(hole, 0, Edge::eBanding, 0.1f);
    // Setting profile 0 replaces the whole record, so the material given before is lost. To keep a
    // material on it, the profile has to be set first.
    EXPECT_EQ(hole.getEdge(0).mMaterial.scale, Ogre::Vector2(1, 1)) << "profile 0 starts afresh";
    EXPECT_EQ(hole.getEdge(1).mMaterial.scale, Ogre::Vector2(2, 3));
    EXPECT_EQ(hole.getMaterial().scale, Ogre::Vector2(1, 1));
    // Clears the dirty flag, so that the check below shows the out-of-range index 2 was ignored.
    hole.tesselate();
    setWall(hole, 2, Edge::eBanding, 0.5f);
    EXPECT_EQ(hole.dirty, 0) << "only profiles 0 and 1 exist";

    RoundHole round(Ogre::Vector3::ZERO, 2, 1);
    round.setEdgeMaterial("", Ogre::Vector2(2, 3), 0.5f, Ogre::Vector2::ZERO);
    setWall(round, Edge::eBanding, 0.1f);
    EXPECT_EQ(round.getMaterial().scale, Ogre::Vector2(2, 3)) << "the round profile keeps its record";
    EXPECT_EQ(round.getEdge().mType, Edge::eBanding);
}

TEST(HoleContour, RoundWallIsOneClosedBandOfTheSizedLength)
{
    RoundHole hole(Ogre::Vector3(0, 0, 0), 10, 2);
    setWall(hole, Edge::eBanding, 0.5f);
    hole.tesselate();
    Counters sized;
    // Sizes come first because appendEdges writes into buffers of exactly this size. The round
    // wall fills them completely, as the comparison of written and sized requires.
    hole.getEdgeSize(sized.vertices, sized.indices, sized.wireframe);
    ASSERT_GT(sized.vertices, 0u);
    Buffers mesh(sized.vertices, sized.indices), twin(sized.vertices, sized.wireframe);
    Counters written;
    Ogre::AxisAlignedBox box;
    hole.appendEdges(written.vertices, written.indices, written.wireframe, mesh.area, &twin.area,
                     MaterialEx(), box, false, 10, true, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
    EXPECT_EQ(written, sized);
    ASSERT_FALSE(box.isNull());
    EXPECT_NEAR(box.getMaximum().x, 5.5f, 1e-3) << "the wall reaches the widened rim";
    EXPECT_NEAR(box.getMinimum().y, 0.0f, 1e-4);
    for (std::uint64_t index : mesh.indices(0, written.indices))
        EXPECT_LT(index, written.vertices);
}

TEST(HoleContour, RectangleWallsFitTheirSizes)
{
    NonRoundHole hole(0, Ogre::Vector3(0, 0, 0), Ogre::Vector3(4, 2, 3));
    setWall(hole, 0, Edge::eBanding, 0.5f);
    hole.tesselate();
    // Assigned after tesselate, since the states are matched to the walls of the finished outline.
    hole.edgeStates = {Hole::eVisible, Hole::eHidden, Hole::eVisible, Hole::eVisibleWithinLimits};
    Counters sized;
    hole.getEdgeSize(sized.vertices, sized.indices, sized.wireframe);
    Buffers mesh(sized.vertices, sized.indices), twin(sized.vertices, sized.wireframe);
    Counters written;
    Ogre::AxisAlignedBox box;
    hole.appendEdges(written.vertices, written.indices, written.wireframe, mesh.area, &twin.area,
                     MaterialEx(), box, false, 10, true, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
    EXPECT_GT(written.indices, 0u);
    // With hidden and limited walls the sizes are an upper bound, so draw calls must use the
    // written counts.
    EXPECT_LE(written.vertices, sized.vertices);
    EXPECT_LE(written.indices, sized.indices);
    EXPECT_LE(written.wireframe, sized.wireframe);
    EXPECT_FALSE(box.isNull());

    NonRoundHole plain(0, Ogre::Vector3::ZERO, Ogre::Vector3(4, 2, 3));
    Counters none;
    plain.getEdgeSize(none.vertices, none.indices, none.wireframe);
    EXPECT_EQ(none, Counters{}) << "a plain wall is drawn by the board";
}

// A NaN makes every ordered comparison false. Only a non-null box is asked for here; its corner
// values are left open.
TEST(HoleContour, NotANumberDoesNotStopTheBound)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    NonRoundHole hole(0, Ogre::Vector3(nan, 0, 0), Ogre::Vector3(1, 1, 1));
    EXPECT_FALSE(hole.getBound().isNull());
    RoundHole round(Ogre::Vector3(0, 0, 0), nan, 1);
    EXPECT_FALSE(round.getBound().isNull());
}

TEST(HoleContour, EdgeHolesAreBuiltInTheEdgeFrame)
{
    Edge edge;
    const std::int32_t round = edge.addHole({3, 4}, {1, 1}, 2, 5, false);
    const auto* r = dynamic_cast<RoundHole*>(edge.getHole(round));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mPosition, Ogre::Vector3(3, 0, 4));
    EXPECT_FALSE(r->mValid);
    // addHole has already tessellated the hole, so no separate call is needed.
    EXPECT_FALSE(r->points.empty());
    EXPECT_TRUE(near(r->points[0], {3, 3})) << "centre less the offset, plus the radius";

    // The last two flags are validity and then ovalness. The size arrives as width, height, depth
    // and is stored as width, depth, height.
    const std::int32_t slot = edge.addHole(1, 2, {1, 2}, {0, 0}, Ogre::Vector3(4, 3, 0.5f), true, false);
    auto* s = dynamic_cast<NonRoundHole*>(edge.getHole(slot));
    ASSERT_TRUE(s);
    EXPECT_NE(slot, round);
    EXPECT_EQ(s->mDimensions, Ogre::Vector3(4, 0.5f, 3));
    EXPECT_EQ(s->mEdgeQuadrant, 2);
    EXPECT_EQ(s->points, (Points{{1, 2}, {5, 2}, {5, 5}, {1, 5}}));

    edge.updateHole(slot, {9, 9}, {0, 0}, 1, 1, true);
    EXPECT_EQ(s->mPosition, Ogre::Vector3(1, 0, 2)) << "the round form leaves a slot alone";
    // The slot is updated in place, so the pointer obtained earlier still sees the new values.
    edge.updateHole(slot, 0, 3, {0, 0}, {0, 0}, Ogre::Vector3(2, 1, 0.5f), false, true);
    EXPECT_TRUE(s->mOval);
    EXPECT_EQ(s->mEdgeQuadrant, 3);
    EXPECT_FALSE(s->mValid);
    edge.updateHole(round, {5, 5}, {0, 0}, 4, 1, true);
    // Diameter 4 puts the first point at 5 + 2 = 7.
    EXPECT_TRUE(near(r->points[0], {7, 5}));
}
