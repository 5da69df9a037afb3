/*
 * Exercises how grooves that touch or cross are joined into one group with a common outline.
 * Merging works on both sides: each accepted hole gets extra points where the other meets it and a
 * state per wall, and the group derives its own contour from its members. Hidden walls lie inside
 * the other groove, and limited ones show only over part of the depth. A refused hole must leave
 * both itself and the group unchanged.
 */
#include "OutlineTestSupport.h"
#include "TestContours.h"

#include "MergedHole.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace render;
using namespace testing_support;

namespace {

std::vector<int> states(const Hole& hole)
{
    return hole.edgeStates;
}

// Every normal is the outward normal of its own wall.
void expectNormalsFollowWalls(const Hole& hole)
{
    const std::size_t n = hole.points.size();
    // An ASSERT in a helper returns from the helper only, so the calling test carries on. Here it
    // keeps the loop from reading past a shorter normals array.
    ASSERT_EQ(hole.normals.size(), n);
    for (std::size_t i = 0; i < n; ++i) {
        const Ogre::Vector2 d = hole.points[(i + 1) % n] - hole.points[i];
        // For a counter-clockwise outline, turning the wall direction clockwise points outwards: a
        // wall along (1, 0) gets (0, -1).
        EXPECT_TRUE(near(hole.normals[i].outgoing, Ogre::Vector2(d.y, -d.x).normalisedCopy())) << i;
    }
}

void expectBox(const Ogre::AxisAlignedBox& box, Ogre::Vector3 min, Ogre::Vector3 max)
{
    EXPECT_TRUE(box.getMinimum().positionEquals(min, 1e-5f)) << box.getMinimum();
    EXPECT_TRUE(box.getMaximum().positionEquals(max, 1e-5f)) << box.getMaximum();
}

// Compares with a tolerance, because merged points can come from computed intersections.
bool hasPoint(const Contour& c, const Ogre::Vector2& p)
{
    return std::any_of(c.points.begin(), c.points.end(), [&](const Ogre::Vector2& q) { return near(p, q); });
}

} // namespace

TEST(MergedHole, TouchingNeedsTwoBoundaryPointsAndASharedLevel)
{
    struct Case {
        const char* name;
        Points second;
        float from;
        float to;
        bool touching;
    } cases[] = {
        {"side by side, same levels", rectangle(2, 0.5f, 4, 1.5f), 0, 0.5f, true},
        {"same end level", rectangle(2, 0.5f, 4, 1.5f), 0.2f, 0.5f, true},
        {"different levels", rectangle(2, 0.5f, 4, 1.5f), 0.2f, 0.4f, false},
        {"overlapping", rectangle(1, 0.5f, 4, 1.5f), 0, 0.5f, false},
        {"apart", rectangle(3, 0.5f, 4, 1.5f), 0, 0.5f, false},
    };
    for (const Case& c : cases) {
        NonRoundHole a = groove(0, 0, 2, 2, 0, 0.5f);
        NonRoundHole b = groove(c.second[0].x, c.second[0].y, c.second[2].x, c.second[2].y, c.from, c.to);
        EXPECT_EQ(a.isTouching(&b), c.touching) << c.name;
    }
}

TEST(MergedHole, CrossOfEqualGroovesHidesTheInnerWalls)
{
    // Both grooves are declared before the group, so they outlive it. They are linked by plain
    // pointers, and the group does not own them.
    NonRoundHole across = groove(0, 4, 10, 6, 0, 0.5f);
    NonRoundHole down = groove(4, 0, 6, 10, 0, 0.5f);
    MergedHole merged;
    ASSERT_TRUE(merged.addHole(&across));
    ASSERT_TRUE(merged.addHole(&down));
    EXPECT_EQ(across.points, (Points{{0, 4}, {4, 4}, {6, 4}, {10, 4}, {10, 6}, {6, 6}, {4, 6}, {0, 6}}));
    // State 1 is hidden. Walls 1 and 5, from (4, 4) to (6, 4) and from (6, 6) to (4, 6), are the
    // stretches inside the other groove.
    EXPECT_EQ(states(across), (std::vector<int>{0, 1, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(down.points.size(), 8u);
    EXPECT_EQ(std::count(down.edgeStates.begin(), down.edgeStates.end(), Hole::eHidden), 2);
    expectNormalsFollowWalls(across);
    EXPECT_EQ(across.mMergedHole, &merged);
    // The merge has to leave the hole clean. A dirty flag would make the next tesselate restore
    // the plain four-point rectangle.
    EXPECT_EQ(across.dirty, 0) << "the merged outline survives tessellation";
    across.tesselate();
    EXPECT_EQ(across.points.size(), 8u);

    ASSERT_EQ(merged.points.size(), 12u) << "the twelve corners of the cross" << ::testing::PrintToString(merged.points);
    for (const Ogre::Vector2& inner : Points{{4, 4}, {6, 4}, {6, 6}, {4, 6}, {0, 4}, {10, 6}, {4, 0}, {6, 10}})
        EXPECT_TRUE(hasPoint(merged, inner)) << inner;
    // The central 2 by 2 square belongs to both grooves and counts once, so the area is 36. The
    // absolute value leaves the winding open.
    EXPECT_NEAR(std::fabs(polygonArea(merged.points)), 20 + 20 - 4, 1e-4);
    expectBox(merged.getBound(), {0, 0, 0}, {10, 0.5f, 10});
}

TEST(MergedHole, DeeperGrooveShowsItsInnerWallsBelowTheShallowOne)
{
    NonRoundHole across = groove(0, 4, 10, 6, 0, 1);
    NonRoundHole down = groove(4, 0, 6, 10, 0, 0.5f);
    ASSERT_TRUE(MergedHole::merge(&across, &down));
    EXPECT_EQ(std::count(down.edgeStates.begin(), down.edgeStates.end(), Hole::eHidden), 2);
    // State 2 is visible within limits. The shallow groove opens these walls down to 0.5, so only
    // the stretch from 0.5 to 1 remains.
    ASSERT_EQ(states(across), (std::vector<int>{0, 2, 0, 0, 0, 2, 0, 0}));
    Ogre::Vector2 limits;
    EXPECT_TRUE(across.isEdgeVisible(1, limits));
    EXPECT_EQ(limits, Ogre::Vector2(0.5f, 1));
    EXPECT_EQ(across.mDepthLimits.at(5), Ogre::Vector2(0.5f, 1));

    NonRoundHole deep = groove(0, 4, 10, 6, 0.2f, 1);
    NonRoundHole shallow = groove(4, 0, 6, 10, 0.2f, 0.7f);
    ASSERT_TRUE(MergedHole::merge(&deep, &shallow));
    EXPECT_EQ(deep.mDepthLimits.at(1), Ogre::Vector2(0.2f, 0.5f)) << "from its start to its end less the other's depth";
}

// The corner (4, 4) lies inside the other groove and is dropped. The crossings (4, 3) and (3, 4)
// take its place, and the wall between them is hidden because it is no real surface.
TEST(MergedHole, CornerInsideTheOtherIsCutByAChord)
{
    NonRoundHole a = groove(0, 0, 4, 4, 0, 1);
    NonRoundHole b = groove(3, 3, 6, 6, 0, 1);
    ASSERT_TRUE(MergedHole::merge(&a, &b));
    EXPECT_EQ(a.points, (Points{{0, 0}, {4, 0}, {4, 3}, {3, 4}, {0, 4}}));
    EXPECT_EQ(states(a), (std::vector<int>{0, 0, 1, 0, 0}));
    expectNormalsFollowWalls(a);
    expectNormalsFollowWalls(b);
}

TEST(MergedHole, RefusedHolesLeaveTheGroupAsItWas)
{
    NonRoundHole a = groove(0, 0, 4, 2);
    NonRoundHole b = groove(4, 0, 8, 2);
    MergedHole merged;
    ASSERT_TRUE(merged.addHole(&a));
    ASSERT_TRUE(merged.addHole(&b));
    EXPECT_TRUE(merged.addHole(&a)) << "already a member";
    const Points outline = merged.points;
    // The two grooves form an 8 by 2 rectangle. The points at x = 4 lie on straight sides and
    // vanish too, leaving four corners.
    ASSERT_EQ(outline.size(), 4u) << "the shared wall is gone";

    NonRoundHole far = groove(20, 20, 21, 21);
    NonRoundHole oval = groove(1, 1, 5, 3);
    oval.mOval = true;
    // Inside a member: the merge would leave it no outline at all.
    NonRoundHole inside = groove(1, 0.5f, 2, 1.5f, -0.5f, 0.5f);
    for (NonRoundHole* h : {&far, &oval, &inside}) {
        // The comma expression tessellates first and then copies the points, so the comparison
        // below is against a finished outline.
        const Points before = (h->tesselate(), h->points);
        EXPECT_FALSE(merged.addHole(h));
        EXPECT_EQ(h->mMergedHole, nullptr);
        EXPECT_EQ(h->points, before);
    }
    EXPECT_EQ(merged.mHoles.size(), 2u);
    EXPECT_EQ(merged.points, outline);
    EXPECT_EQ(a.points.size(), 4u);
}

TEST(MergedHole, LimitsForAPointComeFromTheFirstMemberHavingIt)
{
    NonRoundHole a = groove(0, 0, 4, 2, 0, 1);
    NonRoundHole b = groove(4, 0, 8, 2, 0, 3);
    MergedHole merged;
    ASSERT_TRUE(merged.addHole(&a));
    ASSERT_TRUE(merged.addHole(&b));
    // The -7 values are a marker: a point that no member has must leave the limits untouched. They
    // are set again before the last query, since the earlier ones overwrite them.
    Ogre::Vector2 limits(-7, -7);
    merged.getLimitsForPoint({8, 2}, limits);
    EXPECT_EQ(limits, Ogre::Vector2(0, 3));
    // (4, 0) is a corner of both grooves. The order of addHole decides, so the answer is the 0 to
    // 1 of the first.
    merged.getLimitsForPoint({4, 0}, limits);
    EXPECT_EQ(limits, Ogre::Vector2(0, 1)) << "shared by both: the first member";
    limits = Ogre::Vector2(-7, -7);
    merged.getLimitsForPoint({5, 5}, limits);
    EXPECT_EQ(limits, Ogre::Vector2(-7, -7));
}
