/*
 * Checks the tape measure from clicks in a view to the lines handed to its overlay. The tape is
 * one shared instance: in draw mode a first click opens a segment and a second one at another spot
 * closes it, and update then passes the segments of that view's type to the overlay. Most tests
 * put in an overlay that records these lines, so labels and ends can be read back as data. The
 * last fixture uses the program's own overlay and counts red pixels instead. Scene points become
 * click positions through pixelOf and onBoard.
 */
#include "ViewFixture.h"

#include "Utilities/FractionEntry.h"
#include "Views/MeasurementHelpers.h"
#include "Views/MeasurementTape.h"
#include "Views/MeasurementTapeOverlay.h"
#include "Views/ViewTools.h"

#include <OgreCamera.h>
#include <OgreViewport.h>

namespace {

using render::MeasurementTape;
using render::OgreView;
using render::View;

// Keeps the lines the tape draws.
class RecordingOverlay : public render::IMeasurementOverlay
{
public:
    struct Line
    {
        Ogre::Vector2 start;
        Ogre::Vector2 end;
        std::string label;
        bool hovered;
    };

    void setVisible(bool on) override { visible = on; }
    void clearDimensionLines() override { lines.clear(); }
    void setCharHeight(float height) override { charHeight = height; }
    // The first two points are left out of the record; the ends of the line itself, its label and
    // its hover state are what the tests read.
    void addDimensionLine(const Ogre::Vector2&, const Ogre::Vector2&, const Ogre::Vector2& a, const Ogre::Vector2& b,
                          const std::string& label, bool hovered) override
    {
        lines.push_back({a, b, label, hovered});
    }
    // Returns true but leaves data and point as they were passed in, so no corner or edge is
    // offered for snapping. HoveringOverlay replaces this with the real search.
    bool getDimensioningHoveringData(OgreView*, const Ogre::Ray&, render::OgreEngine::ObjectType,
                                     render::DimensionHoveringData&, Ogre::Vector3&) override
    {
        return true;
    }

    bool visible = false;
    float charHeight = 0;
    std::vector<Line> lines;
};

class Tape : public ViewTest
{
protected:
    // The tape keeps its segments, overlay and label style from one test to the next, so all three
    // are put into a known state here. Both views are drawn once before any test reads their
    // cameras and viewports.
    void SetUp() override
    {
        ViewTest::SetUp();
        showLayout(false, 600, 500);
        layout->setViewMode(assembly.get());
        front = view(1);
        top = view(0);
        ASSERT_EQ(front->viewType(), View::VT_FRONT);
        front->update();
        top->update();
        tape->clear();
        tape->setOverlay(&overlay);
        tape->setFractional(false);
    }

    void TearDown() override
    {
        tape->setDrawMode(false, nullptr);
        tape->clear();
        // The overlay is a member of this fixture and goes with it, so the longer-lived tape must
        // let go of it first.
        tape->setOverlay(nullptr);
        ViewTest::TearDown();
    }

    // Device pixels, from the top left, of a scene point in the view.
    static Ogre::Vector2 pixelOf(OgreView* view, const Ogre::Vector3& point)
    {
        Ogre::Camera* camera = view->getCamera();
        Ogre::Viewport* viewport = view->getViewport();
        // Multiplying a Matrix4 by a Vector3 also divides by w, so the result is already in the
        // range -1 to 1 across the view.
        const Ogre::Vector3 ndc = camera->getProjectionMatrix() * camera->getViewMatrix() * point;
        // In a view 600 pixels wide, x = 0 gives 300. The y axis is turned over, because scene y
        // points up and pixel rows run down: y = 1 gives row 0.
        return {float((ndc.x + 1) * 0.5 * viewport->getActualWidth()),
                float((1 - ndc.y) * 0.5 * viewport->getActualHeight())};
    }

    // A point on the board's front face, at a fraction across its width and height.
    Ogre::Vector3 onBoard(float across, float up) const
    {
        const Ogre::AxisAlignedBox box = board->getWorldBoundingBox();
        const Ogre::Vector3 low = box.getMinimum();
        const Ogre::Vector3 size = box.getSize();
        // The largest z is the face towards the Front view. For a box that starts at x = -30 and
        // is 60 wide, a fraction of 0.25 gives -15.
        return {low.x + size.x * across, low.y + size.y * up, box.getMaximum().z};
    }

    // Draws one segment between two board points in the view, draw key held.
    void drawSegment(OgreView* view, const Ogre::Vector3& from, const Ogre::Vector3& to)
    {
        // Clicks open segments only in draw mode, so it is switched on first. A failed ASSERT
        // leaves this helper but not the calling test; TearDown then switches draw mode off.
        tape->setDrawMode(true, view);
        ASSERT_TRUE(tape->mousePress(view, pixelOf(view, from)));
        tape->mouseMove(view, pixelOf(view, to));
        ASSERT_TRUE(tape->mousePress(view, pixelOf(view, to)));
        tape->setDrawMode(false, view);
    }

    MeasurementTape* tape = MeasurementTape::instance();
    RecordingOverlay overlay;
    OgreView* front = nullptr;
    OgreView* top = nullptr;
};

TEST_F(Tape, TwoClicksOnOneSpotKeepTheSegmentOpenUntilItHasALength)
{
    const Ogre::Vector3 from = onBoard(0.25f, 0.25f);
    const Ogre::Vector3 to = onBoard(0.75f, 0.75f);
    tape->setDrawMode(true, front);
    ASSERT_TRUE(tape->mousePress(front, pixelOf(front, from))) << "the click hits the board";
    // The second click falls on the start, so closing is refused and the segment waits for a later
    // click, which the last press of this sequence supplies.
    EXPECT_FALSE(tape->mousePress(front, pixelOf(front, from))) << "a zero-length segment stays open";
    EXPECT_TRUE(tape->mouseMove(front, pixelOf(front, to)));
    EXPECT_TRUE(tape->mousePress(front, pixelOf(front, to)));

    tape->update(front, true);
    ASSERT_TRUE(overlay.visible);
    ASSERT_EQ(overlay.lines.size(), 1u);
    EXPECT_FLOAT_EQ(overlay.charHeight, float(front->getDimensionFontSize()));
    // A Front view measures across x and y alone, so the expected length leaves z out.
    const float length = Ogre::Vector2(to.x - from.x, to.y - from.y).length();
    EXPECT_NEAR(std::stof(overlay.lines[0].label), length, 0.2f);
    EXPECT_LT(overlay.lines[0].start.x, overlay.lines[0].end.x) << "screen points ordered by x";
}

// Records the lines and finds the hovered targets as the program's overlay does.
class HoveringOverlay : public RecordingOverlay
{
public:
    bool getDimensioningHoveringData(OgreView* view, const Ogre::Ray& ray, render::OgreEngine::ObjectType type,
                                     render::DimensionHoveringData& data, Ogre::Vector3& point) override
    {
        return render::MeasurementHelpers::getDimensioningHoveringData(view, ray, type, data, point);
    }
};

TEST_F(Tape, AnEndBesideABoardEdgeIsSnappedOntoTheEdgesLine)
{
    // The overlay that searches for real targets takes the place of the recording one, as snapping
    // needs an actual edge under the pointer.
    HoveringOverlay hovering;
    tape->setOverlay(&hovering);
    tape->setObjectType(render::OgreEngine::OT_ASSEMBLY);
    tape->setDrawMode(true, front);
    // Three pixels below the middle of the board's top edge, far from its corners.
    const Ogre::Vector2 beside = pixelOf(front, onBoard(0.5f, 1)) + Ogre::Vector2(0, 3);
    tape->mouseMove(front, beside);
    const render::DimensionHoveringData hover = tape->dimensionHoveringData();
    // The pointer is far from the corners, so the edge must be found as a segment and not as a
    // point.
    ASSERT_TRUE(hover.isValid && hover.isSegment);
    // Both ends of the top edge lie at the board's largest y, which tells it from the other edges.
    EXPECT_NEAR(hover.first.y, board->getWorldBoundingBox().getMaximum().y, 1e-3f);
    ASSERT_TRUE(tape->mousePress(front, beside));
    const Ogre::Vector3 to = onBoard(0.5f, 0.25f);
    tape->mouseMove(front, pixelOf(front, to));
    ASSERT_TRUE(tape->mousePress(front, pixelOf(front, to)));
    tape->setDrawMode(false, front);

    tape->update(front, true);
    ASSERT_EQ(hovering.lines.size(), 1u);
    // The start snaps up to fraction 1 and the end lies at 0.25, so the length is 0.75 of the
    // height. Without snapping it would be three pixels short.
    const float height = board->getWorldBoundingBox().getSize().y;
    EXPECT_NEAR(std::stof(hovering.lines[0].label), 0.75f * height, 0.05f) << "from the edge itself";
    // The tape outlives the test, so the object type is set back for the tests that follow.
    tape->setObjectType(render::OgreEngine::ObjectType(0));
}

TEST_F(Tape, AFrontSegmentIgnoresDepthAndIsDrawnOnlyInFrontViews)
{
    // The differences are 3, 4 and 12. Front drops z: the root of 9 + 16 is 5. Top drops y: the
    // root of 9 + 144 is about 12.37. Left drops x: the root of 16 + 144 is about 12.65.
    // Perspective keeps all three: the root of 169 is 13.
    const Ogre::Vector3 start(0, 0, 0);
    const Ogre::Vector3 end(3, 4, 12);
    EXPECT_FLOAT_EQ(MeasurementTape::measuredLength(start, end, View::VT_FRONT), 5.0f);
    EXPECT_FLOAT_EQ(MeasurementTape::measuredLength(start, end, View::VT_TOP), std::sqrt(9.0f + 144.0f));
    EXPECT_FLOAT_EQ(MeasurementTape::measuredLength(start, end, View::VT_LEFT), std::sqrt(16.0f + 144.0f));
    EXPECT_FLOAT_EQ(MeasurementTape::measuredLength(start, end, View::VT_PERSPECTIVE), 13.0f);

    drawSegment(front, onBoard(0.2f, 0.5f), onBoard(0.8f, 0.5f));
    // The overlay is visible because a segment exists, but it gets no lines, as the segment
    // belongs to another view type.
    tape->update(top, true);
    EXPECT_TRUE(overlay.visible);
    EXPECT_TRUE(overlay.lines.empty()) << "a Top view draws no Front segment";
    tape->update(front, false);
    EXPECT_FALSE(overlay.visible) << "a view outside tape-measure mode hides the tape";
}

TEST_F(Tape, NothingDrawnLeavesTheOverlayHiddenAndClearStartsOver)
{
    tape->update(front, true);
    EXPECT_FALSE(overlay.visible);

    tape->setDrawMode(true, front);
    ASSERT_TRUE(tape->mousePress(front, pixelOf(front, onBoard(0.5f, 0.5f))));
    // The first click has opened a segment that has no end yet; clearing must drop it together
    // with the draw state.
    tape->clear();
    tape->update(front, true);
    EXPECT_FALSE(overlay.visible) << "clear while a segment is open returns to the start";
    EXPECT_TRUE(tape->getHighlightedObjects().empty());
}

TEST_F(Tape, AClickBesideNothingDrawsNothing)
{
    tape->setDrawMode(true, front);
    EXPECT_FALSE(tape->mousePress(front, {1, 1})) << "nothing under the corner of the view";
    tape->setDrawMode(false, front);
    // The same kind of click on the board that would open a segment in draw mode does nothing
    // without it.
    EXPECT_FALSE(tape->mousePress(front, pixelOf(front, onBoard(0.5f, 0.5f)))) << "no draw key, no segment";
}

TEST_F(Tape, AClickWithinFourPixelsOfASegmentDeletesIt)
{
    const Ogre::Vector3 from = onBoard(0.2f, 0.5f);
    const Ogre::Vector3 to = onBoard(0.8f, 0.5f);
    drawSegment(front, from, to);
    // The segment is horizontal on the screen, so a vertical offset from its middle is exactly the
    // pointer's distance from it.
    const Ogre::Vector2 middle = (pixelOf(front, from) + pixelOf(front, to)) * 0.5f;

    // Six pixels are beyond the limit of four, and the three used further down are within it.
    tape->mouseMove(front, middle + Ogre::Vector2(0, 6));
    tape->update(front, true);
    ASSERT_EQ(overlay.lines.size(), 1u);
    EXPECT_FALSE(overlay.lines[0].hovered) << "6 px away";

    EXPECT_TRUE(tape->mouseMove(front, middle + Ogre::Vector2(0, 3)));
    tape->update(front, true);
    ASSERT_EQ(overlay.lines.size(), 1u);
    EXPECT_TRUE(overlay.lines[0].hovered);

    // Draw mode is off since drawSegment ended, so a click on the hovered segment deletes it
    // instead of opening a new one.
    EXPECT_TRUE(tape->mousePress(front, middle + Ogre::Vector2(0, 3)));
    tape->update(front, true);
    EXPECT_TRUE(overlay.lines.empty());
    EXPECT_EQ(tape->getCurrentViewType(), View::VT_FRONT);
}

TEST_F(Tape, InchLabelsReadBackAsTheLength)
{
    const Ogre::Vector3 from = onBoard(0.2f, 0.5f);
    const Ogre::Vector3 to = onBoard(0.8f, 0.5f);
    drawSegment(front, from, to);
    tape->update(front, true);
    ASSERT_EQ(overlay.lines.size(), 1u);
    // The length comes from the decimal label of the same segment, so the two ways of writing are
    // compared on one number.
    const float length = std::stof(overlay.lines[0].label);

    tape->setFractional(true);
    tape->update(front, true);
    ASSERT_EQ(overlay.lines.size(), 1u);
    // Written as the fields write inches: a fraction on the 1/64 grid, its decimals off it.
    const QString label = QString::fromStdString(overlay.lines[0].label);
    // A decimal point tells the two forms apart: a label with one is read as a plain number, any
    // other goes through the reader for fractions.
    const double read = label.contains('.') ? label.toDouble() : Utilities::FractionEntry::readImperial(label, false, false);
    EXPECT_NEAR(read, length, 0.0005) << label.toStdString();
}

TEST_F(Tape, DrawModeShowsTheTargetsHandlesAndRestoresThem)
{
    // The handles must be hidden at the start, or finding them hidden at the end would not prove
    // that they were restored.
    ASSERT_FALSE(board->cornerPointsVisible());
    tape->setDrawMode(true, front);
    EXPECT_FALSE(tape->getHighlightedObjects().empty());
    EXPECT_TRUE(board->cornerPointsVisible());
    tape->setDrawMode(false, front);
    EXPECT_TRUE(tape->getHighlightedObjects().empty());
    EXPECT_FALSE(board->cornerPointsVisible());
}

// Through the view: T held, clicks and a move of the pointer in the Front view.
TEST_F(Tape, HoldingTInAViewDrawsWithItsClicksAndReleasingItRestoresTheHandles)
{
    QWindow* window = front->windowHandle();
    const auto widgetPoint = [&](const Ogre::Vector3& p) {
        const Ogre::Vector2 device = pixelOf(front, p);
        // pixelOf gives device pixels while mouse events use widget points. At a scale of 2,
        // device pixel 300 is point 150.
        const auto scale = front->getViewportScale();
        return QPoint(int(device.x / scale.first), int(device.y / scale.second));
    };
    const QPoint from = widgetPoint(onBoard(0.2f, 0.5f));
    const QPoint to = widgetPoint(onBoard(0.8f, 0.5f));

    // Keys go to the view widget and mouse events to its window, the way each reaches the view's
    // handlers here.
    QTest::keyPress(front, Qt::Key_T);
    EXPECT_TRUE(board->cornerPointsVisible()) << "the draw key shows the target's handles";
    QTest::mouseClick(window, Qt::LeftButton, {}, from);
    QTest::mouseMove(window, to);
    QTest::mouseClick(window, Qt::LeftButton, {}, to);
    QTest::keyRelease(front, Qt::Key_T);
    EXPECT_FALSE(board->cornerPointsVisible());

    front->update();
    ASSERT_EQ(overlay.lines.size(), 1u) << "the view draws the tape before its overlay";
    // The ends lie at 0.2 and 0.8 of the width, so the label must be 0.6 of it. The tolerance
    // allows for rounding the clicks to whole points.
    EXPECT_NEAR(std::stof(overlay.lines[0].label), 0.6f * board->getDimensions().x, 0.5f);

    // The click that follows falls on the drawn segment, which would delete it if the view still
    // passed its events to the tape.
    front->enterTapeMeasureMode(false);
    const Ogre::Vector2 middle = (pixelOf(front, onBoard(0.2f, 0.5f)) + pixelOf(front, onBoard(0.8f, 0.5f))) * 0.5f;
    QTest::mouseMove(window, QPoint(int(middle.x), int(middle.y)));
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(int(middle.x), int(middle.y)));
    front->enterTapeMeasureMode(true);
    front->update();
    EXPECT_EQ(overlay.lines.size(), 1u) << "a view outside tape-measure mode feeds the tape nothing";
}

// Green and blue must both stay under 40, so pale or greyish reds do not count as the tape's
// colour.
bool isTapeRed(QRgb p)
{
    return qRed(p) > 200 && qGreen(p) < 40 && qBlue(p) < 40;
}

int redPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    // QRect's bottom and right are the last row and column inside it, so both loops include them.
    // Positions outside the image are skipped, which lets an area reach over its edge.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.valid(x, y) && isTapeRed(image.pixel(x, y));
    return count;
}

// The tape drawn by the program's own overlay in views with their layers.
class TapeDrawn : public Tape
{
protected:
    void SetUp() override
    {
        Tape::SetUp();
        // A grey board, so that red is the tape's alone.
        board->setTemporaryColorMaterial(QColor(160, 160, 160));
        board->update(render::Object::AllPending);
        tape->setOverlay(&programOverlay);
        for (OgreView* v : {front, top}) {
            v->initializeOverlay();
            // Grid, hints and tracker are kept out of the picture, so that the pixel counts depend
            // on the tape and not on them.
            v->showGrid(false);
            v->showHints(false);
            v->suppressTracker(true);
        }
    }

    render::ViewTools tools;
    // The scope holds the address of tools, so tools is declared before it: members are built in
    // this order and destroyed in reverse.
    render::ViewServicesScope toolsInstalled{&selection, &tools};
    render::MeasurementTapeOverlay programOverlay;
};

TEST_F(TapeDrawn, ASegmentFromABoardCornerIsDrawnRedWithItsLengthInItsOwnViewType)
{
    // A picture without the tape gives the count of red pixels that are there anyway.
    const QImage before = grab(front);
    // The tape shows the corner points in draw mode; the one under the pointer is taken.
    tape->setDrawMode(true, front);
    const Ogre::Vector3 corner = onBoard(0, 1);
    const Ogre::Vector3 to = onBoard(0.9f, 0.2f);
    // The pointer is 2 pixels right and 1 below the corner, close enough for the corner point to
    // be taken as the start.
    tape->mouseMove(front, pixelOf(front, corner) + Ogre::Vector2(2, 1));
    ASSERT_TRUE(tape->mousePress(front, pixelOf(front, corner) + Ogre::Vector2(2, 1)));
    tape->mouseMove(front, pixelOf(front, to));
    ASSERT_TRUE(tape->mousePress(front, pixelOf(front, to)));
    tape->setDrawMode(false, front);

    grab(front);
    const QImage image = grab(front);
    const Ogre::Vector2 a = pixelOf(front, corner);
    const Ogre::Vector2 b = pixelOf(front, to);
    const Ogre::Vector2 middle = (a + b) * 0.5f;
    // Thirteen pixels a side, from 6 before the middle to 6 after it, allow for rounding and for
    // the line's width.
    const QRect around(int(middle.x) - 6, int(middle.y) - 6, 13, 13);
    EXPECT_GT(redPixels(image, around), 0) << "the segment's middle";
    EXPECT_EQ(redPixels(before, around), 0);
    const QRect all(0, 0, image.width(), image.height());
    EXPECT_GT(redPixels(image, all), redPixels(before, all) + 100) << "the line, its arrowheads and its length";
    grab(top);
    const QImage topImage = grab(top);
    // A few reddish pixels are allowed, far fewer than the 100 more that the drawn tape must bring
    // in its own view.
    EXPECT_LT(redPixels(topImage, QRect(0, 0, topImage.width(), topImage.height())), 20)
            << "a Top view shows no Front segment";
}

} // namespace
