// The view overlay layer drawn in real views: names, hints, the scale rectangle and the grids.
#include "ViewFixture.h"

#include "SettingsManager.h"
#include "Views/OgreViewTitle.h"
#include "Views/ViewTools.h"

#include <OgreCamera.h>
#include <OgreMeshManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>
#include <OgreViewport.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreTextAreaOverlayElement.h>

#include <QEvent>

// The views keep their cameras on no node, placed by the cameras' own orientation.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

using render::OgreView;
using render::OgreViewTitle;

// The hint panel's translucent blue over the views' background.
bool isHintPanel(QRgb pixel)
{
    // Each channel may be at most 11 off, so rounding in the blend is accepted. The panel is
    // translucent, so this colour holds only where plain background lies beneath it.
    return std::abs(qRed(pixel) - 147) < 12 && std::abs(qGreen(pixel) - 172) < 12 && std::abs(qBlue(pixel) - 201) < 12;
}

// Compares exactly, with no tolerance, so a single grid line or blended edge at the pixel makes it
// false. Alpha is ignored.
bool isBackground(QRgb pixel)
{
    return qRed(pixel) == 230 && qGreen(pixel) == 230 && qBlue(pixel) == 250;
}

// The manager holds its elements by one name for the whole program, not per view. What is read
// from an element is therefore what the latest frame or update left in it, whichever view that was
// for.
Ogre::OverlayElement* overlayElement(const std::string& name)
{
    return Ogre::OverlayManager::getSingleton().getOverlayElement(name);
}

// Shows the four views of an 800 by 600 layout in assembly mode, with their overlays initialized
// and tools installed beside the selection. Tests draw through frame() and then read the pixels or
// the shared overlay elements.
class ViewOverlay : public ViewTest
{
protected:
    void SetUp() override
    {
        // The base builds the assembly that setViewMode() takes, and showLayout() fills the layout
        // whose views are walked next, so the order of these steps is fixed.
        ViewTest::SetUp();
        showLayout(false, 800, 600);
        layout->setViewMode(assembly.get());
        for (std::size_t i = 0; i < layout->views().size(); ++i)
            view(int(i))->initializeOverlay();
        // Borrowed pointers: the layout owns the views, and the base's TearDown() destroys it, so
        // they must not be used after that.
        top = view(0);
        front = view(1);
        perspective = view(3);
    }

    // Hands the view an Enter event directly, so the real pointer need not move. sendEvent()
    // delivers before it returns, which is why the event can live on the stack.
    static void makeCurrent(OgreView* v)
    {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(v, &enter);
    }

    // One frame first: a text drawn for the first time is missing from its first frame.
    static QImage frame(OgreView* v)
    {
        // The image of the first grab is dropped; its drawing is what counts.
        grab(v);
        return grab(v);
    }

    // The cast is unchecked: the view's overlay must already exist and be an OgreViewTitle.
    static OgreViewTitle* title(OgreView* v) { return static_cast<OgreViewTitle*>(v->titleOverlay()); }

    // Declared before the scope that takes its address, so it is built first and destroyed last.
    // The base's own scope passes no tools; this later one passes the same selection together with
    // them.
    render::ViewTools tools;
    render::ViewServicesScope toolsInstalled{&selection, &tools};
    OgreView* top = nullptr;
    OgreView* front = nullptr;
    OgreView* perspective = nullptr;
};

// Both views get the same pointer position, so being current is the only difference between them.
// From (10, 10) the panel starts at (30, 30): pixel (36, 36) is 6 inside it and (28, 36) is 2 to
// its left.
TEST_F(ViewOverlay, HintsShowBesideThePointerInTheCurrentViewOnly)
{
    // A grid line at a sampled pixel would tint the panel and fail the exact background match.
    top->showGrid(false);
    front->showGrid(false);
    makeCurrent(front);
    front->setTrackerMousePosition(10, 10);
    top->setTrackerMousePosition(10, 10);
    const QImage current = frame(front);
    const QImage other = frame(top);
    EXPECT_TRUE(isHintPanel(current.pixel(36, 36))) << "panel from pointer + (20, 20)";
    EXPECT_FALSE(isHintPanel(current.pixel(28, 36))) << "nothing left of it";
    EXPECT_TRUE(isBackground(other.pixel(36, 36)));
    EXPECT_FLOAT_EQ(overlayElement("ViewHintPanel")->getHeight(), 40.0f) << "two coordinate lines, 20 px each";
}

} // namespace

namespace {

using render::View;

// Counts pixels that equal one of four exact shades; a blended shade between them is not counted.
// The comparison with 0 makes each pixel add at most one.
int gridPixels(const QImage& image)
{
    const QRgb shades[4] = {qRgb(217, 217, 217), qRgb(191, 191, 191), qRgb(179, 166, 179), qRgb(153, 153, 153)};
    int count = 0;
    // qRgb() sets alpha to 255, so the pixel's alpha is forced to the same value before comparing;
    // otherwise a grabbed alpha below 255 would hide a match.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += std::count(std::begin(shades), std::end(shades), image.pixel(x, y) | 0xff000000u) > 0;
    return count;
}

// Blue may go up to 189 where red and green stop at 169. The (230, 230, 250) background is well
// above all three limits.
bool isDark(QRgb pixel)
{
    return qRed(pixel) < 170 && qGreen(pixel) < 170 && qBlue(pixel) < 190;
}

// Whether any pixel of the rectangle satisfies the test.
template <class Test>
bool anyIn(const QImage& image, const QRect& rect, Test test)
{
    // QRect's bottom and right are the last row and column inside it, hence the inclusive loops.
    // Points outside the image are skipped, so a rectangle may hang over the edge; one wholly
    // outside gives false.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.rect().contains(x, y) && test(image.pixel(x, y)))
                return true;
    return false;
}

// The index is the edge: 0 top, 1 right, 2 bottom, 3 left.
std::string caption(int i)
{
    return overlayElement("HelperText_" + std::to_string(i))->getCaption().asUTF8();
}

// Checks the names, panel sizes and places around a Front view. The side names run along their
// edges, so for odd indexes the panel's width and height change places.
TEST_F(ViewOverlay, AFrontViewShowsItsFourNeighboursAtTheEdgeMiddles)
{
    front->showGrid(false);
    const QImage image = frame(front);
    const float width = float(front->getViewport()->getActualWidth());
    const float height = float(front->getViewport()->getActualHeight());
    const std::array<std::string, 4> expected{"Top", "Right", "Bottom", "Left"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(caption(i), expected[i]);
        const float t = OgreViewTitle::getTextWidth("BlueHighway", 16, expected[i]);
        const Ogre::OverlayElement* panel = overlayElement("HelperPanel_" + std::to_string(i));
        const bool across = i % 2 == 0;
        // The long side is the measured text plus 12 pixels, the short side a fixed 19.
        EXPECT_FLOAT_EQ(panel->getWidth(), across ? t + 12 : 19) << i;
        EXPECT_FLOAT_EQ(panel->getHeight(), across ? 19 : t + 12) << i;
        // The right and bottom panels reach one pixel past the view: in a view 400 wide the right
        // one starts at 382 and, being 19 wide, ends at 401. anyIn() skips that extra column.
        const QRect drawn(int(panel->getLeft()), int(panel->getTop()), int(panel->getWidth()), int(panel->getHeight()));
        EXPECT_TRUE(anyIn(image, drawn, isDark)) << "text pixels of " << expected[i];
    }
    // Centred along the edge: the space left beside the text and its 12 pixels is split in two.
    EXPECT_FLOAT_EQ(overlayElement("HelperPanel_0")->getLeft(), (width - OgreViewTitle::getTextWidth("BlueHighway", 16, "Top") - 12) / 2);
    EXPECT_FLOAT_EQ(overlayElement("HelperPanel_1")->getLeft(), width - 18);
    EXPECT_FLOAT_EQ(overlayElement("HelperPanel_2")->getTop(), height - 18);
    EXPECT_FLOAT_EQ(overlayElement("HelperPanel_3")->getLeft(), 0);
    const int titleWidth = int(OgreViewTitle::getTextWidth("BlueHighway", 16, "Front") + 12);
    EXPECT_EQ(front->titleArea(), std::make_pair(titleWidth, 19));
    // Guards the comparisons above, which use the same measuring function on both sides. If it
    // returned 0 for the text, the title would be 12 wide and still match.
    EXPECT_GT(titleWidth, 30);
}

// Turns the camera by hand and checks that the edge names turn with it, without drawing a frame.
TEST_F(ViewOverlay, ThePerspectiveNamesFollowTheCamera)
{
    Ogre::Camera* camera = perspective->getCamera();
    const auto namesFor = [&](const Ogre::Quaternion& orientation) {
        camera->setOrientation(orientation);
        // Calling the listener's two halves directly stands for a frame. The captions are copied
        // between them, while the perspective view's names are the ones in the shared elements.
        title(perspective)->preRenderTargetUpdate(Ogre::RenderTargetEvent{nullptr});
        std::array<std::string, 4> names{caption(0), caption(1), caption(2), caption(3)};
        title(perspective)->postRenderTargetUpdate(Ogre::RenderTargetEvent{nullptr});
        return names;
    };
    // An Ogre camera with the identity orientation looks along -z with +y up, which gives the same
    // names as the Front view.
    const std::array<std::string, 4> straight = namesFor(Ogre::Quaternion::IDENTITY);
    EXPECT_EQ(straight, (std::array<std::string, 4>{"Top", "Right", "Bottom", "Left"})) << "along -z: the Front";
    const std::array<std::string, 4> rolled = namesFor(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Z));
    // A quarter roll about z turns the camera's up from +y to -x, so each name moves on one edge:
    // edge 0 shows straight[3], "Left", and edge 1 shows straight[0], "Top".
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(rolled[i], straight[(i + 3) % 4]) << "edge " << i;
}

// Drags between the same two corners in both directions and expects the same rectangle and the
// same pixels around it.
TEST_F(ViewOverlay, TheScaleRectangleIsTheSameWhicheverWayItIsDragged)
{
    front->showGrid(false);
    // The hint panel follows the pointer, which ends at different corners.
    front->suppressTracker(true);
    const auto drag = [&](QPoint from, QPoint to) {
        // The events go to the layout's window, so the view's points are first mapped into the
        // layout's coordinates.
        QTest::mousePress(layout->windowHandle(), Qt::LeftButton, Qt::ControlModifier, front->mapTo(layout.get(), from));
        QTest::mouseMove(layout->windowHandle(), front->mapTo(layout.get(), to));
        const QImage image = frame(front);
        const Ogre::OverlayElement* rect = overlayElement("ScaleToAreaRect");
        // Copied by value before Escape and the release, because the element is shared and the
        // second drag changes it again.
        const QRectF shown(rect->getLeft(), rect->getTop(), rect->getWidth(), rect->getHeight());
        QTest::keyClick(front, Qt::Key_Escape);
        QTest::mouseRelease(layout->windowHandle(), Qt::LeftButton, {}, front->mapTo(layout.get(), to));
        return std::make_pair(shown, image);
    };
    const auto [backwards, backImage] = drag({300, 220}, {100, 80});
    const auto [forwards, forwardImage] = drag({100, 80}, {300, 220});
    // The drag is given in widget units and the element is in viewport pixels. At a scale of 2 the
    // 200 wide drag must measure 400, give or take one pixel.
    const double sx = front->getViewportScale().first;
    EXPECT_EQ(backwards, forwards);
    EXPECT_NEAR(backwards.width(), 200 * sx, 1.0);
    const QRect border = backwards.toRect();
    EXPECT_TRUE(isDark(backImage.pixel(border.left(), border.center().y()))) << "left border";
    EXPECT_TRUE(isDark(backImage.pixel(border.center().x(), border.top()))) << "top border";
    EXPECT_FALSE(isDark(backImage.pixel(border.left() + 5, border.top() + 5))) << "no fill";
    // The margin of 2 brings the whole border and the pixels just outside it into the comparison.
    EXPECT_EQ(backImage.copy(border.adjusted(-2, -2, 2, 2)), forwardImage.copy(border.adjusted(-2, -2, 2, 2)));
}

// The Top view is drawn first on purpose of order: if its grid stayed visible after its own frame,
// it would appear in the Front and perspective images drawn next.
TEST_F(ViewOverlay, OrthographicViewsShowTheirOwnGridAndThePerspectiveViewNone)
{
    top->showGrid(true);
    front->showGrid(false);
    const QImage topImage = frame(top);
    const QImage frontImage = frame(front);
    const QImage perspectiveImage = frame(perspective);
    EXPECT_GT(gridPixels(topImage), 1000);
    EXPECT_EQ(gridPixels(frontImage), 0) << "the Top grid stays out of the Front frame";
    EXPECT_EQ(gridPixels(perspectiveImage), 0);
    EXPECT_FALSE(title(top)->grids().gridNode()->getAttachedObject(0)->isVisible()) << "hidden after its frame";
    // The step is applied as the grid node's scale, so the node's x scale must equal the step the
    // view reports.
    EXPECT_FLOAT_EQ(top->gridStep(), title(top)->grids().gridNode()->getScale().x);
}

// The step is written straight into the settings with no call to the views, so each must notice
// the change itself when it next draws.
TEST_F(ViewOverlay, ChangingTheGridStepRebuildsOnTheNextFrameOfEveryOrthographicView)
{
    // These frames build the grids with the old step, so that the later ones have something to
    // rebuild.
    frame(top);
    frame(front);
    render::SettingsManager& settings = render::SettingsManager::instance();
    const float before = settings.snapRelativeStep;
    settings.snapRelativeStep = 1.0f;
    frame(top);
    frame(front);
    // The settings are shared by the whole program, so the old value goes back as soon as the
    // frames are drawn. No frame follows, so the meshes checked below are still those of the
    // changed step.
    settings.snapRelativeStep = before;
    for (OgreView* v : {top, front})
        EXPECT_NEAR(title(v)->grids().gridMesh()->getBounds().getMaximum().x, 4000.0f, 0.01f);
}

} // namespace

#include "Overlay/OgreDimensionOverlayElement.h"
#include "Overlay/OgreTextAreaOverlayElementEx.h"

#include <Overlay/OgreOverlay.h>

namespace {

// Wants strong red with almost no green or blue, so greys, black and the pale background fail, as
// do edge pixels blended with the background.
bool isDimensionRed(QRgb p)
{
    return qRed(p) > 140 && qGreen(p) < 30 && qBlue(p) < 30;
}

bool isSelectionGreen(QRgb p)
{
    return qGreen(p) > 140 && qRed(p) < 30 && qBlue(p) < 30;
}

// Every channel must be below 90. The red and green tests above need one channel over 140, so a
// line pixel never counts as label text.
bool isBlack(QRgb p)
{
    return qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90;
}

// Smallest rectangle around the black pixels. Uniting with the initial null rectangle gives the
// other operand, so the first hit starts the box, and no hit leaves it empty. Unlike anyIn() it
// does not clip: the area must lie inside the image.
QRect blackBox(const QImage& image, const QRect& area)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isBlack(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Leaves the Front view without grid, edge names and pointer hints, so that the red, green and
// black pixels searched for come from the dimension lines and not from other overlays.
class DimensionOverlayInView : public ViewOverlay
{
protected:
    void SetUp() override
    {
        ViewOverlay::SetUp();
        front->showGrid(false);
        front->showHints(false);
        front->suppressTracker(true);
        element = static_cast<render::OgreDimensionOverlayElement*>(overlayElement("DimensionOverlay"));
        // Read once: rows() relies on it, so a test must not resize the view afterwards.
        height = int(front->getViewport()->getActualHeight());
    }

    // View pixels with y from the bottom, as the element takes them.
    void addLine(bool selected)
    {
        // Clearing first leaves one line in the element however often this is called.
        element->clearDimentions();
        element->addDimensionLine({100, 200}, {300, 200}, {100, 250}, {300, 250}, "200", selected);
    }
    // Image rows run from the top.
    QRect rows(int left, int right, int bottom, int top) const
    {
        // Flips y and includes both ends: in a view 300 high, bottom 40 and top 60 become image
        // rows 240 to 260. The top argument must not be below the bottom one.
        return QRect(QPoint(left, height - top), QPoint(right, height - bottom));
    }

    render::OgreDimensionOverlayElement* element = nullptr;
    int height = 0;
};

// Draws two bound items, works out where each must appear from the view's own projection, and
// looks for the line, an arrowhead and the label there.
TEST_F(DimensionOverlayInView, BoundItemsShowTheirLinesArrowheadsAndLabelsWhereProjected)
{
    // Above the assembly (60 high): one horizontal item across its width, one across half.
    std::vector<render::DimensionItem> items(2);
    // Item points are in model coordinates with z up. The offset is added above them, so this line
    // lies at height 62 + 6 = 68 and the next one at 62 + 14 = 76.
    items[0].points = {Ogre::Vector3(0, 0, 62), Ogre::Vector3(100, 0, 62)};
    items[0].offsetDistance = 6;
    items[1].points = {Ogre::Vector3(0, 0, 62), Ogre::Vector3(50, 0, 62)};
    items[1].offsetDistance = 14;
    items[1].selected = true;
    OgreViewTitle* layer = title(front);
    // Only the address is passed, so the vector must outlive the frames. Drawing also writes back
    // into it: the label polygons checked below are filled that way.
    layer->setDimLines(&items, nullptr);
    frame(front);
    const QImage image = frame(front);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        const auto test = item.selected ? isSelectionGreen : isDimensionRed;
        // With zero sizes the projection uses the view's own size. Its y runs from the bottom, so
        // results go through rows() before they index the image.
        const Ogre::Vector2 a = layer->ProjectToScreen(render::toRenderFrame(item.points[0]), 0, 0);
        const Ogre::Vector2 b = layer->ProjectToScreen(render::toRenderFrame(item.points[1]), 0, 0);
        // Pixels per model unit, from two points one unit apart in y. At 2 pixels per unit, the
        // offsets of 6 and 14 become 12 and 28 pixels.
        const float perUnit = layer->ProjectToScreen(Ogre::Vector3::UNIT_SCALE, 0, 0).y -
                              layer->ProjectToScreen(Ogre::Vector3::ZERO, 0, 0).y;
        const int y = int(std::lround(a.y + item.offsetDistance * perUnit));
        const int mid = int((a.x + b.x) / 2);
        EXPECT_TRUE(anyIn(image, rows(mid - 3, mid + 3, y - 1, y + 1), test)) << "line of item " << i;
        // Samples 2 to 3 pixels above the line and 9 to 12 in from its end, off the line itself,
        // where only the widening arrowhead leaves colour.
        EXPECT_TRUE(anyIn(image, rows(int(a.x) + 9, int(a.x) + 12, y + 2, y + 3), test)) << "arrowhead of item " << i;
        EXPECT_FALSE(blackBox(image, rows(mid - 20, mid + 20, y + 1, y + 18)).isEmpty()) << "label of item " << i;
        EXPECT_EQ(item.labelPolygon.getVertexCount(), 4u);
    }
    // The second item ends at x = 50, so x = 75 at height 68 can belong to the first alone. These
    // points are in render coordinates, where y is up.
    EXPECT_EQ(layer->getDimAtPoint(Ogre::Vector3(75, 68, 0)), 0) << "on the first line, beside the second";
    EXPECT_EQ(layer->getDimAtPoint(Ogre::Vector3(75, 0, 0)), -1) << "far below both bands";
}

// Checks both kinds of hover, and that neither the marker nor its visibility leaks into another
// view's frame.
TEST_F(DimensionOverlayInView, APointHoverShowsASmallMarkerAndAnEdgeHoverAPlainLineInItsOwnViewOnly)
{
    render::DimensionHoveringData hover;
    hover.isValid = true;
    hover.isSegment = false;
    hover.isPoint = true;
    // Already in render coordinates, y up, unlike the points of a DimensionItem, so no
    // toRenderFrame() is needed further down.
    hover.first = hover.second = Ogre::Vector3(50, 70, 0);
    title(front)->setDimLines(nullptr, &hover);
    QImage image = frame(front);
    const Ogre::OverlayElement* marker = overlayElement("Circle2d_0");
    EXPECT_TRUE(marker->isVisible());
    EXPECT_FLOAT_EQ(marker->getWidth(), 6.0f);
    EXPECT_FLOAT_EQ(marker->getHeight(), 6.0f);
    // The marker is 6 pixels across, so 3 in from its left and top is its middle.
    EXPECT_TRUE(isDimensionRed(image.pixel(int(marker->getLeft()) + 3, int(marker->getTop()) + 3)));
    frame(front);
    EXPECT_FALSE(Ogre::OverlayManager::getSingleton().hasOverlayElement("Circle2d_1")) << "the marker is reused";

    frame(top);
    EXPECT_FALSE(marker->isVisible()) << "the Front view's marker is not in the Top view's frame";

    // The view keeps the pointer it was given, so changing the struct is enough: the next frame
    // reads the new values with no second setDimLines().
    hover.isSegment = true;
    hover.isPoint = false;
    hover.second = Ogre::Vector3(90, 70, 0);
    image = frame(front);
    EXPECT_FALSE(marker->isVisible());
    const Ogre::Vector2 a = title(front)->ProjectToScreen(hover.first, 0, 0);
    const Ogre::Vector2 b = title(front)->ProjectToScreen(hover.second, 0, 0);
    const int mid = int((a.x + b.x) / 2);
    EXPECT_TRUE(anyIn(image, rows(mid - 2, mid + 2, int(a.y) - 1, int(a.y) + 1), isDimensionRed)) << "the edge";
}

// Both items have identical geometry, so the point at 62 + 6 = 68 hits them equally and index 0
// must win the tie.
TEST_F(DimensionOverlayInView, OfTwoLinesDrawnOverEachOtherTheEarlierIsPicked)
{
    std::vector<render::DimensionItem> items(2);
    for (render::DimensionItem& item : items) {
        item.points = {Ogre::Vector3(0, 0, 62), Ogre::Vector3(100, 0, 62)};
        item.offsetDistance = 6;
    }
    title(front)->setDimLines(&items, nullptr);
    frame(front);
    EXPECT_EQ(title(front)->getDimAtPoint(Ogre::Vector3(50, 68, 0)), 0);
}

TEST_F(DimensionOverlayInView, APictureOfTheViewsSizeShowsTheBoundLinesWhereTheViewDoes)
{
    std::vector<render::DimensionItem> items(1);
    items[0].points = {Ogre::Vector3(0, 0, 62), Ogre::Vector3(100, 0, 62)};
    items[0].offsetDistance = 6;
    OgreViewTitle* layer = title(front);
    layer->setDimLines(&items, nullptr);
    frame(front);
    const int width = int(front->getViewport()->getActualWidth());
    QPixmap pixmap;
    front->render(pixmap, assembly.get(), 0.8f, 0.8f, 1.0f, width, height, false, true);
    const QImage picture = pixmap.toImage();
    // rows() flips with the view's height, so it fits the picture only when both have the same
    // size.
    ASSERT_EQ(picture.size(), QSize(width, height));
    const Ogre::Vector2 a = layer->ProjectToScreen(render::toRenderFrame(items[0].points[0]), width, height);
    const Ogre::Vector2 b = layer->ProjectToScreen(render::toRenderFrame(items[0].points[1]), width, height);
    const float perUnit = layer->ProjectToScreen(Ogre::Vector3::UNIT_SCALE, width, height).y -
                          layer->ProjectToScreen(Ogre::Vector3::ZERO, width, height).y;
    const int y = int(std::lround(a.y + items[0].offsetDistance * perUnit));
    const int mid = int((a.x + b.x) / 2);
    EXPECT_TRUE(anyIn(picture, rows(mid - 3, mid + 3, y - 2, y + 2), isDimensionRed)) << "the line in the picture";
}

// A size line along the view's top edge runs through the title of the view above ("Top"): the line
// is drawn over the title's letters, never under them.
TEST_F(DimensionOverlayInView, ALineAlongTheTopEdgeIsDrawnOverTheTitleThere)
{
    // SetUp() turned the names off; this test needs the "Top" title back for the line to cross.
    front->showHints(true);
    frame(front);
    OgreViewTitle* layer = title(front);
    // Height to screen row is linear here, so rows at 0 and 1 give the scale. With those at 100
    // and 102 in a view 300 high, 12 pixels below the top is row 288, so up is (288 - 100) / 2 =
    // 94.
    auto rowOf = [layer](float up) {
        return layer->ProjectToScreen(render::toRenderFrame(Ogre::Vector3(0, 0, up)), 0, 0).y;
    };
    // Through the middle of the title's letters, 12 pixels below the top edge.
    const float up = (float(height) - 12.0f - rowOf(0)) / (rowOf(1) - rowOf(0));
    std::vector<render::DimensionItem> items(1);
    // Runs 20 units past the assembly on both sides so that the line sticks out beside the title,
    // and with a zero offset it lies exactly on its points.
    items[0].points = {Ogre::Vector3(-20, 0, up), Ogre::Vector3(120, 0, up)};
    items[0].offsetDistance = 0;
    layer->setDimLines(&items, nullptr);
    frame(front);
    const QImage image = frame(front);
    ASSERT_EQ(caption(0), "Top");
    const Ogre::OverlayElement* panel = overlayElement("HelperPanel_0");
    const int left = int(panel->getLeft());
    const int right = int(panel->getLeft() + panel->getWidth());
    // Finds the line's row 10 pixels left of the title, where nothing covers it; that same row is
    // then followed across the whole panel.
    int row = -1;
    for (int y = 4; y < 20 && row < 0; ++y)
        if (isDimensionRed(image.pixel(left - 10, y)))
            row = y;
    ASSERT_GE(row, 0) << "no line beside the title";
    for (int x = left; x <= right; ++x)
        EXPECT_TRUE(isDimensionRed(image.pixel(x, row))) << "the title covers the line at " << x;
}

TEST_F(DimensionOverlayInView, AnArrowSizeChangeAloneRebuildsNothing)
{
    addLine(false);
    // Drawing takes the out-of-date mark that adding the line set; the expectations below start
    // from that unmarked state.
    frame(front);
    ASSERT_FALSE(element->geometryOutOfDate());
    element->setArrowSize(30);
    element->setLineWidth(5);
    EXPECT_FALSE(element->geometryOutOfDate());
    element->addLine({10, 10}, {50, 10});
    EXPECT_FALSE(element->geometryOutOfDate()) << "a plain line marks the colours only";
    EXPECT_TRUE(element->coloursChanged());
    element->clearDimentions();
    EXPECT_TRUE(element->geometryOutOfDate());
}

// The items are bound before the bad font is set, so there is a line that could be drawn, and the
// next frame must still complete without throwing.
TEST_F(DimensionOverlayInView, AnUnknownFontRaisesItsNameAndNothingDraws)
{
    std::vector<render::DimensionItem> items(1);
    items[0].points = {Ogre::Vector3(0, 0, 62), Ogre::Vector3(100, 0, 62)};
    title(front)->setDimLines(&items, nullptr);
    EXPECT_THROW(element->setFontName("NoSuchFont"), Ogre::ItemIdentityException);
    const QImage image = frame(front);
    EXPECT_FALSE(anyIn(image, QRect(0, 0, image.width(), image.height() / 5), isDimensionRed));
}

// Compares the black box of one letter upright and turned: a quarter turn must swap its width and
// height, within 2 pixels, and not stretch it.
TEST_F(DimensionOverlayInView, ATextTurnedAQuarterEitherWayKeepsItsGlyphSize)
{
    Ogre::Overlay* probe = Ogre::OverlayManager::getSingleton().create("TurnProbe");
    auto* panel = static_cast<Ogre::OverlayContainer*>(
            Ogre::OverlayManager::getSingleton().createOverlayElement("Panel", "TurnProbePanel"));
    // Pixel metrics must be set on both elements; in Ogre's default relative mode, 150 and 32
    // would be taken as multiples of the view's size.
    panel->setMetricsMode(Ogre::GMM_PIXELS);
    auto* text = static_cast<render::OgreTextAreaOverlayElementEx*>(
            Ogre::OverlayManager::getSingleton().createOverlayElement("TextAreaEx", "TurnProbeText"));
    text->setMetricsMode(Ogre::GMM_PIXELS);
    text->setPosition(150, 150);
    text->setFontName("BlueHighway");
    text->setCharHeight(32);
    text->setColour(Ogre::ColourValue::Black);
    text->setCaption("M");
    panel->addChild(text);
    probe->add2D(panel);
    probe->show();
    // Reaches about 60 pixels to every side of the text's position at (150, 150), which leaves
    // room for the letter to turn either way.
    const QRect area(90, 90, 120, 120);
    const QRect upright = blackBox(frame(front), area);
    // Without this, two empty boxes would agree and the test would pass with nothing drawn.
    ASSERT_FALSE(upright.isEmpty());
    for (float angle : {Ogre::Math::HALF_PI, -Ogre::Math::HALF_PI}) {
        text->setRotate(Ogre::Radian(angle));
        const QRect turned = blackBox(frame(front), area);
        EXPECT_NEAR(turned.width(), upright.height(), 2) << angle;
        EXPECT_NEAR(turned.height(), upright.width(), 2) << angle;
    }
}

} // namespace

namespace {

// Follows the contour grid through entering, a spacing change and leaving, and checks by name that
// its meshes are gone at the end.
TEST_F(ViewOverlay, SurfaceEditingShowsTheOutlineGridAndLeavingItLeavesNoGridMesh)
{
    layout->setViewMode(board.get());
    layout->enterSurfaceEditMode(true);
    ASSERT_EQ(top->viewMode(), render::View::VM_BOARD_SURFACE);
    frame(top);
    // A reference to the view's live grids, so later checks through it see each rebuild.
    const render::ViewGrids& grids = title(top)->grids();
    ASSERT_TRUE(grids.contourGridNode()) << "entering asks for the grid";
    // Names are copied as strings because the meshes themselves are replaced by the rebuild and
    // must not be held.
    const std::string grid = grids.contourGridMesh()->getName();
    const std::string axes = grids.contourAxisMesh()->getName();
    top->setContourEditorGridSpacing(0.5f);
    frame(top);
    EXPECT_NE(grids.contourGridMesh()->getName(), grid) << "a new spacing rebuilds";
    const std::string rebuilt = grids.contourGridMesh()->getName();

    layout->enterSurfaceEditMode(false);
    // Leaving takes effect on screen with the next frame, so one is drawn before the node and the
    // meshes are looked for.
    frame(top);
    EXPECT_FALSE(grids.contourGridNode());
    Ogre::MeshManager& meshes = Ogre::MeshManager::getSingleton();
    for (const std::string& name : {grid, axes, rebuilt})
        EXPECT_FALSE(meshes.resourceExists(name, "ContourEditorGrid")) << name;
}

} // namespace
