/*
 * Drives the render views with synthetic mouse, wheel, key, touch and drag-and-drop events, then
 * checks the signals the views send and the state of the camera and the model. The Input fixture
 * lays out the views over an assembly, and its helpers turn view pixels into events on the
 * top-level window; HandleDrag, PlaneDrag and CornerDrag add a selected object with handles to
 * grab. The tests lean on order: the spies and the log vectors record signals as they arrive, so a
 * test clears or takes from them before the next gesture. Camera moves come back as ViewActionData
 * records, which are compared with the live camera and fed to undo and redo. The selection and the
 * zoom throttle outlive a single gesture, so the fixtures clear the one and wait out the other.
 */
#include "ViewFixture.h"

#include "MeshSphere.h"
#include "SelectionManager.h"
#include "Views/ViewTools.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreSceneNode.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <QAction>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <memory>
#include <cmath>
#include <string>
#include <vector>

namespace {

using render::OgreView;
using render::View;
using render::ViewActionData;
using render::ViewCamera;

// The three checks are non-fatal, so a mismatch in position does not hide one in orientation or
// focal length.
void expectSameState(const ViewCamera::State& a, const ViewCamera::State& b)
{
    EXPECT_TRUE(a.position.positionEquals(b.position, 1e-3f)) << a.position << " vs " << b.position;
    EXPECT_TRUE(a.orientation.positionEquals(b.orientation, 1e-4f)) << a.orientation << " vs " << b.orientation;
    EXPECT_NEAR(a.focalLength, b.focalLength, 1e-3f);
}

// Returns a bool so that tests can assert that a camera did move. Its tolerances are tighter than
// those of expectSameState: a shift of 0.0005 in x still passes there but counts as a different
// state here.
bool sameState(const ViewCamera::State& a, const ViewCamera::State& b)
{
    return a.position.positionEquals(b.position, 1e-4f) && a.orientation.positionEquals(b.orientation, 1e-6f) &&
           std::abs(a.focalLength - b.focalLength) < 1e-4f;
}

// The entries of a menu as "text" or "Submenu>text", separators left out.
std::vector<std::string> entries(const QMenu& menu, const std::string& prefix = {})
{
    std::vector<std::string> list;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        if (action->menu()) {
            // The recursion carries the path along in the prefix: "Perspective" inside "Views"
            // comes out as "Views>Perspective". A submenu gets no entry of its own, so an empty
            // one leaves no trace in the list.
            const std::vector<std::string> sub = entries(*action->menu(), prefix + action->text().toStdString() + ">");
            list.insert(list.end(), sub.begin(), sub.end());
        } else {
            list.push_back(prefix + action->text().toStdString());
        }
    }
    return list;
}

// Matches the whole string. An entry inside a submenu is found only with its full path, and a
// submenu's bare title is not found.
bool contains(const std::vector<std::string>& list, const std::string& entry)
{
    return std::find(list.begin(), list.end(), entry) != list.end();
}

class Input : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // QSignalSpy stores signal arguments as QVariant by their registered type; without this
        // the records of viewChanged could not be read back with value<ViewActionData>().
        qRegisterMetaType<ViewActionData>();
        showLayout(false, 800, 600);
        layout->setViewMode(assembly.get());
        front = view(1);
        perspective = view(3);
        for (int i = 0; i < 4; ++i)
            QObject::connect(view(i), &OgreView::viewContextMenuCall, [this](OgreView*, QMenu* menu) {
                ++menus;
                // The texts are copied out now, because the menu itself need not outlive this
                // call.
                lastMenu = entries(*menu);
                // The zero timer fires as soon as an event loop runs again, including one that the
                // menu runs itself, so an open menu cannot block the test. With the menu as
                // context object, the timer is dropped if the menu dies first.
                QTimer::singleShot(0, menu, &QMenu::close);
            });
        // The zoom throttle is process-wide: let a zoom of an earlier test age out.
        QTest::qWait(60);
    }

    // Mouse events through the window system's path, so that held buttons carry into moves.
    QWindow* window() const { return layout->windowHandle(); }
    // Tests think in pixels of one view, but the events go to the layout's window, so the point is
    // shifted by the view's place in it.
    QPoint at(OgreView* view, QPoint p) const { return view->mapTo(layout.get(), p); }
    // Modifiers are given for the press alone; move() and release() send none. A gesture that
    // needs a modifier during the move uses moveWith() instead.
    void press(OgreView* v, Qt::MouseButton b, QPoint p, Qt::KeyboardModifiers m = {})
    {
        QTest::mousePress(window(), b, m, at(v, p));
    }
    void move(OgreView* v, QPoint p) { QTest::mouseMove(window(), at(v, p)); }
    // The widget pixel of a scene point in the view.
    static QPoint pixelOf(const OgreView* v, const Ogre::Vector3& world)
    {
        const Ogre::Camera* camera = v->getCamera();
        // Ogre's product of a Matrix4 and a Vector3 divides by w, so the result is already in
        // normalized device coordinates, -1 to 1 on both axes, for perspective and orthographic
        // cameras alike.
        const Ogre::Vector3 ndc = camera->getProjectionMatrix() * (camera->getViewMatrix() * world);
        // Device y points up and widget y points down, hence 1 - y. In a view 400 wide and 300
        // high, (0, 0.5) gives pixel (200, 75). The cast cuts off the fraction, so the pixel can
        // be up to one short of the exact place.
        return {static_cast<int>((ndc.x + 1) / 2 * v->width()), static_cast<int>((1 - ndc.y) / 2 * v->height())};
    }
    // A move without buttons: the window system hands it to the view's own native window.
    static void hover(OgreView* v, QPoint p) { movePointerTo(v->windowHandle(), p); }
    void release(OgreView* v, Qt::MouseButton b, QPoint p) { QTest::mouseRelease(window(), b, {}, at(v, p)); }
    static void wheel(OgreView* v, int delta)
    {
        // The pointer is put at the centre of the view. The event goes straight to the widget and
        // is handled before sendEvent returns, so callers can check the result at once.
        const QPointF p(v->width() / 2.0, v->height() / 2.0);
        QWheelEvent event(p, v->mapToGlobal(p.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(v, &event);
    }

    // Both are set in SetUp: front is view 1 and perspective is view 3 of the layout.
    OgreView* front = nullptr;
    OgreView* perspective = nullptr;
    // Counts the menus opened in any of the four views since the fixture was set up; tests set it
    // back to 0 when they need a fresh count.
    int menus = 0;
    // Entries of the latest menu. It keeps its old content when a click opens no menu, so check
    // the count as well where that matters.
    std::vector<std::string> lastMenu;
};

// The three gestures form a chain: the state before each one must equal the state after the one
// before it. A camera change that went unreported between two gestures would break the chain.
TEST_F(Input, DragsAndWheelReportTheirCameraMoveWithTheStatesBeforeAndAfter)
{
    QSignalSpy changes(perspective, &OgreView::viewChanged);
    const ViewCamera::State start = perspective->getViewCamera()->state();

    press(perspective, Qt::LeftButton, {100, 100});
    move(perspective, {140, 120});
    release(perspective, Qt::LeftButton, {140, 120});
    // The press, move and release together give one record, not one for each event. The assertion
    // is fatal because takeFirst() on an empty spy is not allowed; taking the record also empties
    // the spy, so the next gesture is counted from zero.
    ASSERT_EQ(changes.count(), 1);
    const auto orbit = changes.takeFirst().at(0).value<ViewActionData>();
    EXPECT_EQ(orbit.kind, ViewActionData::Orbit);
    expectSameState(orbit.before, start);
    expectSameState(orbit.after, perspective->getViewCamera()->state());
    EXPECT_FALSE(sameState(orbit.before, orbit.after));

    press(perspective, Qt::RightButton, {100, 100});
    move(perspective, {130, 90});
    release(perspective, Qt::RightButton, {130, 90});
    ASSERT_EQ(changes.count(), 1);
    const auto pan = changes.takeFirst().at(0).value<ViewActionData>();
    EXPECT_EQ(pan.kind, ViewActionData::Pan);
    expectSameState(pan.before, orbit.after);
    EXPECT_FALSE(sameState(pan.before, pan.after));
    // The same button opens the context menu when it is clicked on one spot, so the view has to
    // tell a click from a drag.
    EXPECT_EQ(menus, 0) << "a right drag opens no menu";

    wheel(perspective, 120);
    ASSERT_EQ(changes.count(), 1);
    const auto zoom = changes.takeFirst().at(0).value<ViewActionData>();
    EXPECT_EQ(zoom.kind, ViewActionData::Zoom);
    expectSameState(zoom.before, pan.after);
    // Both distances are measured to the target as it is after the zoom, so the comparison shows
    // the camera's own approach.
    EXPECT_LT(zoom.after.position.distance(perspective->getViewCamera()->getTarget()),
              zoom.before.position.distance(perspective->getViewCamera()->getTarget()));
}

// The two drags follow the same path and differ only in the button, so the missing record for the
// left one is due to the view type and not to the distance.
TEST_F(Input, OrthographicViewsPanButDoNotOrbit)
{
    QSignalSpy changes(front, &OgreView::viewChanged);
    press(front, Qt::LeftButton, {50, 50});
    move(front, {90, 80});
    release(front, Qt::LeftButton, {90, 80});
    EXPECT_EQ(changes.count(), 0);
    press(front, Qt::RightButton, {50, 50});
    move(front, {90, 80});
    release(front, Qt::RightButton, {90, 80});
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).value<ViewActionData>().kind, ViewActionData::Pan);
}

// Timeline: the event at 0 ms zooms, the one at about 20 ms is dropped, and the one at about 80 ms
// zooms again. The last turns the other way, which makes no difference to the count.
TEST_F(Input, WheelEventsCloserThanFiftyMillisecondsZoomOnce)
{
    QSignalSpy changes(front, &OgreView::viewChanged);
    wheel(front, 120);
    QTest::qWait(20);
    wheel(front, 120);
    EXPECT_EQ(changes.count(), 1);
    QTest::qWait(60);
    wheel(front, -120);
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(Input, PressingAndReleasingZReturnsTheFraming)
{
    // At the centre, so that each zoom-out step undoes a zoom-in step exactly.
    QCursor::setPos(front->mapToGlobal(front->rect().center()));
    // Lets the pointer's new position reach the view before the key press, since the zoom steps
    // depend on where the pointer is.
    QCoreApplication::processEvents();
    QSignalSpy changes(front, &OgreView::viewChanged);
    const ViewCamera::State start = front->getViewCamera()->state();
    QTest::keyPress(front, Qt::Key_Z);
    // Pressing the key reports four steps at once and releasing it four more, which makes eight.
    // Under the wheel's throttle, steps this close together would be dropped.
    EXPECT_EQ(changes.count(), 4) << "key steps are not throttled";
    // A smaller focal length means a closer view here; the rectangle and pinch tests rely on the
    // same direction.
    EXPECT_LT(front->getViewCamera()->getFocalLength(), start.focalLength);
    QTest::keyRelease(front, Qt::Key_Z);
    EXPECT_EQ(changes.count(), 8);
    const ViewCamera::State end = front->getViewCamera()->state();
    EXPECT_NEAR(end.focalLength, start.focalLength, 1e-3f);
    // The pointer sits on a whole pixel, up to half a pixel off the centre.
    EXPECT_LT(end.position.distance(start.position), 0.1f);
}

// The rectangle is tried twice from the same start: dropped with Escape, after which the release
// must leave the focal length as it was, and then carried through to the fit.
TEST_F(Input, ControlDragFitsTheCameraToTheRectangleAndEscapeDropsIt)
{
    const float before = front->getViewCamera()->getFocalLength();
    press(front, Qt::LeftButton, {150, 120}, Qt::ControlModifier);
    EXPECT_TRUE(front->scaleRectShown());
    QTest::keyClick(front, Qt::Key_Escape);
    EXPECT_FALSE(front->scaleRectShown());
    release(front, Qt::LeftButton, {200, 160});
    EXPECT_FLOAT_EQ(front->getViewCamera()->getFocalLength(), before);

    press(front, Qt::LeftButton, {150, 120}, Qt::ControlModifier);
    move(front, {200, 160});
    // The release carries no modifier, yet the rectangle is still fitted: Control matters when the
    // drag starts. The rectangle is 50 by 40 pixels.
    release(front, Qt::LeftButton, {200, 160});
    EXPECT_FALSE(front->scaleRectShown());
    EXPECT_LT(front->getViewCamera()->getFocalLength(), before) << "a small rectangle zooms in";
}

// A record holds enough to replay it in both directions. For a change of view type, undo has to
// restore the type as well as the camera, since the camera state belongs to the view as it was set
// up then.
TEST_F(Input, UndoAndRedoPutTheCameraBackAndAViewTypeRecordSwitchesTheTypeFirst)
{
    QSignalSpy changes(perspective, &OgreView::viewChanged);
    press(perspective, Qt::LeftButton, {100, 100});
    move(perspective, {160, 130});
    release(perspective, Qt::LeftButton, {160, 130});
    ASSERT_EQ(changes.count(), 1);
    const auto orbit = changes.takeFirst().at(0).value<ViewActionData>();
    perspective->undo(orbit);
    expectSameState(perspective->getViewCamera()->state(), orbit.before);
    perspective->redo(orbit);
    expectSameState(perspective->getViewCamera()->state(), orbit.after);

    perspective->setView(View::VT_TOP, true);
    ASSERT_FALSE(changes.isEmpty());
    // Setting the view may report more than one change; the last record is the one examined, and
    // its kind is checked before it is replayed.
    const auto typeChange = changes.takeLast().at(0).value<ViewActionData>();
    ASSERT_EQ(typeChange.kind, ViewActionData::ViewTypeChange);
    // Emptied here so that the closing count covers just the undo and redo of the type change.
    changes.clear();
    perspective->undo(typeChange);
    EXPECT_EQ(perspective->viewType(), View::VT_PERSPECTIVE);
    expectSameState(perspective->getViewCamera()->state(), typeChange.before);
    perspective->redo(typeChange);
    EXPECT_EQ(perspective->viewType(), View::VT_TOP);
    expectSameState(perspective->getViewCamera()->state(), typeChange.after);
    EXPECT_EQ(changes.count(), 0) << "replaying announces nothing";
}

TEST_F(Input, ARightClickOnOneSpotOpensTheMenuOfTheViewType)
{
    // One row for each view: entries that its menu must hold and entries that it must not. Other
    // entries may appear without failing the test.
    struct Case
    {
        bool perspectiveView;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {true, {"Views>Perspective", "Maximize", "Render", "Scale to Fit", "Scale to Area", "Show Unit Box", "Explode",
                "Wireframe", "Show Title", "Show Hints"},
         {"Show Grid", "Show Dim Lines", "Shop Drawing>New Drawing"}},
        {false, {"Views>Front", "Show Grid", "Show Dim Lines", "Shop Drawing>New Drawing", "Shop Drawing>Edit Drawing"},
         {"Render"}},
    };
    for (const Case& c : cases) {
        OgreView* v = c.perspectiveView ? perspective : front;
        // Reset for each case, so that exactly one menu has to come from this click and lastMenu
        // cannot be the one of the case before.
        menus = 0;
        QTest::mouseClick(window(), Qt::RightButton, {}, at(v, {60, 60}));
        ASSERT_EQ(menus, 1) << c.perspectiveView;
        for (const std::string& entry : c.present)
            EXPECT_TRUE(contains(lastMenu, entry)) << entry;
        for (const std::string& entry : c.absent)
            EXPECT_FALSE(contains(lastMenu, entry)) << entry;
    }
    layout->enterExplodeMode(true);
    // lastMenu still holds the front view's menu from the loop, which has the drawing entry. If
    // this click opened no menu, the old list would fail the check below, so a separate count is
    // not needed.
    QTest::mouseClick(window(), Qt::RightButton, {}, at(front, {60, 60}));
    EXPECT_FALSE(contains(lastMenu, "Shop Drawing>New Drawing")) << "no shop drawing while exploded";
}

TEST_F(Input, ContextMenusFromTheWindowSystemAreIgnored)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, {60, 60});
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::sendEvent(front, &event);
    EXPECT_EQ(menus, 0);
}

// The steps build on each other. Starting from hidden walls, making them transparent also shows
// them; turning on auto-hide takes the transparency away; hiding the walls then turns auto-hide
// off too.
TEST_F(Input, WallTogglesShowTheWallsTheyNeed)
{
    layout->setViewMode(project.get());
    ASSERT_FALSE(project->isWallsVisible());
    perspective->toggleWallsTransparency();
    EXPECT_TRUE(project->isWallsVisible());
    EXPECT_TRUE(project->isWallsTransparent());
    perspective->toggleAutoHideWalls();
    EXPECT_TRUE(project->isAutoHideWalls());
    EXPECT_FALSE(project->isWallsTransparent());
    perspective->toggleWallsVisibility();
    EXPECT_FALSE(project->isWallsVisible());
    EXPECT_FALSE(project->isAutoHideWalls());
}

} // namespace

namespace {

// A selected board showing its resize handles in the front view.
class HandleDrag : public Input
{
protected:
    // The base class comes first because it makes the board and the views used here. The closing
    // update draws a frame, so the handles already have their screen size when a test looks for
    // them.
    void SetUp() override
    {
        Input::SetUp();
        board->createResizePoints();
        board->showResizePoints(true);
        render::SelectionManager::instance()->select({-1, board.get(), render::SelectionManager::ST_BOARD}, true);
        front->update();
        // Each signal leaves its name in the log, so a test can compare the whole sequence,
        // including signals that should not have come.
        QObject::connect(front, &OgreView::startResize, [this](Ogre::Vector3 d) { log.push_back("startResize"); dir = d; });
        QObject::connect(front, &OgreView::resizeSelectedObject, [this](double a) {
            log.push_back("resize");
            amount = a;
        });
        QObject::connect(front, &OgreView::finishResize, [this] { log.push_back("finishResize"); });
        QObject::connect(front, &OgreView::startRotate,
                         [this](Ogre::Vector3, Ogre::Vector3, Ogre::Ray, bool, Ogre::Vector3, Ogre::Vector3,
                                Ogre::Vector3) { log.push_back("startRotate"); });
        QObject::connect(front, &OgreView::finishRotate, [this](Ogre::Ray) { log.push_back("finishRotate"); });
        QObject::connect(front, &OgreView::editResizePoint, [this](Ogre::Vector3, QPoint) { log.push_back("edit"); });
    }

    void TearDown() override
    {
        // The selection was given a raw pointer to the board, so it is emptied before the base
        // class takes its own part down.
        render::SelectionManager::instance()->deselectAll(true);
        Input::TearDown();
    }

    // The widget pixel of the board's resize handle that points along +x.
    QPoint handle() const { return pixelOf(front, board->getResizePointPosition(Ogre::Vector3::UNIT_X)); }

    // Names of the signals in the order they came.
    std::vector<std::string> log;
    // Direction sent with the latest startResize; zero until one arrives.
    Ogre::Vector3 dir = Ogre::Vector3::ZERO;
    // Step sent with the latest resizeSelectedObject, in model units. It is the value of that one
    // step and not a running total.
    double amount = 0;
};

// The view sizes the shown handles to the screen as it draws, so that they cover the same few
// pixels whatever the size of the project; unscaled they are spheres of radius 3 in model units.
TEST_F(HandleDrag, TheViewScalesTheShownHandlesToTheScreenAsItDraws)
{
    const std::vector<Ogre::SceneNode*>& handles = board->resizePointNodes();
    ASSERT_FALSE(handles.empty());
    for (Ogre::SceneNode* handle : handles)
        handle->setScale(1, 1, 1);
    // This update draws before it returns, which is why the scale can be read on the next line
    // without running the event loop.
    front->update();
    const float drawn = handles.front()->getScale().x;
    EXPECT_NE(drawn, 1.0f);
    // Calling the sizing by hand for the same viewport must change nothing. That ties the drawn
    // scale to this view and not merely to some value other than 1.
    board->updateScales(front->getViewport());
    EXPECT_FLOAT_EQ(handles.front()->getScale().x, drawn) << "the scale the view's own frame gave";
}

// The view's frame sizes only the handles of the objects that show some, whichever way they
// were shown, and forgets an object once it is gone. Each case hides its handles again, so that
// none is sized for the case before.
TEST_F(Input, EachWayOfShowingHandlesGetsThemSizedByTheNextFrame)
{
    // The scale sits on the scene node that carries the sphere's entity, so that node is what the
    // cases inspect.
    const auto nodeOf = [](const render::MeshSphere* sphere) { return sphere->getEntity()->getParentSceneNode(); };
    // Sets position and size, applies them with update(), and only then makes and places the
    // handles, since those follow the plane's current size. A zero size is how the case for the
    // stretch plane hides it again.
    const auto setPlane = [&](const Ogre::Vector3& position, const Ogre::Vector3& size) {
        assembly->setStretchPlanePosition(position);
        assembly->setStretchPlaneDimensions(size);
        assembly->update(render::Object::AllPending);
        assembly->createPlaneResizePoints();
        assembly->updatePlaneResizePoints();
    };
    struct Case
    {
        const char* name;
        std::function<void(bool)> show;
        // A function and not a stored pointer, because the nodes may not exist until the handles
        // have been shown; it is called after show(true).
        std::function<Ogre::SceneNode*()> handle;
    };
    const std::vector<Case> cases{
        {"the board's resize points", [&](bool on) { board->showResizePoints(on); },
         [&]() -> Ogre::SceneNode* { return board->resizePointNodes().front(); }},
        {"the board's corner points", [&](bool on) { board->showCornerPoints(on); },
         [&]() -> Ogre::SceneNode* { return nodeOf(board->cornerPoints().front()); }},
        {"the assembly's stretch plane",
         [&](bool on) { setPlane(on ? Ogre::Vector3(10, 10, 0) : Ogre::Vector3::ZERO, on ? Ogre::Vector3(60, 40, 0) : Ogre::Vector3::ZERO); },
         [&]() -> Ogre::SceneNode* { return assembly->planeResizePointNodes().front(); }},
        {"the assembly's origin", [&](bool on) { assembly->setOriginPointVisible(on); },
         [&]() -> Ogre::SceneNode* { return nodeOf(assembly->originPoint()); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        each.show(true);
        front->update();
        Ogre::SceneNode* handle = each.handle();
        ASSERT_NE(handle, nullptr);
        // The frame above may have sized the handle already. Setting the scale back to 1 makes the
        // next frame prove that it sizes the handle itself.
        handle->setScale(1, 1, 1);
        front->update();
        EXPECT_NE(handle->getScale().x, 1.0f) << "unsized: radius 3 in model units";
        each.show(false);
    }

    // Shown and drawn once, so that the view has come to know this board before it is destroyed.
    auto gone = std::make_unique<render::Board>(assembly.get());
    gone->set({30, 30, 18});
    gone->update(render::Object::AllPending);
    gone->showResizePoints(true);
    front->update();
    gone.reset();
    front->update(); // a dangling object here is a use after free under the sanitizers
}

// One move gives one resize step, and the release ends the drag without adding another. The drag
// goes to the right, along +x in the front view, so the amount is positive.
TEST_F(HandleDrag, AResizeHandleDragEmitsStartStepsAndFinish)
{
    const QPoint h = handle();
    press(front, Qt::LeftButton, h);
    move(front, h + QPoint(30, 0));
    release(front, Qt::LeftButton, h + QPoint(30, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"startResize", "resize", "finishResize"}));
    EXPECT_EQ(dir, Ogre::Vector3::UNIT_X);
    EXPECT_GT(amount, 0.001);
}

// A move with keys held, as the window system reports the modifiers with each move.
void moveWith(QWindow* window, QPoint p, Qt::KeyboardModifiers modifiers)
{
    // QTest::mouseMove has no parameter for modifiers, so the move is sent through the more
    // general mouseEvent.
    QTest::mouseEvent(QTest::MouseMove, window, Qt::NoButton, modifiers, p);
}

// The world length of one pixel along +x at a point of the front view, and the pixel step of
// +x there.
struct PixelScale
{
    // World units per pixel: multiply a pixel distance by it to get a length in the model.
    double units;
    // Direction of +x on the screen with a length of one pixel; multiply it by a pixel count to
    // get an offset.
    QPointF step;
};

// The projection is passed in as a function pointer because Input::pixelOf is a protected member,
// which a free function cannot name but a test derived from Input can.
PixelScale scaleAt(const OgreView* view, const Ogre::Vector3& point, QPoint (*pixelOf)(const OgreView*, const Ogre::Vector3&))
{
    const QPoint a = pixelOf(view, point);
    // Measures over 100 units because pixelOf gives whole pixels; over a short span the rounding
    // would dominate. If 100 units cover 200 pixels, units is 0.5 and step has length 1. The two
    // points must fall on different pixels, or the division is by zero.
    const QPoint b = pixelOf(view, point + Ogre::Vector3(100, 0, 0));
    const double pixels = std::hypot(b.x() - a.x(), b.y() - a.y());
    return {100.0 / pixels, QPointF(b - a) / pixels};
}

// Shift snaps the dragged face onto another object's face within 10 pixels of it, and holds it
// there while the pointer stays within them.
TEST_F(HandleDrag, ShiftSnapsTheResizedFaceToAFaceWithinTenPixelsAndHoldsIt)
{
    const Ogre::Vector3 face = board->getResizePointPosition(Ogre::Vector3::UNIT_X);
    const PixelScale scale = scaleAt(front, face, &Input::pixelOf);
    // Six pixels expressed in model units, so that the neighbour's distance on the screen is the
    // same whatever the camera's framing. At 0.5 units per pixel the gap would be 3.
    const float gap = static_cast<float>(6 * scale.units);
    render::Board neighbour(assembly.get());
    neighbour.set({10, 40, 18});
    neighbour.setPosition(80 + gap, 20, 20);
    neighbour.update(render::Object::AllPending);
    front->update();
    // The form grows the board by each step, so the next step starts from the new face.
    QObject::connect(front, &OgreView::resizeSelectedObject, [this](double a) {
        const Ogre::Vector3 size = board->getDimensions();
        board->set({size.x + static_cast<float>(a), size.y, size.z});
        board->update(render::Object::AllPending);
    });
    const QPoint h = handle();
    // Window position of the pointer that many pixels along +x from the handle, rounded to a whole
    // pixel.
    const auto along = [&](double pixels) { return at(front, h + (scale.step * pixels).toPoint()); };

    press(front, Qt::LeftButton, h);
    // The pointer's own two pixels leave the face four short of the neighbour's, which is within
    // the ten, so the step reported is the full gap of six.
    moveWith(window(), along(2), Qt::ShiftModifier);
    ASSERT_EQ(std::count(log.begin(), log.end(), "resize"), 1);
    EXPECT_NEAR(amount, gap, 1e-3) << "two pixels of pointer move the face onto the neighbour's, six away";
    // The pointer is now at 11 and the neighbour's face at 6. Five pixels is still within reach,
    // so the face stays put, and a step that would change nothing is not reported.
    moveWith(window(), along(11), Qt::ShiftModifier);
    EXPECT_EQ(std::count(log.begin(), log.end(), "resize"), 1) << "five pixels past the face it holds";
    release(front, Qt::LeftButton, along(11));
}

// Same neighbour and same two-pixel move as with Shift, but no modifier. The tolerance of one
// pixel allows for whole-pixel rounding; a snap would report six pixels and fall far outside it.
TEST_F(HandleDrag, WithoutShiftTheFaceFollowsThePointerPastANearFace)
{
    const Ogre::Vector3 face = board->getResizePointPosition(Ogre::Vector3::UNIT_X);
    const PixelScale scale = scaleAt(front, face, &Input::pixelOf);
    render::Board neighbour(assembly.get());
    neighbour.set({10, 40, 18});
    neighbour.setPosition(80 + static_cast<float>(6 * scale.units), 20, 20);
    neighbour.update(render::Object::AllPending);
    const QPoint h = handle();
    press(front, Qt::LeftButton, h);
    moveWith(window(), at(front, h + (scale.step * 2).toPoint()), Qt::NoModifier);
    EXPECT_NEAR(amount, 2 * scale.units, scale.units) << "the pointer's two pixels";
    release(front, Qt::LeftButton, h);
}

// R has to be down before the press, since the press decides what the grab becomes. The log holds
// no resize signal at all, so the rotation replaces the resize and does not run beside it.
TEST_F(HandleDrag, HoldingRTurnsTheGrabIntoARotation)
{
    const QPoint h = handle();
    QTest::keyPress(front, Qt::Key_R);
    press(front, Qt::LeftButton, h);
    release(front, Qt::LeftButton, h);
    QTest::keyRelease(front, Qt::Key_R);
    EXPECT_EQ(log, (std::vector<std::string>{"startRotate", "finishRotate"}));
}

TEST_F(HandleDrag, WhileTurningTheViewShowsTheAngle)
{
    render::ViewTools tools;
    // Declared after the tools and therefore destroyed before them, so the installed services do
    // not point to dead tools.
    const render::ViewServicesScope toolsInstalled{&selection, &tools};
    front->initializeOverlay();
    const QPoint h = handle();
    QTest::keyPress(front, Qt::Key_R);
    press(front, Qt::LeftButton, h);
    // Results are kept in variables and asserted after the release. A fatal assertion in the
    // middle would return with the mouse button and the R key still down.
    const bool turning = front->isRotateInProgress();
    // The angle is handed in directly, so the caption does not depend on how far a drag would have
    // turned the board.
    front->onRotationAngleChanged(30);
    grab(front);
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    // Asks whether the element exists first, because getOverlayElement throws for an unknown name.
    // If the label was never made, the caption stays empty and the test fails at its assertion
    // instead.
    const bool drawn = overlays.hasOverlayElement("LineLabelPanel_0_Label0");
    const std::string caption = drawn ? overlays.getOverlayElement("LineLabelPanel_0_Label0")->getCaption().asUTF8() : "";
    const bool shown = drawn && overlays.getOverlayElement("LineLabelPanel_0")->isVisible();
    release(front, Qt::LeftButton, h);
    QTest::keyRelease(front, Qt::Key_R);
    ASSERT_TRUE(turning);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(caption, "30 degrees");
    EXPECT_TRUE(shown);
    grab(front);
    EXPECT_FALSE(overlays.getOverlayElement("LineLabelPanel_0")->isVisible()) << "gone with the turn";
}

// The handle takes the click before the menu does. The second click, near the bottom left corner
// and away from the handle, shows that the menu still opens elsewhere in the same view.
TEST_F(HandleDrag, ARightClickOnAResizeHandleOffersItsValueInsteadOfTheMenu)
{
    QTest::mouseClick(window(), Qt::RightButton, {}, at(front, handle()));
    EXPECT_EQ(log, (std::vector<std::string>{"edit"}));
    EXPECT_EQ(menus, 0);
    QTest::mouseClick(window(), Qt::RightButton, {}, at(front, {5, front->height() - 5}));
    EXPECT_EQ(menus, 1);
}

} // namespace

namespace {

// No QDrag is running in this process, so the events have no source widget. The right format and a
// "data" property are not enough to have the drop accepted.
TEST_F(Input, ADropFromAnotherProgramIsRefused)
{
    int results = 0;
    QObject::connect(front, &OgreView::dragRayResult, [&](std::vector<render::Object*>, QString) { ++results; });
    QMimeData data;
    // The length is given because the text has a zero byte inside: 8 letters, the zero and 8 more
    // make 17. Without it the array would end after "Assembly".
    data.setData("text/command", QByteArray("Assembly\0trailing", 17));
    data.setProperty("data", QVariant::fromValue<qulonglong>(0xdeadbeef));
    const QPoint p(60, 60);
    QDragEnterEvent enter(p, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(front, &enter);
    EXPECT_FALSE(enter.isAccepted());
    // Sent although the enter was refused, so that the drop handler has to refuse by itself and
    // not rely on the earlier answer.
    QDropEvent drop(p, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(front, &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(results, 0);
}

} // namespace

namespace {

TEST_F(Input, ADoubleClickListsEveryObjectUnderThePointer)
{
    std::vector<render::Object*> picked;
    QObject::connect(front, &OgreView::hierarchyPickerResult, [&](std::vector<render::Object*> o) { picked = o; });
    QTest::mouseDClick(window(), Qt::LeftButton, {}, at(front, front->rect().center()));
    // Looks for the board among the results and not for an exact list, since other objects may lie
    // under the same point.
    EXPECT_NE(std::find(picked.begin(), picked.end(), board.get()), picked.end());
    // Cleared so that the click on empty space passes either way, with an empty list sent or no
    // signal at all.
    picked.clear();
    QTest::mouseDClick(window(), Qt::LeftButton, {}, at(front, {2, 2}));
    EXPECT_TRUE(picked.empty());
}

} // namespace

namespace {

TEST_F(HandleDrag, ThePointerOverAHandleMarksItHoveredUntilItLeaves)
{
    const QPoint h = handle();
    hover(front, h);
    // Fatal because -1 stands for no handle and must not be used as an index in the lookup below.
    ASSERT_GE(board->hoveredResizePoint(), 0);
    // Compares positions, so the test does not depend on the order in which the board numbers its
    // handles.
    EXPECT_EQ(board->getResizePointPosition(board->hoveredResizePoint()),
              board->getResizePointPosition(Ogre::Vector3::UNIT_X));
    hover(front, {5, front->height() - 5});
    EXPECT_EQ(board->hoveredResizePoint(), -1);
    // The pixel is the one that was hovered successfully above, so the refusals here and below
    // come from the missing object and the hidden handles, not from the place.
    EXPECT_FALSE(front->updateHoveredPoint(h.x(), h.y(), nullptr, true));
    board->showResizePoints(false);
    EXPECT_FALSE(front->updateHoveredPoint(h.x(), h.y(), board.get(), true)) << "hidden handles are not hovered";
}

// A selected assembly whose stretch plane, smaller than its box, shows its handles.
class PlaneDrag : public Input
{
protected:
    // The plane's size has to be applied by update() before its handles are made and placed. The
    // assembly is selected in place of the board, so a grab acts on the plane.
    void SetUp() override
    {
        Input::SetUp();
        assembly->setStretchPlanePosition({10, 10, 10});
        assembly->setStretchPlaneDimensions({50, 40, 30});
        assembly->update(render::Object::AllPending);
        assembly->createPlaneResizePoints();
        assembly->updatePlaneResizePoints();
        render::SelectionManager::instance()->select({-1, assembly.get(), render::SelectionManager::ST_ASSEMBLY}, true);
        front->update();
    }

    void TearDown() override
    {
        render::SelectionManager::instance()->deselectAll(true);
        Input::TearDown();
    }
};

// A stretch plane drag sends its own signal with the direction in each step, and neither
// startResize nor finishResize. Code that waits for those two will not hear of this drag.
TEST_F(PlaneDrag, DraggingAStretchPlaneHandleResizesThePlaneSilentlyAtBothEnds)
{
    ASSERT_TRUE(assembly->getPlaneResizePointsVisible());
    std::vector<std::string> log;
    Ogre::Vector3 direction = Ogre::Vector3::ZERO;
    double amount = 0;
    QObject::connect(front, &OgreView::resizeSelectedObjectPlane, [&](Ogre::Vector3 d, double a) {
        log.push_back("plane");
        direction = d;
        amount = a;
    });
    QObject::connect(front, &OgreView::startResize, [&](Ogre::Vector3) { log.push_back("startResize"); });
    QObject::connect(front, &OgreView::finishResize, [&] { log.push_back("finishResize"); });
    const QPoint h = pixelOf(front, assembly->getPlaneResizePointPosition(Ogre::Vector3::UNIT_X));
    press(front, Qt::LeftButton, h);
    // A move to the very pixel of the press covers no distance and must report nothing.
    move(front, h);
    EXPECT_TRUE(log.empty()) << "no step without a move";
    move(front, h + QPoint(25, 0));
    release(front, Qt::LeftButton, h + QPoint(25, 0));
    EXPECT_EQ(log, std::vector<std::string>{"plane"});
    EXPECT_EQ(direction, Ogre::Vector3::UNIT_X);
    EXPECT_GT(amount, 0.001);
}

// The flight lasts from the first flight key going down to the last one coming up, and gives a
// single record. Comparing its start with the state taken at the top also shows that W without fly
// mode left the camera alone.
TEST_F(Input, FlyKeysMoveThePerspectiveCameraAndTheFlightIsOneUndoStep)
{
    QSignalSpy changes(perspective, &OgreView::viewChanged);
    const ViewCamera::State start = perspective->getViewCamera()->state();
    QTest::keyPress(perspective, Qt::Key_W);
    EXPECT_FALSE(perspective->isFlyKeyHeld(Qt::Key_W)) << "without fly mode the keys are not flight keys";
    QTest::keyRelease(perspective, Qt::Key_W);

    perspective->enableFlyMode(true);
    QTest::keyPress(perspective, Qt::Key_W);
    QTest::keyPress(perspective, Qt::Key_D);
    EXPECT_TRUE(perspective->isFlyKeyHeld(Qt::Key_W));
    // The camera moves as time passes while keys are held, so the event loop has to run for a
    // while to produce a flight that can be measured.
    QTest::qWait(150);
    QTest::keyRelease(perspective, Qt::Key_W);
    EXPECT_EQ(changes.count(), 0) << "the flight goes on while a key is held";
    QTest::keyRelease(perspective, Qt::Key_D);
    ASSERT_EQ(changes.count(), 1);
    const auto flight = changes.takeFirst().at(0).value<ViewActionData>();
    expectSameState(flight.before, start);
    EXPECT_FALSE(sameState(flight.before, flight.after));
    // Waits once more after the last key is up, to show that the motion has really stopped at the
    // recorded end.
    QTest::qWait(60);
    expectSameState(perspective->getViewCamera()->state(), flight.after);
    perspective->undo(flight);
    expectSameState(perspective->getViewCamera()->state(), start);
    perspective->enableFlyMode(false);
}

// Two fingers down at a and b, moved in five steps by da and db, and lifted.
void twoFingerStroke(QWidget* w, QTouchDevice* device, QPoint a, QPoint b, QPoint da, QPoint db)
{
    // The temporary sequence sends its event when it is destroyed at the end of the statement, so
    // both fingers arrive in one touch event. Split into two statements they would come as two
    // events.
    QTest::touchEvent(w, device).press(0, a, w).press(1, b, w);
    // Offsets grow from one fifth to the full distance: for (0, 40) the fingers stand at 8, 16,
    // 24, 32 and 40. The last step ends where the release below takes place.
    for (int i = 1; i <= 5; ++i)
        QTest::touchEvent(w, device).move(0, a + da * i / 5, w).move(1, b + db * i / 5, w);
    QTest::touchEvent(w, device).release(0, a + da, w).release(1, b + db, w);
}

TEST_F(Input, TwoFingerTouchPansAndPinchesZoom)
{
    perspective->enableGestures(true);
    QTouchDevice* device = QTest::createTouchDevice();
    QSignalSpy changes(perspective, &OgreView::viewChanged);
    twoFingerStroke(perspective, device, {150, 150}, {250, 150}, {0, 40}, {0, 40});
    // Without this the loop below would pass on an empty list. Both fingers move alike and stay
    // 100 pixels apart, so no record may be a zoom.
    ASSERT_GT(changes.count(), 0);
    for (const QList<QVariant>& change : changes)
        EXPECT_EQ(change.at(0).value<ViewActionData>().kind, ViewActionData::Pan);
    changes.clear();

    QTest::qWait(60);
    const float before = perspective->getViewCamera()->getFocalLength();
    // The fingers go from 100 to 220 pixels apart, x 90 and 310, around an unmoved centre at 200.
    // One zoom record is enough; others may be of another kind.
    twoFingerStroke(perspective, device, {150, 150}, {250, 150}, {-60, 0}, {60, 0});
    bool zoomed = false;
    for (const QList<QVariant>& change : changes)
        zoomed = zoomed || change.at(0).value<ViewActionData>().kind == ViewActionData::Zoom;
    EXPECT_TRUE(zoomed);
    EXPECT_LT(perspective->getViewCamera()->getFocalLength(), before) << "spreading the fingers zooms in";
    perspective->enableGestures(false);
}

TEST_F(Input, ADropFromInsideTheProgramHandsOverTheObjectsUnderThePoint)
{
    std::vector<render::Object*> objects;
    QString kind;
    int results = 0;
    QObject::connect(front, &OgreView::dragRayResult, [&](std::vector<render::Object*> o, QString k) {
        ++results;
        objects = o;
        kind = k;
    });
    QWidget source;
    // Neither object is deleted here: setMimeData hands the data to the drag, and Qt disposes of
    // the drag after it has run.
    auto* drag = new QDrag(&source);
    auto* data = new QMimeData;
    // Nine letters and the closing zero make 10 bytes. The kind is expected back as plain
    // "SideBoard", without the zero.
    data->setData("text/command", QByteArray("SideBoard\0", 10));
    drag->setMimeData(data);
    bool enterAccepted = false;
    bool dropAccepted = false;
    QObject* dropSource = nullptr;
    // While the drag runs, the view gets its events as the window system would hand them on.
    QTimer::singleShot(50, [&] {
        const QPoint p = front->rect().center();
        QDragEnterEvent enter(p, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(front, &enter);
        enterAccepted = enter.isAccepted();
        QDropEvent drop(p, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        // The source is known only while the drag is running, so it is read inside the timer's
        // function and compared afterwards.
        dropSource = drop.source();
        QApplication::sendEvent(front, &drop);
        dropAccepted = drop.isAccepted();
        // Ends the drag. exec() below blocks until then, and no real mouse release will come to
        // finish it.
        QDrag::cancel();
    });
    drag->exec(Qt::CopyAction);
    EXPECT_EQ(dropSource, &source);
    EXPECT_TRUE(enterAccepted);
    EXPECT_TRUE(dropAccepted);
    ASSERT_EQ(results, 1);
    EXPECT_EQ(kind, "SideBoard");
    EXPECT_NE(std::find(objects.begin(), objects.end(), board.get()), objects.end());
}

} // namespace

namespace {

// A thin selected board (2 along the front view's line of sight) showing its corner handles in
// the front view: its own front and back corners lie within the snap distance of each other.
class CornerDrag : public Input
{
protected:
    void SetUp() override
    {
        Input::SetUp();
        // With the sizes mapped as x, z, y, this is 60 wide, 2 deep and 40 high. From its place at
        // 20 in x and y the board reaches (80, 60), the corner that grabbedCorner() looks for.
        board->set({60, 2, 40});
        board->update(render::Object::AllPending);
        board->createCornerPoints();
        board->showCornerPoints(true);
        render::SelectionManager::instance()->select({-1, board.get(), render::SelectionManager::ST_BOARD}, true);
        front->update();
        QObject::connect(front, &OgreView::startMove, [this] { log.push_back("startMove"); });
        QObject::connect(front, &OgreView::moveSelectedObject, [this](Ogre::Vector3 m) {
            log.push_back("move");
            moved = m;
        });
        QObject::connect(front, &OgreView::finishMove, [this] { log.push_back("finishMove"); });
    }

    void TearDown() override
    {
        render::SelectionManager::instance()->deselectAll(true);
        Input::TearDown();
    }

    // The board's corner at its largest x and y: one of the two at the same pixel.
    Ogre::Vector3 grabbedCorner() const
    {
        // Returns the first match by index. The two candidates differ only in z, which does not
        // matter to the tests, as they check how far the corner moved and not where it was.
        for (size_t i = 0; i < board->cornerPointCount(); ++i) {
            const Ogre::Vector3 p = board->getCornerPointPosition(static_cast<int>(i));
            if (std::abs(p.x - 80) < 1e-3 && std::abs(p.y - 60) < 1e-3)
                return p;
        }
        // Non-fatal because a function that returns a value cannot use the fatal assertions; the
        // zero vector just lets the test run on to its end, already failed.
        ADD_FAILURE() << "no corner at (80, 60)";
        return Ogre::Vector3::ZERO;
    }

    std::vector<std::string> log;
    // Offset sent with the latest moveSelectedObject, in model units.
    Ogre::Vector3 moved = Ogre::Vector3::ZERO;
};

// Shift on a corner moves the object by that corner; Control snaps the corner onto the
// nearest corner of another object within 10 pixels and holds it there.
TEST_F(CornerDrag, ControlSnapsTheMovedCornerToANeighboursCornerAndHoldsIt)
{
    const Ogre::Vector3 corner = grabbedCorner();
    const PixelScale scale = scaleAt(front, corner, &Input::pixelOf);
    // Five pixels in model units, well inside the ten within which a corner snaps.
    const float gap = static_cast<float>(5 * scale.units);
    render::Board neighbour(assembly.get());
    // Set in (x, z, y), as the model's sizes map: a corner at the grabbed one's y and z.
    neighbour.set({10, 2, 10});
    neighbour.setPosition(80 + gap, 20, 60);
    neighbour.update(render::Object::AllPending);
    front->update();
    const QPoint h = pixelOf(front, corner);

    press(front, Qt::LeftButton, h, Qt::ShiftModifier);
    ASSERT_EQ(log, (std::vector<std::string>{"startMove"}));
    // One pixel of pointer leaves the corner four pixels from the neighbour's, so it jumps the
    // whole five and moved.x equals the gap.
    moveWith(window(), at(front, h + (scale.step * 1).toPoint()), Qt::ShiftModifier | Qt::ControlModifier);
    ASSERT_EQ(std::count(log.begin(), log.end(), "move"), 1);
    EXPECT_NEAR(moved.x, gap, 1e-3) << "onto the neighbour's corner, five pixels away";
    EXPECT_NEAR(moved.y, 0, 1e-3);
    EXPECT_NEAR(moved.z, 0, 1e-3);
    // At three pixels the pointer is still two short of the neighbour's corner. The target has not
    // changed, so no second move is sent.
    moveWith(window(), at(front, h + (scale.step * 3).toPoint()), Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(std::count(log.begin(), log.end(), "move"), 1) << "held on the neighbour's corner";
    release(front, Qt::LeftButton, h + (scale.step * 3).toPoint());
    EXPECT_EQ(log.back(), "finishMove");
}

// There is no neighbour, so the one candidate near the pointer is the board's other corner, at the
// same pixel and 2 away in z. Snapping to it would show as a moved.z of 2 instead of 0.
TEST_F(CornerDrag, ControlNeverSnapsTheCornerToTheObjectsOwnCorners)
{
    const Ogre::Vector3 corner = grabbedCorner();
    const PixelScale scale = scaleAt(front, corner, &Input::pixelOf);
    const QPoint h = pixelOf(front, corner);
    press(front, Qt::LeftButton, h, Qt::ShiftModifier);
    moveWith(window(), at(front, h + (scale.step * 1).toPoint()), Qt::ShiftModifier | Qt::ControlModifier);
    ASSERT_EQ(std::count(log.begin(), log.end(), "move"), 1);
    EXPECT_NEAR(moved.z, 0, 1e-3) << "the board's own corner 2 behind is never a target";
    // Half a pixel of tolerance is enough to tell the pointer's one-pixel step from no movement
    // along x.
    EXPECT_NEAR(moved.x, scale.units, scale.units / 2) << "the pointer's one pixel";
    release(front, Qt::LeftButton, h);
}

} // namespace
