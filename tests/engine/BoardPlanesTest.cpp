// A render board's edge and face planes, the edge fit onto the planes of other boards and
// the auto-adjust that stretches a board up to a plane.

#include "EngineFixtures.h"

#include "Assembly.h"
#include "Board.h"
#include "Project.h"

#include <memory>

namespace {

using render::Board;

constexpr float kTolerance = 1e-3f;

// A rectangle 100 wide (outline x) and 60 long (outline y), 20 thick, at the origin.
class BoardPlanes : public HeadlessEngineTest
{
protected:
    void SetUp() override
    {
        HeadlessEngineTest::SetUp();
        project = std::make_unique<render::Project>();
        assembly = std::make_unique<render::Assembly>(project.get());
        board = std::make_unique<Board>(assembly.get());
        board->set(Ogre::Vector3(100, 60, 20), Board::ThicknessAlongZ, true);
    }

    void TearDown() override
    {
        board.reset();
        assembly.reset();
        project.reset();
        HeadlessEngineTest::TearDown();
    }

    Ogre::Vector2 point(std::size_t i) const { return board->outline().controlPoints[i]->location; }

    std::vector<Ogre::Vector2> outline() const
    {
        std::vector<Ogre::Vector2> points;
        for (const auto& p : board->outline().controlPoints)
            points.push_back(p->location);
        return points;
    }

    // The plane normal . p + d = 0 (the engine's constructor negates its distance).
    static Ogre::Plane plane(const Ogre::Vector3& normal, float d)
    {
        Ogre::Plane made;
        made.normal = normal;
        made.d = d;
        return made;
    }

    // The plane x = at of the board's frame (outline x).
    static Ogre::Plane across(float at) { return plane(Ogre::Vector3::UNIT_X, -at); }

    std::unique_ptr<render::Project> project;
    std::unique_ptr<render::Assembly> assembly;
    std::unique_ptr<Board> board;
};

void expectNear(const Ogre::Vector2& actual, const Ogre::Vector2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

} // namespace

TEST_F(BoardPlanes, EdgeFitSlidesTheEdgeAlongItsNeighboursOntoAParallelPlane)
{
    ASSERT_TRUE(board->edgeFitTo(1, {across(120)}));
    expectNear(point(0), {0, 0});
    expectNear(point(1), {120, 0});
    expectNear(point(2), {120, 60});
    expectNear(point(3), {0, 60});
}

TEST_F(BoardPlanes, EdgeFitRefusesAPlaneTheNeighboursNeverMeet)
{
    const std::vector<Ogre::Vector2> before = outline();
    // Parallel to edge 0, the neighbours of edge 1 run along it.
    EXPECT_FALSE(board->edgeFitTo(1, {plane(Ogre::Vector3::UNIT_Z, -80)}));
    EXPECT_EQ(outline(), before);
    EXPECT_FALSE(board->edgeFitTo(1, {}));
}

TEST_F(BoardPlanes, EdgeFitTakesThePlaneThatNeedsLessMovementAndTheEarlierOnATie)
{
    ASSERT_TRUE(board->edgeFitTo(1, {across(150), across(110), across(90)}));
    expectNear(point(1), {110, 0});
    expectNear(point(2), {110, 60});
}

TEST_F(BoardPlanes, EdgeFitThatCrossesTheOutlineFailsWithThePointsMoved)
{
    // A trapezoid whose slanted sides cross below y = 200.
    const Ogre::Vector2 corners[] = {{0, 0}, {100, 0}, {80, 60}, {20, 60}};
    for (std::size_t i = 0; i < 4; ++i)
        board->outline().controlPoints[i]->location = corners[i];
    EXPECT_FALSE(board->edgeFitTo(0, {plane(Ogre::Vector3::UNIT_Z, -200)}));
    expectNear(point(0), {200.0f / 3.0f, 200});
    expectNear(point(1), {100.0f / 3.0f, 200});
}

TEST_F(BoardPlanes, AutoAdjustStretchesAwayFromTheRunUpToThePlane)
{
    ASSERT_TRUE(board->autoAdjust({3}, across(150)));
    expectNear(point(0), {0, 0});
    expectNear(point(1), {150, 0});
    expectNear(point(2), {150, 60});
    expectNear(point(3), {0, 60});
}

TEST_F(BoardPlanes, AutoAdjustScalesEveryPointByTheSameRatio)
{
    board->outline().controlPoints[2]->location = Ogre::Vector2(80, 60);
    ASSERT_TRUE(board->autoAdjust({3}, across(150)));
    expectNear(point(1), {150, 0});
    expectNear(point(2), {120, 60});
}

TEST_F(BoardPlanes, AutoAdjustRefusesARunThatIsNotStraight)
{
    EXPECT_FALSE(board->autoAdjust({3, 0}, across(150)));
}

TEST_F(BoardPlanes, PlanesOfEdgesAndFaces)
{
    const Ogre::Plane edge1 = board->getEdgePlane(1, false);
    EXPECT_NEAR(std::fabs(edge1.normal.x), 1.0f, kTolerance);
    EXPECT_NEAR(edge1.getDistance(Ogre::Vector3(100, 5, 30)), 0.0f, kTolerance);
    const Ogre::Plane face1 = board->getSurfacePlane(1, false);
    EXPECT_EQ(face1.normal, Ogre::Vector3::UNIT_Y);
    EXPECT_NEAR(face1.d, -20.0f, kTolerance);
    const Ogre::Plane other = board->getSurfacePlane(5, false);
    EXPECT_EQ(other.normal, face1.normal);
    EXPECT_EQ(other.d, face1.d);
    EXPECT_EQ(board->getSurfacePlane(0, false).normal, -Ogre::Vector3::UNIT_Y);
}

TEST_F(BoardPlanes, WorldPlanesFollowTheBoardsPlace)
{
    board->setPosition(10, 0, 0);
    board->update(render::Object::AllPending);
    ASSERT_NE(board->getSceneNode(), nullptr);
    const Ogre::Plane world = board->getEdgePlane(1, true);
    EXPECT_NEAR(world.getDistance(Ogre::Vector3(110, 5, 30)), 0.0f, kTolerance);
    // A world plane is taken into the board's frame: x = 130 in the world is 120 on the board.
    ASSERT_TRUE(board->edgeFitTo(1, {across(130)}));
    expectNear(point(1), {120, 0});
}

namespace {

// A board of outline 60 by 100 and thickness 20, stood in place by its orientation and turn.
struct PlacedBoard
{
    const char* name;
    Board::BoardOrientation orientation;
    Ogre::Vector3 size; // as Board::set takes it
    float yaw;
    Ogre::AxisAlignedBox shown; // in the world, at x = 10
    Ogre::Vector3 face0Out;     // the first face lies on the low side of the thickness
};

const PlacedBoard kPlacedBoards[] = {
    {"Flat", Board::ThicknessAlongZ, {60, 100, 20}, 0, {{10, 0, 0}, {70, 20, 100}}, Ogre::Vector3::NEGATIVE_UNIT_Y},
    {"ThicknessAlongX", Board::ThicknessAlongX, {20, 60, 100}, 0, {{10, 0, 0}, {30, 100, 60}},
     Ogre::Vector3::NEGATIVE_UNIT_X},
    {"ThicknessAlongY", Board::ThicknessAlongY, {60, 20, 100}, 0, {{10, 0, 0}, {70, 100, 20}},
     Ogre::Vector3::NEGATIVE_UNIT_Z},
    {"ThicknessAlongXTurned", Board::ThicknessAlongX, {20, 60, 100}, -Ogre::Math::HALF_PI, {{-50, 0, 0}, {10, 100, 20}},
     Ogre::Vector3::NEGATIVE_UNIT_Z},
};

class PlacedBoardPlanes : public BoardPlanes, public ::testing::WithParamInterface<PlacedBoard>
{
protected:
    void SetUp() override
    {
        BoardPlanes::SetUp();
        const PlacedBoard& row = GetParam();
        board->set(row.size, row.orientation, true);
        board->setPosition(10, 0, 0);
        board->setOrientation(row.yaw, 0.0f, 0.0f);
        board->update(render::Object::AllPending);
    }
};

// Taken to the world, the planes are the sides of the board as it stands, facing out of it.
TEST_P(PlacedBoardPlanes, WorldPlanesAreTheSidesOfTheBoardAsItStands)
{
    const PlacedBoard& row = GetParam();
    ASSERT_NE(board->getSceneNode(), nullptr);
    const Ogre::Vector3 centre = row.shown.getCenter();
    const Ogre::Vector3 half = row.shown.getHalfSize();
    for (int face : {0, 1}) {
        SCOPED_TRACE(face);
        const Ogre::Plane plane = board->getSurfacePlane(face, true);
        EXPECT_TRUE(plane.normal.positionEquals(face == 0 ? row.face0Out : -row.face0Out, kTolerance)) << plane;
        EXPECT_NEAR(plane.getDistance(centre), -10.0f, kTolerance) << plane;
    }
    for (int edge = 0; edge < 4; ++edge) {
        SCOPED_TRACE(edge);
        const Ogre::Plane plane = board->getEdgePlane(edge, true);
        EXPECT_NEAR(plane.normal.dotProduct(row.face0Out), 0.0f, kTolerance) << plane;
        const Ogre::Vector3 across(std::fabs(plane.normal.x), std::fabs(plane.normal.y), std::fabs(plane.normal.z));
        EXPECT_NEAR(std::fabs(plane.getDistance(centre)), half.dotProduct(across), kTolerance) << plane;
    }
}

// The edge fit and auto-adjust take a world plane into the frame the board is built in: a
// board's own edge, given back to it, moves nothing.
TEST_P(PlacedBoardPlanes, AnEdgeFitsOntoItsOwnWorldPlaneWithoutMoving)
{
    const std::vector<Ogre::Vector2> before = outline();
    ASSERT_TRUE(board->edgeFitTo(1, {board->getEdgePlane(1, true)}));
    for (std::size_t i = 0; i < before.size(); ++i)
        expectNear(point(i), before[i]);
}

INSTANTIATE_TEST_SUITE_P(Orientations, PlacedBoardPlanes, ::testing::ValuesIn(kPlacedBoards),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// A shelf between two standing sides fits its end to the face of the side it meets.
TEST_F(BoardPlanes, AnEdgeFitsToTheFaceOfAStandingSide)
{
    Board side(assembly.get());
    side.set(Ogre::Vector3(20, 60, 100), Board::ThicknessAlongX, true);
    side.setPosition(120, 0, 0);
    side.update(render::Object::AllPending);
    ASSERT_TRUE(board->edgeFitTo(1, {side.getSurfacePlane(0, true)}));
    expectNear(point(1), {120, 0});
    expectNear(point(2), {120, 60});
}
