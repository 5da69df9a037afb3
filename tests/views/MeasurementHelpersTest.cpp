// The tape measure's helpers: its overlay element, snapping, masks, distances and poses.
#include "ViewFixture.h"

#include "Overlay/OgreDimensionOverlayElement.h"
#include "Views/MeasurementHelpers.h"

#include <OgreMatrix3.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayManager.h>

namespace {

namespace Helpers = render::MeasurementHelpers;
using render::DimensionHoveringData;

// Equal ends make a point hover and different ends a segment, so exactly one of the two flags is
// set. hover(corner, corner) is a point; (0, 0, 0) to (10, 0, 0) is a segment.
DimensionHoveringData hover(const Ogre::Vector3& first, const Ogre::Vector3& second)
{
    DimensionHoveringData data;
    data.isValid = true;
    data.first = first;
    data.second = second;
    data.isPoint = first == second;
    data.isSegment = !data.isPoint;
    return data;
}

using MeasurementHelpers = ViewTest;

TEST_F(MeasurementHelpers, TheOverlayElementIsMadeOnceInItsOwnShownOverlay)
{
    render::OgreDimensionOverlayElement* first = Helpers::measurementOverlay();
    // A second call must find the existing element. Had it made another, the overlay would hold
    // two 2D elements instead of the one expected below.
    render::OgreDimensionOverlayElement* second = Helpers::measurementOverlay();
    EXPECT_EQ(first, second);
    Ogre::Overlay* overlay = Ogre::OverlayManager::getSingleton().getByName("MeasurementTape_Overlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->get2DElements().size(), 1u);
    EXPECT_EQ(first->getName(), "MeasurementTape_OverlayContainer");
    EXPECT_EQ(first->getLinesColour(), Ogre::ColourValue(1, 0, 0, 1));
    EXPECT_EQ(first->getArrowSize(), 18);
    EXPECT_EQ(first->getLineWidth(), 3);
    EXPECT_EQ(first->getExtendBeyondDimLine(), 5);
    EXPECT_FLOAT_EQ(first->getCharHeight(), 16.0f);
}

TEST(MeasurementSnap, APointHoverTakesEveryPointAndAnEdgeItsWholeLine)
{
    struct Case
    {
        DimensionHoveringData hover;
        Ogre::Vector3 point, snapped;
    };
    const Ogre::Vector3 corner(5, 6, 7);
    // A point hover takes (100, -3, 2) to the corner however far away it is. A segment along x
    // drops y and z, so (4, 3, 9) becomes (4, 0, 0). The line is not cut off at the segment's
    // ends: x = 25 and x = -8 stay as they are.
    for (const Case& c : {Case{hover(corner, corner), {100, -3, 2}, corner},
                          Case{hover({0, 0, 0}, {10, 0, 0}), {4, 3, 9}, {4, 0, 0}},
                          Case{hover({0, 0, 0}, {10, 0, 0}), {25, 1, 1}, {25, 0, 0}},
                          Case{hover({0, 0, 0}, {10, 0, 0}), {-8, 1, 1}, {-8, 0, 0}}}) {
        Ogre::Vector3 snapped;
        ASSERT_TRUE(Helpers::snapPointToDimension(nullptr, c.hover, c.point, snapped));
        EXPECT_TRUE(snapped.positionEquals(c.snapped, 1e-5f)) << snapped;
    }
    Ogre::Matrix4 shift = Ogre::Matrix4::IDENTITY;
    // The matrix moves the snapped result: (5, 6, 7) + (1, 2, 3) = (6, 8, 10).
    shift.setTrans({1, 2, 3});
    Ogre::Vector3 snapped;
    ASSERT_TRUE(Helpers::snapPointToDimension(&shift, hover(corner, corner), {}, snapped));
    EXPECT_EQ(snapped, Ogre::Vector3(6, 8, 10));
    DimensionHoveringData invalid = hover(corner, corner);
    invalid.isValid = false;
    // The output starts at a value no snap here would give, which shows that a refused hover
    // leaves it untouched.
    snapped = Ogre::Vector3(-1, -1, -1);
    EXPECT_FALSE(Helpers::snapPointToDimension(nullptr, invalid, {1, 1, 1}, snapped));
    EXPECT_EQ(snapped, Ogre::Vector3(-1, -1, -1));
}

TEST(MeasurementMask, AssemblyModesLeaveAssembliesOutAndNoModeHitsTheProject)
{
    using render::View;
    // 252 is 254 without the bit of value 2. The checks at the end tie that to the assembly type,
    // and the bit of value 1, missing from both masks, to the project.
    for (View::ViewMode mode : {View::VM_ASSEMBLY, View::VM_ASSEMBLY_AUTOFIT, View::VM_ASSEMBLY_AUTOADJUST})
        EXPECT_EQ(Helpers::intersectionMask(mode), 252) << mode;
    for (View::ViewMode mode : {View::VM_PROJECT, View::VM_BOARD, View::VM_BOARD_SURFACE, View::VM_NONE})
        EXPECT_EQ(Helpers::intersectionMask(mode), 254) << mode;
    EXPECT_EQ(252 & render::OgreEngine::OT_ASSEMBLY, 0);
    EXPECT_EQ(254 & render::OgreEngine::OT_PROJECT, 0);
    EXPECT_NE(252 & render::OgreEngine::OT_BOARD, 0);
}

TEST(MeasurementDistance, ToTheNearestPointOfTheSegment)
{
    struct Case
    {
        Ogre::Vector2 a, b, p;
        float distance;
    };
    // Above the middle the distance is the perpendicular 3. Beyond either end it runs to that end:
    // (-3, 4) to (0, 0) and (13, 4) to (10, 0) both give 5. A segment of no length counts as its
    // point, so (2, 2) to (5, 6) is 5 as well.
    for (const Case& c : {Case{{0, 0}, {10, 0}, {5, 3}, 3}, Case{{0, 0}, {10, 0}, {-3, 4}, 5},
                          Case{{0, 0}, {10, 0}, {13, 4}, 5}, Case{{2, 2}, {2, 2}, {5, 6}, 5}})
        EXPECT_FLOAT_EQ(Helpers::minimumDistance(c.a, c.b, c.p), c.distance);
}

TEST_F(MeasurementHelpers, TheDerivedPoseKeepsTheAncestorsTurnWhenTheOwnIsLeftOut)
{
    // Parent and board turn about different axes, so leaving out the wrong one of the two turns
    // cannot go unnoticed.
    assembly->setPosition(100, 0, 0);
    assembly->setOrientation(0.5f, 0, 0);
    board->setPosition(10, 20, 30);
    board->setOrientation(0, 0.3f, 0);
    Ogre::Vector3 position;
    Ogre::Quaternion orientation;
    Helpers::getDerivedPositionOrientation(board.get(), true, position, orientation);
    Ogre::Matrix3 turn;
    // The first angle is the turn about Y, which is where the assembly's 0.5 goes.
    turn.FromEulerAnglesYXZ(Ogre::Radian(0.5f), Ogre::Radian(0), Ogre::Radian(0));
    const Ogre::Quaternion parent(turn);
    EXPECT_TRUE(orientation.equals(parent, Ogre::Radian(1e-5f)));
    // The board's position (10, 20, 30) enters the scene as (10, 30, 20), with y and z exchanged.
    // The parent's turn applies to it before the parent's shift of 100 along x.
    EXPECT_TRUE(position.positionEquals(parent * Ogre::Vector3(10, 30, 20) + Ogre::Vector3(100, 0, 0), 1e-3f))
            << position;
    Helpers::getDerivedPositionOrientation(board.get(), false, position, orientation);
    EXPECT_FALSE(orientation.equals(parent, Ogre::Radian(1e-3f))) << "the own turn counts when asked";
}

TEST_F(MeasurementHelpers, NoHighlightedPointInAnEmptyOrUnhighlightedList)
{
    Ogre::Vector3 point(7, 7, 7);
    EXPECT_FALSE(Helpers::getHighlightedPoint({}, nullptr, point));
    // The list may hold null entries, which are passed over, and a board without a highlighted
    // point yields nothing. In both cases the output keeps its value.
    EXPECT_FALSE(Helpers::getHighlightedPoint({nullptr, board.get()}, nullptr, point));
    EXPECT_EQ(point, Ogre::Vector3(7, 7, 7));
}

} // namespace
