// The shrink and stretch tool: its two modes, the hidden boards it shows, the container it
// follows, the handle drags of the container and of its plane.

#include "BoxProject.h"

#include "commands/CUpdateAssemblyCommand.h"

#include <QSignalSpy>

namespace {

// The two announcements differ only in their closing words, and the test compares the complete
// text, so a new wording in the tool has to be repeated here.
const char* const kHiddenForStretching =
        "There are hidden boards. All the boards in the assembly will be shown as they could be affected by the "
        "stretching or shrinking.";
const char* const kHiddenForBatchMoving =
        "There are hidden boards. All the boards in the assembly will be shown as they could be affected by the "
        "batch moving.";

class Manager : public BoxProject
{
protected:
    // Counts executed commands, not undo steps: a drag of three steps raises it by three although
    // one Undo takes the whole drag back. Tests compare differences, so the starting value does
    // not matter.
    int steps() const { return controller->commandCounter(); }
    const CProject& shop() const { return *model()->getCurrentProject(); }
};

TEST_F(Manager, SwitchingOnTwiceSwitchesOnceButBatchMoveRunsEachTime)
{
    const int before = steps();
    manager->toggleShrinkStretch(true);
    manager->toggleShrinkStretch(true);
    EXPECT_EQ(steps(), before + 1);
    EXPECT_TRUE(manager->isShrinkStretchToggled());
    EXPECT_FALSE(manager->isBatchMoveToggled());
    manager->toggleShrinkStretchAndBatchMove();
    manager->toggleShrinkStretchAndBatchMove();
    // One command came from the first pair of calls, because the second found the mode already on,
    // and one from each batch move call: 1 + 2 = 3.
    EXPECT_EQ(steps(), before + 3);
    EXPECT_TRUE(manager->isBatchMoveToggled());
    // A single switch-off has to clear both flags, since batch move is a variant of the same mode
    // and must not outlive it.
    manager->toggleShrinkStretch(false);
    EXPECT_FALSE(manager->isShrinkStretchToggled());
    EXPECT_FALSE(manager->isBatchMoveToggled());
    EXPECT_TRUE(prompt->notes.empty()) << "no hidden boards, no message";
}

// Switching the mode is no undo step; showing the hidden boards is one.
TEST_F(Manager, HiddenBoardsAreAnnouncedAndComeOutShownInAnUndoStepOfTheirOwn)
{
    CBoard* shelf = addBoard("Shelf", eHeight, {1, 8, 8}, {4, 1, 1});
    renderSide.hidden.insert(shelf);
    // Taken after the shelf is added, so the difference below holds only what the tool itself puts
    // on the undo stack.
    const int before = controller->undoCount();
    manager->toggleShrinkStretch(true);
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes.front().title, "Information");
    EXPECT_EQ(prompt->notes.front().text, kHiddenForStretching);
    EXPECT_FALSE(shelf->isHidden());
    EXPECT_EQ(controller->undoCount(), before + 1);
    controller->Undo(false);
    EXPECT_TRUE(shelf->isHidden());
    EXPECT_TRUE(manager->isShrinkStretchToggled()) << "the undo switched the mode";
    manager->toggleShrinkStretch(false);
    // The Undo took back the showing of the shelf, and neither switching on nor switching off left
    // a step, so the count is back at its start.
    EXPECT_EQ(controller->undoCount(), before);

    // The Undo above hid the shelf again, which is why this second switch has something to
    // announce. Without it the notes would stay at one.
    manager->toggleShrinkStretchAndBatchMove();
    ASSERT_EQ(prompt->notes.size(), 2u);
    EXPECT_EQ(prompt->notes.back().text, kHiddenForBatchMoving);
}

TEST_F(Manager, InBatchMoveThePlaneStartsAtTheContainersStartOtherwiseAtItsMiddle)
{
    manager->toggleShrinkStretch(true);
    // Components run height, width, depth. The plane lies across the width, so its position there
    // is half of the box's 10 and its size there is 0, while it covers the full 10 in the other
    // two.
    EXPECT_EQ(manager->planePos(), Ogre::Vector3(0, 5, 0));
    EXPECT_EQ(manager->planeDims(), Ogre::Vector3(10, 0, 10));
    EXPECT_EQ(manager->getEntity(), box);
    manager->toggleShrinkStretch(false);
    EXPECT_EQ(manager->planeDims(), Ogre::Vector3::ZERO) << "released with the mode";
    manager->toggleShrinkStretchAndBatchMove();
    EXPECT_EQ(manager->planePos(), Ogre::Vector3::ZERO);
    // Turning the plane moves the zero size to the depth component; the height and width then span
    // the container.
    manager->setPlaneOrientation(eDepth);
    EXPECT_EQ(manager->planeDims(), Ogre::Vector3(10, 10, 0));
}

TEST_F(Manager, TellsWhenTheContainerMovesOrResizes)
{
    manager->toggleShrinkStretch(true);
    QSignalSpy updates(manager.get(), &ShrinkStretchManager::planeUpdated);
    auto* move = new CUpdateAssemblyCommand(box, 0);
    move->coordinates = {0, 20, 0};
    ASSERT_TRUE(controller->executeCommand(move, nullptr));
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(manager->amountPos(), Ogre::Vector3(0, 20, 0));
    auto* grow = new CUpdateAssemblyCommand(box, 0);
    // The width falls from 10 to 4, which leaves the plane at 5 outside the container. The amount
    // and entity sizes follow the new width, but the plane keeps its position.
    grow->dimensions = {10, 4, 10};
    ASSERT_TRUE(controller->executeCommand(grow, nullptr));
    // Only a further signal is required here, not an exact number, so a resize may announce itself
    // more than once.
    EXPECT_GE(updates.count(), 2);
    EXPECT_EQ(manager->amountDims(), Ogre::Vector3(10, 4, 10));
    EXPECT_EQ(manager->entityDims(), Ogre::Vector3(10, 4, 10));
    EXPECT_EQ(manager->planePos(), Ogre::Vector3(0, 5, 0)) << "the plane is not clipped";
}

TEST_F(Manager, AStretchWithoutRoomInTheProjectSaysSoAndChangesNothing)
{
    // The box is 10 wide and starts at 90 along the width, so it ends at 100; a stretch by 5 would
    // end at 105, which the project cannot hold.
    placeBox(90, 0);
    manager->toggleShrinkStretch(true);
    const int before = steps();
    // The result is true even though the stretch is refused, so a caller cannot tell a refusal by
    // it; the note and the unchanged command count show it.
    EXPECT_TRUE(manager->stretchEntity(5, false));
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes.front().text,
              "Moving objects increased assembly size and it no longer fits into project. Please resize project.");
    EXPECT_EQ(steps(), before);
    EXPECT_DOUBLE_EQ(width(), 10);
}

struct DirectionRow
{
    const char* name;
    Ogre::Vector3 direction;
    eDimensionNames orientation;
};

class HandleDirection : public Manager, public ::testing::WithParamInterface<DirectionRow>
{
};

TEST_P(HandleDirection, ChoosesThePlaneOrientation)
{
    // Starts from an orientation other than the expected one, so that a call which leaves the
    // orientation alone fails in every row.
    manager->setPlaneOrientation(GetParam().orientation == eWidth ? eHeight : eWidth);
    manager->toggleResizePoint(GetParam().direction);
    EXPECT_EQ(manager->getPlaneOrientation(), GetParam().orientation);
    EXPECT_FALSE(manager->getResizeMode());
    EXPECT_EQ(manager->getResizeDirection(), GetParam().direction);
}

// Only exact unit vectors along X or Y choose width or height. The slanted last row has no depth
// component at all and still ends at eDepth, the same result as for the two Z rows.
INSTANTIATE_TEST_SUITE_P(
    Manager, HandleDirection,
    ::testing::Values(DirectionRow{"PlusX", Ogre::Vector3::UNIT_X, eWidth},
                      DirectionRow{"MinusX", Ogre::Vector3::NEGATIVE_UNIT_X, eWidth},
                      DirectionRow{"PlusY", Ogre::Vector3::UNIT_Y, eHeight},
                      DirectionRow{"MinusY", Ogre::Vector3::NEGATIVE_UNIT_Y, eHeight},
                      DirectionRow{"PlusZ", Ogre::Vector3::UNIT_Z, eDepth},
                      DirectionRow{"MinusZ", Ogre::Vector3(0, 0, -1), eDepth},
                      DirectionRow{"NotExactlyAUnitX", Ogre::Vector3(0.6f, 0.8f, 0), eDepth}),
    [](const ::testing::TestParamInfo<DirectionRow>& info) { return std::string(info.param.name); });

struct StepRow
{
    const char* name;
    float amount;
    double width;
    // Compared with the command counter; 0 means that the drag ran no command at all.
    int undoSteps;
};

class DragStep : public Manager, public ::testing::WithParamInterface<StepRow>
{
};

TEST_P(DragStep, IsRoundedToTheSliderStep)
{
    placeBox(0, 50);
    window.step = 0.25f;
    const int before = steps();
    manager->toggleResizePoint(Ogre::Vector3::UNIT_X);
    // True is expected in the row that rounds to nothing too, so the result does not say whether
    // the size changed.
    EXPECT_TRUE(manager->resizeEntity(GetParam().amount));
    manager->finishResize();
    EXPECT_DOUBLE_EQ(width(), GetParam().width);
    EXPECT_EQ(steps() - before, GetParam().undoSteps);
    EXPECT_EQ(manager->planeDims(), Ogre::Vector3::ZERO) << "the drag's plane goes with it";
}

// With a step of 0.25, 0.3 is 1.2 steps and becomes one, and -0.3 becomes minus one. Halves go
// upwards, not away from zero: 0.125 is half a step and gives 0.25, while -0.125 gives 0 and the
// width stays 10.
INSTANTIATE_TEST_SUITE_P(Manager, DragStep,
                         ::testing::Values(StepRow{"ThreeTenthsGiveAQuarter", 0.3f, 10.25, 1},
                                           StepRow{"AnEighthRoundsUpToAQuarter", 0.125f, 10.25, 1},
                                           StepRow{"MinusAnEighthIsNothing", -0.125f, 10, 0},
                                           StepRow{"MinusThreeTenthsShrinkAQuarter", -0.3f, 9.75, 1}),
                         [](const ::testing::TestParamInfo<StepRow>& info) { return std::string(info.param.name); });

TEST_F(Manager, TheStepsOfOneContainerDragAreOneUndoStep)
{
    placeBox(0, 50);
    const int before = steps();
    manager->toggleResizePoint(Ogre::Vector3::NEGATIVE_UNIT_X);
    // Moves the box away from the project's edge so the near end has room. The Undo below returns
    // to this 20 and finds nothing further to take back, so the placing is no undo step.
    placeBox(20, 50);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(manager->resizeEntity(2));
    manager->finishResize();
    EXPECT_EQ(steps() - before, 3) << "three commands ran";
    // Three steps of 2 take the width from 10 to 16 and the start from 20 to 14, so the far end
    // stays at 30.
    EXPECT_DOUBLE_EQ(width(), 16);
    EXPECT_DOUBLE_EQ(box->getCoordinates().y, 14) << "the near handle grows the lower end";
    controller->Undo(false);
    EXPECT_DOUBLE_EQ(width(), 10);
    EXPECT_DOUBLE_EQ(box->getCoordinates().y, 20);
    EXPECT_FALSE(controller->isUndoAvailable()) << "one undo step took them all back";
    controller->Redo();
    EXPECT_DOUBLE_EQ(width(), 16);
}

TEST_F(Manager, WhileTheModeIsOnAContainerHandleDragDoesNothing)
{
    manager->toggleShrinkStretch(true);
    const int before = steps();
    manager->toggleResizePoint(Ogre::Vector3::UNIT_X);
    // The call still reports true; that nothing happened shows only in the command count and the
    // width.
    EXPECT_TRUE(manager->resizeEntity(3));
    manager->finishResize();
    EXPECT_EQ(steps(), before);
    EXPECT_DOUBLE_EQ(width(), 10);
}

struct PlaneRow
{
    const char* name;
    Ogre::Vector3 handle;
    float amount;
    // Expected start and size of the plane along the width, whichever handle is dragged.
    float position;
    float size;
};

class PlaneHandle : public Manager, public ::testing::WithParamInterface<PlaneRow>
{
};

// The plane starts flat across the width at 5 of the box's 10.
TEST_P(PlaneHandle, MovesOrGrowsThePlaneInsideTheContainer)
{
    manager->toggleShrinkStretch(true);
    manager->resizePlane(GetParam().handle, GetParam().amount);
    EXPECT_FLOAT_EQ(manager->planePos()[eWidth], GetParam().position);
    EXPECT_FLOAT_EQ(manager->planeDims()[eWidth], GetParam().size);
    EXPECT_FLOAT_EQ(manager->planeDims()[eHeight], 10) << "never beyond the container";
}

// Moving the near handle by 2 takes the start from 5 to 3 and the size from 0 to 2, so the far
// face stays at 5. By 7 the start would be -2; it stops at 0 with size 5. The far handle by 8
// would reach 13 and is cut at 10, again size 5. A size of -1 is refused and changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Manager, PlaneHandle,
    ::testing::Values(PlaneRow{"FarHandleGrowsThePlane", Ogre::Vector3::UNIT_X, 2, 5, 2},
                      PlaneRow{"NearHandleMovesItsStart", Ogre::Vector3::NEGATIVE_UNIT_X, 2, 3, 2},
                      PlaneRow{"NearHandleBeyondTheStartStopsAtZero", Ogre::Vector3::NEGATIVE_UNIT_X, 7, 0, 5},
                      PlaneRow{"FarHandleBeyondTheEndStopsThere", Ogre::Vector3::UNIT_X, 8, 5, 5},
                      PlaneRow{"ANegativeSizeLeavesThePlane", Ogre::Vector3::UNIT_X, -1, 5, 0},
                      PlaneRow{"HeightHandleIsCutToTheContainer", Ogre::Vector3::UNIT_Y, 3, 5, 0}),
    [](const ::testing::TestParamInfo<PlaneRow>& info) { return std::string(info.param.name); });

} // namespace
