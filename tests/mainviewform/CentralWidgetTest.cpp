/*
 * Runs the central widget of the main window against the real controller and checks what it shows
 * and which of its controls are usable. Display modes are pushed and popped on the widget
 * directly, and the mode on top picks the page. The edit tools are switched by commands, whose
 * effect is then read from the buttons of the view cells. Whether a project is open reaches the
 * widget through model change records, so a test that sets a project must also emit one. The
 * controller is shared by the tests, so the fixture empties its model both before and after each
 * of them.
 */
#include "EngineFixtures.h"

#include "MainView/MainViewProject.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "MainView/RenderViewWidget.h"
#include "Scene/PreviewLayout.h"
#include "Views/OgreView.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "commands/CController.h"
#include "commands/CSwitchOnOffEditSurfaceCommand.h"
#include "commands/CSwitchOnOffShrinkStretchCommand.h"

#include <QPushButton>
#include <QTest>

#include <memory>
#include <vector>

namespace {

using Mode = MainViewProject::DisplayMode;

class CentralWidget : public GLEngineTest
{
protected:
    void SetUp() override
    {
        GLEngineTest::SetUp();
        controller = CController::getController();
        controller->newModel();
        central = std::make_unique<MainViewProject>(nullptr);
        // The widget gets a fixed size and must really be exposed before a test starts, so that
        // its views exist in a shown window.
        central->resize(800, 600);
        central->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(central.get()));
    }

    void TearDown() override
    {
        // The model is emptied while the widget still exists, and the widget goes before the base
        // fixture takes down the engine that its views draw with.
        controller->newModel();
        central.reset();
        GLEngineTest::TearDown();
    }

    void openProject()
    {
        // The new project is handed to the model and not deleted here.
        static_cast<CModel*>(controller->accessModel())->setCurrentProject(new CProject);
        // The record is what tells the widget about the project.
        controller->emitModelChanged({CActionInfo(eAllItems)});
    }

    // Cells are numbered from 1, so loops run from 1 up to and including kCellCount.
    RenderViewWidget* cell(int n) const { return central->mainViewForm()->layout()->getCell(n); }

    CController* controller = nullptr;
    std::unique_ptr<MainViewProject> central;
};

// One case: the steps are played in order on an empty stack, then page and mode are compared. The
// name becomes part of the test name, so it must be unique and hold only letters, digits and
// underscores.
struct StackRow
{
    const char* name;
    std::vector<std::pair<bool, Mode>> steps; // true: push, false: pop
    // Page 0 has the views, 1 the item preview and 2 the hole preview.
    int page;
    Mode mode;
};

class DisplayModes : public CentralWidget, public ::testing::WithParamInterface<StackRow>
{
};

TEST_P(DisplayModes, ShowThePageOfTheModeOnTop)
{
    // For the first row the stack grows to item, hole and shrinks to item again, which gives page
    // 1.
    for (const auto& step : GetParam().steps) {
        if (step.first)
            central->pushDisplayMode(step.second);
        else
            central->popDisplayMode(step.second);
    }
    EXPECT_EQ(central->currentPage(), GetParam().page);
    EXPECT_EQ(central->getDisplayMode(), GetParam().mode);
}

// The rows fix the rules of the stack. Pushing the mode already on top adds nothing, so two pushes
// need one pop. A pop that names a mode not on top is ignored, while None removes whatever is on
// top. An empty stack means the views, and popping it does no harm.
INSTANTIATE_TEST_SUITE_P(
    Stack, DisplayModes,
    ::testing::Values(
        StackRow{"HoleOverItemReturnsToItem",
                 {{true, Mode::ItemPreview}, {true, Mode::HolePreview}, {false, Mode::HolePreview}},
                 1,
                 Mode::ItemPreview},
        StackRow{"BothLeftInOrderShowTheViews",
                 {{true, Mode::ItemPreview}, {true, Mode::HolePreview}, {false, Mode::HolePreview},
                  {false, Mode::ItemPreview}},
                 0,
                 Mode::Views},
        StackRow{"TheSamePreviewTwiceNeedsOneExit",
                 {{true, Mode::ItemPreview}, {true, Mode::ItemPreview}, {false, Mode::ItemPreview}},
                 0,
                 Mode::Views},
        StackRow{"LeavingAPreviewNotOnTopChangesNothing",
                 {{true, Mode::HolePreview}, {true, Mode::ItemPreview}, {false, Mode::HolePreview}},
                 1,
                 Mode::ItemPreview},
        StackRow{"NoneLeavesWhateverIsOnTop",
                 {{true, Mode::HolePreview}, {true, Mode::ItemPreview}, {false, Mode::None}},
                 2,
                 Mode::HolePreview},
        StackRow{"PopOnAnEmptyStackChangesNothing", {{false, Mode::None}, {false, Mode::Views}}, 0, Mode::Views}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CentralWidget, TheSurfaceEditToolSwitchesTheCellButtonsOfEveryCell)
{
    openProject();
    ASSERT_TRUE(controller->executeCommand(CSwitchOnOffEditSurfaceCommand::create(true), nullptr));
    // Cells are checked up to kCellCount whatever number of views is shown, and the number is
    // printed on failure.
    for (int n = 1; n <= OgreViewLayout::kCellCount; ++n) {
        EXPECT_FALSE(cell(n)->countButton()->isEnabled()) << n;
        EXPECT_FALSE(cell(n)->viewButton()->isEnabled()) << n;
        EXPECT_FALSE(cell(n)->zoomButton()->isEnabled()) << n;
    }
    ASSERT_TRUE(controller->executeCommand(CSwitchOnOffEditSurfaceCommand::create(false), nullptr));
    for (int n = 1; n <= OgreViewLayout::kCellCount; ++n) {
        EXPECT_TRUE(cell(n)->viewButton()->isEnabled()) << n;
        EXPECT_TRUE(cell(n)->zoomButton()->isEnabled()) << n;
    }
}

TEST_F(CentralWidget, TheShrinkStretchToolSwitchesOnlyTheViewCountButtonOfTheFirstCell)
{
    openProject();
    ASSERT_TRUE(controller->executeCommand(CSwitchOnOffShrinkStretchCommand::create(true, false), nullptr));
    EXPECT_FALSE(cell(1)->countButton()->isEnabled());
    EXPECT_TRUE(cell(1)->viewButton()->isEnabled());
    // The second cell shows that the tool locks only the button of the first one.
    EXPECT_TRUE(cell(2)->countButton()->isEnabled());
    ASSERT_TRUE(controller->executeCommand(CSwitchOnOffShrinkStretchCommand::create(false, false), nullptr));
    EXPECT_TRUE(cell(1)->countButton()->isEnabled());
}

TEST_F(CentralWidget, IsEnabledExactlyWhileAProjectIsOpen)
{
    // The same record is sent with and without a project, so the project alone makes the
    // difference.
    controller->emitModelChanged({CActionInfo(eAllItems)});
    EXPECT_FALSE(central->isEnabled());
    openProject();
    EXPECT_TRUE(central->isEnabled());
}

TEST_F(CentralWidget, TheViewCountOfTheWindowLayoutsReachesTheViews)
{
    // The call goes through the interface, so the test covers the path of a caller that does not
    // know the concrete widget.
    IMainViewProject& views = *central;
    views.setViewNum(3);
    EXPECT_EQ(views.numberOfViews(), 3);
    EXPECT_EQ(central->getPreviewLayout()->contextMenuPolicy(), Qt::DefaultContextMenu);
    ASSERT_NE(central->getPreviewLayout()->getPerspectiveView(), nullptr);
    // With NoContextMenu, Qt leaves the request to the parent widget, so a right click on the
    // preview's view can be handled by the layout around it.
    EXPECT_EQ(central->getPreviewLayout()->getPerspectiveView()->contextMenuPolicy(), Qt::NoContextMenu);
}

} // namespace
