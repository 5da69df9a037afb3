#include "ViewFixture.h"

#include "Views/IContourEditor.h"
#include "Views/DimensioningNotifier.h"
#include "Views/IDimensioningCoordinator.h"
#include "Views/ISlantingEditor.h"
#include "Views/IViewTools.h"

#include <OgreViewport.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using render::BoardActionData;
using render::OgreView;
using render::View;

// The entries of the popup menu open now, and the one of them to trigger before it closes.
struct PopupReader
{
    std::vector<std::string> entries;
    // Compared with the whole text of an entry, so it must match exactly as displayed.
    std::string trigger;

    // Reads the next menu that opens.
    void arm()
    {
        // An open popup menu runs an event loop of its own and holds up the call that opened it.
        // The timer fires inside that loop, which is why arm() is called before the mouse event.
        // The reader must live until the timer has fired, as the callback uses its members.
        QTimer::singleShot(0, [this] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            entries.clear();
            for (QAction* action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                // The text is noted before the action runs, so the list also holds the entry that
                // is triggered.
                entries.push_back(action->text().toStdString());
                if (action->text().toStdString() == trigger)
                    action->trigger();
            }
            // Closing the menu ends its loop and lets the mouse event that opened it return to the
            // test.
            menu->close();
        });
    }
};

// Records what the view asks of the outline editor; its answers are set by the test.
class ContourEditor : public render::IContourEditor
{
public:
    void setOwnerView(OgreView* view) override { owner = view; }
    void setListeners(Listeners l) override { listeners = std::move(l); }
    void setCamera(Ogre::Camera*) override {}
    void resetPointCount() override {}
    void update() override {}
    void setFractionalInfo(bool) override {}
    QWidget* getToolBar() const override { return nullptr; }
    void updateToolBar() override {}
    bool checkIntersections(int, const render::ContourPoint&) override { return false; }
    void undoShapeChanges(const std::vector<BoardActionData>& records, const std::string& message) override
    {
        // Only the number of records is kept, which is enough to see that the whole list came
        // back.
        undone = records.size();
        undoMessage = message;
    }
    bool mousePress(const Ogre::Vector3& origin, const Ogre::Vector3&) override
    {
        calls.push_back("press");
        pressedAt = origin;
        // From here until mouseRelease, needMouseMove answers true, and that is what makes the
        // view pass on pointer moves.
        dragging = true;
        return true;
    }
    bool needMouseMove() const override { return dragging; }
    bool mouseMove(const Ogre::Vector3&, const Ogre::Vector3& s, float step) override
    {
        // Keeps the snapped point and the grid step of the last move, so a test can see which step
        // the view handed over.
        calls.push_back("move");
        snapped = s;
        gridStep = step;
        return false;
    }
    void mouseRelease() override
    {
        calls.push_back("release");
        dragging = false;
    }
    // The answer picks the menu the view opens after a right press: in the tests 3 brings the
    // entries for a point and 2 those for an edge. It is 0 until a test sets it.
    int mouseDbClick(const Ogre::Vector3&) override
    {
        calls.push_back("dbclick");
        return dbClickAnswer;
    }
    // Adds one row of its own and a point, whose coordinates the view then writes as two further
    // rows.
    bool appendTracker(std::vector<std::string>& labels, std::vector<std::string>& values, Ogre::Vector2& point) override
    {
        labels.push_back("Angle");
        values.push_back("45");
        point = {12.5f, 30.0f};
        return true;
    }
    void deleteSelectedEdge() override { calls.push_back("deleteSelectedEdge"); }
    void deleteSelectedPoint() override { calls.push_back("deleteSelectedPoint"); }
    void addPoint() override { calls.push_back("addPoint"); }
    void addCurvePoint() override { calls.push_back("addCurvePoint"); }
    void selectedPointToCurve() override { calls.push_back("selectedPointToCurve"); }
    void selectedEdgeToCurve() override { calls.push_back("selectedEdgeToCurve"); }
    void selectedEdgeToSegment() override { calls.push_back("selectedEdgeToSegment"); }
    void selectedPointToFillet() override { calls.push_back("selectedPointToFillet"); }
    void convertToInscribedCircle() override { calls.push_back("convertToInscribedCircle"); }
    void convertToInscribedOval() override { calls.push_back("convertToInscribedOval"); }
    void movePointManually(int index, int param, double value) override
    {
        // Reports a value one less than the one given, 39 for 40, so a test can tell the editor's
        // report from the number it sent in. The listener is checked first because calling an
        // empty std::function throws.
        calls.push_back("movePointManually");
        if (listeners.movePointManuallyFails)
            listeners.movePointManuallyFails(index, param, value - 1);
    }
    void highlightPoint(int, int) override { calls.push_back("highlightPoint"); }

    OgreView* owner = nullptr;
    // Filled by the view through setListeners; tests call these directly to act as the editor
    // reporting an edit.
    Listeners listeners;
    std::vector<std::string> calls;
    Ogre::Vector3 pressedAt = Ogre::Vector3::ZERO;
    Ogre::Vector3 snapped = Ogre::Vector3::ZERO;
    float gridStep = 0;
    bool dragging = false;
    int dbClickAnswer = 0;
    size_t undone = 0;
    std::string undoMessage;
};

// Keeps the camera, the viewport and the listener last given to it and counts the presses. Most
// other calls do nothing.
class SlantingEditor : public render::ISlantingEditor
{
public:
    void setOwnerView(OgreView*) override {}
    void initSlantingWidget() override {}
    void setCamera(Ogre::Camera* c) override { camera = c; }
    QWidget* getSlantingWidget() const override { return nullptr; }
    void update(bool, const Ogre::Vector3*) override {}
    bool mousePress(const Ogre::Ray&, Ogre::Viewport* v) override
    {
        viewport = v;
        ++presses;
        return true;
    }
    // Replaces the listener held so far; an empty function takes it away, which is how a test sees
    // that the mode was left.
    void setSlantingChangedListener(std::function<void(const render::SlantingActionData&)> l) override
    {
        listener = std::move(l);
    }
    void updateSlantingWidget() override {}
    void refuseSlant(const std::string&) override {}

    Ogre::Camera* camera = nullptr;
    Ogre::Viewport* viewport = nullptr;
    int presses = 0;
    std::function<void(const render::SlantingActionData&)> listener;
};

// Writes down pointer and key events in the order they arrive, in one list, so a test can compare
// a whole gesture at once. The remaining calls are bare answers needed to satisfy the interface.
class Dimensioning : public render::IDimensioningCoordinator
{
public:
    void setCamera(Ogre::Camera*) override {}
    void setOgreViewTitle(Ogre::RenderTargetListener*) override {}
    Ogre::RenderTargetListener* getOgreViewTitle() const override { return nullptr; }
    Ogre::AxisAlignedBox getAABB() const override { return {}; }
    float getCharHeight() const override { return 16; }
    // The position is kept as it was passed, which the test expects to be a fraction of the
    // viewport's size and not pixels.
    bool notifyMouseClick(const Ogre::Ray&, const Ogre::Vector2& s) override
    {
        calls.push_back("click");
        screen = s;
        return answer;
    }
    bool notifyMouseMove(const Ogre::Ray&) override
    {
        calls.push_back("move");
        return answer;
    }
    bool notifyMouseRelease() override
    {
        calls.push_back("release");
        return answer;
    }
    // Key calls answer false whatever the test has set; only the three pointer calls give the
    // settable answer.
    bool notifyKeyPress(int key) override
    {
        calls.push_back("key " + std::to_string(key));
        return false;
    }
    bool notifyKeyRelease(int key) override
    {
        calls.push_back("key up " + std::to_string(key));
        return false;
    }

    void enableDimensioningMode(bool) override {}
    void setReadOnlyMode(bool) override {}
    bool isReadOnlyMode() const override { return false; }
    void setParentObjectType(int) override {}
    int getParentObjectType() const override { return 0; }
    void insertDimension(int, const render::DimensionItem&, int, int, double, render::DimensionItem::LineOrientation,
                         bool) override
    {
    }
    void deleteDimension(int) override {}
    void updateDimension(int, double, render::DimensionItem::LineOrientation) override {}
    render::DimensioningNotifier& notifier() override { return notifications; }
    void setSelfNum(int) override {}
    int getSelfNum() const override { return -1; }
    int getType() const override { return 0; }
    OgreView* getOgreView() const override { return nullptr; }
    void setDimensioningMode(render::InternalSelectionMode) override {}
    void saveDimension() override {}
    void saveDimensionAs() override {}
    void copyElements(const render::IDimensioningCoordinator*) override {}
    // The reference is to a member, as with the hovering data and the notifier, so it holds for as
    // long as this object does.
    const std::vector<render::DimensionItem>& getItems() const override { return items; }
    const render::DimensionHoveringData& getHoveringData() const override { return hover; }

    std::vector<render::DimensionItem> items;
    render::DimensionHoveringData hover;
    std::vector<std::string> calls;
    Ogre::Vector2 screen = Ogre::Vector2::ZERO;
    // What the pointer calls return; a test sets it to true to act as a coordinator that has used
    // the event.
    bool answer = false;
    render::DimensioningNotifier notifications;
};

// One outline editor and one slanting editor for the board, a coordinator per view.
class Tools : public render::IViewTools
{
public:
    // The caller gets the ownership, and a plain pointer stays here so that tests can read the
    // record. That pointer is good only while the owner keeps the coordinator, so it must not be
    // used after the layout is gone.
    std::unique_ptr<render::IDimensioningCoordinator> createDimensioningCoordinator(OgreView* view) override
    {
        auto coordinator = std::make_unique<Dimensioning>();
        coordinators.emplace_back(view, coordinator.get());
        return coordinator;
    }
    std::unique_ptr<Ogre::RenderTargetListener> createViewTitle(OgreView*) override { return nullptr; }
    // The same editor is given for any board. It is a member here, so the matching delete call
    // does nothing and the record can still be read after a view has given the editor back.
    render::IContourEditor* createContourEditor(render::Board*) override { return &contour; }
    void deleteContourEditor(render::Board*) override {}
    render::ISlantingEditor* createSlantingEditor(render::Object*) override { return &slanting; }
    void deleteSlantingEditor(render::Object*) override {}

    // Finds the coordinator by its view, and answers null if that view never asked for one.
    Dimensioning* coordinatorOf(const OgreView* view) const
    {
        for (const auto& [v, c] : coordinators)
            if (v == view)
                return c;
        return nullptr;
    }

    ContourEditor contour;
    SlantingEditor slanting;
    std::vector<std::pair<const OgreView*, Dimensioning*>> coordinators;
};

class ToolFeed : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // Installed before showLayout, so the tools are already in place when the views are made.
        scope.emplace(&selection, &tools);
        showLayout(false, 600, 500);
    }

    void TearDown() override
    {
        // The order matters: the views can hold pointers to the editors and own the coordinators,
        // so the layout goes first, then the scope that installed the tools, and the base fixture
        // last.
        layout.reset();
        scope.reset();
        ViewTest::TearDown();
    }

    // Mouse events go to the top window and not to a view, so they travel the usual way through
    // Qt. Positions in a view must therefore pass through at() first.
    QWindow* window() const { return layout->windowHandle(); }
    QPoint at(OgreView* v, QPoint p) const { return v->mapTo(layout.get(), p); }

    Tools tools;
    // Optional so that it can start after the base fixture's set-up and end in TearDown, both at a
    // chosen moment.
    std::optional<render::ViewServicesScope> scope;
};

TEST_F(ToolFeed, DimensioningModeHandsThePointerAndKeysToTheCoordinator)
{
    layout->setViewMode(assembly.get());
    OgreView* front = view(1);
    front->enterDimensioningMode(true);
    Dimensioning* coordinator = tools.coordinatorOf(front);
    ASSERT_NE(coordinator, nullptr);
    // The coordinator claims each pointer event, so the gesture is its own from press to release.
    coordinator->answer = true;

    const QPoint p(150, 100);
    QTest::mousePress(window(), Qt::LeftButton, {}, at(front, p));
    QTest::mouseMove(window(), at(front, p + QPoint(10, 0)));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, at(front, p + QPoint(10, 0)));
    // A key click is a press and a release, which is why two entries are expected for it.
    QTest::keyClick(front, Qt::Key_Delete);
    front->enterDimensioningMode(false);

    const std::vector<std::string> expected{"click", "move", "release",
                                            "key " + std::to_string(Qt::Key_Delete),
                                            "key up " + std::to_string(Qt::Key_Delete)};
    EXPECT_EQ(coordinator->calls, expected);
    const Ogre::Viewport* viewport = front->getViewport();
    const auto scale = front->getViewportScale();
    // The pointer's position, brought to the viewport's pixels by the scale, is divided by the
    // viewport's size. With a scale of 1 and a width of 300, x = 150 gives 0.5.
    EXPECT_NEAR(coordinator->screen.x, p.x() * scale.first / viewport->getActualWidth(), 1e-2);
    EXPECT_NEAR(coordinator->screen.y, p.y() * scale.second / viewport->getActualHeight(), 1e-2);
    EXPECT_TRUE(tools.coordinatorOf(view(0))->calls.empty()) << "other views are not in the mode";
}

class SurfaceEdit : public ToolFeed
{
protected:
    void SetUp() override
    {
        ToolFeed::SetUp();
        // The board becomes the target before the mode is entered, as it is the board's outline
        // that is edited.
        layout->setViewMode(board.get());
        layout->enterSurfaceEditMode(true);
        top = view(0);
        // Makes sure the view really holds the recording editor; otherwise the empty records would
        // say nothing about the view.
        ASSERT_EQ(top->contourEditor(), &tools.contour);
        ASSERT_EQ(top->viewType(), View::VT_TOP);
        top->update();
    }

    void TearDown() override
    {
        // Done before the base TearDown, which destroys the layout this call needs.
        layout->enterSurfaceEditMode(false);
        ToolFeed::TearDown();
    }

    OgreView* top = nullptr;
};

TEST_F(SurfaceEdit, ThePointerDragsTheOutlineThroughTheEditor)
{
    top->setGridStep(5.0f);
    const QPoint p = top->rect().center();
    QTest::mousePress(window(), Qt::LeftButton, {}, at(top, p));
    QTest::mouseMove(window(), at(top, p + QPoint(7, 3)));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, at(top, p + QPoint(7, 3)));
    // A move after the release: the editor no longer drags, so the list must still end with the
    // release.
    QTest::mouseMove(window(), at(top, p + QPoint(12, 3)));
    EXPECT_EQ(tools.contour.calls, (std::vector<std::string>{"press", "move", "release"}))
        << "moves reach the editor only while it drags";
    EXPECT_FLOAT_EQ(tools.contour.gridStep, 5.0f);
}

TEST_F(SurfaceEdit, TheEditorsAnswerToARightPressOpensItsMenuWhoseEntriesRunItsOperations)
{
    struct Case
    {
        int answer;
        std::string trigger;
        std::vector<std::string> entries;
    };
    // Each case has the editor's answer, the entry to choose, and the full menu in its order.
    const Case cases[] = {
        {3, "Delete Point", {"Convert to Curve", "Point fillet", "Delete Point"}},
        {2, "Convert to oval",
         {"Add Point", "Add Curve Point", "Convert to Curve", "Convert to Segment", "Delete Edge", "Convert to circle",
          "Convert to oval"}},
    };
    // Maps the chosen entry to the call it must make on the editor. Both triggers above need a
    // line here, since at() throws for a missing key.
    const std::map<std::string, std::string> operation{{"Delete Point", "deleteSelectedPoint"},
                                                       {"Convert to oval", "convertToInscribedOval"}};
    for (const Case& c : cases) {
        tools.contour.calls.clear();
        tools.contour.dbClickAnswer = c.answer;
        PopupReader reader{{}, c.trigger};
        // Armed before the press, because the press does not return while its menu is open.
        reader.arm();
        QTest::mousePress(window(), Qt::RightButton, {}, at(top, {80, 80}));
        EXPECT_EQ(reader.entries, c.entries) << c.answer;
        // Exactly two calls: the question that decided on the menu, then the one operation chosen
        // from it.
        EXPECT_EQ(tools.contour.calls, (std::vector<std::string>{"dbclick", operation.at(c.trigger)}));
        // The release's own menu, the view's, is not under test here.
        PopupReader ignore;
        // The menu opened by the release has to be closed too, or the test would wait in its loop.
        ignore.arm();
        QTest::mouseRelease(window(), Qt::RightButton, {}, at(top, {80, 80}));
    }
}

TEST_F(SurfaceEdit, EditsLeaveThroughTheLayoutAndRefusalsComeBackToTheEditor)
{
    std::vector<BoardActionData> relayed;
    QObject::connect(layout.get(), &render::ViewLayout::contourChanged,
                     [&](std::vector<BoardActionData> list) { relayed = list; });
    std::vector<double> failed;
    QObject::connect(top, &OgreView::movePointManuallyFails, [&](int, int, double v) { failed.push_back(v); });

    // Calls the listener that the view gave the editor, as if two records had just been changed.
    // The layout's signal must carry both.
    tools.contour.listeners.contourChanged(std::vector<BoardActionData>(2));
    EXPECT_EQ(relayed.size(), 2u);
    // The same records go back with a message, as an owner that refuses the edit would send them.
    layout->onUndoContourChanged(relayed, "Refused by the model");
    EXPECT_EQ(tools.contour.undone, 2u);
    EXPECT_EQ(tools.contour.undoMessage, "Refused by the model");

    // The value goes from the view to the editor, whose failure listener makes the view emit its
    // signal with 40 - 1 = 39.
    top->manualChangeOfContour(1, 2, 40.0);
    EXPECT_EQ(failed, std::vector<double>{39.0}) << "the editor's report of the old value reaches the sheet";

    std::vector<std::string> labels;
    std::vector<std::string> values;
    top->updateTracker(labels, values);
    // One row from the editor and two for its point, 12.5 and 30, each written with two decimals.
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0], "Angle") << "the editor's rows come first";
    EXPECT_EQ(values[1], "12.50") << "the coordinates are the editor's point";
    EXPECT_EQ(values[2], "30.00");
}

TEST_F(ToolFeed, SlantModeHandsThePressToTheEditorAndTheLayoutRelaysItsSlants)
{
    layout->setViewMode(assembly.get());
    layout->enterSlantEditMode(true, board.get());
    OgreView* front = view(1);
    ASSERT_TRUE(front->isSlantMode());
    int slants = 0;
    QObject::connect(layout.get(), &render::ViewLayout::slantingChanged, [&](render::SlantingActionData) { ++slants; });

    // A click also releases the button, but only the press is counted, so one is expected.
    QTest::mouseClick(window(), Qt::LeftButton, {}, at(front, {120, 90}));
    EXPECT_EQ(tools.slanting.presses, 1);
    EXPECT_EQ(tools.slanting.camera, front->getCamera());
    EXPECT_EQ(tools.slanting.viewport, front->getViewport());
    // Checked before the call below, as an empty function would throw there.
    ASSERT_TRUE(tools.slanting.listener);
    tools.slanting.listener(render::SlantingActionData{});
    EXPECT_EQ(slants, 1);

    layout->enterSlantEditMode(false, board.get());
    EXPECT_FALSE(tools.slanting.listener) << "a slant editor that outlives the mode reports nowhere";
}

TEST_F(ToolFeed, ShopDrawingEntriesAskTheOwnerForTheDialogsOfTheViewNumber)
{
    layout->setViewMode(assembly.get());
    OgreView* front = view(1);
    std::vector<std::string> asked;
    QObject::connect(front, &OgreView::showNewDimensioningDialogOgre,
                     [&](int n) { asked.push_back("new " + std::to_string(n)); });
    // One signal serves two menu entries; its flag tells showing a drawing from editing it.
    QObject::connect(front, &OgreView::showSelectDimensioningDialogOgre,
                     [&](int n, bool only) { asked.push_back((only ? "show " : "edit ") + std::to_string(n)); });
    std::string trigger;
    // The menu arrives through the signal before it is open. The entry is looked for one level
    // down, in the submenus, and triggered at once.
    QObject::connect(front, &OgreView::viewContextMenuCall, [&](OgreView*, QMenu* menu) {
        for (QAction* action : menu->actions())
            if (action->menu())
                for (QAction* entry : action->menu()->actions())
                    if (entry->text().toStdString() == trigger)
                        entry->trigger();
        // Closing waits for the event loop, which by then is the open menu's own; a close made
        // right here would come before the menu opens. With the menu as context, the call is
        // dropped if the menu is destroyed first.
        QTimer::singleShot(0, menu, &QMenu::close);
    });
    const auto click = [&](const std::string& entry) {
        // The slot above holds this string by reference, so it is set before the click that opens
        // the menu.
        trigger = entry;
        QTest::mouseClick(window(), Qt::RightButton, {}, at(front, {60, 60}));
    };
    click("New Drawing");
    EXPECT_TRUE(asked.empty()) << "a view without a number asks nothing";
    // With a number set, the same entry now asks, and each request carries that number.
    front->setViewNumber(2);
    click("New Drawing");
    click("Show Drawing");
    click("Edit Drawing");
    EXPECT_EQ(asked, (std::vector<std::string>{"new 2", "show 2", "edit 2"}));
}

} // namespace
