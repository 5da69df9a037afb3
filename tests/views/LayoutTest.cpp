/*
 * Drives a layout of four render views over a project, assembly and board scene, and checks what
 * mode switches do to the views, the shared scene nodes and the selection state. SetUp builds the
 * layout, and the tests reach its views by index: 0 is Top, 1 Front, 2 Left and 3 Perspective.
 * Most tests enter a mode through the layout, look at the views, then leave the mode and check
 * that the earlier state is back. The selection is watched through the fixture's selection object,
 * except in the last test, which reads the engine's own manager.
 */
#include "ViewFixture.h"

#include "SelectionManager.h"
#include "Views/ModelViewCamera.h"
#include "Views/OgreViewHelpers.h"

#include <OgreCamera.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

#include <functional>

namespace {

using render::OgreView;
using render::View;

class Layout : public ViewTest
{
protected:
    // The base fixture comes first because showLayout builds on what it prepares. The argument
    // false asks for an ordinary layout; the previews test passes true instead.
    void SetUp() override
    {
        ViewTest::SetUp();
        showLayout(false);
    }
};

// The two differences reject bright but neutral colours. A face of (200, 90, 60) passes with 110
// and 140, while the background (230, 230, 250) clears the first limit but fails on 230 - 230 = 0.
bool isRed(const QColor& c)
{
    // Lit from one side, so darker on some faces; never the light background.
    return c.red() > 150 && c.red() - c.green() > 80 && c.red() - c.blue() > 80;
}

TEST_F(Layout, EveryViewShowsTheBoardAtItsProjectedCentreOnTheBackground)
{
    layout->setViewMode(assembly.get());
    const Ogre::Vector3 centre = board->getWorldBoundingBox().getCenter();
    for (int i = 0; i < 4; ++i) {
        OgreView* v = view(i);
        const QImage image = grab(v);
        // The matrices apply from right to left: the view matrix takes the world point into camera
        // space, then the projection takes it to the screen.
        const Ogre::Matrix4 vp = v->getCamera()->getProjectionMatrixWithRSDepth() * v->getCamera()->getViewMatrix();
        const Ogre::Vector2 pixel = render::OgreViewHelpers::projectToScreen(centre, v, vp);
        // The projected y counts up from the bottom edge while QImage rows count down from the
        // top, hence the flip. In an image 300 pixels high, y = 0 is row 299 and y = 299 is row 0.
        const QColor middle = image.pixelColor(static_cast<int>(pixel.x), image.height() - 1 - static_cast<int>(pixel.y));
        EXPECT_TRUE(isRed(middle)) << View::getViewName(v->viewType()) << " " << middle.name().toStdString();
        // A pixel beside the corner lies off the board, so it must show the plain background
        // colour.
        EXPECT_EQ(image.pixelColor(1, 1).rgb(), qRgb(230, 230, 250)) << View::getViewName(v->viewType());
    }
}

TEST_F(Layout, TheDefaultGridIsTopFrontLeftPerspectiveInFrames)
{
    // The other tests address views by these indices, so a change of the default order breaks them
    // as well.
    const View::ViewType expected[] = {View::VT_TOP, View::VT_FRONT, View::VT_LEFT, View::VT_PERSPECTIVE};
    ASSERT_EQ(layout->views().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(layout->getViewType(i), expected[i]);
        EXPECT_NE(view(i)->parentWidget(), layout.get()) << "each view sits in its frame";
    }
    // Positions are compared on the frames, because a view's own geometry is relative to the frame
    // around it. View 1 lies to the right of view 0, and view 2 below it.
    EXPECT_LT(view(0)->parentWidget()->geometry().x(), view(1)->parentWidget()->geometry().x());
    EXPECT_LT(view(0)->parentWidget()->geometry().y(), view(2)->parentWidget()->geometry().y());
}

TEST_F(Layout, SetViewSwitchesOnlyBetweenTheSevenDirections)
{
    layout->setView(1, View::VT_RIGHT);
    EXPECT_EQ(layout->getViewType(1), View::VT_RIGHT);
    // VT_IMAGE is not a direction a layout view can be switched to, so the request is ignored and
    // the earlier VT_RIGHT stays.
    layout->setView(1, View::VT_IMAGE);
    EXPECT_EQ(layout->getViewType(1), View::VT_RIGHT);
}

TEST_F(Layout, MaximisingShowsOneViewAndRestoringShowsTheShownOnes)
{
    // One view is hidden beforehand so that restoring can be told apart from simply showing all
    // four: view 2 must still be hidden at the end.
    view(2)->showView(false);
    layout->maximize(view(1), true);
    for (int i = 0; i < 4; ++i) {
        // Visibility is read from the frame, since that is what the layout shows and hides around
        // a view.
        EXPECT_EQ(view(i)->parentWidget()->isVisible(), i == 1);
        EXPECT_EQ(view(i)->isMaximized(), i == 1);
    }
    layout->maximize(view(1), false);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(view(i)->parentWidget()->isVisible(), i != 2);
        EXPECT_FALSE(view(i)->isMaximized());
    }
}

// A layout holding one unframed view.
class SingleViewLayout : public render::ViewLayout
{
public:
    using ViewLayout::ViewLayout;
    // The second argument leaves the frame out, so the view's parent is the layout itself. With
    // one view added, index 0 is the only one a test may use.
    void initialize() override { addView(createView(View::VT_FRONT, false)); }
};

TEST_F(Layout, MaximisingASingleViewDoesNothing)
{
    // This replaces the four-view layout that SetUp has already made.
    showLayout<SingleViewLayout>(false);
    layout->maximize(view(0), true);
    EXPECT_FALSE(view(0)->isMaximized());
    // The parent is checked too: the view must not have been moved into another widget by the
    // call.
    EXPECT_EQ(view(0)->parentWidget(), layout.get());
}

TEST_F(Layout, PreviewsReachHiddenViewsAndLeaveTheSelectionAlone)
{
    // Hiding the frame also hides the view inside it.
    view(2)->parentWidget()->hide();
    // The mode starts at a value other than the expected VM_BOARD, so the check below proves that
    // setViewMode wrote it.
    selection.mode = View::VM_PROJECT;
    layout->setViewMode(board.get());
    EXPECT_EQ(view(2)->getViewTarget(), nullptr) << "outside previews hidden views are skipped";
    EXPECT_EQ(view(0)->getViewTarget(), board.get());
    EXPECT_EQ(selection.mode, View::VM_BOARD);

    // In a preview layout both results turn round: the hidden view receives the target too, and
    // the selection keeps the mode it had.
    showLayout(true);
    view(2)->parentWidget()->hide();
    selection.mode = View::VM_PROJECT;
    layout->setViewMode(board.get());
    EXPECT_EQ(view(2)->getViewTarget(), board.get());
    EXPECT_EQ(selection.mode, View::VM_PROJECT);
}

// The views share the scene's nodes: a hidden view that makes a picture of another target and
// gives its own back leaves the assembly the shown views show at the origin, until they leave it.
TEST_F(Layout, AHiddenViewThatLeavesATargetLeavesTheShownViewsTargetWhereTheirModePutIt)
{
    // The assembly gets a place away from the origin, so that its own position and the one its
    // view mode gives it can be told apart.
    assembly->setPosition(300, 0, 0);
    assembly->update(render::Object::Transform);
    view(3)->parentWidget()->hide();
    layout->setViewMode(assembly.get());
    Ogre::SceneNode* node = assembly->getSceneNode();
    // Showing the assembly moves its node to the origin. The rest of the test relies on this, so a
    // failure here ends it.
    ASSERT_EQ(node->getPosition(), Ogre::Vector3::ZERO);

    OgreView* picture = view(3);
    // There are two ways to leave a target, switching to another one and resetting. Each round
    // shows the assembly in the hidden view first, so both start from the same state.
    for (const auto& leave : {std::function<void()>([&] { picture->setViewMode(project.get()); }),
                              std::function<void()>([&] { picture->resetViewMode(); })}) {
        picture->setViewMode(assembly.get());
        leave();
        EXPECT_EQ(node->getPosition(), Ogre::Vector3::ZERO);
    }
    // Now the shown views leave the assembly as well, and the node must return to its own
    // position.
    layout->setViewMode(project.get());
    EXPECT_EQ(node->getPosition(), Ogre::Vector3(300, 0, 0)) << "no shown view holds it any more";
}

TEST_F(Layout, AutoFitAndAutoAdjustPutTheSelectionIntoTheirStateAndBack)
{
    layout->setViewMode(assembly.get());
    // The step is set to 1 so that the 0 expected below shows that entering starts the steps
    // afresh.
    layout->setAutoFitStep(1);
    layout->enterAutoFitMode(true);
    EXPECT_EQ(layout->autoFitStep(), 0);
    EXPECT_EQ(selection.mode, View::VM_ASSEMBLY_AUTOFIT);
    EXPECT_EQ(selection.buffer, 1);
    EXPECT_TRUE(selection.multiSelection);
    EXPECT_EQ(selection.filter, 1023);
    EXPECT_EQ(view(0)->viewMode(), View::VM_ASSEMBLY_AUTOFIT);
    layout->enterAutoFitMode(false);

    layout->enterAutoAdjustMode(true);
    // 192 is 128 + 64, two filter bits. The last test expects ST_EDGE and ST_SURFACE from the
    // engine's manager in this same mode.
    EXPECT_EQ(selection.filter, 192);
    EXPECT_FALSE(selection.multiSelection);
    EXPECT_EQ(view(3)->viewMode(), View::VM_ASSEMBLY_AUTOADJUST);
    layout->enterAutoAdjustMode(false);
    // Leaving widens the filter to 1023 again, which is the ten lowest bits all set.
    EXPECT_EQ(selection.filter, 1023);
    EXPECT_EQ(view(3)->viewMode(), View::VM_ASSEMBLY);
}

TEST_F(Layout, SurfaceEditingFiltersEdgesAndSurfacesUntilItEnds)
{
    layout->setViewMode(board.get());
    layout->enterSurfaceEditMode(true);
    EXPECT_EQ(selection.filter, 192);
    EXPECT_EQ(selection.buffer, 0);
    EXPECT_EQ(view(0)->viewMode(), View::VM_BOARD_SURFACE);
    EXPECT_EQ(view(1)->viewMode(), View::VM_BOARD) << "only the first view edits";
    layout->enterSurfaceEditMode(false);
    EXPECT_EQ(selection.filter, 1023);
    EXPECT_EQ(view(0)->viewMode(), View::VM_BOARD);
    // The count belongs to the class and not to a view, so a mode left open here would carry over
    // into later tests.
    EXPECT_EQ(OgreView::shapeModes(), 0);
}

TEST_F(Layout, SlantEditingPutsBackTheFilterItFoundAndLeavingFirstKeepsIt)
{
    // 60 differs from the 0 that slant editing sets and from the 1023 other modes leave behind, so
    // finding it again proves that the earlier filter was kept.
    selection.filter = 60;
    // Nothing has been saved at this point, so leaving must not write a filter.
    layout->enterSlantEditMode(false, nullptr);
    EXPECT_EQ(selection.filter, 60) << "leaving without entering keeps the filter";
    layout->setViewMode(assembly.get());
    layout->enterSlantEditMode(true, board.get());
    EXPECT_EQ(selection.filter, 0);
    layout->enterSlantEditMode(false, nullptr);
    EXPECT_EQ(selection.filter, 60);
}

TEST_F(Layout, LeavingExplodeMovesThePartsBackBeforeTheViewsFrame)
{
    layout->setViewMode(assembly.get());
    const Ogre::Vector3 home = board->getSceneNode()->_getDerivedPosition();
    layout->enterExplodeMode(true);
    EXPECT_TRUE(layout->isExplodeMode());
    layout->enterExplodeMode(false);
    // The derived positions are brought up to date before they are read; otherwise the comparison
    // could see those of the exploded parts.
    board->getSceneNode()->_update(true, true);
    EXPECT_TRUE(board->getSceneNode()->_getDerivedPosition().positionEquals(home, 1e-3f));
    const Ogre::Vector3 target = view(3)->getViewCamera()->getTarget();
    // Fitting again shows what the views were framed on. Had they been framed while the parts were
    // still apart, this second fit would move the camera's target.
    view(3)->fitToObject();
    EXPECT_TRUE(view(3)->getViewCamera()->getTarget().positionEquals(target, 1e-3f))
        << "the views were framed on the collapsed parts";
}

TEST_F(Layout, ThePerspectiveCameraIsRememberedPerKindOfTarget)
{
    layout->setViewMode(assembly.get());
    OgreView* perspective = view(3);
    perspective->modelViewCamera()->rotate(0.5f, -0.2f, 0.0f);
    // The camera is fitted after the turn, and its position is read only then, so the values kept
    // below are those of a settled view.
    perspective->fitToObject();
    const Ogre::Vector3 turned = perspective->modelViewCamera()->getOrientation();
    const Ogre::Vector3 position = perspective->getViewCamera()->getPosition();

    layout->setViewMode(board.get());
    EXPECT_TRUE(perspective->modelViewCamera()->getOrientation().positionEquals(turned, 1e-4f))
        << "a kind shown for the first time keeps the camera";
    // The board gets a turn of its own, so that going back to the assembly has a different
    // orientation to replace.
    perspective->modelViewCamera()->rotate(-1.0f, 0.0f, 0.0f);
    perspective->fitToObject();

    layout->setViewMode(assembly.get());
    EXPECT_TRUE(perspective->modelViewCamera()->getOrientation().positionEquals(turned, 1e-4f));
    EXPECT_TRUE(perspective->getViewCamera()->getPosition().positionEquals(position, 1e-2f));

    layout->resetViewMode();
    EXPECT_EQ(perspective->getViewTarget(), nullptr);
}

TEST_F(Layout, SurfaceEditMovesNeighboursAsideAndBackExactly)
{
    // Both extra boards hang under the assembly like the fixture's board. They are locals, so they
    // are gone before the fixture is torn down.
    render::Board neighbour(assembly.get());
    neighbour.set({30, 40, 18});
    neighbour.setPosition(30, 30, 25);
    neighbour.setOrientation(0.3f, 0.0f, 0.0f);
    neighbour.update(render::Object::AllPending);
    // The board at 500, 500, 500 must not count as a neighbour; this is why exactly one is
    // expected below.
    render::Board farAway(assembly.get());
    farAway.set({10, 10, 10});
    farAway.setPosition(500, 500, 500);
    farAway.update(render::Object::AllPending);
    // The derived poses are refreshed before they are taken as the reference for the way back.
    engine->mSceneManager->getRootSceneNode()->_update(true, false);
    const Ogre::Vector3 position = neighbour.getSceneNode()->_getDerivedPosition();
    const Ogre::Quaternion orientation = neighbour.getSceneNode()->_getDerivedOrientation();

    layout->setViewMode(board.get());
    OgreView* first = view(0);
    // Grid and direction are set to the opposite of what surface editing uses, so entering has to
    // change both and leaving has to restore both.
    first->showGrid(true);
    first->setView(View::VT_FRONT, false);
    layout->enterSurfaceEditMode(true);
    ASSERT_EQ(first->neighbours().size(), 1u);
    EXPECT_EQ(first->neighbours()[0].object, &neighbour);
    EXPECT_EQ(first->viewType(), View::VT_TOP);
    EXPECT_TRUE(first->isMaximized());
    EXPECT_FALSE(first->gridShown());
    EXPECT_FALSE(neighbour.getSceneNode()->_getDerivedPosition().positionEquals(position, 1e-3f));

    layout->enterSurfaceEditMode(false);
    EXPECT_TRUE(first->neighbours().empty());
    // The position is compared without a tolerance: it has to come back exactly, without any
    // rounding from moving there and back.
    EXPECT_EQ(neighbour.getSceneNode()->_getDerivedPosition(), position);
    EXPECT_TRUE(neighbour.getSceneNode()->_getDerivedOrientation().equals(orientation, Ogre::Radian(1e-6f)));
    EXPECT_EQ(first->viewType(), View::VT_FRONT);
    EXPECT_FALSE(first->isMaximized());
    EXPECT_TRUE(first->gridShown());
}

TEST_F(Layout, DimensioningSwitchesTheWireframeOnAndBackOnce)
{
    layout->setViewMode(assembly.get());
    OgreView* front = view(1);
    front->enterDimensioningMode(true);
    EXPECT_TRUE(front->wireframe());
    EXPECT_EQ(OgreView::openedDimensioningModes(), 1);
    front->enterDimensioningMode(false);
    // The second call finds the mode already left and must not count down again, or the number of
    // open modes would fall to -1.
    front->enterDimensioningMode(false);
    EXPECT_FALSE(front->wireframe());
    EXPECT_EQ(OgreView::openedDimensioningModes(), 0) << "leaving twice counts once";
}

TEST_F(Layout, AViewThatGoesInDimensioningModeLeavesNoModeOpen)
{
    layout->setViewMode(assembly.get());
    view(1)->enterDimensioningMode(true);
    ASSERT_EQ(OgreView::openedDimensioningModes(), 1);
    // Destroying the layout takes its views with it, and the one still dimensioning has to give
    // back its share of the class-wide count.
    layout.reset();
    EXPECT_EQ(OgreView::openedDimensioningModes(), 0);
}

TEST_F(Layout, TheSameWireframeSwitchTwiceAsksForOneRedraw)
{
    OgreView* front = view(1);
    // Drawing once clears any pending redraw, so needsRedraw reflects the wireframe switch alone.
    front->update();
    front->showWireframe(true);
    EXPECT_TRUE(front->needsRedraw());
    front->update();
    front->showWireframe(true);
    EXPECT_FALSE(front->needsRedraw());
}

TEST_F(Layout, InABoardSurfaceTheTitleFollowsTheBoardsOrientation)
{
    board->set({60, 40, 18}, render::Board::ThicknessAlongY, true);
    board->update(render::Object::AllPending);
    layout->setViewMode(board.get());
    layout->enterSurfaceEditMode(true);
    // The view's type is Top in surface editing, yet its title names the board's face: with the
    // thickness along Y that is Front. After leaving, the title follows the view type again.
    EXPECT_EQ(view(0)->getViewName(), "Front");
    layout->enterSurfaceEditMode(false);
    EXPECT_EQ(view(0)->getViewName(), "Top");
}

} // namespace

namespace {

TEST_F(Layout, TheEnginesSelectionManagerTakesEachModesFilter)
{
    // With null services in place for the scope's lifetime, the layout's changes reach the
    // engine's own SelectionManager instead of the fixture's selection object.
    render::ViewServicesScope engineSelection(nullptr, nullptr);
    render::SelectionManager* manager = render::SelectionManager::instance();
    ASSERT_NE(manager, nullptr);
    layout->setViewMode(assembly.get());
    layout->enterAutoAdjustMode(true);
    EXPECT_EQ(manager->getSelectionFilter(), render::SelectionManager::ST_EDGE | render::SelectionManager::ST_SURFACE);
    EXPECT_FALSE(manager->multiSelection());
    layout->enterAutoAdjustMode(false);
    EXPECT_EQ(manager->getSelectionFilter(), render::SelectionManager::ST_ALL);

    // A filter set from outside between two modes must survive slant editing, which sets 0 while
    // it lasts.
    manager->setSelectionFilter(60);
    layout->enterSlantEditMode(true, board.get());
    EXPECT_EQ(manager->getSelectionFilter(), 0);
    layout->enterSlantEditMode(false, nullptr);
    EXPECT_EQ(manager->getSelectionFilter(), 60);

    layout->setViewMode(board.get());
    layout->enterSurfaceEditMode(true);
    EXPECT_EQ(manager->getSelectionFilter(), render::SelectionManager::ST_EDGE | render::SelectionManager::ST_SURFACE);
    layout->enterSurfaceEditMode(false);
    EXPECT_EQ(manager->getSelectionFilter(), render::SelectionManager::ST_ALL);
}

} // namespace
