// The joinery points of a board's edges: the profile points that dimension lines can hang on,
// and the extra corner points the board shows on them.

#include "RenderBoardFixture.h"

#include "DimensioningUtils.h"

#include <OgreSceneNode.h>

namespace {

using render::Board;
namespace DimensioningUtils = render::DimensioningUtils;

// The first loop passes kind 0 and runs past both ends of the profile numbers. Type 11 fails
// there, since it is supported only with kind 3 or 4, which the second loop checks.
TEST(JoineryPoints, SupportedKindsAreTheShapedProfilesAndTwoJoineries)
{
    for (int type = -1; type <= 28; ++type) {
        const bool shaped = (type >= 1 && type <= 4) || type == 6 || (type >= 8 && type <= 10)
                            || (type >= 21 && type <= 26);
        EXPECT_EQ(DimensioningUtils::isSupportedJoineryType(type, 0), shaped) << type;
    }
    for (int kind = 0; kind <= 9; ++kind)
        EXPECT_EQ(DimensioningUtils::isSupportedJoineryType(11, kind), kind == 3 || kind == 4) << kind;
}

class BoardJoineryPoints : public RenderBoard
{
protected:
    // A round-over of radius 6 on edge 0, which runs from (0, 0) to (100, 0).
    void roundOverEdge0()
    {
        // setEdge() takes its values as pointers with counts, hence the two variables. Together
        // they make 20, the height at which the arc ends.
        float radius = 6;
        float rest = 14;
        board->setEdge(0, render::Edge::eRoundOver, &radius, 1, &rest, 1, nullptr, 0, false, false);
    }
};

TEST_F(BoardJoineryPoints, ARoundOverGivesItsArcEndsAtBothEndsOfTheEdge)
{
    flatBoard();
    roundOverEdge0();
    // Starts with a point in it, so the count of four below also shows that the call replaces what
    // the vector held.
    std::vector<Ogre::Vector3> points{Ogre::Vector3::ZERO};
    DimensioningUtils::ConvertJoineryContourToGlobalCoordinates(board.get(), 0, points, false);
    // The arc's start (6, 14) and its end (0, 20), pulled back by the radius across the edge.
    const std::vector<Ogre::Vector3> expected{{0, 0, 14}, {0, 6, 20}, {100, 0, 14}, {100, 6, 20}};
    // The distance across the edge is the radius less the profile's value: 6 - 6 = 0 at the arc's
    // start and 6 - 0 = 6 at its end. Both points at x = 0 come first, then both at x = 100.
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_TRUE(points[i].positionEquals(expected[i], 1e-4f)) << i << ": " << points[i];

    DimensioningUtils::ConvertJoineryContourToGlobalCoordinates(board.get(), 0, points, true);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_TRUE(points[1].positionEquals(Ogre::Vector3(0, 20, 6), 1e-4f)) << "the mesh frame: height second";

    // The vector still holds four points, so an empty result means that the call cleared it.
    DimensioningUtils::ConvertJoineryContourToGlobalCoordinates(board.get(), 1, points, false);
    EXPECT_TRUE(points.empty()) << "edge 1 has no profile";
    DimensioningUtils::ConvertJoineryContourToGlobalCoordinates(board.get(), 7, points, false);
    EXPECT_TRUE(points.empty()) << "no such edge";
}

TEST_F(BoardJoineryPoints, TheBoardShowsACornerPointOnEveryJoineryPoint)
{
    flatBoard();
    board->showCornerPoints(true); // corner points are made when first shown
    build();
    EXPECT_EQ(board->cornerPointCount(), 8u);
    roundOverEdge0();
    build();
    // Eight corners of the box and four joinery points, two for each end of the edge.
    ASSERT_EQ(board->cornerPointCount(), 12u);
    std::vector<Ogre::Vector3> points;
    DimensioningUtils::ConvertJoineryContourToGlobalCoordinates(board.get(), 0, points, true);
    board->getSceneNode()->_update(true, false);
    for (std::size_t j = 0; j < points.size(); ++j) {
        // Corner points answer in world coordinates and are taken back into the board's frame to
        // be compared. The joinery points follow the eight corners in reverse: j = 0 is corner
        // point 11 and j = 3 is corner point 8.
        const Ogre::Vector3 at = board->getSceneNode()->convertWorldToLocalPosition(
            board->getCornerPointPosition(static_cast<int>(11 - j)));
        EXPECT_TRUE(at.positionEquals(points[j], 1e-3f)) << "written backwards: " << j;
    }
    // Once the profile is gone, the next build must drop the four extra points again.
    board->setEdge(0, render::Edge::eNoProfile, nullptr, 0, nullptr, 0, nullptr, 0, false, false);
    build();
    EXPECT_EQ(board->cornerPointCount(), 8u);
}

} // namespace
