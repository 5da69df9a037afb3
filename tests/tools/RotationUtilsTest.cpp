// Whether items are turned, and the box that holds a turned board.

#include "Model/RotationUtils.h"

#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CWall.h"

#include <gtest/gtest.h>

namespace {

struct TurnCase
{
    const char* name;
    // Angles in degrees: x turns about the depth axis, y about the width axis and z about the
    // height axis, as the row names show.
    double x, y, z;
    bool rotated;
    // True for an axis when no angle turns the item about another axis, so a turn about height
    // alone leaves only height true, and turns about two axes leave none.
    bool perpendicular[3]; // height, width, depth
};

class Turned : public ::testing::TestWithParam<TurnCase>
{
};

TEST_P(Turned, CountsAnglesAboveAThousandthAndTheAxisTheyTurnAbout)
{
    const TurnCase& c = GetParam();
    CDoor door;
    door.setRotAngleX(c.x);
    door.setRotAngleY(c.y);
    door.setRotAngleZ(c.z);
    EXPECT_EQ(RotationUtils::isRotated(&door), c.rotated);
    // The cast relies on eDimensionNames counting height, width, depth from 0, the order of the
    // perpendicular array.
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_EQ(RotationUtils::isPerpendicularToDirection(&door, static_cast<eDimensionNames>(axis)),
                  c.perpendicular[axis])
            << "axis " << axis;
}

INSTANTIATE_TEST_SUITE_P(RotationUtils, Turned,
                         ::testing::Values(TurnCase{"unturned", 0, 0, 0, false, {true, true, true}},
                                           TurnCase{"below_a_thousandth", 0, 0, 0.0005, false, {true, true, true}},
                                           TurnCase{"about_height", 0, 0, 0.002, true, {true, false, false}},
                                           TurnCase{"about_width", 0, -30, 0, true, {false, true, false}},
                                           TurnCase{"about_depth", 90, 0, 0, true, {false, false, true}},
                                           TurnCase{"about_two_axes", 90, 0, 45, true, {false, false, false}}),
                         [](const ::testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

TEST(RotationUtils, AnEntityThatCannotTurnIsNeverTurned)
{
    CWall wall;
    EXPECT_FALSE(RotationUtils::isRotated(&wall));
    EXPECT_TRUE(RotationUtils::isPerpendicularToDirection(&wall, eWidth));
    // A null entity counts as not turned, so callers may pass one.
    EXPECT_FALSE(RotationUtils::isRotated(nullptr));
}

void expectBox(const Ogre::AxisAlignedBox& box, const Ogre::Vector3& min, const Ogre::Vector3& max)
{
    // Compared within a thousandth, since the box comes from Ogre's own vector type and a turn
    // adds rounding.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(box.getMinimum()[i], min[i], 1e-3) << "min " << i;
        EXPECT_NEAR(box.getMaximum()[i], max[i], 1e-3) << "max " << i;
    }
}

TEST(RotationUtils, BoxOfABoardIsInDepthWidthHeightOrderAndHoldsTheTurnedBoard)
{
    CBoard board;
    board.setCoordinates({10, 20, 30});
    board.setDimensions({18, 300, 500});
    // The model stores height, width, depth; the box reverses them. The maximum is 30 + 500, 20 +
    // 300 and 10 + 18.
    expectBox(RotationUtils::getAxisAlignedBox(&board), {30, 20, 10}, {530, 320, 28});

    // A quarter turn about the height axis, about the origin corner: width and depth swap.
    board.setRotAngleZ(90);
    // Only the size is compared, because the turn about the corner also moves the minimum.
    const Ogre::AxisAlignedBox quarter = RotationUtils::getAxisAlignedBox(&board);
    EXPECT_NEAR(quarter.getSize().x, 300, 1e-3);
    EXPECT_NEAR(quarter.getSize().y, 500, 1e-3);
    EXPECT_NEAR(quarter.getSize().z, 18, 1e-3);

    // An eighth turn: all eight corners count.
    board.setRotAngleZ(45);
    // Each horizontal side is 300 * cos 45 + 500 * sin 45, about 565.685. A box made from two
    // opposite corners alone would come out smaller.
    const float diagonal = (300 + 500) / std::sqrt(2.0f);
    EXPECT_NEAR(RotationUtils::getAxisAlignedBox(&board).getSize().x, diagonal, 1e-2);
    EXPECT_NEAR(RotationUtils::getAxisAlignedBox(&board).getSize().y, diagonal, 1e-2);
}

} // namespace
