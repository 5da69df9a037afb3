// The render board's slant: the side-0 table (lengthened, tilted about the opposite side,
// moved back), arc slanting, the reversed tilt of turned boards, re-slanting, tiny offsets,
// the take-back and the corners of the box.

#include "EngineFixtures.h"

#include "Assembly.h"
#include "Board.h"
#include "Project.h"

#include <cmath>
#include <memory>

namespace {

using render::Board;

// Checks slanting by numbers: a 50 by 100 by 20 board is slanted, and its size, outline, box and
// some mesh points carried through its transformation are compared with values worked out by
// trigonometry. Sizes go into set() in the interface frame, but boardDimensions() and moved() use
// the mesh frame, with width, thickness and length along x, y and z. Boards are locals of the test
// bodies, so they are gone before TearDown destroys the assembly they point to. The tolerance of a
// thousandth leaves room for float rounding at sizes around 100.
constexpr float kTolerance = 1e-3f;

// A board 50 wide, 100 long and 20 thick.
class BoardSlanting : public HeadlessEngineTest
{
protected:
    void SetUp() override
    {
        HeadlessEngineTest::SetUp();
        project = std::make_unique<render::Project>();
        assembly = std::make_unique<render::Assembly>(project.get());
    }

    void TearDown() override
    {
        // The reverse of the order of making: the assembly was built on the project's pointer, so
        // it goes first, and the engine goes last.
        assembly.reset();
        project.reset();
        HeadlessEngineTest::TearDown();
    }

    // Both sizes come out as 50 by 20 by 100 in the mesh frame when the orientation is
    // ThicknessAlongZ or ThicknessAlongY, so the same expected lengths serve for both.
    std::unique_ptr<Board> board(Board::BoardOrientation orientation = Board::ThicknessAlongZ)
    {
        auto made = std::make_unique<Board>(assembly.get());
        const Ogre::Vector3 size = orientation == Board::ThicknessAlongZ ? Ogre::Vector3(50, 100, 20)
                                                                         : Ogre::Vector3(50, 20, 100);
        made->set(size, orientation, true);
        return made;
    }

    // Where the mesh transformation puts a point of the mesh frame (x width, y thickness,
    // z length).
    static Ogre::Vector3 moved(const Board& b, const Ogre::Vector3& p) { return b.getMeshTransform() * p; }

    std::unique_ptr<render::Project> project;
    std::unique_ptr<render::Assembly> assembly;
};

void expectNear(const Ogre::Vector3& actual, const Ogre::Vector3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

} // namespace

TEST_F(BoardSlanting, SideZeroIsLengthenedTiltedAboutTheOppositeSideAndMovedBack)
{
    auto b = board();
    b->slant(0, false, false, false, 10.0f, 0.0f, 0.0f);

    // The length becomes the hypotenuse of 100 and 10, about 100.499, so that the tilted board
    // still spans exactly 100 along z.
    const float lengthened = std::sqrt(10100.0f);
    EXPECT_NEAR(b->boardDimensions().z, lengthened, kTolerance);
    EXPECT_NEAR(b->boardDimensions().x, 50.0f, kTolerance);
    // The far side stays where it was: the hinge (0, 100.499, 0), moved back by 0.499.
    expectNear(moved(*b, {0, 0, lengthened}), {0, 0, 100});
    expectNear(moved(*b, {50, 0, lengthened}), {50, 0, 100});
    // The slanted side rises by the vertical offset at its old place.
    expectNear(moved(*b, {0, 0, 0}), {0, 10, 0});
    EXPECT_TRUE(b->isMeshTransformed());
    EXPECT_TRUE(b->isSlanted(false));
    // The outline's far points are stretched to the new length.
    EXPECT_NEAR(b->outline().controlPoints[2]->location.y, lengthened, kTolerance);
}

TEST_F(BoardSlanting, ArcSlantingKeepsTheLengthAndTurnsAboutTheFarSide)
{
    auto b = board();
    b->slant(0, true, false, false, 10.0f, 0.0f, 0.0f);

    EXPECT_NEAR(b->boardDimensions().z, 100.0f, kTolerance);
    expectNear(moved(*b, {0, 0, 100}), {0, 0, 100});
    // With the length kept at 100, the near edge swings on an arc of about 5.71 degrees. It rises
    // by 100 sin = 9.95, not the full 10, and comes in by 100 - 99.50 = 0.50.
    const float angle = std::atan2(10.0f, 100.0f);
    expectNear(moved(*b, {0, 0, 0}), {0, 100 * std::sin(angle), 100 - 100 * std::cos(angle)});
}

TEST_F(BoardSlanting, TurnedBoardTiltsTheOtherWayAboutAHingeAtThicknessHeight)
{
    auto b = board(Board::ThicknessAlongY);
    b->slant(0, false, false, false, 10.0f, 0.0f, 0.0f);

    const float lengthened = std::sqrt(10100.0f);
    // The hinge is at y 20, the thickness height, and stays there. The near edge goes down from 20
    // to 10, where the unturned board's goes up from 0 to 10.
    expectNear(moved(*b, {0, 20, lengthened}), {0, 20, 100});
    expectNear(moved(*b, {0, 20, 0}), {0, 10, 0});
}

TEST_F(BoardSlanting, ReslantingGivesTheBoardOfOneSlant)
{
    auto twice = board();
    twice->slant(1, false, true, false, 5.0f, 3.0f, 0.0f);
    // A slant replaces the one before it and does not add to it, so side 1 and its offsets of 5
    // and 3 must leave no trace in the geometry.
    twice->slant(0, false, true, true, 10.0f, 2.0f, 0.0f);
    auto once = board();
    once->slant(0, false, true, true, 10.0f, 2.0f, 0.0f);

    expectNear(twice->boardDimensions(), once->boardDimensions());
    ASSERT_EQ(twice->outline().controlPoints.size(), once->outline().controlPoints.size());
    for (std::size_t i = 0; i < once->outline().controlPoints.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(twice->outline().controlPoints[i]->location.distance(once->outline().controlPoints[i]->location),
                    0.0f, kTolerance);
    }
    for (const Ogre::Vector3& p : {Ogre::Vector3(0, 0, 0), Ogre::Vector3(50, 20, 100), Ogre::Vector3(10, 5, 40)})
        expectNear(moved(*twice, p), moved(*once, p));
    expectNear(twice->slantedBox().getMinimum(), once->slantedBox().getMinimum());
    expectNear(twice->slantedBox().getMaximum(), once->slantedBox().getMaximum());
    EXPECT_EQ(twice->faceOffsets()[1], once->faceOffsets()[1]);
    EXPECT_EQ(twice->flipRule().first, once->flipRule().first);
    // The step's record is where the first slant is still remembered; an undo needs it to get back
    // to side 1.
    EXPECT_EQ(twice->getSlantingActionData().parametersBefore.side, 1);
}

TEST_F(BoardSlanting, AVerticalOffsetBelowATenThousandthIsNone)
{
    auto tiny = board();
    tiny->slant(0, false, false, false, 0.00005f, 4.0f, 0.0f);
    auto flat = board();
    flat->slant(0, false, false, false, 0.0f, 4.0f, 0.0f);

    // 0.00005 is under the limit of 0.0001, so exactly 0 is stored and what remains is the
    // horizontal offset of 4, which still counts as a slant.
    EXPECT_EQ(tiny->slantParameters().vertical, 0.0f);
    expectNear(tiny->boardDimensions(), flat->boardDimensions());
    for (const Ogre::Vector3& p : {Ogre::Vector3(0, 0, 0), Ogre::Vector3(50, 20, 100)})
        expectNear(moved(*tiny, p), moved(*flat, p));
    EXPECT_TRUE(tiny->isSlanted(false));
}

TEST_F(BoardSlanting, TakingTheSlantBackGivesThePlainBoard)
{
    auto b = board();
    // Copied before the slant, because the slant changes the outline's points.
    const std::vector<render::ContourPoint> plain = b->outline().getControlPointsCopy();
    b->slant(2, false, true, true, -6.0f, 3.0f, 0.0f);
    b->restoreAfterPerpendicularOffsetBoard(b->getSlantingActionData());

    EXPECT_FALSE(b->isSlanted(true));
    expectNear(b->boardDimensions(), {50, 20, 100});
    EXPECT_FALSE(b->isMeshTransformed());
    // Compared exactly: the transformation has to be reset to the identity, as multiplying by an
    // inverse could leave rounding behind.
    EXPECT_EQ(b->getMeshTransform(), Ogre::Matrix4::IDENTITY);
    EXPECT_EQ(b->faceOffsets()[0], Ogre::Vector2::ZERO);
    EXPECT_EQ(b->faceOffsets()[1], Ogre::Vector2::ZERO);
    EXPECT_EQ(b->flipRule().first, -1);
    ASSERT_EQ(b->outline().controlPoints.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(b->outline().controlPoints[i]->location, plain[i].location);
    EXPECT_TRUE(b->getSlantingActionData().pointsBefore.empty());
}

TEST_F(BoardSlanting, PerpendicularOffsetCountsAsASlantOnlyWhenAsked)
{
    auto b = board();
    // Only the perpendicular offset is set, so isSlanted() differs with its argument: false leaves
    // that offset out, true counts it.
    b->slant(0, false, false, false, 0.0f, 0.0f, 2.0f);
    EXPECT_FALSE(b->isSlanted(false));
    EXPECT_TRUE(b->isSlanted(true));
}

TEST_F(BoardSlanting, BoxOfAPlainBoardIsItsCornersInTheStoredFrame)
{
    auto b = board();
    b->setPosition(5, 7, 9);
    const Ogre::AxisAlignedBox box = b->getBoundingBox(true);
    // (interface x, interface z, interface y): width, thickness, length.
    expectNear(box.getMinimum(), {5, 9, 7});
    expectNear(box.getMaximum(), {55, 29, 107});
    // With false the axes stay those of setPosition(): x from 5 to 55, y from 7 to 107, z from 9
    // to 29. The box asked for with true has y and z exchanged.
    const Ogre::AxisAlignedBox plain = b->getBoundingBox(false);
    expectNear(plain.getMinimum(), {5, 7, 9});
    expectNear(plain.getMaximum(), {55, 107, 29});
}

TEST_F(BoardSlanting, SlantedBoxHoldsBothTiltedFaces)
{
    auto b = board();
    b->slant(0, false, false, false, 10.0f, 0.0f, 0.0f);
    const Ogre::AxisAlignedBox& box = b->slantedBox();
    // The cosine of the tilt is about 0.995 and its sine 0.0995. Going 20 along face 0's normal
    // lifts the top from 10 to 10 + 19.90 = 29.90 and pushes the far end from 100 to 100 + 1.99 =
    // 101.99.
    const float cosine = 100.0f / std::sqrt(10100.0f);
    expectNear(box.getMinimum(), {0, 0, 0});
    // Face 1 lies the thickness away from face 0 along its normal.
    expectNear(box.getMaximum(), {50, 10 + 20 * cosine, 100 + 20 * 10 / std::sqrt(10100.0f)});
    EXPECT_EQ(b->getSlantingActionData().boxAfter.getMaximum(), box.getMaximum());
}

TEST_F(BoardSlanting, SlantedControlPointsFollowTheCornersOfARectangle)
{
    auto b = board();
    b->slant(1, false, false, false, 8.0f, 0.0f, 0.0f);
    // On a plain rectangle the four outline points are the corners, so both functions must give
    // the same points in the same order for each face.
    Board::FacePoints corners, points;
    b->generateBoardSpaceSlantedCorners(corners);
    b->generateBoardSpaceSlantedControlPoints(points);
    ASSERT_EQ(points[0].size(), 4u);
    ASSERT_EQ(points[1].size(), 4u);
    for (std::size_t f = 0; f < 2; ++f) {
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(f * 4 + i);
            expectNear(points[f][i], corners[f][i]);
        }
    }
}

TEST(BoardSlantHelpers, OppositeOffset)
{
    // The hypotenuse of 100 and 10, scaled by 20 / 100, is 20.10; adding 10 and taking off 20
    // leaves 10.10. With an offset of 0 the sum is 100 * 0.2 - 20 = 0.
    EXPECT_NEAR(Board::findOppositeOffset(100.0f, 20.0f, 10.0f), std::sqrt(10100.0f) * 0.2f + 10.0f - 20.0f, 1e-4f);
    EXPECT_NEAR(Board::findOppositeOffset(100.0f, 20.0f, 0.0f), 0.0f, 1e-5f);
}
