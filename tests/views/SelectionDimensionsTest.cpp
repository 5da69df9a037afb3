// The position and size of the selected objects drawn in the orthographic views.
#include "ViewFixture.h"

#include "Views/ViewTools.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreTextAreaOverlayElement.h>

#include <QEvent>

namespace {

using render::OgreView;

// Answers null for a name no element has been made under. The manager is asked first because
// looking up an unknown name directly is an error there, and a test may ask about a label or line
// that was never needed.
Ogre::OverlayElement* element(const std::string& name)
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    return overlays.hasOverlayElement(name) ? overlays.getOverlayElement(name) : nullptr;
}

// Reads the element's own visible flag and not its parent's: a label inside a hidden panel can
// still answer true. An element that does not exist counts as not shown.
bool shown(const std::string& name)
{
    const Ogre::OverlayElement* e = element(name);
    return e && e->isVisible();
}

// The element must exist, as the pointer is used unchecked; tests look at the panel before they
// read the captions in it.
std::string caption(const std::string& name)
{
    return element(name)->getCaption().asUTF8();
}

// Loose enough for a red darkened by blending: (150, 20, 20) passes, while (140, 0, 0) fails as
// the red must exceed 140.
bool isDimensionRed(QRgb p)
{
    return qRed(p) > 140 && qGreen(p) < 30 && qBlue(p) < 30;
}

bool isDark(QRgb p)
{
    return qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90;
}

// Both ends of the area are included, as QRect's right and bottom are its last column and row:
// QRect(10, 5, 7, 3) covers columns 10 to 16 and rows 5 to 7. Points outside the image are
// skipped, so an area wholly outside it answers false.
bool anyIn(const QImage& image, const QRect& area, bool (*test)(QRgb))
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.valid(x, y) && test(image.pixel(x, y)))
                return true;
    return false;
}

// A board 600 wide and 200 high standing 100 across and 100 up from the origin of a large assembly, selected, in the Front view.
class SelectionDimensions : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        assembly->set({1000, 80, 400});
        assembly->update(render::Object::AllPending);
        board->set({600, 18, 200});
        board->setPosition(100, 20, 100);
        board->update(render::Object::AllPending);
        // Stops here if the size did not arrive, since each number expected below is built on it.
        ASSERT_FLOAT_EQ(board->getDimensions().x, 600.0f);
        showLayout(false, 1600, 1200);
        layout->setViewMode(assembly.get());
        for (std::size_t i = 0; i < layout->views().size(); ++i)
            view(int(i))->initializeOverlay();
        front = view(1);
        ASSERT_EQ(front->viewType(), render::View::VT_FRONT);
        // The pixel checks look for red and dark spots, so other things drawn over the view are
        // switched off before the dimension lines are switched on.
        front->showGrid(false);
        front->showHints(false);
        front->suppressTracker(true);
        front->showDimLines(true);
        selection.objects = {board.get()};
    }

    QImage frame()
    {
        // Two frames are drawn and the second is returned, so the overlay elements read afterwards
        // are as the second drawing left them.
        grab(front);
        return grab(front);
    }

    // View pixels (y from the bottom) of a point in the assembly's scene axes.
    Ogre::Vector2 pixel(const Ogre::Vector3& p) const
    {
        const Ogre::Camera* camera = front->getCamera();
        // Applied from right to left: the assembly's axes to the world, to the camera, to clip
        // space. A moved assembly is therefore accounted for.
        const Ogre::Matrix4 mvp = camera->getProjectionMatrixWithRSDepth() * camera->getViewMatrix() *
                                  assembly->getSceneNode()->_getFullTransform();
        const Ogre::Vector4 clip = mvp * Ogre::Vector4(p.x, p.y, p.z, 1);
        const Ogre::Viewport* viewport = front->getViewport();
        // Clip coordinates run from -1 to 1 after the division by w: 0 in a view 800 pixels wide
        // becomes (0 + 1) / 2 * 800 = 400. The y grows upwards here, while overlay elements count
        // from the top, so tests compare with viewHeight() minus y.
        return {(clip.x / clip.w + 1) / 2 * float(viewport->getActualWidth()),
                (clip.y / clip.w + 1) / 2 * float(viewport->getActualHeight())};
    }

    float viewHeight() const { return float(front->getViewport()->getActualHeight()); }

    render::ViewTools tools;
    // Declared after the tools so that it is destroyed before them, and built with the fixture,
    // which is before SetUp makes the views.
    render::ViewServicesScope toolsInstalled{&selection, &tools};
    OgreView* front = nullptr;
};

TEST_F(SelectionDimensions, AWidthLabelAtTheTopOfTheViewStaysBelowTheViewsTitle)
{
    frame();
    ASSERT_TRUE(shown("LineLabelPanel_1"));
    ASSERT_EQ(caption("LineLabelPanel_1_Label1"), "W = 600.000");
    const Ogre::OverlayElement* label = element("LineLabelPanel_1");
    // The view moved so that the label would stand 5 pixels below the view's upper edge.
    Ogre::Camera* camera = front->getCamera();
    // World units in one pixel: a window 1200 units high in a view of 600 pixels gives 2.
    const float unitsPerPixel = camera->getOrthoWindowHeight() / viewHeight();
    // Lowering the camera raises the picture. With the label at 205 and 2 units a pixel, the
    // camera goes down 400 units, and the label would rise 200 pixels to 5.
    camera->moveRelative(Ogre::Vector3(0, -(label->getTop() - 5) * unitsPerPixel, 0));
    frame();
    ASSERT_TRUE(shown("LineLabelPanel_1"));
    EXPECT_GE(label->getTop(), float(front->titleArea().second))
        << "below the band of the view's name and the name of the view above";
    EXPECT_LE(label->getTop() + label->getHeight(), viewHeight());
}

// The expected texts follow from the fixture's board: its left side at 100, its width of 600, and
// its right side at 100 + 600 = 700.
TEST_F(SelectionDimensions, AFrontViewShowsWhereTheBoardStandsAndHowWideItIs)
{
    const QImage image = frame();
    ASSERT_TRUE(shown("LineLabelPanel_1"));
    EXPECT_EQ(caption("LineLabelPanel_1_Label0"), "L = 100.000");
    EXPECT_EQ(caption("LineLabelPanel_1_Label1"), "W = 600.000");
    EXPECT_EQ(caption("LineLabelPanel_1_Label2"), "R = 700.000");
    EXPECT_EQ(element("LineLabelPanel_1_Label1")->getColour(), Ogre::ColourValue::Red);
    EXPECT_EQ(element("LineLabelPanel_1_Label0")->getColour(), Ogre::ColourValue::Black);
    const float y0 = element("LineLabelPanel_1_Label0")->getTop();
    EXPECT_FLOAT_EQ(element("LineLabelPanel_1_Label2")->getTop(), y0) << "one row";
    EXPECT_GT(element("LineLabelPanel_1_Label2")->getLeft(), element("LineLabelPanel_1_Label1")->getLeft());

    // The horizontal dimension: the origin to 100, and 20 px higher the origin to 700.
    const float top = board->getPosition().z + board->getDimensions().z;
    // The height of an object is its z, but the scene's y, so the board's top, 100 + 200 = 300,
    // goes in as the second coordinate.
    const Ogre::Vector2 origin = pixel({0, top, 0});
    const Ogre::Vector2 near = pixel({100, top, 0});
    const Ogre::Vector2 far = pixel({700, top, 0});
    const Ogre::OverlayElement* first = element("Line2d_2");
    const Ogre::OverlayElement* second = element("Line2d_3");
    ASSERT_TRUE(first->isVisible() && second->isVisible());
    EXPECT_NEAR(first->getLeft(), origin.x, 0.5);
    EXPECT_NEAR(first->getLeft() + first->getWidth(), near.x - 10, 0.5) << "an arrowhead's room less";
    EXPECT_NEAR(first->getTop(), viewHeight() - origin.y, 0.5);
    EXPECT_NEAR(second->getLeft() + second->getWidth(), far.x - 10, 0.5);
    EXPECT_NEAR(second->getTop(), first->getTop() - 20, 0.5);
    EXPECT_TRUE(shown("ArrowHead_3") && shown("ArrowHeadL_156"));

    const int lineRow = int(std::lround(second->getTop()));
    // Halfway between 0 and 700, far from the arrowheads, so red found there belongs to the line
    // itself.
    const int mid = int((origin.x + far.x) / 2);
    EXPECT_TRUE(anyIn(image, QRect(mid - 3, lineRow - 1, 7, 3), isDimensionRed)) << "the far line's pixels";
    // Columns from 11 to 2 pixels before the far end, which is the room the line leaves free for
    // its arrowhead.
    EXPECT_TRUE(anyIn(image, QRect(int(far.x) - 11, lineRow - 4, 10, 9), isDimensionRed)) << "its arrowhead";
    const Ogre::OverlayElement* label = element("LineLabelPanel_1");
    EXPECT_TRUE(anyIn(image, QRect(int(label->getLeft()), int(label->getTop()), int(label->getWidth()), 16), isDark))
            << "the label's text";
    // A child's left is counted from its panel, so the panel's own left is added to get a column
    // of the image.
    const int widthLeft = int(label->getLeft() + element("LineLabelPanel_1_Label1")->getLeft());
    EXPECT_TRUE(anyIn(image, QRect(widthLeft, int(label->getTop()), 40, 16), isDimensionRed)) << "the width in red";
}

TEST_F(SelectionDimensions, TheVerticalLabelIsThreeRowsCentredOnItsLinesAndMovedDown)
{
    frame();
    const Ogre::OverlayElement* label = element("LineLabelPanel_0");
    ASSERT_TRUE(label->isVisible());
    // Three rows of 16 pixels; the third therefore starts at 32.
    EXPECT_FLOAT_EQ(label->getHeight(), 48.0f);
    EXPECT_EQ(caption("LineLabelPanel_0_Label0").substr(0, 4), "T = ");
    EXPECT_EQ(caption("LineLabelPanel_0_Label1").substr(0, 4), "H = ");
    EXPECT_EQ(caption("LineLabelPanel_0_Label2").substr(0, 4), "B = ");
    EXPECT_FLOAT_EQ(element("LineLabelPanel_0_Label2")->getTop(), 32.0f);
    const Ogre::OverlayElement* first = element("Line2d_0");
    const Ogre::OverlayElement* second = element("Line2d_1");
    const float boxTop = std::min(first->getTop(), second->getTop());
    // The drawn lines lose an arrowhead's room at their upper ends.
    const float boxBottom = std::max(first->getTop() + first->getHeight(), second->getTop() + second->getHeight());
    // The 10 pixels put back the arrowhead's room at the top. Lines drawn from 110 to 300 give a
    // middle of (100 + 300) / 2 = 200, so the label's centre, 24 below its top, is expected at
    // 204.
    const float middle = (boxTop - 10 + boxBottom) / 2;
    EXPECT_NEAR(label->getTop() + 24, middle + 4, 1.0);
    EXPECT_NEAR(second->getLeft(), first->getLeft() - 20, 0.5) << "the far line 20 px to the left";
}

TEST_F(SelectionDimensions, FractionsAndAbsoluteCoordinatesChangeTheTextsOnly)
{
    front->showFractionsForDimLines(true);
    frame();
    EXPECT_EQ(caption("LineLabelPanel_1_Label1"), "W = 600");
    front->showFractionsForDimLines(false);
    // The absolute left side becomes 50 + 100 = 150 and the right side 750, while the width stays
    // as it was.
    assembly->setPosition(50, 0, 0);
    assembly->update(render::Object::AllPending);
    front->enterAbsoluteCoordSysMode(true);
    frame();
    EXPECT_EQ(caption("LineLabelPanel_1_Label0"), "L = 150.000");
    EXPECT_EQ(caption("LineLabelPanel_1_Label1"), "W = 600.000");
    EXPECT_EQ(caption("LineLabelPanel_1_Label2"), "R = 750.000");
}

TEST_F(SelectionDimensions, AnOverlappingSecondLabelStaysHidden)
{
    render::Board twin(assembly.get());
    twin.set({600, 18, 200});
    twin.setPosition(102, 20, 100);
    twin.update(render::Object::AllPending);
    selection.objects = {board.get(), &twin};
    frame();
    EXPECT_TRUE(shown("LineLabelPanel_1"));
    EXPECT_FALSE(shown("LineLabelPanel_3")) << "the twin's row lies over the first";
    EXPECT_TRUE(shown("Line2d_7")) << "its lines are still drawn";
}

TEST_F(SelectionDimensions, ARotatedBoardShowsOneLinePerAxisAndNoText)
{
    board->setOrientation(0, 0, 0.3f);
    board->update(render::Object::AllPending);
    frame();
    EXPECT_TRUE(shown("Line2d_0")) << "up to the near side";
    EXPECT_TRUE(shown("Line2d_1")) << "across to the near side";
    // Text counts as absent when either the label or its panel is hidden, as a label's own flag
    // says nothing about its panel.
    EXPECT_FALSE(shown("LineLabelPanel_0_Label0") && shown("LineLabelPanel_0"));
    EXPECT_FALSE(shown("LineLabelPanel_1_Label0") && shown("LineLabelPanel_1"));
    EXPECT_FALSE(shown("Line2d_2")) << "two lines in all";
}

TEST_F(SelectionDimensions, NothingIsDrawnWithTheSwitchOffOrOverABoard)
{
    front->showDimLines(false);
    frame();
    EXPECT_FALSE(shown("LineLabelPanel_0"));
    EXPECT_FALSE(shown("Line2d_0"));
    // Switched on again to show that it was the switch that kept the labels away.
    front->showDimLines(true);
    frame();
    EXPECT_TRUE(shown("LineLabelPanel_0"));
    layout->setViewMode(board.get());
    // Set once more after the change of target, so a missing label comes from the target and not
    // from the switch.
    front->showDimLines(true);
    frame();
    EXPECT_FALSE(shown("LineLabelPanel_0")) << "the view's target is a board";
}

TEST_F(SelectionDimensions, AHiddenObjectOrOneInAHiddenParentGetsNone)
{
    board->setHidden(true);
    frame();
    EXPECT_FALSE(shown("LineLabelPanel_0"));
    // The board itself is visible again, so only its hidden parent can keep the label away in the
    // second frame.
    board->setHidden(false);
    assembly->setHidden(true);
    frame();
    EXPECT_FALSE(shown("LineLabelPanel_0"));
}

} // namespace
