// Items shown in the project's axes and typed values taken back, through turned frames.

#include "Model/CoordinatesConversionUtils.h"
#include "Utils/CoordinatesConverter.h"

#include "../model/ProjectFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr double kDegree = M_PI / 180.0;

// The tolerance lies far below the six decimals that shown values are rounded to, so a wrongly
// rounded digit still fails.
void expectNear(const geometry::Vec3& actual, const geometry::Vec3& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-9) << what;
}

void turn(CPlacedEntity<IBoard>& board, double x, double y, double z)
{
    board.setRotAngleX(x);
    board.setRotAngleY(y);
    board.setRotAngleZ(z);
}

// A board in an assembly of a project; the assembly sits away from the project's origin.
struct TurnedBoard
{
    std::unique_ptr<CProject> project = std::make_unique<CProject>();
    CAssembly* assembly = new CAssembly;
    CBoard* board = fixture::board("Shelf", eHeight, {18, 300, 500}, {10, 20, 30});

    TurnedBoard()
    {
        // A box measured from the project's origin would be off by this place, for example (110,
        // 220, 330) instead of (10, 20, 30).
        assembly->setCoordinates({100, 200, 300});
        assembly->setDimensions({720, 600, 560});
        project->insertAssembly(assembly, -1);
        assembly->insertBoard(board, -1);
    }
};

struct RightAngles
{
    double x, y, z;
};

std::vector<RightAngles> everyRightAngleTurn()
{
    // The 64 combinations hold each of the 24 right-angle orientations at least once.
    std::vector<RightAngles> turns;
    for (double x : {0, 90, 180, 270})
        for (double y : {0, 90, 180, 270})
            for (double z : {0, 90, 180, 270})
                turns.push_back({x, y, z});
    return turns;
}

class RightAngleTurn : public ::testing::TestWithParam<RightAngles>
{
};

// Goes from the stored values to the shown box and back, so it holds only while findLocalRegion
// undoes findViewSpaceBoundingBox for that turn.
TEST_P(RightAngleTurn, LocalRegionOfTheShownBoxGivesTheStoredValues)
{
    TurnedBoard f;
    // The parent is turned as well, so the round trip also runs below a turned frame.
    f.assembly->setRotAngleZ(90);
    turn(*f.board, GetParam().x, GetParam().y, GetParam().z);

    const auto shown = CCL::findViewSpaceBoundingBox(f.board, CCL::ClampAngleConverter());
    ASSERT_TRUE(shown);
    std::vector<double> extents{shown->size.x, shown->size.y, shown->size.z};
    // Which axis an extent lands on depends on the turn, so they are compared in sorted order.
    std::sort(extents.begin(), extents.end());
    EXPECT_EQ(extents, (std::vector<double>{18, 300, 500})) << "a right-angle turn only exchanges extents";

    const auto local = CCL::findLocalRegion(f.board, *shown, CCL::ClampAngleConverter());
    ASSERT_TRUE(local);
    expectNear(local->position, {10, 20, 30}, "position");
    expectNear(local->size, {18, 300, 500}, "size");
}

INSTANTIATE_TEST_SUITE_P(Frames, RightAngleTurn, ::testing::ValuesIn(everyRightAngleTurn()),
                         [](const ::testing::TestParamInfo<RightAngles>& info) {
                             // Test names may hold only letters, digits and underscores; the casts
                             // keep a decimal point out, as in x90_y0_z270.
                             return "x" + std::to_string(int(info.param.x)) + "_y" + std::to_string(int(info.param.y))
                                 + "_z" + std::to_string(int(info.param.z));
                         });

TEST(Frames, AnglesSnapToTheNearestRightAngle)
{
    const struct
    {
        // Input in degrees. Halves go up, so 45 gives 90 and 315 gives 360, which wraps to 0; 405
        // wraps to 45 and then gives 90. The converter itself returns radians.
        double degrees;
        double snapped;
    } cases[] = {{-90, 270}, {44.9, 0}, {45, 90}, {405, 90}, {-44.9, 0}, {315, 0}, {134.9, 90}};
    const CCL::ClampAngleConverter clamp;
    for (const auto& c : cases)
        EXPECT_NEAR(clamp(c.degrees), c.snapped * kDegree, 1e-15) << c.degrees;
}

TEST(Frames, AnUnturnedItemWithoutParentShowsItsStoredValuesRoundedToSixDecimals)
{
    CBoard board;
    // The seventh decimal decides: the 5 moves both signs away from zero, to 2.000001 and
    // -2.000001, while the 4 in 3.0000004 is dropped.
    board.setCoordinates({2.0000005, -2.0000005, 3.0000004});
    board.setDimensions({18, 300.1234564, 500});
    const auto shown = CCL::findViewSpaceBoundingBox(&board, CCL::ClampAngleConverter());
    ASSERT_TRUE(shown);
    expectNear(shown->position, {2.000001, -2.000001, 3.0}, "halves away from zero");
    expectNear(shown->size, {18, 300.123456, 500}, "size");
}

TEST(Frames, ABoardTurnedAQuarterInAnAssemblySwapsTwoExtentsMeasuredFromTheAssembly)
{
    TurnedBoard f;
    // RotAngleZ turns about the height, which is x in these vectors, so y and z exchange and x
    // stays 18. RotAngleX below turns about the depth, z, and exchanges x and y.
    f.board->setRotAngleZ(90);
    const auto shown = CCL::findViewSpaceBoundingBox(f.board, CCL::ClampAngleConverter());
    ASSERT_TRUE(shown);
    // Turned about its origin corner over the height axis: the depth now runs towards lower widths.
    expectNear(shown->size, {18, 500, 300}, "width and depth exchanged");
    expectNear(shown->position, {10, 20 - 500, 30}, "from the assembly's minimum corner");

    f.board->setRotAngleX(90);
    f.board->setRotAngleZ(0);
    const auto tilted = CCL::findViewSpaceBoundingBox(f.board, CCL::ClampAngleConverter());
    ASSERT_TRUE(tilted);
    expectNear(tilted->size, {300, 18, 500}, "height and width exchanged about the depth axis");
}

TEST(Frames, OtherAnglesMoveOnlyTwoOppositeCorners)
{
    CBoard board;
    board.setDimensions({18, 300, 500});
    board.setRotAngleZ(30);
    // This converter leaves 30 degrees as they are; the clamping one would snap them to 0.
    const auto shown = CCL::findViewSpaceBoundingBox(&board, CCL::DefaultAngleConverter());
    ASSERT_TRUE(shown);
    // The far corner (300, 500) turned by 30 degrees; all eight corners would span 509.8 in width.
    const double farWidth = 300 * std::cos(30 * kDegree) - 500 * std::sin(30 * kDegree);
    // In numbers, the width is 259.807621 - 250 = 9.807621 and the depth 150 + 433.012702 =
    // 583.012702.
    const double farDepth = 300 * std::sin(30 * kDegree) + 500 * std::cos(30 * kDegree);
    EXPECT_NEAR(shown->size.x, 18, 1e-6);
    EXPECT_NEAR(shown->size.y, farWidth, 1e-6);
    EXPECT_NEAR(shown->size.z, farDepth, 1e-6);
    // The unrounded width is about 1.4e-7 larger, so this tolerance passes only for a rounded
    // value.
    EXPECT_NEAR(shown->size.y, 9.807621, 1e-12) << "rounded to six decimals";
}

TEST(Frames, ConverterMovesPointsAlongTheChainAndRefusesIndexesOutOfRange)
{
    CCL::CoordinatesConverter converter;
    EXPECT_EQ(converter.getFrameCount(), 1);
    // Negative indexes count from the innermost frame, so with a single frame -1 and 0 name the
    // same one.
    const auto same = converter.findCoordinatesInFrame({1, 2, 3}, -1, 0);
    ASSERT_TRUE(same);
    expectNear(*same, {1, 2, 3}, "frame 0 to itself");

    // A pushed frame is given by its origin and turn within the frame before it.
    converter.pushFrame({10, 0, 0}, geometry::Quaternion::fromAngleAxis(M_PI / 2, geometry::Vec3::kUnitZ));
    converter.pushFrame({0, 5, 0}, {});
    // Frame 2 to 1 adds the origin: (1, 5, 0). Frame 1 to 0 turns that a quarter about z to (-5,
    // 1, 0), then adds (10, 0, 0), which gives (5, 1, 0).
    const auto outward = converter.findCoordinatesInFrame({1, 0, 0}, 2, 0);
    ASSERT_TRUE(outward);
    expectNear(*outward, {10 - 5, 1, 0}, "through both frames to the outermost");
    const auto inward = converter.findCoordinatesInFrame(*outward, 0, -1);
    ASSERT_TRUE(inward);
    expectNear(*inward, {1, 0, 0}, "and back");

    // Three frames allow 0 to 2 and -1 to -3; 3 and -4 are the first indexes beyond either end.
    EXPECT_FALSE(converter.findCoordinatesInFrame({}, 3, 0));
    EXPECT_FALSE(converter.findCoordinatesInFrame({}, 0, -4));
    EXPECT_FALSE(converter.findCoordinatesInFrame({}, {1, 1, 1}, 0, 3)) << "a box fails with either corner";
    converter.reset();
    // Frame 0 survives a reset, so the count goes back to 1, not 0.
    EXPECT_EQ(converter.getFrameCount(), 1);
}

TEST(Frames, BoundingBoxOfNoEntityIsZero)
{
    const CCL::BoundingBox box = CCL::getBoundingBox(nullptr);
    EXPECT_EQ(box.position, (geometry::Vec3{}));
    EXPECT_EQ(box.size, (geometry::Vec3{}));
}

} // namespace
