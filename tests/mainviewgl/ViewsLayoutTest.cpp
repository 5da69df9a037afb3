/*
 * Puts the main layout's eight render cells through different view counts and checks which cells
 * appear, where they lie and how lookups, pausing, zooming and repainting reach their views. The
 * tests take the layout from the fixture through main() and its cells through cell(), numbered
 * from 1, and call showViews() where they need a grid, because a fresh layout has none and reports
 * 0 views. Two tables, one of view counts and one of repaint requests, feed the parameterized
 * tests. The throttle test gives the layout a clock that the test moves by hand, so no real
 * seconds have to pass.
 */
#include "MainViewsFixture.h"

#include "ui/help/HelpWidget.h"
#include "MainView/ViewUtils.h"
#include "Shell/ApplicationSettings.h"
#include "UrlCatcher.h"
#include "commands/CController.h"

#include <OgreViewport.h>

#include <QSignalSpy>

#include <set>
#include <string>
#include <vector>

namespace {

using render::OgreView;
using render::View;

// Where a shown cell lies in the grid: its centre as a fraction of the grid's width and height.
struct Place
{
    // The cell's own number, counted from 1 and the same in every layout; it is not a position in
    // the grid.
    int cell;
    double x;
    double y;
};

// One requested count and the picture it must give. requested and shown differ at both ends: 0
// still shows one view, and 7 shows four.
struct LayoutRow
{
    std::string name;
    int requested;
    int shown;
    std::vector<Place> places;
    int helpCell;
    bool warns;
};

// In two equal columns the centres lie at 0.25 and 0.75 of the width, and a cell over the full
// width or height has its centre at 0.5. With three views, cell 1 at (0.75, 0.5) therefore fills
// the right column over both rows, while cells 4 and 6 share the left one.
std::vector<LayoutRow> layoutRows()
{
    return {
        {"NoneGivesPerspectiveAloneWithAWarning", 0, 1, {{1, 0.5, 0.5}}, 1, true},
        {"OneIsPerspectiveAlone", 1, 1, {{1, 0.5, 0.5}}, 1, false},
        {"TwoArePerspectiveLeftTopRight", 2, 2, {{1, 0.25, 0.5}, {4, 0.75, 0.5}}, 4, false},
        {"ThreeHavePerspectiveOverBothRowsOnTheRight",
         3,
         3,
         {{1, 0.75, 0.5}, {4, 0.25, 0.25}, {6, 0.25, 0.75}},
         1,
         false},
        {"FourHaveRightAndLeftBelow",
         4,
         4,
         {{1, 0.25, 0.25}, {4, 0.75, 0.25}, {6, 0.75, 0.75}, {7, 0.25, 0.75}},
         6,
         false},
        {"SevenGiveTheFourViewSet",
         7,
         4,
         {{1, 0.25, 0.25}, {4, 0.75, 0.25}, {6, 0.75, 0.75}, {7, 0.25, 0.75}},
         6,
         false},
    };
}

class LayoutSets : public MainViewsTest, public ::testing::WithParamInterface<LayoutRow>
{
};

// The area is the union of the listed cells rather than the whole window, so what lies above the
// grid does not shift the fractions. It starts as a null rectangle, which a union ignores.
QRect gridArea(OgreViewLayout* layout, const std::vector<Place>& places)
{
    QRect area;
    for (const Place& place : places)
        area |= layout->getCell(place.cell)->geometry();
    return area;
}

TEST_P(LayoutSets, ShowTheCellsOfTheSetInTheirPlacesWithHelpOnTheBottomRightCell)
{
    const LayoutRow& row = GetParam();
    // The recorder has to exist before showViews(), because that call logs the warning.
    WarningRecorder recorder;
    showViews(row.requested);

    EXPECT_EQ(main()->viewCount(), row.shown);
    // Compared as two booleans, so a row without a warning fails if one is logged.
    EXPECT_EQ(recorder.logged(QStringLiteral("invalid number of views:")), row.warns);
    std::set<int> placed;
    for (const Place& place : row.places)
        placed.insert(place.cell);
    const QRect area = gridArea(main(), row.places);
    const QString countText = row.shown == 1 ? QStringLiteral("1 view") : QStringLiteral("%1 views").arg(row.shown);
    // Goes over hidden cells too: they must carry the current count text, although the count
    // button belongs to cell 1 alone.
    for (int number = 1; number <= OgreViewLayout::kCellCount; ++number) {
        RenderViewWidget* c = cell(number);
        const bool shown = placed.count(number) > 0;
        EXPECT_EQ(c->isVisible(), shown) << "cell " << number;
        EXPECT_EQ(c->view()->isShown(), shown) << "cell " << number;
        // isVisibleTo(c) asks whether the button would show if its cell did. Plain isVisible() is
        // false for any child of a hidden cell and would hide a help button left on there.
        EXPECT_EQ(c->helpButton()->isVisibleTo(c), number == row.helpCell) << "cell " << number;
        EXPECT_EQ(c->countButton()->text(), countText) << "cell " << number;
        EXPECT_EQ(c->countButton()->isVisibleTo(c), number == 1) << "cell " << number;
    }
    for (const Place& place : row.places) {
        // The centre is taken relative to the area and turned into floating point before the
        // division. A cell from 400 to 799 in an area 800 wide has its centre at 599, which gives
        // 0.749 for an expected 0.75; the tolerance of 0.05 covers this rounding and the gaps
        // between cells.
        const QPointF centre = cell(place.cell)->geometry().center() - area.topLeft();
        EXPECT_NEAR(centre.x() / area.width(), place.x, 0.05) << "cell " << place.cell;
        EXPECT_NEAR(centre.y() / area.height(), place.y, 0.05) << "cell " << place.cell;
    }

    UrlCatcher browser;
    QTest::mouseClick(cell(row.helpCell)->helpButton(), Qt::LeftButton);
    // Has to stop the test here, since front() on an empty list is undefined.
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened.front(), HelpWidget::helpAddress(QString()));
}

INSTANTIATE_TEST_SUITE_P(Counts, LayoutSets, ::testing::ValuesIn(layoutRows()),
                         [](const auto& info) { return info.param.name; });

using MainViews = MainViewsTest;

TEST_F(MainViews, TheBreadcrumbBarStaysAboveTheGridAcrossLayouts)
{
    // Goes down from four views to one and up again to three, so the bar is checked after the grid
    // shrinks and after it grows. Cell 1 is the reference because it is shown in each of these
    // layouts.
    for (int count : {4, 1, 3}) {
        showViews(count);
        QWidget* bar = main()->layout()->itemAt(0)->widget();
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isVisible());
        EXPECT_LE(bar->geometry().bottom(), cell(1)->geometry().top()) << count << " views";
    }
}

TEST_F(MainViews, TheMainLayoutIsTheInstanceUntilItIsDestroyed)
{
    EXPECT_EQ(OgreViewLayout::ms_pInstance, main());
    {
        // Built with false as its second argument, a layout must leave ms_pInstance alone, even
        // while it is the newest one alive.
        OgreViewLayout wizardLayout(nullptr, false);
        EXPECT_EQ(OgreViewLayout::ms_pInstance, main());
    }
    layout.reset();
    EXPECT_EQ(OgreViewLayout::ms_pInstance, nullptr);
}

TEST_F(MainViews, BeforeTheFirstLayoutThereIsNoTopLeftViewNorGrid)
{
    // Without a grid the corner lookups return null and log a warning, so the recorder is in place
    // before the first of them.
    WarningRecorder recorder;
    EXPECT_EQ(main()->viewCount(), 0);
    EXPECT_EQ(main()->getTopLeftView(), nullptr);
    EXPECT_EQ(main()->getBottomRightView(), nullptr);
    EXPECT_TRUE(recorder.logged(QStringLiteral("OgreViewLayout is not a grid!")));
    showViews(3);
    // With three views the perspective moves to the right column, so the top left view is cell 4
    // and not cell 1.
    EXPECT_EQ(main()->getTopLeftView(), main()->getOgreView(4));
}

TEST_F(MainViews, TheViewsAreTheCellsInCellOrderNumberedByTheirCell)
{
    ASSERT_EQ(main()->views().size(), 8u);
    for (int number = 1; number <= OgreViewLayout::kCellCount; ++number) {
        OgreView* view = main()->getOgreView(number);
        // Cell numbers start at 1 and the list at 0, so cell 4 is found at index 3.
        EXPECT_EQ(main()->views()[static_cast<size_t>(number - 1)], view);
        EXPECT_EQ(view->viewNumber(), number);
        // A cell's first view type has the same value as its number, which is why the lookups by
        // type below can expect cell 4 for VT_TOP.
        EXPECT_EQ(static_cast<int>(view->viewType()), number);
        EXPECT_EQ(view->parentWidget(), cell(number));
        EXPECT_EQ(main()->getDimCoordinator(number), nullptr) << "no dimensioning tool installed";
        EXPECT_EQ(main()->getDimToolbar(number), nullptr);
    }
}

TEST_F(MainViews, FindingAViewHonoursVisibilityFallbackAndSwitchedTypes)
{
    showViews(1);
    // The second argument allows a fallback to the perspective, the third limits the search to
    // shown cells. With one view, Top gives null for (false, true), the hidden cell 4 for (false,
    // false) and cell 1 for (true, true).
    EXPECT_EQ(main()->getView(View::VT_TOP, false, true), nullptr) << "the Top cell is hidden";
    EXPECT_EQ(main()->getView(View::VT_TOP, false, false), main()->getOgreView(4));
    EXPECT_EQ(main()->getView(View::VT_TOP, true, true), main()->getOgreView(1));
    EXPECT_EQ(main()->getLastPerspective(false), main()->getOgreView(1));

    showViews(2);
    // Now cells 3 and 4 both show Front, but cell 3 is hidden. The search limited to shown cells
    // must skip it, and the search over all cells must stop at it.
    main()->getOgreView(4)->setView(View::VT_FRONT, true);
    EXPECT_EQ(main()->getView(View::VT_FRONT, false, true), main()->getOgreView(4));
    EXPECT_EQ(main()->getView(View::VT_FRONT, false, false), main()->getOgreView(3))
        << "cell 3 comes first in cell order and shows Front too";
    EXPECT_EQ(main()->getViewBySelfNumber(4, false, true), main()->getOgreView(4)) << "the own number stays";
    // Cell 6 is hidden with two views, so its number follows the same three rules as a type: null,
    // the perspective, or the hidden view itself.
    EXPECT_EQ(main()->getViewBySelfNumber(6, false, true), nullptr);
    EXPECT_EQ(main()->getViewBySelfNumber(6, true, true), main()->getOgreView(1));
    EXPECT_EQ(main()->getViewBySelfNumber(6, false, false), main()->getOgreView(6));
}

// The cells whose view has a render window of its own.
std::set<int> cellsWithWindows(const OgreViewLayout& layout)
{
    std::set<int> cells;
    for (int number = 1; number <= OgreViewLayout::kCellCount; ++number)
        if (layout.getOgreView(number)->getRenderWindow())
            cells.insert(number);
    return cells;
}

TEST_F(MainViews, AHiddenCellGetsItsWindowWhenFirstShownInTheBackgroundSetMeanwhile)
{
    ApplicationSettings settings;
    // The old layout is destroyed first. Assigning the new one directly would keep two main
    // layouts alive at once, with a single ms_pInstance between them.
    layout.reset();
    layout = std::make_unique<OgreViewLayout>(nullptr, true);
    main()->resize(900, 700);
    main()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main()));
    EXPECT_EQ(cellsWithWindows(*main()), (std::set<int>{1})) << "cell 1, in every layout, has its window at once";
    showViews(1);
    EXPECT_EQ(cellsWithWindows(*main()), (std::set<int>{1}));

    const QColor background(40, 60, 90);
    // The colour changes while cell 1 has a window and cell 4 does not. Checking both cells
    // afterwards covers the update of an existing window and the first colour of a new one.
    settings.setBackgroundColor(background);
    showViews(4);
    EXPECT_EQ(cellsWithWindows(*main()), (std::set<int>{1, 4, 6, 7}));
    for (int number : {1, 4}) {
        const Ogre::ColourValue colour = main()->getOgreView(number)->getViewport()->getBackgroundColour();
        // name() compares the colours as 8 bits per channel, so the way through floats does no
        // harm: 40 becomes about 0.157 and comes back as 40.
        EXPECT_EQ(QColor::fromRgbF(colour.r, colour.g, colour.b).name(), background.name()) << "cell " << number;
    }

    // The picture cell is never shown; a picture makes its window.
    const QPixmap picture = ViewUtils::getScreenshot(board.get(), main(), QSize(128, 96));
    EXPECT_EQ(picture.size(), QSize(128, 96));
    EXPECT_EQ(cellsWithWindows(*main()), (std::set<int>{1, 4, 6, 7, 8}));
}

TEST_F(MainViews, ALayoutClearsEveryMaximizedFlag)
{
    showViews(4);
    // Cell 6 is not among the two views shown next, so its flag must be cleared although the new
    // layout hides it.
    main()->getOgreView(6)->setMaximized(true);
    showViews(2);
    for (int number = 1; number <= OgreViewLayout::kCellCount; ++number)
        EXPECT_FALSE(main()->getOgreView(number)->isMaximized()) << "cell " << number;
}

TEST_F(MainViews, PausingReachesEveryViewAndResumingToo)
{
    // No layout has been shown here, so pausing has to reach views in hidden cells as well.
    main()->pauseRendering(true);
    for (View* view : main()->views())
        EXPECT_TRUE(static_cast<OgreView*>(view)->isPaused());
    main()->pauseRendering(false);
    for (View* view : main()->views())
        EXPECT_FALSE(static_cast<OgreView*>(view)->isPaused());
}

TEST_F(MainViews, ZoomToFitFramesTheTargetOfEveryShownView)
{
    showViews(4);
    main()->setViewMode(assembly.get());
    OgreView* top = main()->getOgreView(4);
    // Read right after setViewMode(), so this also requires that setViewMode() frames the assembly
    // just as zoomToFit() does. The factor of 5 makes sure that zoomToFit() has something to undo.
    const float fitted = top->getViewCamera()->getFocalLength();
    top->getViewCamera()->setFocalLength(fitted * 5);
    main()->zoomToFit();
    EXPECT_FLOAT_EQ(top->getViewCamera()->getFocalLength(), fitted);
}

TEST_F(MainViews, TheExplodeSwitchRunsItsCommandThroughTheControllerUnderAWaitCursor)
{
    CController* controller = CController::getController();
    std::vector<eElementChangeSource> sources;
    // Ties the connection to this test. The controller outlives the body, and the lambda refers to
    // sources; context is declared after sources, so it is destroyed first and the connection ends
    // in time.
    QObject context;
    QObject::connect(controller, &IController::ModelChanged, &context, [&](const std::vector<CActionInfo>& records) {
        for (const CActionInfo& record : records)
            sources.push_back(record.getChangeSource());
    });
    QSignalSpy messages(controller, &CController::broadcastInfoMessage);
    main()->onExplodeModeToggled(true);
    // Comparing whole vectors demands exactly one record, so a second change or another source
    // fails too.
    EXPECT_EQ(sources, std::vector<eElementChangeSource>{eExplodeMode});
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.front().front().toString(), QStringLiteral("Explode mode ON"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor is taken back";
    controller->newModel();
}

TEST_F(MainViews, ACountChosenInCellOneIsAnnouncedByTheLayout)
{
    showViews(1);
    QSignalSpy chosen(main(), &OgreViewLayout::windowsCountSelected);
    clickAndHandlePopup<RenderPopupDialog>(cell(1)->countButton(),
                                           [](RenderPopupDialog& dialog) { choose(dialog, "btn3"); });
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.front().front().toInt(), 3);
}

// The throttle's clock, moved by the test.
std::time_t gNow = 1000;
std::time_t testClock()
{
    return gNow;
}

// Counts the paints of a widget.
class PaintCounter : public QObject
{
public:
    // Returns false so that the event still reaches the widget; returning true would swallow the
    // paint that is being counted.
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    int paints = 0;
};

// One repaint request: the state the main view form sets first (none when -1), the clock's
// whole seconds and whether the request repaints.
struct Request
{
    int setState;
    std::time_t at;
    bool paints;
};

struct ThrottleRow
{
    std::string name;
    std::vector<Request> requests;
    int stateAfter;
};

// Marks a request that leaves the state alone, so it must differ from every state a row sets.
constexpr int kKeep = -1;

std::vector<ThrottleRow> throttleRows()
{
    using L = OgreViewLayout;
    // In the second row the request at 1000 passes and starts the count: 1000, 1001 and 1002 are
    // held back, and 1003 passes as three seconds are over. The count restarts there, so 1005 is
    // two seconds on and waits, while 1006 passes. In the third row LoadFinished passes at 1001,
    // only one second after the last repaint, and the requests behind it pass in the same second.
    return {
        {"FreeRepaintsEveryRequest", {{kKeep, 1000, true}, {kKeep, 1000, true}, {kKeep, 1000, true}}, L::Free},
        {"AfterAClearTheFirstRequestPassesThenOnePerThreeWholeSeconds",
         {{L::ModelCleared, 1000, true},
          {kKeep, 1000, false},
          {kKeep, 1001, false},
          {kKeep, 1002, false},
          {kKeep, 1003, true},
          {kKeep, 1005, false},
          {kKeep, 1006, true}},
         L::Loading},
        {"TheEndOfTheLoadRepaintsAtOnceAndFreesTheThrottle",
         {{L::ModelCleared, 1000, true},
          {kKeep, 1001, false},
          {L::LoadFinished, 1001, true},
          {kKeep, 1001, true},
          {kKeep, 1001, true}},
         L::Free},
    };
}

class RepaintThrottle : public MainViewsTest, public ::testing::WithParamInterface<ThrottleRow>
{
};

TEST_P(RepaintThrottle, LetsRequestsThroughByItsState)
{
    const ThrottleRow& row = GetParam();
    showViews(1);
    main()->setClock(testClock);
    PaintCounter counter;
    main()->installEventFilter(&counter);
    ASSERT_EQ(main()->repaintState(), OgreViewLayout::Free) << "free after construction";
    for (size_t i = 0; i < row.requests.size(); ++i) {
        const Request& request = row.requests[i];
        // The state is set before the request, so the request itself is what moves ModelCleared on
        // to Loading, or LoadFinished to Free.
        if (request.setState != kKeep)
            main()->setRepaintState(request.setState);
        gNow = request.at;
        // No events are processed between this count and the comparison, so a paint has to arrive
        // within the repaint() call to be counted.
        const int before = counter.paints;
        main()->repaint(false);
        EXPECT_EQ(counter.paints - before, request.paints ? 1 : 0) << "request " << i << " at " << request.at;
    }
    EXPECT_EQ(main()->repaintState(), row.stateAfter);
    // The counter ends with this body while the layout lives on in the fixture, so the filter
    // comes off first.
    main()->removeEventFilter(&counter);
}

INSTANTIATE_TEST_SUITE_P(States, RepaintThrottle, ::testing::ValuesIn(throttleRows()),
                         [](const auto& info) { return info.param.name; });

TEST_F(MainViews, ARepaintMarksTheViewsForRedraw)
{
    showViews(1);
    OgreView* shown = main()->getOgreView(1);
    // Until the first frame is drawn the redraw mark is still set, and the check after _repaint()
    // would pass without that call doing anything.
    ASSERT_TRUE(QTest::qWaitFor([shown] { return !shown->needsRedraw(); })) << "the view draws its first frame";
    main()->_repaint(false);
    EXPECT_TRUE(shown->needsRedraw());
}

} // namespace
