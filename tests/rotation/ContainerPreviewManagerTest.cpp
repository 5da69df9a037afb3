// The container ghost: one registered copy of an item that covers it at its own angles and
// foretells where a turn about a corner puts it.

#include "GhostFixture.h"

#include "MainView/RotationCommands.h"
#include "commands/CDeleteObjectCommand.h"
#include "commands/CNestedCommands.h"

#include <QSignalSpy>

namespace {

// Tests that show an item call load() first and then set the object, the corner and the angles.
// They ask ghost() again after each change, because setting an object replaces the ghost by a new
// one and other events remove it.
class Ghost : public GhostTest
{
};

// Looks at direct children only. A board's ghost is also drawn as an assembly, so the preview flag
// and not the class tells it apart; any other child fails the cast and counts as 0.
int ghostsIn(const render::Object& container)
{
    int ghosts = 0;
    for (const render::Object* child : container.getChildren()) {
        const auto* assembly = dynamic_cast<const render::Assembly*>(child);
        ghosts += assembly && assembly->isContainerPreview();
    }
    return ghosts;
}

TEST_F(Ghost, ABoardsGhostIsRegisteredOnceInTheBoardsContainerAndIsNoBoardOfTheProject)
{
    load();
    render::Assembly* cabinetView = registry().getItem<render::Assembly>(cabinet());
    // The spy stands before the first ghost is made, so a count signalled at any point of its life
    // would be caught.
    QSignalSpy boardCounts(controller, &IController::boardCountChanged);

    preview.setObject(shownBlock(), blockIdentifier());
    render::Assembly* first = ghost();
    ASSERT_NE(first, nullptr);
    // The id is kept because the second setObject destroys the first ghost; its pointer must not
    // be used after that, but the engine can still be asked for the number.
    const int firstId = first->getId();
    preview.setObject(shownBlock(), blockIdentifier());

    ASSERT_NE(ghost(), nullptr);
    EXPECT_NE(ghost()->getId(), firstId);
    EXPECT_EQ(render::OgreEngine::instance()->getObject(firstId), nullptr) << "the first ghost is gone";
    EXPECT_EQ(ghostsIn(*cabinetView), 1);
    EXPECT_TRUE(ghost()->isContainerPreview());
    EXPECT_EQ(ghost()->getType(), render::OgreEngine::OT_BOARD);
    EXPECT_EQ(ghost()->getParent(), cabinetView);
    // Render order: width, depth, height.
    expectSame(ghost()->getDimensions(), {50, 20, 100}, "size");
    EXPECT_TRUE(boardCounts.isEmpty()) << "the ghost is not counted as a board";

    preview.clear();
    EXPECT_EQ(ghost(), nullptr);
    EXPECT_EQ(ghostsIn(*cabinetView), 0);
    EXPECT_TRUE(boardCounts.isEmpty());
}

TEST_F(Ghost, AnAssemblysGhostStandsFreeWhereTheAssemblyStands)
{
    load();
    const ItemIdentifier second(secondId, eAssemblyItem);
    render::Assembly* shown = registry().getItem<render::Assembly>(second);
    preview.setObject(shown, second);
    ASSERT_NE(ghost(), nullptr);
    // Unlike a board's ghost, which hangs in the board's container, this one has no parent.
    EXPECT_EQ(ghost()->getParent(), nullptr);
    EXPECT_EQ(ghost()->getType(), render::OgreEngine::OT_ASSEMBLY);
    preview.updateAngles(0, 0, 0);
    expectCovers(*ghost(), *shown);
}

TEST_F(Ghost, AtTheItemsOwnAnglesTheGhostCoversIt)
{
    block->setRotAngleX(10);
    block->setRotAngleY(20);
    block->setRotAngleZ(30);
    load();
    preview.setObject(shownBlock(), blockIdentifier());
    preview.setPivotCorner(Ogre::AxisAlignedBox::NEAR_RIGHT_TOP, false);
    // The angles are totals and not additions to the item's own. Equal to the block's 10, 20 and
    // 30 they mean no turn, so the chosen corner must make no difference.
    preview.updateAngles(10, 20, 30);
    expectCovers(*ghost(), *shownBlock());
}

// Whatever the corner and the angles, the ghost stands where the turn it shows puts the item.
TEST_F(Ghost, TheGhostStandsWhereTheTurnAboutTheCornerPutsTheItem)
{
    using Corner = Ogre::AxisAlignedBox::CornerEnum;
    const struct
    {
        Corner corner;
        int x, y, z;
    } turns[] = {{Corner::NEAR_LEFT_BOTTOM, 0, 0, 90},
                 {Corner::FAR_RIGHT_TOP, 30, 0, 0},
                 {Corner::NEAR_RIGHT_TOP, 0, 45, 60},
                 {Corner::FAR_LEFT_BOTTOM, 15, 300, 330}};
    load();
    for (const auto& turn : turns) {
        SCOPED_TRACE(testing::Message() << "corner " << turn.corner << " angles " << turn.x << " " << turn.y << " "
                                        << turn.z);
        // Each round sets the object anew, so that a ghost left from the turn before has no
        // influence.
        preview.setObject(shownBlock(), blockIdentifier());
        preview.setPivotCorner(turn.corner, false);
        preview.updateAngles(turn.x, turn.y, turn.z);
        // Both values are copied before the command runs, since the change to the model may touch
        // the ghost itself.
        const Ogre::Vector3 position = ghost()->getPosition();
        const Ogre::Vector3 orientation = ghost()->getOrientation();

        std::list<std::string> messages;
        ASSERT_TRUE(controller->executeCommand(
            RotationUtils::setupRotation(block, turn.corner, Ogre::Vector3(turn.x, turn.y, turn.z), true), &messages));
        // The model rounds coordinates to its length step.
        expectSame(shownBlock()->getPosition(), position, "position", 0.01f);
        expectSame(shownBlock()->getOrientation(), orientation, "orientation");
        // Puts the block back to its unturned place, from which the next row starts.
        controller->Undo(false);
    }
}

TEST_F(Ghost, AQuarterTurnAboutTheNearLeftBottomCornerSwingsTheGhostAboutThatCornersUpright)
{
    load();
    preview.setObject(shownBlock(), blockIdentifier());
    // The corner stands at (200, 220, 200) (width, depth, height); the origin corner 20 behind it.
    preview.setPivotCorner(Ogre::AxisAlignedBox::NEAR_LEFT_BOTTOM, true);
    expectSame(ghost()->getPosition(), {200, 200, 200}, "unturned");
    preview.updateAngles(0, 0, 90);
    // From the corner to the origin is (0, -20, 0). A quarter turn makes that (20, 0, 0), so the
    // origin lands at 200 + 20, 220 + 0, and the height stays 200.
    expectSame(ghost()->getPosition(), {220, 220, 200}, "turned");
    // The first component is the turn about the upright, in radians and with the opposite sign: 90
    // degrees give minus half of pi.
    EXPECT_NEAR(ghost()->getOrientation()[0], -Ogre::Math::HALF_PI, 1e-5);
    EXPECT_NEAR(ghost()->getOrientation()[1], 0, 1e-6);
    EXPECT_NEAR(ghost()->getOrientation()[2], 0, 1e-6);
}

TEST_F(Ghost, AGhostOfAnItemThatLeftTheModelOnlyFollowsTheAnglesAndSaysSo)
{
    load();
    preview.setObject(shownBlock(), blockIdentifier());
    EXPECT_FALSE(preview.isObjectDeleted());
    const Ogre::Vector3 before = ghost()->getPosition();
    ASSERT_TRUE(controller->executeCommand(CDeleteObjectCommand::create(blockIdentifier()), nullptr));
    EXPECT_TRUE(preview.isObjectDeleted());

    preview.updateAngles(0, 0, 90);
    ASSERT_NE(ghost(), nullptr);
    // With the item gone there is nothing to work the position out from, so the ghost stays where
    // it was and only its orientation follows.
    expectSame(ghost()->getPosition(), before, "position");
    EXPECT_NEAR(ghost()->getOrientation()[0], -Ogre::Math::HALF_PI, 1e-5);
}

TEST_F(Ghost, AZeroSideOfTheItemGivesTheGhostTheSmallestSize)
{
    load();
    block->setDimensions({100, 50, 0});
    preview.setObject(shownBlock(), blockIdentifier());
    // Index 1 is the depth, which was set to 0. The ghost gets a tiny positive size there instead
    // of zero, while the width at index 0 keeps its 50.
    EXPECT_FLOAT_EQ(ghost()->getDimensions()[1], 1e-6f);
    EXPECT_FLOAT_EQ(ghost()->getDimensions()[0], 50.0f);
}

TEST_F(Ghost, ShowHidesAndShowsTheGhost)
{
    load();
    preview.setObject(shownBlock(), blockIdentifier());
    preview.show(false);
    // Hidden and visible are two separate queries, and both have to change with each call.
    EXPECT_TRUE(ghost()->isHidden());
    EXPECT_FALSE(ghost()->isVisible());
    preview.show(true);
    EXPECT_FALSE(ghost()->isHidden());
    EXPECT_TRUE(ghost()->isVisible());
}

TEST_F(Ghost, WithoutAGhostEveryCallIsHarmlessAndNoItemIsMissing)
{
    ContainerPreviewManager idle;
    idle.clear();
    idle.show(true);
    idle.updateAngles(0, 0, 90);
    // A null object with a valid identifier makes no ghost, so the manager stays idle.
    idle.setObject(nullptr, blockIdentifier());
    EXPECT_EQ(ghost(), nullptr);
    // Having no item at all is not the same as having one that was deleted, so the answer is
    // false.
    EXPECT_FALSE(idle.isObjectDeleted());
}

// A model reset takes the render tree down: the ghost goes first, and nothing is deleted twice.
TEST_F(Ghost, AModelResetRemovesTheGhostBeforeItsContainer)
{
    load();
    preview.setObject(shownBlock(), blockIdentifier());
    controller->emitModelChanged({CActionInfo(eModelReset)});
    EXPECT_EQ(ghost(), nullptr);
    // These calls come after the ghost has gone and must find that out for themselves; a pointer
    // kept from before the reset would be used or deleted again here.
    preview.update();
    preview.show(true);
    preview.clear();
    EXPECT_EQ(ghost(), nullptr);
}

// Another part of the program may destroy the ghost with the registry; the manager forgets it.
TEST_F(Ghost, AGhostTheRegistryDestroyedIsForgottenNotDeletedAgain)
{
    load();
    preview.setObject(shownBlock(), blockIdentifier());
    // Clearing the registry destroys the ghost without going through the manager, so the three
    // calls that follow must not rely on it still being there.
    registry().clear();
    preview.update();
    preview.show(false);
    preview.clear();
    EXPECT_EQ(ghost(), nullptr);
}

} // namespace
