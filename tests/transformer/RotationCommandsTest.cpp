// Pivots of an item's turned box and the commands that turn an item, about its origin corner
// or about a pivot that keeps its place.

#include "MainView/RotationCommands.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CWall.h"

#include "commands/CNestedCommands.h"
#include "commands/CUpdateBoardCommand.h"
#include "commands/CUpdateDoorCommand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

void expectPoint(const Ogre::Vector3& actual, const Ogre::Vector3& expected, const char* what)
{
    // Compares each component with a tolerance, as turned points carry rounding errors, and names
    // the one that differs.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-3) << what << " component " << i;
}

// An unturned board at (10, 20, 30) sized (100, 50, 20) (height, width, depth) in an assembly.
struct Box
{
    // In the pivot frame of width, depth, height the origin corner is (20, 30, 10) and the size
    // (50, 20, 100), which puts the centre at (45, 40, 60).
    std::unique_ptr<CAssembly> assembly = std::make_unique<CAssembly>();
    CBoard* board = new CBoard;

    Box()
    {
        board->setCoordinates({10, 20, 30});
        board->setDimensions({100, 50, 20});
        assembly->insertBoard(board, -1);
    }
    // Hands out a non-const board even from a const Box, which is why tests can turn the board of
    // a const Box.
    CBoard* get() const { return board; }
    CBoard* operator->() const { return board; }
};


// Accepts null too, so a refused rotation ends in the caller's null check and not in a crash.
const CUpdateBoardCommand* boardCommandIn(const CNestedCommands* nested)
{
    if (!nested || nested->children().size() != 1)
        return nullptr;
    return dynamic_cast<const CUpdateBoardCommand*>(nested->children().front());
}

TEST(RotationPivots, PivotsAndCornersOfAnUnturnedBox)
{
    const Box board;
    // Pivot frame: width, depth, height.
    const struct
    {
        RotationUtils::PivotPoint pivot;
        Ogre::Vector3 point;
    } pivots[] = {{RotationUtils::eCentre, {45, 40, 60}},         {RotationUtils::eOrigin, {20, 30, 10}},
                  {RotationUtils::eWidthCorner, {70, 30, 10}},    {RotationUtils::eHeightCorner, {20, 30, 110}},
                  {RotationUtils::eWidthHeightCorner, {70, 30, 110}}, {RotationUtils::eDepthCorner, {20, 50, 10}},
                  {RotationUtils::eWidthDepthCorner, {70, 50, 10}},   {RotationUtils::eDepthHeightCorner, {20, 50, 110}},
                  {RotationUtils::eFarCorner, {70, 50, 110}}};
    for (const auto& row : pivots)
        expectPoint(RotationUtils::findPivotPointCoordinates(board.get(), row.pivot), row.point, "pivot");

    const struct
    {
        // LEFT and RIGHT choose width 20 or 70, BOTTOM and TOP height 10 or 110. FAR is the side
        // at the board's own depth coordinate, 30, and NEAR the one at 50.
        Ogre::AxisAlignedBox::CornerEnum corner;
        Ogre::Vector3 point;
    } corners[] = {{Ogre::AxisAlignedBox::FAR_LEFT_BOTTOM, {20, 30, 10}},
                   {Ogre::AxisAlignedBox::FAR_LEFT_TOP, {20, 30, 110}},
                   {Ogre::AxisAlignedBox::FAR_RIGHT_TOP, {70, 30, 110}},
                   {Ogre::AxisAlignedBox::FAR_RIGHT_BOTTOM, {70, 30, 10}},
                   {Ogre::AxisAlignedBox::NEAR_RIGHT_TOP, {70, 50, 110}},
                   {Ogre::AxisAlignedBox::NEAR_LEFT_TOP, {20, 50, 110}},
                   {Ogre::AxisAlignedBox::NEAR_LEFT_BOTTOM, {20, 50, 10}},
                   {Ogre::AxisAlignedBox::NEAR_RIGHT_BOTTOM, {70, 50, 10}}};
    for (const auto& row : corners)
        expectPoint(RotationUtils::findCornerCoordinates(board.get(), row.corner), row.point, "corner");

    // A pivot or corner number out of range and a null item are answered with NaN. It has to be
    // tested with isnan, because NaN compares unequal even to itself.
    EXPECT_TRUE(std::isnan(RotationUtils::findPivotPointCoordinates(board.get(), 9).x));
    EXPECT_TRUE(std::isnan(RotationUtils::findPivotPointCoordinates(nullptr, 0).x));
    EXPECT_TRUE(std::isnan(RotationUtils::findCornerCoordinates(board.get(), 8).x));
}

TEST(RotationPivots, TheFarCornerFollowsTheTurn)
{
    const Box board;
    // A quarter turn about the height: the width axis turns onto the depth axis.
    board->setRotAngleZ(90);
    const Ogre::Vector3 origin(20, 30, 10);
    const Ogre::Vector3 far = RotationUtils::findPivotPointCoordinates(board.get(), RotationUtils::eFarCorner);
    expectPoint(far, origin + RotationUtils::rotationOf(0, 0, 90) * Ogre::Vector3(50, 20, 100), "far corner");
    // A turn about the height leaves the height at 10 + 100 = 110 and keeps the distance from the
    // origin corner.
    EXPECT_NEAR(far.z, 110, 1e-3);
    EXPECT_NEAR((far - origin).length(), Ogre::Vector3(50, 20, 100).length(), 1e-3);
    // Guards against a turn that does nothing, which the checks above would let through. After a
    // quarter turn the depth of 20 lies along the width axis, so x is 0 or 40, depending on the
    // sense, and not 70.
    EXPECT_GT(std::fabs(far.x - 70), 1);
}

TEST(RotationPivots, TurningAboutTheCentreKeepsTheCentre)
{
    const Box board;
    std::unique_ptr<CNestedCommands> turn(
            RotationUtils::setupRotation(board.get(), RotationUtils::eCentre, {0, 0, 90}, true));
    const CUpdateBoardCommand* command = boardCommandIn(turn.get());
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(turn->getAutoResizeMarker(), 1);
    EXPECT_DOUBLE_EQ(command->rotAngleZ, 90);
    // The size stays in the board's own axes: the width is still 50 and is not exchanged with the
    // depth of 20.
    EXPECT_DOUBLE_EQ(command->dimensions.y, 50);

    // The board as the command leaves it has its centre where it was.
    const Box turned;
    // Copies the command's place and angle to a fresh board, so the centre is computed from the
    // result alone.
    turned->setCoordinates(command->coordinates);
    turned->setRotAngleZ(command->rotAngleZ);
    expectPoint(RotationUtils::findPivotPointCoordinates(turned.get(), RotationUtils::eCentre), {45, 40, 60},
                "centre");
    // Keeping the centre means that the origin corner has to travel round it, so an unchanged
    // width coordinate would show that the place was not corrected.
    EXPECT_GT(std::fabs(command->coordinates.y - 20), 1);
}

TEST(RotationPivots, IncrementsAddToTheAnglesWithoutWrapping)
{
    const Box board;
    board->setRotAngleZ(300);
    // With false as the last argument the given angles are added to the board's own, 300 + 90 =
    // 390. The result is not folded into one turn, whereas a rotation drag would fold it.
    std::unique_ptr<CNestedCommands> turn(
            RotationUtils::setupRotation(board.get(), Ogre::AxisAlignedBox::FAR_LEFT_BOTTOM, {0, 0, 90}, false));
    const CUpdateBoardCommand* command = boardCommandIn(turn.get());
    ASSERT_NE(command, nullptr);
    EXPECT_DOUBLE_EQ(command->rotAngleZ, 390);
    // About its origin corner the board keeps its place.
    EXPECT_NEAR(command->coordinates.x, 10, 1e-4);
    EXPECT_NEAR(command->coordinates.y, 20, 1e-4);
    EXPECT_NEAR(command->coordinates.z, 30, 1e-4);
}

TEST(RotationPivots, RotationCommandsSetTheAnglesAndKeepThePlace)
{
    CDoor door;
    door.setName("Front");
    door.setCoordinates({5, 6, 7});
    door.setDimensions({700, 400, 19});
    // The three angles replace the door's X, Y and Z in that order. The returned group belongs to
    // the caller.
    std::unique_ptr<CNestedCommands> turn(RotationUtils::createRotationCommand(&door, 1, 2, 3));
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->getAutoResizeMarker(), 1);
    ASSERT_EQ(turn->children().size(), 1u);
    const auto* command = dynamic_cast<const CUpdateDoorCommand*>(turn->children().front());
    ASSERT_NE(command, nullptr);
    // The command carries the name, place and size as well as the angles, so these have to be the
    // door's own values.
    EXPECT_EQ(command->name, "Front");
    EXPECT_DOUBLE_EQ(command->rotAngleX, 1);
    EXPECT_DOUBLE_EQ(command->rotAngleY, 2);
    EXPECT_DOUBLE_EQ(command->rotAngleZ, 3);
    EXPECT_DOUBLE_EQ(command->coordinates.y, 6);
    EXPECT_DOUBLE_EQ(command->dimensions.x, 700);

    // A wall gets no rotation command, and neither does null. Both functions answer with a null
    // pointer, which callers have to check before using the group.
    CWall wall;
    EXPECT_EQ(RotationUtils::createRotationCommand(&wall, 0, 0, 90), nullptr);
    EXPECT_EQ(RotationUtils::createRotationCommand(nullptr, 0, 0, 90), nullptr);
    EXPECT_EQ(RotationUtils::setupRotation(&wall, RotationUtils::eCentre, {0, 0, 90}, true), nullptr);
}

} // namespace
