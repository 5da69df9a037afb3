/*
 * Sends move, resize and rotate drags through the main view form and checks the model, the render
 * objects and the undo history along the way. A drag is a start signal, a number of steps and a
 * finish. The steps change the model at once but silently; the finish turns the net change into
 * one command, or puts the start state back when the result is refused. Boards are resized by the
 * form's transformer, while containers go to the shrink/stretch tool when one is set. Helpers set
 * on the form are locals, so the tests take them off again before they return.
 */
#include "FormFixture.h"

#include "MainView/ContainerPreviewManager.h"
#include "MainView/IShrinkStretchManager.h"
#include "MainView/RegistryRenderSides.h"
#include "Model/EntityGraphOperations.h"

#include <OgreCamera.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Drags as the views send them: the tests emit the view's own signals into the form, and one
// drags a handle with the mouse.
class Drag : public FormTest
{
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        load();
        QObject::connect(controller, &IController::ModelChanged, form.get(), [this] { ++announced; });
        // Taken after load(), as the connection above is made after it, so that nothing the
        // loading does is counted as part of a drag.
        commandsBefore = controller->commandCounter();
    }

    int undoSteps() const { return controller->commandCounter() - commandsBefore; }
    // Model vectors are (height, width, depth).
    static double width(const IEntity* entity) { return entity->getDimensions().y; }
    render::Board* shownBlock() const { return registry().getItem<render::Board>(blockIdentifier()); }
    // The ghost is registered as an assembly under one fixed identifier, even when it stands for a
    // board. Null means that no ghost is shown.
    render::Assembly* ghost() const
    {
        return registry().getItem<render::Assembly>(ContainerPreviewManager::ghostIdentifier());
    }

    int announced = 0;
    int commandsBefore = 0;
};

struct ResizeRow
{
    const char* name;
    Ogre::Vector3 direction;
    // The transformer's step size, to which the amounts are rounded.
    double step;
    std::vector<double> amounts;
    // The change in width expected once all amounts are sent.
    double growth;
    // Where the board's near face along the width ends up (it starts at 100).
    double position;
    int undoSteps;
};

// The block board is 400 wide at 100 in a cabinet 600 wide: 100 free on its far side.
std::vector<ResizeRow> resizeRows()
{
    // Each amount is rounded on its own: 4 and 4.9 make 8.9, which would round to 10 as a sum, yet
    // nothing is added. Pulling the near face by 20 keeps the far face in place, so the position
    // goes from 100 to 80. In the last row three steps of 30 make 90 and the fourth gets the
    // remaining 10.
    return {
        {"ThreeStepsOfTenAreOneStepOfThirty", Ogre::Vector3::UNIT_X, 10, {10, 10, 10}, 30, 100, 1},
        {"StepsAddingUpToZeroAddNothing", Ogre::Vector3::UNIT_X, 10, {10, -10}, 0, 100, 0},
        {"StepsBelowHalfAStepAddNothing", Ogre::Vector3::UNIT_X, 10, {4, 4.9}, 0, 100, 0},
        {"TheNearFaceMovesThePositionBack", Ogre::Vector3::NEGATIVE_UNIT_X, 10, {10, 10}, 20, 80, 1},
        // The last step is cut to the 10 left, off the step grid of 30.
        {"AStepCutAtTheParentsFaceIsKeptExactly", Ogre::Vector3::UNIT_X, 30, {30, 30, 30, 30}, 100, 100, 1},
    };
}

class BoardResize : public Drag, public ::testing::WithParamInterface<ResizeRow>
{
};

TEST_P(BoardResize, StepsChangeTheModelSilentlyAndTheFinishLeavesOneUndoStep)
{
    const ResizeRow& row = GetParam();
    model()->setCurrentItem(block);
    form->transformer().setStep(row.step);
    render::OgreView* view = perspective();

    emit view->startResize(row.direction);
    for (double amount : row.amounts)
        emit view->resizeSelectedObject(amount);
    EXPECT_EQ(announced, 0) << "no change is announced while dragging";
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_DOUBLE_EQ(width(block), 400 + row.growth) << "the model follows the pointer";
    // The same width is x on the render board and y in the model.
    EXPECT_FLOAT_EQ(shownBlock()->getDimensions().x, 400 + row.growth) << "and so does the render board";

    emit view->finishResize();
    EXPECT_EQ(undoSteps(), row.undoSteps);
    EXPECT_DOUBLE_EQ(width(block), 400 + row.growth);
    EXPECT_DOUBLE_EQ(block->getCoordinates().y, row.position);
    EXPECT_EQ(form->transformer().getEntity(), nullptr) << "the transform ends with the drag";
    // Without a net change the finish leaves no command, so there is nothing of this drag to undo.
    if (row.undoSteps == 0)
        return;
    // The model had its new size before the command was made, so the command must carry the size
    // and position from the start of the drag. Otherwise this undo would change nothing.
    controller->Undo(false);
    EXPECT_DOUBLE_EQ(width(block), 400) << "one undo gives back the size before the drag";
    EXPECT_DOUBLE_EQ(block->getCoordinates().y, 100);
    controller->Redo();
    EXPECT_DOUBLE_EQ(width(block), 400 + row.growth);
}

INSTANTIATE_TEST_SUITE_P(Drags, BoardResize, ::testing::ValuesIn(resizeRows()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Drag, WhileABoardIsResizedAGhostKeepsItsBoxAsItWas)
{
    ContainerPreviewManager preview;
    // The form keeps a pointer to this local object, so it is taken off again at the end of the
    // test.
    form->setContainerPreviewManager(&preview);
    model()->setCurrentItem(block);
    render::OgreView* view = perspective();

    emit view->startResize(Ogre::Vector3::UNIT_X);
    emit view->resizeSelectedObject(20);
    ASSERT_NE(ghost(), nullptr);
    // Render axes: width, depth, height.
    EXPECT_EQ(ghost()->getDimensions(), Ogre::Vector3(400, 300, 300));
    EXPECT_FLOAT_EQ(shownBlock()->getDimensions().x, 420);
    emit view->finishResize();
    EXPECT_EQ(ghost(), nullptr);
    form->setContainerPreviewManager(nullptr);
}

// The block reaches out of its cabinet at the back: every width step is inside the cabinet's
// width, but the controller refuses the finished board.
TEST_F(Drag, ARefusedResizeShowsItsMessagesOnceAndLeavesTheBoardAsBefore)
{
    // Height, width, depth: the depth of 450 is what gets refused. The width steps end at 440,
    // below the 500 that fit, so they pass while dragging and the refusal comes at the finish.
    block->setDimensions({300, 400, 450});
    model()->setCurrentItem(block);
    render::OgreView* view = perspective();

    emit view->startResize(Ogre::Vector3::UNIT_X);
    emit view->resizeSelectedObject(20);
    emit view->resizeSelectedObject(20);
    ASSERT_DOUBLE_EQ(width(block), 440);
    emit view->finishResize();

    EXPECT_EQ(undoSteps(), 0);
    EXPECT_DOUBLE_EQ(width(block), 400);
    // Two steps and a finish lead to one warning, because the steps themselves don't report
    // anything.
    ASSERT_EQ(prompt->warnings.size(), 1);
    EXPECT_TRUE(prompt->warnings.front().startsWith("Information: The following errors occurred:"))
        << prompt->warnings.front().toStdString();
    EXPECT_FLOAT_EQ(shownBlock()->getDimensions().x, 400) << "the render board is drawn as the model is";
}

TEST_F(Drag, AMoveOfAnAssemblyIsOneUndoStepAlongTheViewsAxesWhateverItsTurn)
{
    CAssembly* cabinetEntity = project->getAssemblyByID(cabinetId);
    cabinetEntity->setCoordinates({0, 1000, 1000});
    // Turned by 90 degrees, the cabinet's own axes no longer match the view's. The move along the
    // view's x must still change the width coordinate y and leave the depth z alone.
    EntityGraphOperations::setRotationAngleZ(*cabinetEntity, 90);
    model()->setCurrentItem(cabinetEntity);
    form->setHideObjectsOnResize(true);
    // Not used by name. While it lives, the model's hidden states reach the registered render
    // boards.
    const RegistryRenderSides sides(registry());
    render::OgreView* view = perspective();

    emit view->startMove();
    EXPECT_TRUE(shownBlock()->isHidden()) << "the boards inside are hidden while it moves";
    for (int i = 0; i < 3; ++i)
        emit view->moveSelectedObject(Ogre::Vector3(50, 0, 0));
    EXPECT_EQ(undoSteps(), 0);
    // Three moves of 50 from 1000. The render assembly follows at once, although no undo step
    // exists yet.
    EXPECT_FLOAT_EQ(registry().getItem<render::Assembly>(cabinet())->getPosition().x, 1150);
    emit view->finishMove();

    EXPECT_EQ(undoSteps(), 1);
    EXPECT_FALSE(shownBlock()->isHidden());
    const geometry::Vec3 moved = cabinetEntity->getCoordinates();
    EXPECT_DOUBLE_EQ(moved.y, 1150);
    EXPECT_DOUBLE_EQ(moved.z, 1000);
    EXPECT_DOUBLE_EQ(moved.x, 0);
    controller->Undo(false);
    EXPECT_DOUBLE_EQ(cabinetEntity->getCoordinates().y, 1000);
}

// A rotation in a top-down view: the handle lies 100 along x from the centre, so a pointer ray
// down through (0, 0, 100) is a quarter turn about the height axis.
class Rotate : public Drag
{
protected:
    void SetUp() override
    {
        Drag::SetUp();
        second = project->getAssemblyByID(secondId);
        model()->setCurrentItem(second);
        // The drag is started here for all rotation tests. The pointer starts 50 from the centre
        // and later points lie 100 away, which makes no difference: the angle depends on the
        // direction from the centre, not on the distance.
        emit perspective()->startRotate(Ogre::Vector3::ZERO, Ogre::Vector3::ZERO, downAt(50, 0), false,
                                        Ogre::Vector3::UNIT_X, Ogre::Vector3(100, 0, 0), Ogre::Vector3::UNIT_Y);
    }

    // A vertical ray from a height of 1000 that meets the plane y = 0 at (x, 0, z).
    static Ogre::Ray downAt(float x, float z) { return Ogre::Ray({x, 1000, z}, Ogre::Vector3::NEGATIVE_UNIT_Y); }

    CAssembly* second = nullptr;
};

TEST_F(Rotate, ARotationDragIsOneUndoStepAndTheViewsShowTheAngle)
{
    emit perspective()->rotateSelectedObject(downAt(0, 100));
    EXPECT_EQ(perspective()->rotationAngle(), 90);
    // The angle is already in the model during the drag, while the undo step comes with the
    // finish.
    EXPECT_DOUBLE_EQ(EntityGraphOperations::rotationAngleZ(*second), 90) << "the model turns silently";
    EXPECT_EQ(undoSteps(), 0);

    emit perspective()->finishRotate(downAt(0, 100));
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_DOUBLE_EQ(EntityGraphOperations::rotationAngleZ(*second), 90);
    EXPECT_TRUE(prompt->warnings.isEmpty());
    controller->Undo(false);
    EXPECT_DOUBLE_EQ(EntityGraphOperations::rotationAngleZ(*second), 0);
}

// A quarter turn the other way swings the assembly out of the room at the back.
TEST_F(Rotate, ARefusedRotationShowsItsMessagesOnceAndKeepsTheStartAngles)
{
    emit perspective()->rotateSelectedObject(downAt(0, -100));
    // The turn from +x to -z is kept as 270, not as -90.
    ASSERT_DOUBLE_EQ(EntityGraphOperations::rotationAngleZ(*second), 270);
    emit perspective()->finishRotate(downAt(0, -100));
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_DOUBLE_EQ(EntityGraphOperations::rotationAngleZ(*second), 0);
    ASSERT_EQ(prompt->warnings.size(), 1);
    EXPECT_TRUE(prompt->warnings.front().startsWith("Information: The following errors occurred:"));
}

TEST_F(Rotate, ARotationEndingParallelToItsPlaneKeepsTheStartAngles)
{
    emit perspective()->rotateSelectedObject(downAt(0, 100));
    // The ray runs along x within the plane y = 0, so there is no single point where it meets the
    // plane and no end angle. The drag is dropped: the 90 degrees of the step before are taken
    // back, and the transform still ends.
    emit perspective()->finishRotate(Ogre::Ray({0, 0, 500}, Ogre::Vector3::UNIT_X));
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_DOUBLE_EQ(EntityGraphOperations::rotationAngleZ(*second), 0);
    EXPECT_EQ(form->transformer().getEntity(), nullptr);
}

// The shrink/stretch tool as the form sees it: it keeps what it was asked.
class RecordingShrinkStretch : public IShrinkStretchManager
{
public:
    IEntity* getEntity() const override { return entity; }
    void toggleResizePoint(const Ogre::Vector3& direction) override { toggled.push_back(direction); }
    // Keeps the amount even when accept is false, so a refused step shows up in resized too.
    bool resizeEntity(float amount) override
    {
        resized.push_back(amount);
        return accept;
    }
    void finishResize() override { ++finished; }
    void resizePlane(const Ogre::Vector3& position, float amount) override { planes.emplace_back(position, amount); }
    void toggleShrinkStretch(bool) override {}
    void toggleShrinkStretchAndBatchMove() override {}

    // What the form asks for to choose between this tool and its transformer. Null gives it
    // nothing to resize.
    IEntity* entity = nullptr;
    bool accept = true;
    int finished = 0;
    std::vector<Ogre::Vector3> toggled;
    std::vector<float> resized;
    std::vector<std::pair<Ogre::Vector3, float>> planes;
};

TEST_F(Drag, AMoveOrResizeWithoutACurrentItemChangesNothing)
{
    RecordingShrinkStretch tool;
    form->setShrinkStretchManager(&tool);
    // Neither the model nor the tool has an entity now, so all three phases of both drags must
    // cope with having no target.
    model()->setCurrentItem(nullptr);
    render::OgreView* view = perspective();
    emit view->startMove();
    emit view->moveSelectedObject(Ogre::Vector3(50, 0, 0));
    emit view->finishMove();
    emit view->startResize(Ogre::Vector3::UNIT_X);
    emit view->resizeSelectedObject(10);
    emit view->finishResize();
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_EQ(announced, 0);
    EXPECT_TRUE(prompt->warnings.isEmpty()) << prompt->warnings.join("|").toStdString();
    form->setShrinkStretchManager(nullptr);
}

TEST_F(Drag, ContainersGoToTheShrinkStretchToolAndBoardsToTheTransformer)
{
    RecordingShrinkStretch tool;
    // The test sets no current item; the tool's entity decides what is dragged and who handles it.
    tool.entity = project->getAssemblyByID(cabinetId);
    form->setShrinkStretchManager(&tool);
    ContainerPreviewManager preview;
    form->setContainerPreviewManager(&preview);
    render::OgreView* view = perspective();

    emit view->startResize(Ogre::Vector3::UNIT_Y);
    emit view->resizeSelectedObject(12.5);
    EXPECT_NE(ghost(), nullptr) << "the cabinet's ghost";
    // The refused 7 still reaches the tool, and so does the finish after it. The form takes the
    // ghost away and shows no message of its own.
    tool.accept = false;
    emit view->resizeSelectedObject(7);
    EXPECT_EQ(ghost(), nullptr) << "a refused step takes the ghost away";
    emit view->finishResize();
    emit view->resizeSelectedObjectPlane(Ogre::Vector3(0, 300, 0), 4);
    EXPECT_EQ(tool.toggled, std::vector<Ogre::Vector3>{Ogre::Vector3::UNIT_Y});
    EXPECT_EQ(tool.resized, (std::vector<float>{12.5f, 7.0f}));
    EXPECT_EQ(tool.finished, 1) << "the tool hears of the drag's end";
    ASSERT_EQ(tool.planes.size(), 1u);
    EXPECT_EQ(tool.planes.front().first, Ogre::Vector3(0, 300, 0));
    EXPECT_TRUE(prompt->warnings.isEmpty()) << "the tool reports its own refusals";

    // With a board as the entity the transformer takes over: resized stays at two amounts and
    // finished at 1, while the block grows to 410 in one undo step.
    tool.entity = block;
    emit view->startResize(Ogre::Vector3::UNIT_X);
    emit view->resizeSelectedObject(10);
    emit view->finishResize();
    EXPECT_EQ(tool.resized.size(), 2u);
    EXPECT_EQ(tool.finished, 1) << "a board's drag is not the tool's";
    EXPECT_DOUBLE_EQ(width(block), 410);
    EXPECT_EQ(undoSteps(), 1);
    form->setShrinkStretchManager(nullptr);
    form->setContainerPreviewManager(nullptr);
}

// The whole path from the pointer: a press on the selected board's +x handle, three moves and
// the release.
TEST_F(Drag, AHandleDraggedWithTheMouseResizesTheBoardByWholeStepsInOneUndoStep)
{
    model()->setCurrentItem(block);
    form->transformer().setStep(10);
    render::OgreView* view = perspective();
    render::Board* shown = shownBlock();
    render::SelectionManager::instance()->select({-1, shown, render::SelectionManager::ST_BOARD}, true);
    view->update();
    const Ogre::Camera* camera = view->getCamera();
    // Turns a point in the scene into a pixel of the form. Projection gives -1 to 1 on both axes,
    // with y pointing up while pixels count down: in a view of 800 by 600, (0, 0) becomes (400,
    // 300) and y = 1 becomes row 0. The result is mapped to the form because the mouse events go
    // to its window.
    const auto pixelOf = [&](const Ogre::Vector3& world) {
        const Ogre::Vector3 ndc = camera->getProjectionMatrix() * (camera->getViewMatrix() * world);
        return view->mapTo(form.get(), QPoint(static_cast<int>((ndc.x + 1) / 2 * view->width()),
                                              static_cast<int>((1 - ndc.y) / 2 * view->height())));
    };
    const QPoint handle = pixelOf(shown->getResizePointPosition(Ogre::Vector3::UNIT_X));
    // 60 further along x, inside the 100 that are free beside the block, so the parent's face does
    // not cut the drag.
    const QPoint beyond = pixelOf(shown->getResizePointPosition(Ogre::Vector3::UNIT_X) + Ogre::Vector3(60, 0, 0));
    QWindow* window = form->windowHandle();

    QTest::mousePress(window, Qt::LeftButton, {}, handle);
    for (int i = 1; i <= 3; ++i)
        QTest::mouseMove(window, handle + (beyond - handle) * i / 3);
    EXPECT_GT(width(block), 400) << "the board follows the pointer";
    QTest::mouseRelease(window, Qt::LeftButton, {}, beyond);

    EXPECT_EQ(undoSteps(), 1);
    // The exact growth depends on rounding to pixels, so the test asks for a positive multiple of
    // the step instead of a fixed 60.
    const double grown = width(block) - 400;
    EXPECT_GT(grown, 0);
    EXPECT_DOUBLE_EQ(std::fmod(grown, 10), 0) << grown;
    controller->Undo(false);
    EXPECT_DOUBLE_EQ(width(block), 400);
    // The selection is held by a shared instance that outlives the test and would keep pointing to
    // this test's board.
    render::SelectionManager::instance()->deselectAll(true);
}

} // namespace
