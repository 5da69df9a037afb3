// Drags, moves and rotation drags of one entity turned into update commands: step rounding,
// handle directions, the parent's bounds and the angles of a rotation drag.

#include "MainView/EntityTransformer.h"
#include "MainView/RotationCommands.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CProject.h"
#include "NullBoardRenderSide.h"

#include "commands/CNestedCommands.h"
#include "commands/CUpdateBoardCommand.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

using geometry::Vec3;

// A board 18 high, 500 wide and 400 deep in an assembly 720 x 600 x 560 of a project.
struct Room
{
    std::unique_ptr<CProject> project = std::make_unique<CProject>();
    CAssembly* assembly = new CAssembly;
    CBoard* board = new CBoard;

    Room()
    {
        project->setProjectDimension({2400, 3000, 2000});
        assembly->setDimensions({720, 600, 560});
        assembly->setCoordinates({0, 300, 100});
        project->insertAssembly(assembly, -1);
        // Vectors hold height, width and depth in that order. The board fills height 100 to 118 of
        // 720, width 50 to 550 of 600 and depth 80 to 480 of 560, so along the width it has 50
        // free on either side. The limits expected in the tests below follow from these numbers.
        board->setDimensions({18, 500, 400});
        board->setCoordinates({100, 50, 80});
        assembly->insertBoard(board, -1);
    }
};

// Gives null for no child, for several children and for a child of another type, so one null check
// in a test covers all three cases.
const CUpdateBoardCommand* onlyBoardCommand(const CNestedCommands& commands)
{
    if (commands.children().size() != 1)
        return nullptr;
    return dynamic_cast<const CUpdateBoardCommand*>(commands.children().front());
}

TEST(EntityTransformer, StepsRoundHalvesAwayFromZero)
{
    // 25 is 2.5 steps of 10 and goes to 3 steps, 30; -25 mirrors it to -30. A step of zero or
    // below switches the rounding off, so 3.3 comes back unchanged.
    const struct
    {
        double value, step, rounded;
    } rows[] = {{0.4, 1, 0}, {0.5, 1, 1}, {-0.5, 1, -1}, {1.49, 1, 1}, {25, 10, 30}, {-25, 10, -30},
                {-4, 10, 0}, {3.3, 0, 3.3}, {3.3, -1, 3.3}, {0, 5, 0}};
    for (const auto& row : rows)
        EXPECT_DOUBLE_EQ(roundToStep(row.value, row.step), row.rounded) << row.value << " by " << row.step;
}

TEST(EntityTransformer, AResizeThatRoundsToNothingAddsNothing)
{
    Room room;
    EntityTransformer transformer;
    transformer.startTransform(room.board);
    CNestedCommands commands;
    // Step rounding is on without being asked for: 0.4 becomes 0 and is refused, while 0.5 becomes
    // 1 and -0.5 becomes -1, and both of those are accepted.
    EXPECT_FALSE(transformer.processResize(&commands, 0.4, true));
    EXPECT_TRUE(commands.children().empty());
    EXPECT_TRUE(transformer.processResize(&commands, 0.5, true));
    EXPECT_TRUE(transformer.processResize(&commands, -0.5, true));
    EXPECT_EQ(commands.children().size(), 2u);
    // The two accepted steps cancel out, 1 - 1 = 0, yet both commands stay in the list. A zero
    // total therefore does not mean that nothing was added.
    EXPECT_DOUBLE_EQ(transformer.getTotalResizeAmount(), 0.0);

    transformer.finishTransform();
    EXPECT_EQ(transformer.getEntity(), nullptr);
    // With no entity left, even a whole step of 5 is refused and the list keeps its two commands.
    EXPECT_FALSE(transformer.processResize(&commands, 5, true));
    EXPECT_FALSE(transformer.processMove(&commands, {5, 0, 0}, true));
    EXPECT_EQ(commands.children().size(), 2u);
}

TEST(EntityTransformer, HandleDirectionsPickTheDimensionAndTheFace)
{
    const struct
    {
        // Given in scene axes, x width, y height, z depth, whereas the board's own vectors put the
        // height first. The sign picks the face: negative is the one at the board's coordinate,
        // positive the one at coordinate plus size.
        Ogre::Vector3 direction;
        eDimensionNames dimension;
        bool positive;
    } rows[] = {{{-1, 0, 0}, eWidth, false}, {{1, 0, 0}, eWidth, true},  {{0, -1, 0}, eHeight, false},
                {{0, 1, 0}, eHeight, true},  {{0, 0, -1}, eDepth, false}, {{0, 0, 1}, eDepth, true}};
    for (const auto& row : rows) {
        EntityTransformer transformer;
        transformer.setResizeDirection(row.direction);
        EXPECT_EQ(transformer.getResizeDimension(), row.dimension) << row.direction;
        EXPECT_EQ(transformer.isResizeInPositiveDirection(), row.positive) << row.direction;
        // Not one of the six: the set-up stays.
        transformer.setResizeDirection({0.6f, 0.8f, 0});
        // Both the axis and the length have to fit: (0.6, 0.8, 0) has length 1 but lies along no
        // axis, and (0, 0, 2) lies along an axis but has length 2.
        transformer.setResizeDirection({0, 0, 2});
        EXPECT_EQ(transformer.getResizeDimension(), row.dimension) << row.direction;
        EXPECT_EQ(transformer.isResizeInPositiveDirection(), row.positive) << row.direction;
    }
}

TEST(EntityTransformer, GrowthStaysInsideTheParent)
{
    const struct
    {
        const char* name;
        double height; // board's coordinate along the height
        float direction;
        // Positive grows the board and negative shrinks it, whichever face is dragged.
        double amount;
        bool verify;
        bool accepted;
        // Read for accepted rows alone; refused rows carry zeros. Dragging the near face changes
        // both values so that the far face stays put: 100 with size 18, grown by 10, becomes 90
        // with size 28 and still ends at 118.
        double newHeight, newSize;
    } rows[] = {
            {"far_face", 100, 1, 10, true, true, 100, 28},
            {"far_face_touching", 702, 1, 5, true, false, 0, 0},
            {"far_face_cut_to_free_space", 700, 1, 50, true, true, 700, 20},
            {"far_face_unchecked", 702, 1, 5, false, true, 702, 23},
            {"near_face", 100, -1, 10, true, true, 90, 28},
            {"near_face_touching", 0.0005, -1, 5, true, false, 0, 0},
            {"near_face_cut_to_its_coordinate", 3, -1, 10, true, true, 0, 21},
            {"near_face_shrinks", 100, -1, -10, true, true, 110, 8},
            {"far_face_shrinks", 100, 1, -10, true, true, 100, 8},
    };
    // The parent is 720 high. At 700 the board ends at 718, so a growth of 50 is cut to the
    // remaining 2 and the size becomes 20. At 702 nothing is left and the step is refused, unless
    // the check is off, when the board may end at 725. A near gap of 0.0005 already counts as
    // touching.
    for (const auto& row : rows) {
        Room room;
        room.board->setCoordinates({row.height, 50, 80});
        EntityTransformer transformer;
        // Turns the step rounding off, so the expected sizes depend on the amount and the bounds
        // alone.
        transformer.setIsStepTransform(false);
        transformer.setResizeDirection({0, row.direction, 0});
        transformer.startTransform(room.board);
        CNestedCommands commands;
        // ASSERT leaves the whole test, so the first row with a wrong answer keeps the later rows
        // from running; the printed name tells which row it was.
        ASSERT_EQ(transformer.processResize(&commands, row.amount, row.verify), row.accepted) << row.name;
        if (!row.accepted) {
            EXPECT_TRUE(commands.children().empty()) << row.name;
            EXPECT_DOUBLE_EQ(transformer.getTotalResizeAmount(), 0) << row.name;
            continue;
        }
        const CUpdateBoardCommand* command = onlyBoardCommand(commands);
        ASSERT_NE(command, nullptr) << row.name;
        // The handle points along the scene's y, but the height is x in the command's vectors. The
        // y checks below make sure that the width was left alone.
        EXPECT_NEAR(command->coordinates.x, row.newHeight, 1e-9) << row.name;
        EXPECT_NEAR(command->dimensions.x, row.newSize, 1e-9) << row.name;
        EXPECT_NEAR(command->coordinates.y, 50, 1e-9) << row.name;
        EXPECT_NEAR(command->dimensions.y, 500, 1e-9) << row.name;
        // The total counts what was applied and not what was asked for: the growth of 50 that was
        // cut to 2 adds 2, and a shrink counts as negative.
        EXPECT_NEAR(transformer.getTotalResizeAmount(), row.newSize - 18, 1e-9) << row.name;
    }
}

TEST(EntityTransformer, MovesAreRoundedAndClampedToTheParent)
{
    // Moves in scene axes: x width, y height, z depth. The board spans width 50..550 of 600
    // and height 100..118 of 720.
    const struct
    {
        const char* name;
        Ogre::Vector3 move;
        double width; // board's width coordinate before the move
        bool accepted;
        // What is left of the move after rounding and clamping, still in scene axes. Refused rows
        // expect zero, as a refused move must not enter the total.
        Ogre::Vector3 applied;
    } rows[] = {
            {"inside", {10, 0, 0}, 50, true, {10, 0, 0}},
            {"rounded_to_the_step", {10.4f, -0.6f, 0}, 50, true, {10, -1, 0}},
            {"past_the_far_face", {100, 0, 0}, 50, true, {50, 0, 0}},
            {"past_the_near_face", {-100, 0, 0}, 50, true, {-50, 0, 0}},
            {"past_two_faces", {100, -110, 0}, 50, true, {50, -100, 0}},
            {"touching_and_pushing_out", {30, 0, 0}, 100, false, {0, 0, 0}},
            {"wholly_outside", {5000, 0, 0}, 50, false, {0, 0, 0}},
            {"too_short_to_count", {1e-7f, 0, 0}, 50, false, {0, 0, 0}},
    };
    // A move that leaves the board partly inside is pulled back: 100 along the width would give
    // 150 to 650, so 50 is applied and the board ends at 600. A move of 5000 would put it at 5050,
    // clear of the parent, and is refused instead of being clamped.
    for (const auto& row : rows) {
        Room room;
        room.board->setCoordinates({100, row.width, 80});
        EntityTransformer transformer;
        transformer.startTransform(room.board);
        CNestedCommands commands;
        ASSERT_EQ(transformer.processMove(&commands, row.move, true), row.accepted) << row.name;
        EXPECT_EQ(transformer.getTotalMoveVector(), row.applied) << row.name;
        if (!row.accepted) {
            EXPECT_TRUE(commands.children().empty()) << row.name;
            continue;
        }
        const CUpdateBoardCommand* command = onlyBoardCommand(commands);
        ASSERT_NE(command, nullptr) << row.name;
        // Scene y goes into the height, x, and scene x into the width, y. For the row past two
        // faces this gives 100 - 100 = 0 and 50 + 50 = 100.
        EXPECT_NEAR(command->coordinates.x, 100 + row.applied.y, 1e-4) << row.name;
        EXPECT_NEAR(command->coordinates.y, row.width + row.applied.x, 1e-4) << row.name;
        EXPECT_NEAR(command->coordinates.z, 80 + row.applied.z, 1e-4) << row.name;
        EXPECT_NEAR(command->dimensions.y, 500, 1e-9) << row.name;
    }
}

TEST(EntityTransformer, MovesAddUpUntilTheTransformFinishes)
{
    Room room;
    EntityTransformer transformer;
    transformer.startTransform(room.board);
    CNestedCommands commands;
    EXPECT_TRUE(transformer.processMove(&commands, {10, 0, 0}, false));
    EXPECT_TRUE(transformer.processMove(&commands, {0, 0, -20}, false));
    // Finishing clears the sum, so a caller that needs the total of a drag has to read it before
    // finishTransform.
    EXPECT_EQ(transformer.getTotalMoveVector(), Ogre::Vector3(10, 0, -20));
    transformer.finishTransform();
    EXPECT_EQ(transformer.getTotalMoveVector(), Ogre::Vector3::ZERO);
}

// A rotation drag in a view looking down the scene's z axis, grabbed at (10, 0, 0) about the
// origin; the pointer then lies at the given point of the plane.
struct TurnRow
{
    const char* name;
    float startX;
    float pointerX, pointerY;
    // The start angle without its fraction plus the turn seen from the centre, folded into one
    // turn: 275 + 90 = 365 gives 5, and 60 - 90 = -30 gives 330. The distance from the centre does
    // not count, so a pointer at (20, 0) turns nothing.
    int angle;
};

TEST(EntityTransformer, RotationDragsTurnWholeDegreesIntoOneTurn)
{
    const TurnRow rows[] = {
            {"quarter_turn", 0, 0, 10, 90},
            {"start_counts_whole_degrees", 12.7f, 0, 10, 102},
            {"past_a_full_turn", 275, 0, 10, 5},
            {"below_zero", 60, 0, -10, 330},
            {"no_turn", 40, 20, 0, 40},
    };
    for (const TurnRow& row : rows) {
        Room room;
        EntityTransformer transformer;
        transformer.startTransform(room.board);
        const Ogre::Ray down({0, 0, 100}, {0, 0, -1});
        // The start angles come from this call and not from the board, which stands unturned: the
        // 20.9 given for Y returns as 20 in the command.
        transformer.setRotationParams({0, 0, 0}, {row.startX, 20.9f, 0}, down, false, Ogre::Vector3::ZERO,
                                      {10, 0, 0}, Ogre::Vector3::ZERO);
        CNestedCommands commands;
        // No row expects -1, so the check after the call also shows that the angle was written.
        int angle = -1;
        ASSERT_TRUE(transformer.processRotate(&commands, Ogre::Ray({row.pointerX, row.pointerY, 100}, {0, 0, -1}),
                                              angle))
                << row.name;
        EXPECT_EQ(angle, row.angle) << row.name;
        ASSERT_EQ(commands.children().size(), 1u) << row.name;
        // A rotation step adds a group that holds the board command, where a resize or a move adds
        // the board command directly.
        const auto* turned = dynamic_cast<const CNestedCommands*>(commands.children().front());
        ASSERT_NE(turned, nullptr) << row.name;
        const CUpdateBoardCommand* command = onlyBoardCommand(*turned);
        ASSERT_NE(command, nullptr) << row.name;
        // The view's z axis turns the angle X; the others keep their whole start degrees.
        EXPECT_DOUBLE_EQ(command->rotAngleX, row.angle) << row.name;
        EXPECT_DOUBLE_EQ(command->rotAngleY, 20) << row.name;
        EXPECT_DOUBLE_EQ(command->rotAngleZ, 0) << row.name;
    }
}

TEST(EntityTransformer, ARayAlongThePlaneGivesNoStep)
{
    Room room;
    EntityTransformer transformer;
    transformer.startTransform(room.board);
    transformer.setRotationParams({0, 0, 0}, {30, 0, 0}, Ogre::Ray({0, 0, 100}, {0, 0, -1}), false,
                                  Ogre::Vector3::ZERO, {10, 0, 0}, Ogre::Vector3::ZERO);
    CNestedCommands commands;
    int angle = -1;
    // This ray runs inside the plane z = 0 and so has no single point where it meets it. The call
    // still writes the angle, as 0 and not as the start angle of 30.
    EXPECT_FALSE(transformer.processRotate(&commands, Ogre::Ray({0, 0, 0}, {1, 0, 0}), angle));
    EXPECT_EQ(angle, 0);
    EXPECT_TRUE(commands.children().empty());
}

TEST(EntityTransformer, AGivenAxisPicksTheAngleAndTheOriginalCommandKeepsTheStartAngles)
{
    Room room;
    EntityTransformer transformer;
    transformer.startTransform(room.board);
    // Perspective: the handle turns about the scene's y axis (the angle Z) in the plane y = 5.
    transformer.setRotationParams({0, 0, 0}, {0, 0, 12.7f}, Ogre::Ray({0, 100, 0}, {0, -1, 0}), true,
                                  {0, 1, 0}, {10, 5, 0}, {0, 1, 0});
    CNestedCommands commands;
    int angle = -1;
    // The ray meets the plane at (0, 5, 10), so the drag goes from the x axis to the z axis. That
    // counts as +90, although the right-hand rule about +y would make it -90; with the start cut
    // to 12 the result is 102.
    ASSERT_TRUE(transformer.processRotate(&commands, Ogre::Ray({0, 100, 10}, {0, -1, 0}), angle));
    EXPECT_EQ(angle, 102);

    // The caller owns the returned group, hence the unique_ptr.
    std::unique_ptr<CNestedCommands> original(transformer.getOriginalRotationCommand());
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(original->getAutoResizeMarker(), 1);
    const CUpdateBoardCommand* command = onlyBoardCommand(*original);
    ASSERT_NE(command, nullptr);
    // The fraction survives here, unlike in the drag's own result, so this command can restore the
    // exact start angle. The comparison is in float because the angle was handed over as one.
    EXPECT_FLOAT_EQ(static_cast<float>(command->rotAngleZ), 12.7f);
}

TEST(EntityTransformer, ReadingsOfTheResizeFace)
{
    Room room;
    EntityTransformer transformer;
    EXPECT_EQ(transformer.getResizeDimensionSize(), 0);
    transformer.setResizeDirection({1, 0, 0});
    transformer.startTransform(room.board);
    EXPECT_DOUBLE_EQ(transformer.getResizeDimensionSize(), 500);
    // The position is that of the dragged face: 50 + 500 = 550 for the positive direction, and the
    // coordinate itself, 50, for the negative one.
    EXPECT_DOUBLE_EQ(transformer.getPositionInResizeDimension(), 550);
    EXPECT_DOUBLE_EQ(transformer.getEntityRotationAngle(), 0);
    transformer.setResizeDirection({-1, 0, 0});
    EXPECT_DOUBLE_EQ(transformer.getPositionInResizeDimension(), 50);

    // A quarter turn about the height takes the width axis off itself, not the height axis.
    room.board->setRotAngleZ(90);
    // The angle is in radians and follows the board as it is now, as the turn was set after
    // startTransform. It also depends on the resize axis, so changing the direction changes the
    // reading.
    EXPECT_NEAR(transformer.getEntityRotationAngle(), Ogre::Math::HALF_PI, 1e-5);
    transformer.setResizeDirection({0, 1, 0});
    EXPECT_DOUBLE_EQ(transformer.getEntityRotationAngle(), 0);
}

// Boards hidden through the render side, by pointer.
struct HidingSide : NullBoardRenderSide
{
    // Answers from what setHidden recorded, which lets the transform find out that a board was
    // hidden before it began.
    bool isHidden(const CBoard& board) const override { return hidden.count(&board) > 0; }
    void setHidden(const CBoard& board, bool hide) override
    {
        if (hide)
            hidden.insert(&board);
        else
            hidden.erase(&board);
    }

    std::set<const CBoard*> hidden;
};

TEST(EntityTransformer, FinishingShowsOnlyTheBoardsTheTransformHid)
{
    Room room;
    auto* back = new CBoard;
    back->setDimensions({700, 580, 18});
    room.assembly->insertBoard(back, -1);
    HidingSide side;
    // The render side is shared by all boards and outlives this test, while the local one does
    // not, so the former must be put back before the end. The checks here are EXPECTs, which let a
    // failing test still reach that line.
    IBoardRenderSide* before = CBoard::renderSide();
    CBoard::setRenderSide(&side);
    // Hidden by the test before the transform starts, so finishing must leave this board hidden.
    side.setHidden(*back, true);

    EntityTransformer transformer;
    transformer.setHideEntityChildren(true);
    transformer.startTransform(room.assembly);
    EXPECT_EQ(side.hidden, (std::set<const CBoard*>{room.board, back}));
    transformer.finishTransform();
    EXPECT_EQ(side.hidden, std::set<const CBoard*>{back});

    // Switching the hiding off during a transform still shows what it hid.
    transformer.startTransform(room.assembly);
    // What to show again depends on what was hidden at the start, not on the switch at the time of
    // finishing.
    transformer.setHideEntityChildren(false);
    transformer.finishTransform();
    EXPECT_EQ(side.hidden, std::set<const CBoard*>{back});

    // The switch is still off from the step before, so this start hides nothing and the room's
    // board stays visible.
    transformer.startTransform(room.assembly);
    EXPECT_EQ(side.hidden, std::set<const CBoard*>{back});
    transformer.finishTransform();
    CBoard::setRenderSide(before);
}

} // namespace
