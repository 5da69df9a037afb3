/*
 * Checks how a view places its camera and turns scene points into pixels: changing the view type,
 * fitting, slant and dimensioning modes, rotating, and the rectangles and matrices derived from
 * the camera. The tests act on two views of one layout, a plain one and the perspective one, and
 * read the result back through the camera or the viewChanged signal. The view mode decides what is
 * framed, so tests that need a single board as the target set it before they measure.
 */
#include "ViewFixture.h"

#include "Views/ModelViewCamera.h"
#include "Views/OgreViewHelpers.h"

#include <OgreCamera.h>
#include <OgreRenderWindow.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

#include <QSignalSpy>

#include <cmath>

namespace {

using render::OgreView;
using render::View;
using render::ViewActionData;

class Framing : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // The spies hand back signal arguments as QVariant, and value<ViewActionData>() reads them
        // only if the type is known to Qt's meta-object system, so it is registered before a spy
        // exists.
        qRegisterMetaType<ViewActionData>();
        showLayout(false);
        layout->setViewMode(assembly.get());
        top = view(0);
        perspective = view(3);
    }

    OgreView* top = nullptr;
    OgreView* perspective = nullptr;
};

TEST_F(Framing, ViewTypeChangesAreAnnouncedOnlyWhenAskedAndOnlyWhenTheTypeChanges)
{
    QSignalSpy changes(top, &OgreView::viewChanged);
    top->setView(View::VT_TOP, true);
    EXPECT_EQ(changes.count(), 0) << "the same type changes nothing";
    top->setView(View::VT_FRONT, false);
    ASSERT_EQ(top->viewType(), View::VT_FRONT);
    // With the flag false other kinds of records may still arrive, so the check looks at the kind
    // of each record and not at the count.
    for (const auto& call : changes)
        EXPECT_NE(call.at(0).value<ViewActionData>().kind, ViewActionData::ViewTypeChange);
    changes.clear();
    top->setView(View::VT_TOP, false);
    // Going back to the top view may leave records of its own; they are dropped so that the list
    // below holds just those of the switch to perspective.
    changes.clear();

    top->setView(View::VT_PERSPECTIVE, true);
    std::vector<ViewActionData> typeChanges;
    // The switch may also send records of other kinds, so the type changes are picked out before
    // counting. Exactly one is expected, carrying both the old and the new type.
    for (const auto& call : changes) {
        const auto record = call.at(0).value<ViewActionData>();
        if (record.kind == ViewActionData::ViewTypeChange)
            typeChanges.push_back(record);
    }
    ASSERT_EQ(typeChanges.size(), 1u);
    EXPECT_EQ(typeChanges[0].oldViewType, View::VT_TOP);
    EXPECT_EQ(typeChanges[0].newViewType, View::VT_PERSPECTIVE);
    EXPECT_EQ(top->getViewCamera(), top->modelViewCamera());
}

TEST_F(Framing, FittingAlwaysSendsAZoomRecord)
{
    // The first fit brings the camera to its framed place before the spy listens. The second then
    // has nothing to move, yet must still send one record, with equal positions before and after.
    perspective->fitToObject();
    QSignalSpy changes(perspective, &OgreView::viewChanged);
    perspective->fitToObject();
    ASSERT_EQ(changes.count(), 1);
    const auto record = changes.at(0).at(0).value<ViewActionData>();
    EXPECT_EQ(record.kind, ViewActionData::Zoom);
    EXPECT_EQ(record.oldViewType, View::VT_PERSPECTIVE);
    EXPECT_EQ(record.newViewType, View::VT_PERSPECTIVE);
    EXPECT_TRUE(record.before.position.positionEquals(record.after.position, 1e-3f)) << "nothing moved";
}

TEST_F(Framing, InDimensioningModeThePerspectiveViewFramesItsTargetAsOutsideIt)
{
    perspective->fitToObject();
    const render::ViewCamera::State framed = perspective->getViewCamera()->state();
    // The same fit is made inside and outside the mode, and the two camera states are compared by
    // position and focal length.
    perspective->enterDimensioningMode(true);
    perspective->fitToObject();
    const render::ViewCamera::State dimensioned = perspective->getViewCamera()->state();
    perspective->enterDimensioningMode(false);
    EXPECT_TRUE(dimensioned.position.positionEquals(framed.position, 1e-2f));
    EXPECT_NEAR(dimensioned.focalLength, framed.focalLength, 1e-2f);
    EXPECT_TRUE(perspective->getViewCamera()->getTarget().positionEquals(assembly->getWorldBoundingBox().getCenter(), 1e-2f));
}

TEST_F(Framing, SlantModeFramesTheTargetsParent)
{
    // The board is the target here and the assembly its parent, so the two have different box
    // centres to tell apart.
    layout->setViewMode(board.get());
    perspective->enterSlantEditMode(true, board.get());
    EXPECT_TRUE(perspective->isSlantMode());
    const Ogre::Vector3 framed = perspective->getViewCamera()->getTarget();
    // An assembly without an entity has no box to take a centre from; the origin is expected in
    // that case.
    const Ogre::Vector3 parentCentre =
        assembly->getEntity() ? assembly->getWorldBoundingBox().getCenter() : Ogre::Vector3::ZERO;
    EXPECT_TRUE(framed.positionEquals(parentCentre, 1e-2f));
    // Guards the check above: if both centres coincided, it would pass even when the board itself
    // was framed.
    EXPECT_FALSE(framed.positionEquals(board->getWorldBoundingBox().getCenter(), 1e-2f));
    perspective->enterSlantEditMode(false, nullptr);
    // Leaving the mode must frame the board again by itself, as no fit is called in between.
    EXPECT_TRUE(perspective->getViewCamera()->getTarget().positionEquals(board->getWorldBoundingBox().getCenter(), 1e-2f));
}

TEST_F(Framing, RotateToTurnsOnlyThePerspectiveView)
{
    const Ogre::Vector3 topPosition = top->getCamera()->getDerivedPosition();
    top->rotateTo(Ogre::Vector3::UNIT_X);
    // Compared exactly, without a tolerance, because the call must leave a plain view's camera
    // untouched.
    EXPECT_EQ(top->getCamera()->getDerivedPosition(), topPosition);

    // Seen along the Z axis the camera differs from its target in z alone, so x and y must agree.
    perspective->rotateTo(Ogre::Vector3(0, 0, 1));
    const Ogre::Vector3 target = perspective->getViewCamera()->getTarget();
    const Ogre::Vector3 position = perspective->getCamera()->getDerivedPosition();
    EXPECT_NEAR(position.x, target.x, 1e-2f);
    EXPECT_NEAR(position.y, target.y, 1e-2f);
}

// Looked at from a direction, the camera stands on that side of the target looking back at it,
// upright: Top up, Left and Right where they belong.
TEST_F(Framing, RotateToLooksFromTheDirectionUpright)
{
    // The directions are not unit vectors: (1, 1, 1) has length 1.73 and becomes about (0.58,
    // 0.58, 0.58) below. The entry (0, 1, 0.01) is almost straight down but still has a heading of
    // its own.
    const Ogre::Vector3 directions[] = {{1, 1, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0.01f}, {0.3f, -0.5f, 0.8f}};
    for (const Ogre::Vector3& direction : directions) {
        SCOPED_TRACE(direction);
        const Ogre::Vector3 from = direction.normalisedCopy();
        perspective->rotateTo(direction);
        const Ogre::Camera* camera = perspective->getCamera();
        const Ogre::Vector3 target = perspective->getViewCamera()->getTarget();
        EXPECT_TRUE(camera->getRealDirection().positionEquals(-from, 1e-4f)) << camera->getRealDirection();
        EXPECT_TRUE((camera->getRealPosition() - target).normalisedCopy().positionEquals(from, 1e-3f))
            << camera->getRealPosition() << " for the target " << target;
        EXPECT_GT(camera->getRealUp().y, 0.0f) << camera->getRealUp();
        // A right vector without a y part lies level, which together with the up vector above zero
        // rules out both roll and an upside-down camera.
        EXPECT_NEAR(camera->getRealRight().y, 0.0f, 1e-5f) << "no roll: " << camera->getRealRight();
    }
}

// Straight down or up any heading looks the same way: the view keeps the one it had.
TEST_F(Framing, RotateToStraightDownOrUpKeepsTheHeading)
{
    // A slanted look gives the view a known heading first; its right vector stands for that
    // heading in the comparisons.
    perspective->rotateTo(Ogre::Vector3(1, 0.2f, 1));
    const Ogre::Vector3 heading = perspective->getCamera()->getRealRight();
    for (const Ogre::Vector3& direction : {Ogre::Vector3::UNIT_Y, Ogre::Vector3::NEGATIVE_UNIT_Y}) {
        SCOPED_TRACE(direction);
        perspective->rotateTo(direction);
        const Ogre::Camera* camera = perspective->getCamera();
        EXPECT_TRUE(camera->getRealDirection().positionEquals(-direction, 1e-4f)) << camera->getRealDirection();
        EXPECT_TRUE(camera->getRealRight().positionEquals(heading, 1e-4f)) << camera->getRealRight();
        const Ogre::Vector3 position = camera->getRealPosition();
        // A vertical direction has a zero cross product with the Y axis, and normalising such a
        // vector can give NaN, which would spread into the position.
        EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z)) << position;
    }
}

TEST_F(Framing, ObjectRectangleLeavesRoomForTheLabels)
{
    top->setView(View::VT_FRONT, false);
    const QRectF rect = top->objectBoundingRect();
    const Ogre::Vector3 size = assembly->getDimensions();
    const double c = 2.0 * top->getDimensionFontSize();
    const double w = top->getRenderWindow()->getWidth();
    const double h = top->getRenderWindow()->getHeight();
    // The margin m solves m / (size + m) = c / w, where c is twice the font size in pixels. With w
    // = 400, c = 40 and a size of 90, m = 40 / 360 * 90 = 10, and 10 / 100 equals 40 / 400.
    const double mx = c / (w - c) * size.x;
    const double my = c / (h - c) * size.z;
    EXPECT_NEAR(rect.left(), -mx, 1e-3);
    EXPECT_NEAR(rect.right(), size.x + mx, 1e-3);
    EXPECT_NEAR(rect.top(), -my, 1e-3);
    EXPECT_NEAR(rect.bottom(), size.z + my, 1e-3);
    EXPECT_TRUE(perspective->objectBoundingRect().isNull()) << "no plain axes in perspective";
    EXPECT_TRUE(perspective->boundingRect().isEmpty());
}

TEST_F(Framing, VisibleRectangleOfThePlainViewIsItsOrthographicWindow)
{
    const QRectF rect = top->boundingRect();
    EXPECT_NEAR(rect.width(), top->getCamera()->getOrthoWindowWidth(), 0.1);
    EXPECT_NEAR(rect.height(), top->getCamera()->getOrthoWindowHeight(), 0.1);
}

TEST_F(Framing, TheCentreOfThePerspectiveViewProjectsToTheMiddleOfItsViewport)
{
    layout->setViewMode(board.get());
    const Ogre::Vector3 centre = perspective->getViewCamera()->getTarget();
    // The centre is already a world point, so the view-projection is passed in place of the matrix
    // projectToScreen would otherwise use, which may carry the target's own transform.
    const Ogre::Matrix4 vp =
        perspective->getCamera()->getProjectionMatrixWithRSDepth() * perspective->getCamera()->getViewMatrix();
    const Ogre::Vector2 pixel = render::OgreViewHelpers::projectToScreen(centre, perspective, vp);
    const Ogre::Viewport* viewport = perspective->getViewport();
    EXPECT_NEAR(pixel.x, viewport->getActualWidth() / 2.0f, 0.5f);
    EXPECT_NEAR(pixel.y, viewport->getActualHeight() / 2.0f, 0.5f);
}

TEST_F(Framing, ABoardOfOrientationOneProjectsInItsOutlineFrame)
{
    board->set({60, 40, 18}, render::Board::ThicknessAlongX, true);
    board->update(render::Object::AllPending);
    layout->setViewMode(board.get());
    const Ogre::Matrix4 mvp = render::OgreViewHelpers::getMVP(perspective);
    const float height = board->outline().getHeight();
    const Ogre::Vector3 p(3, 5, 7);
    // In this orientation a point (x, y, z) is expected at (y, height - x, z): with an outline 40
    // high, (3, 5, 7) becomes (5, 37, 7).
    const Ogre::Vector4 h = mvp * Ogre::Vector4(5, height - 3, 7, 1);
    const Ogre::Viewport* viewport = perspective->getViewport();
    // Dividing by w gives coordinates from -1 to 1, which are mapped onto the viewport: 0.5 in a
    // width of 400 is pixel 300. The y is not flipped, so it counts from the bottom.
    const Ogre::Vector2 expected((h.x / h.w + 1) / 2 * viewport->getActualWidth(),
                                 (h.y / h.w + 1) / 2 * viewport->getActualHeight());
    const Ogre::Vector2 pixel = render::OgreViewHelpers::projectToScreen(p, perspective);
    EXPECT_NEAR(pixel.x, expected.x, 1e-2f);
    EXPECT_NEAR(pixel.y, expected.y, 1e-2f);
}

TEST_F(Framing, WithoutATargetTheMatrixIsTheViewProjection)
{
    // With the view mode reset there is no object whose transform could enter the product, so the
    // matrices must be equal element by element.
    layout->resetViewMode();
    const Ogre::Camera* camera = perspective->getCamera();
    EXPECT_EQ(render::OgreViewHelpers::getMVP(perspective),
              camera->getProjectionMatrixWithRSDepth() * camera->getViewMatrix());
}

} // namespace
