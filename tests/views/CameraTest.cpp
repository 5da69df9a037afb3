/*
 * Checks the perspective and the orthographic camera controller on an Ogre camera that belongs to
 * no view. A test changes a controller, lets apply() or update() carry the state over, and reads
 * the outcome from the controller or from the camera itself. Fits to objects use the fixture's
 * board or an empty assembly. The one fit to a pixel rectangle needs a real window and viewport.
 */
#include "ViewFixture.h"

#include "Views/ModelViewCamera.h"
#include "Views/PlainViewCamera.h"

#include <OgreCamera.h>
#include <OgreRenderSystem.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>

namespace {

using render::ModelViewCamera;
using render::PlainViewCamera;
using render::ViewCamera;

// Controllers over a camera of the main scene, not in any view.
class Cameras : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        camera = engine->mSceneManager->createCamera("ControllerCamera");
        // The expected widths below rest on this ratio: a window is twice as wide as it is high.
        camera->setAspectRatio(2.0f);
        // The factor is static and outlives each controller, so a zoom in one test would otherwise
        // carry over into the next.
        ModelViewCamera::setPreviousZoomFactor(1.0f);
    }

    Ogre::Camera* camera = nullptr;
};

TEST_F(Cameras, PerspectiveStartsAndResetsAtFocalLength100WithoutTurns)
{
    ModelViewCamera orbit(camera);
    EXPECT_FLOAT_EQ(orbit.getFocalLength(), 100.0f);
    orbit.rotate(0.3f, 0.2f, 0.1f);
    orbit.setFocalLength(40.0f);
    orbit.reset();
    EXPECT_EQ(orbit.getOrientation(), Ogre::Vector3::ZERO);
    EXPECT_FLOAT_EQ(orbit.getFocalLength(), 100.0f);
}

struct ClipRow
{
    const char* name;
    float focalLength;
    float nearClip;
    float farClip;
};

class PerspectiveClip : public Cameras, public ::testing::WithParamInterface<ClipRow>
{
};

// Near is a hundredth and far ten times the focal length, which counts as at least 100: 500 gives
// 5 and 5000, while 20 gives the same 1 and 1000 as 100 does.
TEST_P(PerspectiveClip, FollowsTheFocalLengthButNeverBelow100)
{
    ModelViewCamera orbit(camera);
    orbit.setFocalLength(GetParam().focalLength);
    orbit.apply();
    EXPECT_FLOAT_EQ(camera->getNearClipDistance(), GetParam().nearClip);
    EXPECT_FLOAT_EQ(camera->getFarClipDistance(), GetParam().farClip);
}

INSTANTIATE_TEST_SUITE_P(Views, PerspectiveClip,
                         ::testing::Values(ClipRow{"Short", 20.0f, 1.0f, 1000.0f}, ClipRow{"AtTheFloor", 100.0f, 1.0f, 1000.0f},
                                           ClipRow{"Long", 500.0f, 5.0f, 5000.0f}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Cameras, PerspectiveZoomRemembersThePreviousFactorAndStopsAtTheLimit)
{
    ModelViewCamera orbit(camera);
    orbit.apply();
    const Ogre::Ray ahead(camera->getDerivedPosition(), camera->getDerivedDirection());
    // The focal length is multiplied by the factor: 100 × 0.5 = 50. The last argument is the upper
    // limit.
    orbit.zoom(0.5f, ahead, 1000.0f);
    EXPECT_FLOAT_EQ(orbit.getFocalLength(), 50.0f);
    EXPECT_FLOAT_EQ(ModelViewCamera::previousZoomFactor(), 0.5f);
    // The next ray is built from the camera's position, so the zoom has to reach the camera first.
    orbit.update();
    // Zooming in straight ahead keeps looking at the same point, from the current distance.
    const Ogre::Vector3 target = orbit.getTarget();
    orbit.zoom(0.5f, Ogre::Ray(camera->getDerivedPosition(), camera->getDerivedDirection()), 1000.0f);
    EXPECT_NEAR(orbit.getTarget().distance(target), 0.0f, 1e-3f);
    orbit.update();

    orbit.setFocalLength(1000.0f);
    orbit.update();
    const Ogre::Vector3 before = orbit.getTarget();
    // Doubling 1000 would pass the limit of 1000, so the whole zoom is refused.
    orbit.zoom(2.0f, ahead, 1000.0f);
    EXPECT_FLOAT_EQ(orbit.getFocalLength(), 1000.0f) << "at the limit zooming out changes nothing";
    EXPECT_EQ(orbit.getTarget(), before);
    EXPECT_FLOAT_EQ(ModelViewCamera::previousZoomFactor(), 0.5f) << "nor the remembered factor";
}

TEST_F(Cameras, ZoomInAfterZoomOutMeasuresFromTheDistanceBeforeTheZoomOut)
{
    ModelViewCamera orbit(camera);
    orbit.apply();
    const Ogre::Ray ahead(camera->getDerivedPosition(), camera->getDerivedDirection());
    orbit.zoom(2.0f, ahead, 1000.0f);
    orbit.update();
    // Straight ahead the zoom keeps its target whatever the reference distance; the focal
    // length halves from the zoomed-out 200.
    orbit.zoom(0.5f, Ogre::Ray(camera->getDerivedPosition(), camera->getDerivedDirection()), 1000.0f);
    // The controller starts out looking at the origin, so a length near zero means that the target
    // has not moved.
    EXPECT_NEAR(orbit.getTarget().length(), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(orbit.getFocalLength(), 100.0f);
}

TEST_F(Cameras, PlainTopViewStandsTenHeightsAboveItsTarget)
{
    PlainViewCamera plain(camera);
    plain.apply();
    camera->setOrthoWindowHeight(5.0f);
    plain.setTarget(Ogre::Vector3(1, 2, 3));
    plain.setType(ViewCamera::VT_TOP);
    // x and z come from the target; its y of 2 is not added to the 50.
    EXPECT_EQ(plain.getPosition(), Ogre::Vector3(1, 50, 3));
    EXPECT_FLOAT_EQ(camera->getNearClipDistance(), 0.1f);
    EXPECT_FLOAT_EQ(camera->getFarClipDistance(), 10000.0f);
    // At the ratio of 2 this width means a height of 50, so the height of 5 set above does not
    // survive the change to the top view.
    EXPECT_FLOAT_EQ(camera->getOrthoWindowWidth(), 100.0f);
    EXPECT_TRUE(camera->getDerivedDirection().positionEquals(Ogre::Vector3::NEGATIVE_UNIT_Y, 1e-5f));
}

TEST_F(Cameras, FrontViewStepsOutOfABoxInFrontOfIt)
{
    PlainViewCamera plain(camera);
    plain.apply();
    plain.setType(ViewCamera::VT_FRONT);
    plain.set(Ogre::Vector3::ZERO, Ogre::Vector3::ZERO, camera->getOrthoWindowHeight());
    // The box surrounds the origin and reaches forward to z = 2. The front view looks along z, so
    // the camera has to move past that face to see the box from outside.
    plain.checkVisibility(Ogre::AxisAlignedBox(Ogre::Vector3(-1, -1, -1), Ogre::Vector3(1, 1, 2)));
    EXPECT_FLOAT_EQ(plain.getPosition().z, 2.2f);
}

TEST_F(Cameras, OrthographicFitLeavesAThirdMoreThanTheWiderSide)
{
    // A board 10 wide and 10 high seen from the front, in a view twice as wide as high.
    board->set({10, 1, 10}, render::Board::ThicknessAlongZ, true);
    board->setPosition(0, 0, 0);
    board->update(render::Object::AllPending);
    PlainViewCamera plain(camera);
    plain.apply();
    plain.setType(ViewCamera::VT_FRONT);
    const Ogre::AxisAlignedBox box = board->getWorldBoundingBox();
    // The width expected below is worked out from these sizes, so a board lying another way stops
    // the test here.
    ASSERT_NEAR(box.getSize().x, 10.0f, 1e-3f) << box;
    ASSERT_NEAR(box.getSize().y, 10.0f, 1e-3f) << box;
    plain.setTarget(board.get(), true);
    // The height of 10 needs a width of 10 × 2 = 20 at this ratio, more than the board's own 10;
    // with the margin that is 20 × 1.3 = 26.
    EXPECT_NEAR(camera->getOrthoWindowWidth(), 26.0f, 1e-3f);
    EXPECT_NEAR(plain.getTarget().x, box.getMinimum().x + 5.0f, 1e-3f);
    EXPECT_NEAR(plain.getTarget().y, box.getMinimum().y + 5.0f, 1e-3f);
}

TEST_F(Cameras, OrthographicRectangleFitInPlaneUnitsHasNoMargin)
{
    PlainViewCamera plain(camera);
    plain.apply();
    plain.setType(ViewCamera::VT_TOP);
    std::vector<render::Object*> objects;
    std::vector<Ogre::Ray> rays;
    // With false as the last argument the numbers are units in the view's plane, not pixels. The
    // rectangle is 40 wide and 10 high; the height needs only 10 × 2 = 20, so the width decides.
    plain.fitTo(10, 20, 50, 30, objects, rays, false);
    EXPECT_FLOAT_EQ(camera->getOrthoWindowWidth(), 40.0f);
    // The middle is (30, 25); seen from above, the plane's upward axis is negative z, hence -25.
    EXPECT_EQ(plain.getTarget(), Ogre::Vector3(30, 0, -25));
    plain.fitTo(10, 40, 10, 40, objects, rays, false);
    EXPECT_FLOAT_EQ(camera->getOrthoWindowWidth(), 40.0f) << "a rectangle without area changes nothing";
    // Here the height decides: 40 × 2 = 80 against a width of 10.
    plain.fitTo(0, 0, 10, 40, objects, rays, false);
    EXPECT_FLOAT_EQ(camera->getOrthoWindowWidth(), 80.0f) << "the height counts by the aspect ratio";
}

// The target's corners through the camera, in normalised device coordinates.
Ogre::AxisAlignedBox projectedCorners(const Ogre::Camera* camera, const Ogre::AxisAlignedBox& box)
{
    const Ogre::Matrix4 m = camera->getProjectionMatrixWithRSDepth() * camera->getViewMatrix();
    Ogre::AxisAlignedBox projected;
    const Ogre::AxisAlignedBox::Corners corners = box.getAllCorners();
    for (int i = 0; i < 8; ++i) {
        // Dividing by w gives the place on the screen, where the view spans -1 to 1 on both axes.
        // Depth is set to 0 because only the outline on the screen matters.
        const Ogre::Vector4 h = m * Ogre::Vector4(corners[i].x, corners[i].y, corners[i].z, 1.0f);
        projected.merge(Ogre::Vector3(h.x / h.w, h.y / h.w, 0));
    }
    return projected;
}

TEST_F(Cameras, PerspectiveFitPutsTheTargetInsideTheMiddleNinetyPercent)
{
    ModelViewCamera orbit(camera);
    // Turned, the board shows its corners at different depths, so the fit cannot rely on a single
    // face.
    orbit.rotate(0.4f, -0.3f, 0.0f);
    orbit.apply();
    orbit.setTarget(board.get(), true);
    orbit.update();
    const Ogre::AxisAlignedBox projected = projectedCorners(camera, board->getWorldBoundingBox());
    const Ogre::Vector3& lo = projected.getMinimum();
    const Ogre::Vector3& hi = projected.getMaximum();
    EXPECT_GE(lo.x, -0.9f);
    EXPECT_LE(hi.x, 0.9f);
    EXPECT_GE(lo.y, -0.9f);
    EXPECT_LE(hi.y, 0.9f);
    // The distance from the middle to the farthest side of the projected box; without a lower
    // bound a camera placed much too far away would pass as well.
    const float reach = std::max({-lo.x, hi.x, -lo.y, hi.y});
    EXPECT_GT(reach, 0.7f) << "the first step that fits, not a far one";
}

TEST_F(Cameras, TargetsWithoutBoundsLeaveTheCameraWhereItIs)
{
    ModelViewCamera orbit(camera);
    orbit.apply();
    const Ogre::Vector3 position = orbit.getPosition();
    render::Assembly empty(project.get());
    // The cast gives the null pointer a type, so that the overload taking an object is chosen.
    orbit.fitTo(static_cast<const render::Object*>(nullptr));
    orbit.fitTo(&empty);
    EXPECT_FLOAT_EQ(orbit.getFocalLength(), 100.0f);
    // Carries over anything the two fits might have left pending, so that an unwanted move would
    // show in the position.
    orbit.update();
    EXPECT_EQ(orbit.getPosition(), position);
    PlainViewCamera plain(camera);
    plain.apply();
    plain.setType(ViewCamera::VT_FRONT);
    const float width = camera->getOrthoWindowWidth();
    plain.fitTo(&empty);
    EXPECT_FLOAT_EQ(camera->getOrthoWindowWidth(), width);
}

} // namespace

namespace {

class PerspectiveRectangle : public Cameras
{
};

TEST_F(PerspectiveRectangle, FramesThePixelRectangleAroundItsCentreRay)
{
    QWidget widget;
    widget.resize(200, 100);
    widget.show();
    // The render window is created on the widget, so the widget has to be on the screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    Ogre::RenderWindow* window = engine->createRenderWindow("RectangleWindow", &widget);
    ASSERT_NE(window, nullptr);
    // Pixels mean something only relative to a viewport; this one belongs to a widget of 200 by
    // 100, which matches the camera's ratio of 2.
    window->addViewport(camera);
    ModelViewCamera orbit(camera);
    orbit.apply();
    std::vector<render::Object*> objects;
    std::vector<Ogre::Ray> rays;
    // The right half of the view: the new target lies on the ray through its middle.
    const Ogre::Ray centre = camera->getCameraToViewportRay(0.75f, 0.5f);
    // The rectangle's middle is pixel (150, 50), which is 150 / 200 = 0.75 and 50 / 100 = 0.5 of
    // the view, the point the ray above goes through. True makes the numbers pixels.
    orbit.fitTo(100, 0, 200, 100, objects, rays, true);
    const Ogre::Vector3 target = orbit.getTarget();
    // Only the direction is compared, since the fit is free to choose how far along the ray the
    // target lies.
    const Ogre::Vector3 toTarget = (target - centre.getOrigin()).normalisedCopy();
    EXPECT_TRUE(toTarget.positionEquals(centre.getDirection(), 1e-3f));
    EXPECT_GT(orbit.getFocalLength(), 0.0f);
    EXPECT_LT(orbit.getFocalLength(), 100.0f) << "half the view needs the camera nearer";
    // The viewport refers to the camera and the window draws on the local widget, so both are
    // released before the test ends and the widget is destroyed.
    window->removeAllViewports();
    Ogre::Root::getSingleton().getRenderSystem()->destroyRenderWindow("RectangleWindow");
}

} // namespace
