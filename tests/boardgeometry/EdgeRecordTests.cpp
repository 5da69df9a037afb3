/*
 * Pins down how one edge record behaves: which parameter sets fit a given board thickness, how
 * wide the resulting profile is, and when the stored profile is rebuilt. Several tests build their
 * record through edgeOf and then ask for a width. That query has a side effect they rely on: it
 * tessellates a dirty edge for the thickness passed in and clears mDirty, while a clean edge keeps
 * its stored points. The last tests cover copies, which share their hole objects, and materials
 * set while no engine is running.
 */
#include "TestContours.h"

#include "Edge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace render;
using namespace testing_support;

namespace {

constexpr float kPi = 3.14159265358979f;

// The vectors are taken by value, so the pointers handed to setParameters stay valid for the whole
// call. An omitted group arrives with a count of zero. The type is assigned separately because
// setParameters leaves it alone.
Edge edgeOf(int type, std::vector<float> a, std::vector<float> b, std::vector<float> c = {})
{
    Edge edge;
    edge.mType = type;
    edge.setParameters(a.data(), int(a.size()), b.data(), int(b.size()), c.data(), int(c.size()),
                       false, false);
    return edge;
}

} // namespace

TEST(EdgeRecord, DefaultIsAPlainWall)
{
    const Edge edge;
    EXPECT_EQ(edge.mType, 0);
    EXPECT_EQ(edge.getWidth(19), 0.0f);
    EXPECT_EQ(edge.getExtrusionWidth(19), 0.0f);
    EXPECT_TRUE(edge.mValid);
    // This check has to follow the width queries above. They tessellate the edge even through a
    // const object, so the profile state changes behind a const interface.
    EXPECT_FALSE(edge.mDirty) << "the width brought the profile up to date";
    EXPECT_EQ(edge.getMaterial()->scale, Ogre::Vector2(1, 1));
    EXPECT_FALSE(edge.getMaterial()->material);
    const float zero[3] = {0, 0, 0};
    EXPECT_TRUE(Edge::validate(19, 0, zero, zero, zero));
    // Even a plain wall with all-zero parameters is refused when the thickness is zero.
    EXPECT_FALSE(Edge::validate(0, 0, zero, zero, zero));
}

// Rows sit close to the accepted limits on a thickness of 10. Initialisers shorter than the arrays
// leave zeros in the rest, so {3} means 3, 0, 0. For the round-over, 3 + 7 fills the edge exactly
// and passes, while 3 + 7.002 is refused. The step with 2 + 8.0005 still passes, so its fit allows
// a small excess. Codes without a rule, such as 99 and -3, pass as long as there is a thickness.
TEST(EdgeRecord, ValidateTable)
{
    struct Case {
        const char* name;
        float t;
        int type;
        float a[3];
        float b[3];
        float c[1];
        bool passes;
    } cases[] = {
        {"round-over fits", 10, 1, {3}, {7}, {0}, true},
        {"round-over 0.002 too high", 10, 1, {3}, {7.002f}, {0}, false},
        {"round-over radius too small", 10, 21, {0.0005f}, {9.9995f}, {0}, false},
        {"cove", 10, 2, {3}, {7}, {0}, true},
        {"cove without radius", 10, 22, {0}, {7}, {0}, false},
        {"chamfer", 10, 3, {0}, {5}, {0.5f}, true},
        {"chamfer at right angle", 10, 15, {0}, {5}, {kPi / 2}, false},
        {"v-groove", 10, 4, {0}, {2, 2}, {1.0f}, true},
        {"v-groove margins too wide", 10, 24, {0}, {6, 6}, {1.0f}, false},
        {"full bull nose", 10, 5, {5}, {0}, {0}, true},
        {"full bull nose too small", 10, 17, {4.9f}, {0}, {0}, false},
        {"bull nose", 10, 6, {3}, {2, 2}, {0}, true},
        {"bull nose flats fill the edge", 10, 25, {3}, {5, 5}, {0}, false},
        {"dovetail groove", 10, 7, {5, 2}, {4}, {0.2f}, true},
        {"dovetail groove without angle", 10, 20, {5, 2}, {4}, {0}, false},
        {"roman", 10, 8, {2, 2, 1}, {3, 3}, {0}, true},
        {"roman without width", 10, 26, {0, 0, 0}, {3, 3}, {0}, false},
        {"step", 10, 9, {3}, {2, 8.0005f}, {0}, true},
        {"groove too shallow", 10, 10, {0.0005f}, {2, 2}, {0}, false},
        {"tenon", 10, 11, {5}, {4, -1}, {-1}, true},
        {"tenon with a zero angle", 10, 11, {5}, {4, -1}, {0}, false},
        {"tenon higher than the board", 10, 11, {5}, {11, -1}, {-1}, false},
        {"slant", 10, 12, {0}, {0}, {-0.5f}, true},
        {"slant at right angle", 10, 12, {0}, {0}, {kPi / 2}, false},
        {"banding", 10, 27, {2}, {10}, {0}, true},
        {"unknown code", 10, 99, {0}, {0}, {0}, true},
        {"negative code", 10, -3, {0}, {0}, {0}, true},
        {"no thickness", 0, 27, {2}, {10}, {0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Edge::validate(c.t, c.type, c.a, c.b, c.c), c.passes) << c.name;
}

// Parameters that fail validation give a width of 0, not an error: 6 + 14 exceeds 19, so that
// round-over has none. The chamfer leaves 19 - 9 = 10 of height, and tan(45°) = 1 makes the width
// 10. The 90 degree v-groove has 10 - 2 - 2 = 6 between its margins and half of that, 3, as its
// width. Roman adds up its three first parameters, 2 + 3 + 1 = 6.
TEST(EdgeRecord, WidthTable)
{
    struct Case {
        const char* name;
        Edge edge;
        float t;
        float width;
    } cases[] = {
        {"round-over", edgeOf(1, {6}, {13}), 19, 6},
        {"round-over that does not fit", edgeOf(13, {6}, {14}), 19, 0},
        {"cove", edgeOf(22, {4}, {15}), 19, 4},
        {"chamfer 45 degrees", edgeOf(3, {}, {9}, {kPi / 4}), 19, 10},
        {"v-groove 90 degrees", edgeOf(4, {}, {2, 2}, {kPi / 2}), 10, 3},
        {"v-groove without angle", edgeOf(16, {}, {2, 2}, {0}), 10, 0},
        {"full bull nose", edgeOf(5, {5}, {}), 10, 5},
        {"bull nose", edgeOf(6, {3}, {2, 2}), 10, 3},
        {"roman", edgeOf(8, {2, 3, 1}, {3, 3}), 10, 6},
        {"roman that does not fit", edgeOf(19, {2, 3, 1}, {5, 5}), 10, 0},
        {"step", edgeOf(9, {4}, {3, 3}), 10, 4},
        {"groove with no band left", edgeOf(10, {4}, {5, 5}), 10, 0},
        {"outer joinery", edgeOf(11, {5}, {4, -1}, {-1}), 10, 5},
        {"banding", edgeOf(27, {2}, {10}), 10, 2},
        {"unknown", edgeOf(40, {2}, {10}), 10, 0},
    };
    for (Case& c : cases)
        EXPECT_NEAR(c.edge.getWidth(c.t), c.width, 1e-5) << c.name;

    // The sign of the slant angle does not reach the width: -0.5 gives 10 * tan(0.5), about 5.46.
    const float slantWidth = edgeOf(12, {}, {}, {-0.5f}).getWidth(10);
    EXPECT_NEAR(slantWidth, 10 * std::tan(0.5), 1e-5);
    // 1.6 lies beyond a right angle, where the tangent turns negative. The angle is held at 0.95
    // of a right angle, so the width is about 12.7 for a thickness of 1.
    EXPECT_NEAR(edgeOf(12, {}, {}, {1.6f}).getWidth(1), std::tan(0.95 * M_PI / 2), 1e-3)
        << "the slant angle is limited";
}

// The two widths differ on purpose of use: getWidth reports the tenon's full 5, while the
// extrusion width drops to 0. For banding, the base width is subtracted instead, 2 - 0.5 = 1.5.
TEST(EdgeRecord, ExtrusionWidthOfOuterJoineryIsZero)
{
    Edge tenon = edgeOf(11, {5}, {4, -1}, {-1});
    EXPECT_EQ(tenon.getWidth(10), 5.0f);
    EXPECT_EQ(tenon.getExtrusionWidth(10), 0.0f);
    EXPECT_FALSE(tenon.hasOuterJoinery()) << "no joinery kind yet";
    // Type 11 alone is not enough for hasOuterJoinery; the joinery kind has to be set as well.
    tenon.mJoineryType = 4;
    EXPECT_TRUE(tenon.hasOuterJoinery());

    Edge banding = edgeOf(27, {2}, {10});
    banding.mBaseWidth = 0.5f;
    EXPECT_EQ(banding.getExtrusionWidth(10), 1.5f);
}

TEST(EdgeRecord, SetParametersClearsWhatItIsNotGiven)
{
    Edge edge = edgeOf(8, {1, 2, 3}, {4, 5, 6}, {7, 8});
    EXPECT_FALSE(edge.mFlipX);
    // Cleans the edge first, so that the dirty flag seen after the second setParameters can only
    // come from that call.
    edge.tesselate(19);
    EXPECT_FALSE(edge.mDirty);
    const float a[1] = {9};
    // Null pointers come with counts of 0 and -1, and both clear their group. Slots beyond the
    // given count are zeroed too, so no value of the earlier 1, 2, 3 survives behind the 9.
    edge.setParameters(a, 1, nullptr, 0, nullptr, -1, true, false);
    EXPECT_TRUE(edge.mDirty);
    EXPECT_EQ(edge.mA[0], 9.0f);
    EXPECT_EQ(edge.mA[1], 0.0f);
    EXPECT_EQ(edge.mA[2], 0.0f);
    EXPECT_EQ(edge.mB[0], 0.0f);
    EXPECT_EQ(edge.mC[1], 0.0f);
    EXPECT_TRUE(edge.mFlipX);
    EXPECT_EQ(edge.mType, 8) << "the type is the caller's";
}

// Width and stored profile can refer to different thicknesses. The width is worked out from the
// argument, whereas mThickness and mPoints change only when a dirty edge is tessellated.
TEST(EdgeRecord, WidthRebuildsOnlyAStaleProfile)
{
    Edge edge = edgeOf(27, {2}, {10});
    EXPECT_EQ(edge.getWidth(19), 2.0f);
    EXPECT_EQ(edge.mThickness, 19.0f);
    EXPECT_EQ(edge.mPoints.size(), 4u);
    EXPECT_EQ(edge.getWidth(12), 2.0f);
    EXPECT_EQ(edge.mThickness, 19.0f) << "a clean edge keeps its profile";

    Edge roundOver = edgeOf(1, {6}, {13});
    EXPECT_EQ(roundOver.getWidth(19), 6.0f);
    // 6 + 13 fills 19 but not 25, so the answer is 0 although the stored profile is still the one
    // built for 19.
    EXPECT_EQ(roundOver.getWidth(25), 0.0f) << "the width follows the thickness asked for";
    EXPECT_EQ(roundOver.mThickness, 19.0f);

    roundOver.setRotation(0.5f);
    EXPECT_TRUE(roundOver.mDirty);
    // Called for its side effect: the rotation made the edge dirty, so this query rebuilds the
    // profile at 25 and leaves it without points.
    roundOver.getWidth(25);
    EXPECT_EQ(roundOver.mThickness, 25.0f);
    EXPECT_TRUE(roundOver.mPoints.empty()) << "6 + 13 does not fill 25";
}

TEST(EdgeRecord, CopiesShareTheirHoles)
{
    Edge edge;
    auto first = std::make_shared<FixedHole>(rectangle(0, 0, 1, 1));
    auto second = std::make_shared<FixedHole>(rectangle(2, 0, 3, 1));
    const std::int32_t firstId = first->mId;
    const std::int32_t secondId = second->mId;
    EXPECT_NE(firstId, secondId);
    edge.mHoles[firstId] = first;
    edge.mHoles[secondId] = second;
    // The weak pointer observes the hole without owning it. Once both local pointers are reset,
    // only the edges' hole maps keep the objects alive, which lets the test see exactly when the
    // last owner lets go.
    std::weak_ptr<FixedHole> watch = first;
    first.reset();
    second.reset();

    Edge copy = edge;
    EXPECT_EQ(copy.getHole(firstId), edge.getHole(firstId));
    EXPECT_EQ(copy.getHole(secondId), edge.getHole(secondId));
    copy.removeHole(firstId);
    EXPECT_EQ(copy.getHole(firstId), nullptr);
    EXPECT_NE(edge.getHole(firstId), nullptr);
    // Removing an id that is not in the map changes nothing.
    copy.removeHole(12345);
    EXPECT_EQ(copy.mHoles.size(), 1u);
    EXPECT_FALSE(watch.expired());
    edge.removeHole(firstId);
    EXPECT_TRUE(watch.expired()) << "the last edge that held the hole destroyed it";
}

// Scale, rotation and offset are recorded even when the name cannot be resolved to a material.
TEST(EdgeRecord, MaterialByNameNeedsTheEngine)
{
    Edge edge;
    edge.setMaterial("Oak", Ogre::Vector2(2, 3), 0.25f, Ogre::Vector2(1, -1));
    EXPECT_FALSE(edge.getMaterial()->material) << "no engine, so no material of that name";
    EXPECT_EQ(edge.getMaterial()->scale, Ogre::Vector2(2, 3));
    EXPECT_EQ(edge.getMaterial()->rotation, 0.25f);
    EXPECT_EQ(edge.getMaterial()->offset, Ogre::Vector2(1, -1));
}
