/*
 * Checks the rows of labels and values shown beside the pointer, first as plain data and then
 * through live views. The ViewHintTracker tests fill an Input by hand and compare the Rows that
 * append produces, so they need no window. The HintTracker fixture sends real enter and move
 * events to views and checks when the tracker shows, which position it follows and what it reads
 * there. Labels and values run in parallel: entry i of one belongs to entry i of the other.
 */
#include "ViewFixture.h"

#include "SettingsManager.h"
#include "Views/ViewHintTracker.h"

#include <OgreCamera.h>
#include <OgreViewport.h>

#include <string>

namespace {

using render::OgreView;
using render::View;
using render::ViewHintTracker;

// One row of the table below. The orientation is -1 where no board surface is edited, and empty
// lists mean that no rows are expected.
struct TrackerCase
{
    const char* name;
    View::ViewType type;
    View::ViewMode mode;
    int orientation;
    std::vector<std::string> labels;
    std::vector<std::string> values;
};

// The pointer at (12.3456, 7.25, -4.5); a board's outline point at (3, 5) in a board 40 deep.
TEST(ViewHintTracker, CoordinateRowsFollowTheViewAxesAndTheBoardOrientation)
{
    // Each plain view reads the two world axes it shows: x and z from above or below, x and y from
    // front or back, z and y from the sides. On a surface the editor point is read instead;
    // upright, its second coordinate is measured from the far side, so 40 - 5 gives 35.00.
    const std::vector<TrackerCase> cases = {
            {"top", View::VT_TOP, View::VM_ASSEMBLY, -1, {"Left", "Back"}, {"12.35", "-4.50"}},
            {"bottom", View::VT_BOTTOM, View::VM_PROJECT, -1, {"Left", "Back"}, {"12.35", "-4.50"}},
            {"front", View::VT_FRONT, View::VM_ASSEMBLY, -1, {"Left", "Bottom"}, {"12.35", "7.25"}},
            {"back", View::VT_BACK, View::VM_BOARD, -1, {"Left", "Bottom"}, {"12.35", "7.25"}},
            {"left", View::VT_LEFT, View::VM_ASSEMBLY, -1, {"Back", "Bottom"}, {"-4.50", "7.25"}},
            {"right", View::VT_RIGHT, View::VM_ASSEMBLY, -1, {"Back", "Bottom"}, {"-4.50", "7.25"}},
            {"perspective", View::VT_PERSPECTIVE, View::VM_ASSEMBLY, -1, {}, {}},
            {"surface flat", View::VT_TOP, View::VM_BOARD_SURFACE, 0, {"Left", "Front"}, {"3.00", "5.00"}},
            {"surface upright", View::VT_TOP, View::VM_BOARD_SURFACE, 1, {"Front", "Bottom"}, {"35.00", "3.00"}},
            {"surface edge on", View::VT_TOP, View::VM_BOARD_SURFACE, 2, {"Left", "Bottom"}, {"3.00", "5.00"}},
            {"surface unknown", View::VT_TOP, View::VM_BOARD_SURFACE, 3, {}, {}},
    };
    for (const TrackerCase& c : cases) {
        ViewHintTracker::Input input;
        input.viewType = c.type;
        input.viewMode = c.mode;
        input.boardOrientation = c.orientation;
        input.boardSecondDimension = 40;
        input.hasCamera = true;
        input.pointer = {12.3456f, 7.25f, -4.5f};
        // Just the surface cases have an editor point, while the pointer is set for all of them,
        // so a surface row showing 12.35 would reveal that the wrong source was read.
        input.hasEditorPoint = c.mode == View::VM_BOARD_SURFACE;
        input.editorPoint = {3, 5};
        ViewHintTracker::Rows rows;
        ViewHintTracker::append(input, rows);
        EXPECT_EQ(rows.labels, c.labels) << c.name;
        EXPECT_EQ(rows.values, c.values) << c.name;
    }
}

// In an inch project the pointer's lengths are written as the length fields write them.
TEST(ViewHintTracker, InchCoordinatesAreWrittenAsTheLengthFieldsWriteThem)
{
    ViewHintTracker::Input input;
    input.viewType = View::VT_FRONT;
    input.viewMode = View::VM_ASSEMBLY;
    input.hasCamera = true;
    input.imperial = true;
    // 0.28125 is 9 / 32, so 24.28125 is written "24 9/32", while a whole 12 has neither fraction
    // nor decimals. The front view reads x and y, so z does not appear.
    input.pointer = {12.0f, 24.28125f, 0.0f};
    ViewHintTracker::Rows rows;
    ViewHintTracker::append(input, rows);
    EXPECT_EQ(rows.labels, (std::vector<std::string>{"Left", "Bottom"}));
    EXPECT_EQ(rows.values, (std::vector<std::string>{"12", "24 9/32"}));
}

TEST(ViewHintTracker, FittingToolsShowTheirStepHintsWithEmptyValues)
{
    struct Case
    {
        View::ViewMode mode;
        int step;
        const char* first;
        const char* second;
    };
    const std::vector<Case> cases = {
            {View::VM_ASSEMBLY_AUTOFIT, 1, "Click on edge(s) that you want to fit to boundary.",
             "Press Enter or click the right mouse button to confirm"},
            {View::VM_ASSEMBLY_AUTOFIT, 0, "Click on the face(s) that you wish to use as a boundary.",
             "Press Enter or click the right mouse button to end the"},
            {View::VM_ASSEMBLY_AUTOADJUST, 1, "Click on edge(s) that you want to fix.",
             "Press Enter or click the right mouse button to confirm"},
            {View::VM_ASSEMBLY_AUTOADJUST, 0, "Click on the face that you wish to use as a boundary.",
             "Press Enter or click the right mouse button to end the"},
    };
    for (const Case& c : cases) {
        ViewHintTracker::Input input;
        input.viewType = View::VT_TOP;
        input.viewMode = c.mode;
        // Step 1 picks the edges and ends with the short cancel line; step 0 picks the boundary,
        // and its sentence runs on from the second row into the third.
        input.autoFitStep = c.step;
        input.hasCamera = true;
        ViewHintTracker::Rows rows;
        ViewHintTracker::append(input, rows);
        // Stops here on a wrong count, since the lines below index three entries. Three rows also
        // show that the top view's coordinate rows are not added in these modes.
        ASSERT_EQ(rows.labels.size(), 3u);
        EXPECT_EQ(rows.labels[0], c.first);
        EXPECT_EQ(rows.labels[1], c.second);
        EXPECT_EQ(rows.labels[2], c.step == 1 ? "or press Escape to cancel."
                                              : "boundary selection process or press Escape to cancel.");
        // Each hint has a blank value, which keeps the two lists equally long.
        EXPECT_EQ(rows.values, std::vector<std::string>(3, ""));
    }
}

TEST(ViewHintTracker, ValuesHaveTwoDecimalsAndAlwaysAPoint)
{
    // Whole numbers keep both decimals, and a small negative number rounded to zero keeps its
    // sign: -0.004 becomes "-0.00".
    const std::vector<std::pair<float, std::string>> cases = {
            {0.0f, "0.00"}, {12.3456f, "12.35"}, {-4.5f, "-4.50"}, {100.0f, "100.00"}, {-0.004f, "-0.00"}};
    for (const auto& c : cases)
        EXPECT_EQ(ViewHintTracker::toString(c.first), c.second) << c.first;
}

class HintTracker : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        showLayout(false);
        layout->setViewMode(assembly.get());
        top = view(0);
        perspective = view(3);
        // The settings are one instance shared by the whole process and outlive the fixture, so
        // TearDown turns snapping on again for the tests that follow.
        render::SettingsManager::instance().snapEnabled = false;
    }

    void TearDown() override
    {
        render::SettingsManager::instance().snapEnabled = true;
        ViewTest::TearDown();
    }

    // Makes the view the current one. sendEvent delivers before it returns, so the event can live
    // on the stack and the caller can check the view straight away.
    static void enter(OgreView* view)
    {
        QEvent event(QEvent::Enter);
        QCoreApplication::sendEvent(view, &event);
    }

    OgreView* top = nullptr;
    OgreView* perspective = nullptr;
};

TEST_F(HintTracker, OnlyTheCurrentViewShowsItAndPerspectiveOnlyInTheFittingTools)
{
    ASSERT_EQ(top->viewType(), View::VT_TOP);
    ASSERT_EQ(perspective->viewType(), View::VT_PERSPECTIVE);
    enter(top);
    EXPECT_TRUE(top->getShowTracker());
    EXPECT_FALSE(perspective->getShowTracker()) << "not the current view";
    // Suppressing wins even though the view is still the current one.
    top->suppressTracker(true);
    EXPECT_FALSE(top->getShowTracker());

    enter(perspective);
    EXPECT_FALSE(perspective->getShowTracker());
    perspective->enterAutoFitMode(true);
    // The expected value is the mode itself: if the view did not enter the fitting tool, the
    // tracker has to stay hidden.
    EXPECT_EQ(perspective->getShowTracker(), perspective->viewMode() == View::VM_ASSEMBLY_AUTOFIT);
}

TEST_F(HintTracker, TheTopViewReadsTheSceneCoordinatesUnderThePointer)
{
    top->update();
    Ogre::Camera* camera = top->getCamera();
    Ogre::Viewport* viewport = top->getViewport();
    const Ogre::Vector3 target(12.3456f, 0.0f, -4.5f);
    // Projects a chosen scene point to the pixel where the pointer must go. Pixel rows count
    // downwards while y here points up, hence 1 - y: in a viewport of 400 by 300, (0.5, 0.5) lands
    // on pixel (300, 75).
    const Ogre::Vector3 ndc = camera->getProjectionMatrix() * camera->getViewMatrix() * target;
    const int x = int(std::lround((ndc.x + 1) * 0.5 * viewport->getActualWidth()));
    const int y = int(std::lround((1 - ndc.y) * 0.5 * viewport->getActualHeight()));
    const auto scale = top->getViewportScale();
    enter(top);
    // Window events use window units, not viewport pixels, so the pixel is divided by the scale:
    // at a scale of 2, pixel 300 is sent as 150.
    movePointerTo(top->windowHandle(), QPoint(int(x / scale.first), int(y / scale.second)));
    int mx = -1;
    int my = -1;
    top->getMousePosition(mx, my);
    ASSERT_EQ(QPoint(mx, my), QPoint(x, y)) << "the current orthographic view follows the pointer";

    // The lists start with old entries to show that updateTracker replaces their content instead
    // of adding to it.
    std::vector<std::string> labels{"stale"};
    std::vector<std::string> values{"stale"};
    top->updateTracker(labels, values);
    ASSERT_EQ(labels, (std::vector<std::string>{"Left", "Back"}));
    // One pixel of this view spans more than the rounding, so compare within a pixel.
    const float pixel = 2.0f / float(viewport->getActualWidth()) / camera->getProjectionMatrix()[0][0];
    // Half of the last decimal, 0.005, is allowed on top of the pixel because the values are read
    // back from text with two decimals.
    EXPECT_NEAR(std::stof(values[0]), target.x, pixel + 0.005f);
    EXPECT_NEAR(std::stof(values[1]), target.z, pixel + 0.005f);
}

TEST_F(HintTracker, APerspectiveViewKeepsItsPointerPositionOutsideTheFittingTools)
{
    enter(perspective);
    int x0 = 0;
    int y0 = 0;
    // The position after entering is the reference; the move then ends 30 and 20 units away from
    // it, so a view that followed the pointer would report something else.
    perspective->getMousePosition(x0, y0);
    movePointerTo(perspective->windowHandle(), {x0 + 30, y0 + 20});
    int x = 0;
    int y = 0;
    perspective->getMousePosition(x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(x0, y0));
    perspective->getPrevMousePosition(x, y);
    EXPECT_NE(QPoint(x, y), QPoint(x0, y0)) << "the previous position always follows";
}

} // namespace
