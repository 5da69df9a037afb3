/*
 * Checks how a board turns about its height axis: width and depth change places on quarter turns,
 * and the outline, edges, holes, slant and position have to follow. Sizes are written as height,
 * width, depth. Outline points are pairs (a, c): width and depth for a board thick along the
 * height, height and depth for one thick along the width, width and height for one thick along the
 * depth. Each test builds a fresh TurnFixture, turns its board and reads the result back. Rotate
 * gets true as its second argument where position and the quarter-turn counter are under test, and
 * false for the outline checks.
 */
#include "BoardInAssembly.h"
#include "ModelDump.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

// An upright board 30 high, 0.75 thick along the width and 20 deep, with grain along the
// depth (in its plane for the other thickness axes), edge attributes and holes.
struct TurnFixture : BoardInAssembly
{
    // Thickness axis and size have to be given as a pair, because the default size is thin along
    // the width. A board thick along the depth needs a size such as {20, 30, 0.75}.
    explicit TurnFixture(eDimensionNames thickness = eWidth, geometry::Vec3 size = {30, 0.75, 20})
        : BoardInAssembly(fixture::board("Panel", thickness, size), {100, 100, 100})
    {
        int id = -1;
        CSurface* front = board->getSurfaceByNumber(0, id);
        // Both faces are emptied so that the slot is the one surface hole on the board. A test can
        // then tell which face it ended on, since the other face has to give null.
        front->getHoles().clear();
        // Hole coordinates run in the opposite order to outline points: x = 5 lies along c and y =
        // 10 along a, and the 4 by 6 size follows the same order.
        front->insertHole(fixture::hole(eRectangularHole, {5, 10, 0}, {4, 6, 1}, 4, "slot"), -1);
        board->getSurfaceByNumber(1, id)->getHoles().clear();
        place();
    }
};

} // namespace

TEST(BoardRotation, QuarterTurnOfAnUprightBoardLaysItsOutlineAlongTheWidthAndKeepsTheEdges)
{
    TurnFixture f;
    f.board->Rotate(eRotate90, false);

    EXPECT_EQ(f.board->getBoardThicknessDirection(), eDepth);
    EXPECT_EQ(f.board->getDimensions(), (geometry::Vec3{30, 20, 0.75}));
    EXPECT_EQ(f.board->getBoardGrainDirection(), eWidth);
    // A point (a, c) goes to (20 - c, a): (0, 0) lands on (20, 0), (30, 0) on (20, 30) and (0, 20)
    // on (0, 0).
    EXPECT_EQ(f.point(0), (geometry::Vec3{20, 0, 0}));
    EXPECT_EQ(f.point(1), (geometry::Vec3{20, 30, 0}));
    EXPECT_EQ(f.point(3), (geometry::Vec3{0, 0, 0}));
    EXPECT_EQ(attributes(f.edge(0)), "Tenon");
    EXPECT_EQ(attributes(f.edge(1)), "profile+hole");
    EXPECT_EQ(attributes(f.edge(3)), "edging");
    // This turn keeps the outline's direction, so edge 0 still starts at point 0 and the
    // attributes stay under their edge numbers.
    EXPECT_EQ(f.edge(0).startPoint(), f.board->getControlPointByID(0));
    const IHole* slot = f.surfaceHole(0);
    ASSERT_TRUE(slot);
    // The slot's extent along the depth is mirrored within 20, and its own length of 4 has to come
    // off as well, because the coordinate marks its near corner: 20 - 5 - 4 = 11.
    EXPECT_EQ(slot->getCoordinates(), (geometry::Vec3{10, 20 - 5 - 4, 0}));
    EXPECT_EQ(slot->getDimensions(), (geometry::Vec3{6, 4, 1}));
}

TEST(BoardRotation, ThreeQuarterTurnOfAnUprightBoardReversesTheOutlineAndExchangesFaces)
{
    TurnFixture f;
    f.board->Rotate(eRotate270, false);

    EXPECT_EQ(f.board->getBoardThicknessDirection(), eDepth);
    EXPECT_EQ(f.board->getDimensions(), (geometry::Vec3{30, 20, 0.75}));
    // Transposed, then run the other way round.
    EXPECT_EQ(f.point(1), (geometry::Vec3{0, 30, 0}));
    // Swapping a and c is a reflection, so the edges must run backwards to keep the outline's
    // direction. Points keep their ids, and edge 0 now goes from point 1 to point 0.
    EXPECT_EQ(f.edge(0).startPoint(), f.board->getControlPointByID(1));
    EXPECT_EQ(f.edge(0).endPoint(), f.board->getControlPointByID(0));
    // With the direction reversed, edge 1 leaves point 0 for point 3, which is where edge 3 used
    // to lie. The attributes belong to the physical side, so those of edges 1 and 3 change places.
    EXPECT_EQ(attributes(f.edge(1)), "edging");
    EXPECT_EQ(attributes(f.edge(3)), "profile+hole");
    EXPECT_EQ(f.surfaceHole(0), nullptr);
    const IHole* slot = f.surfaceHole(1);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->getSurfaces(), 5);
}

TEST(BoardRotation, QuarterTurnOfALyingBoardStandsItUpAndMirrorsEveryEdge)
{
    TurnFixture f(eDepth, {20, 30, 0.75});
    // The reference is taken before the turn and read after it, so the turn has to change this
    // joinery in place and not replace it.
    CJoinery& tenon = *f.edge(0).joinery();
    // Offset 2 and length 10 on an edge of 30 leave unequal gaps of 2 and 18, so a missing mirror
    // step cannot go unnoticed.
    tenon.setOffset(2);
    tenon.setLenght(10);
    f.board->Rotate(eRotate90, false);

    EXPECT_EQ(f.board->getBoardThicknessDirection(), eWidth);
    EXPECT_EQ(f.board->getDimensions(), (geometry::Vec3{20, 0.75, 30}));
    EXPECT_EQ(f.point(1), (geometry::Vec3{0, 30, 0}));
    EXPECT_EQ(attributes(f.edge(1)), "edging");
    EXPECT_EQ(attributes(f.edge(3)), "profile+hole");
    EXPECT_EQ(f.surfaceHole(0), nullptr);
    ASSERT_TRUE(f.surfaceHole(1));
    // Edge 0 runs the other way and is mirrored along itself (length 30) and across the new
    // thickness.
    EXPECT_DOUBLE_EQ(tenon.getOffset(), 30 - 2 - 10);
    EXPECT_DOUBLE_EQ(tenon.getVOffset(), 0.75);
}

TEST(BoardRotation, HalfTurnOfALyingBoardTurnsItsOutlineAndHolesInPlace)
{
    TurnFixture f(eHeight, {0.75, 30, 20});
    fixture::curveTopEdge(*f.board);
    f.board->Rotate(eRotate180, false);

    EXPECT_EQ(f.board->getDimensions(), (geometry::Vec3{0.75, 30, 20}));
    EXPECT_EQ(f.board->getBoardThicknessDirection(), eHeight);
    EXPECT_EQ(f.point(0), (geometry::Vec3{30, 20, 0}));
    int id = -1;
    // Point 2 is the far corner, where the curve starts. It began at (30, 20) and the half turn
    // takes it to the origin.
    const CControlPoint& right = *f.board->getControlPointByNumber(2, id);
    EXPECT_EQ(f.point(2), (geometry::Vec3{0, 0, 0}));
    EXPECT_TRUE(right.getIsSpline());
    // The tangent is an absolute position and is mirrored like a point, even outside the outline:
    // it starts at (30 - 100, 20 + 20) = (-70, 40) and becomes (30 + 70, 20 - 40) = (100, -20).
    EXPECT_DOUBLE_EQ(right.getTangent2X(), 100);
    EXPECT_DOUBLE_EQ(right.getTangent2Y(), -20);
    EXPECT_EQ(f.edge(0).startPoint(), f.board->getControlPointByID(0));
    const IHole* slot = f.surfaceHole(0);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->getCoordinates(), (geometry::Vec3{20 - 5 - 4, 30 - 10 - 6, 0}));
}

struct SelfTurnCase
{
    eDimensionNames thickness;
    geometry::Vec3 size;
    eRotationAngles turn;
    // Enough turns to close a full circle: four of 90 or 270 degrees, two of 180.
    int turns;
};

class SelfRotation : public ::testing::TestWithParam<SelfTurnCase>
{
};

TEST_P(SelfRotation, ComesBackToItsPlaceSizeAndCounter)
{
    const SelfTurnCase c = GetParam();
    TurnFixture f(c.thickness, c.size);
    // The three coordinates differ from one another and from zero, so a shift left over on one
    // axis or an exchange of two axes shows up in the dump.
    f.board->setCoordinates({5, 40, 30});
    const std::string before = ModelDump::of(*f.board);
    for (int i = 0; i < c.turns; ++i)
        f.board->Rotate(c.turn, true);
    EXPECT_EQ(ModelDump::of(*f.board), before);
}

INSTANTIATE_TEST_SUITE_P(Turns, SelfRotation,
                         ::testing::Values(SelfTurnCase{eWidth, {30, 0.75, 20}, eRotate90, 4},
                                           SelfTurnCase{eDepth, {20, 30, 0.75}, eRotate90, 4},
                                           SelfTurnCase{eHeight, {0.75, 30, 20}, eRotate90, 4},
                                           SelfTurnCase{eHeight, {0.75, 30, 20}, eRotate270, 4},
                                           SelfTurnCase{eWidth, {30, 0.75, 20}, eRotate180, 2},
                                           SelfTurnCase{eDepth, {20, 30, 0.75}, eRotate180, 2}));

// One cell of the shift table: the turn and the counter before it, then the expected shift along
// width and depth and the counter afterwards. Rows that leave out the size get the board that is
// 600 wide.
struct ShiftCase
{
    eRotationAngles turn;
    int counter;
    double width;
    double depth;
    int counterAfter;
    geometry::Vec3 size = {18, 600, 18};
};

class InPlaceShift : public ::testing::TestWithParam<ShiftCase>
{
};

// A board 600 wide and 18 deep (A = 582, B = 0), or 18 wide and 600 deep (A = 0, B = 582),
// turning by itself.
TEST_P(InPlaceShift, FollowsTheCounterTable)
{
    const ShiftCase c = GetParam();
    TurnFixture f(eHeight, c.size);
    f.board->setDimensions(c.size);
    // Starting at 1000 keeps the positions positive even for the largest negative shift: 1000 -
    // 582 = 418.
    f.board->setCoordinates({0, 1000, 1000});
    // The counter is set directly, so a row can combine any counter with either size without
    // turning the board there first.
    f.board->setQuarterTurns(c.counter);
    f.board->Rotate(c.turn, true);
    EXPECT_EQ(f.board->getCoordinates(), (geometry::Vec3{0, 1000 + c.width, 1000 + c.depth}));
    EXPECT_EQ(f.board->getQuarterTurns(), c.counterAfter);
}

const geometry::Vec3 kDeep = {18, 18, 600};

// The rows fit together over a full circle. A wide board at counter 0 shifts by (0, 0) and becomes
// deep, at 1 it shifts by (-582, 0), at 2, wide again, by (582, -582), and at 3 by (0, 582), which
// adds up to zero. Counter 7 lies outside 0 to 3: it gives no shift and stays 7.
INSTANTIATE_TEST_SUITE_P(
    Cells, InPlaceShift,
    ::testing::Values(ShiftCase{eRotate90, 0, 0, 0, 1}, ShiftCase{eRotate90, 1, 582, -582, 2},
                      ShiftCase{eRotate90, 2, 582, -582, 3}, ShiftCase{eRotate90, 3, 0, 0, 0},
                      ShiftCase{eRotate180, 0, -582, 0, 2}, ShiftCase{eRotate180, 1, 582, 0, 3},
                      ShiftCase{eRotate180, 3, -582, 0, 1}, ShiftCase{eRotate270, 0, 0, -582, 3},
                      ShiftCase{eRotate270, 1, 582, 0, 0}, ShiftCase{eRotate270, 3, 0, -582, 2},
                      ShiftCase{eRotate90, 7, 0, 0, 7},
                      ShiftCase{eRotate90, 0, -582, 0, 1, kDeep}, ShiftCase{eRotate90, 1, -582, 0, 2, kDeep},
                      ShiftCase{eRotate90, 2, 0, 582, 3, kDeep}, ShiftCase{eRotate90, 3, 0, 582, 0, kDeep},
                      ShiftCase{eRotate180, 0, 0, -582, 2, kDeep}, ShiftCase{eRotate180, 2, 0, 582, 0, kDeep},
                      ShiftCase{eRotate270, 2, -582, 582, 1, kDeep},
                      ShiftCase{eRotate270, 3, -582, 582, 2, kDeep}));

struct SlantTurnCase
{
    eDimensionNames thickness;
    eRotationAngles turn;
    int side;
    int sideAfter;
    double horizontal;
    double vertical;
};

class SlantedBoardTurn : public ::testing::TestWithParam<SlantTurnCase>
{
};

TEST_P(SlantedBoardTurn, TurnsOnlyItsSlant)
{
    const SlantTurnCase c = GetParam();
    // Each size puts 0.75 on the thickness axis and leaves an outline of a = 30 by c = 20, so the
    // rows differ in orientation alone.
    const geometry::Vec3 size = c.thickness == eDepth  ? geometry::Vec3{20, 30, 0.75}
                                : c.thickness == eWidth ? geometry::Vec3{30, 0.75, 20}
                                                        : geometry::Vec3{0.75, 30, 20};
    TurnFixture f(c.thickness, size);
    // The pointer is kept after it is handed to the board, so the expectations below also require
    // the turn to update this very object.
    auto* slant = new CSlantingData;
    // The side number shares its value with the 0x400 bit. The turn may change the side but has to
    // leave that bit set.
    slant->setIndexSide(0x400 | c.side);
    slant->setHorizontalOffset(5);
    slant->setVerticalOffset(3);
    f.board->setSlantingData(slant);
    const geometry::Vec3 p1 = f.point(1);

    f.board->Rotate(c.turn, false);

    EXPECT_EQ(slant->getIndexSide(), 0x400 | c.sideAfter);
    EXPECT_DOUBLE_EQ(slant->getHorizontalOffset(), c.horizontal);
    EXPECT_DOUBLE_EQ(slant->getVerticalOffset(), c.vertical);
    // An unslanted board would move this point, for example from (30, 0) to (0, 30) on a quarter
    // turn of a board thick along the depth. With slanting data the outline has to stay put.
    EXPECT_EQ(f.point(1), p1);
}

// Offsets start at 5 and 3 and can change sign but not size. A turn can also leave the side number
// alone, as the half turn of side 2 on a board thick along the depth does.
INSTANTIATE_TEST_SUITE_P(Sides, SlantedBoardTurn,
                         ::testing::Values(SlantTurnCase{eDepth, eRotate90, 0, 3, 5, -3},
                                           SlantTurnCase{eHeight, eRotate90, 1, 2, -5, 3},
                                           SlantTurnCase{eHeight, eRotate90, 3, 0, -5, 3},
                                           SlantTurnCase{eHeight, eRotate180, 1, 3, -5, 3},
                                           SlantTurnCase{eDepth, eRotate180, 1, 3, 5, -3},
                                           SlantTurnCase{eDepth, eRotate180, 2, 2, -5, -3},
                                           SlantTurnCase{eHeight, eRotate270, 0, 3, 5, 3},
                                           SlantTurnCase{eDepth, eRotate270, 2, 1, -5, 3},
                                           SlantTurnCase{eHeight, eRotate90, 0, 1, 5, 3},
                                           SlantTurnCase{eWidth, eRotate90, 1, 2, -5, 3},
                                           SlantTurnCase{eWidth, eRotate90, 2, 3, 5, 3},
                                           SlantTurnCase{eWidth, eRotate180, 1, 1, -5, -3},
                                           SlantTurnCase{eWidth, eRotate180, 2, 0, 5, -3},
                                           SlantTurnCase{eWidth, eRotate270, 0, 3, 5, -3},
                                           SlantTurnCase{eWidth, eRotate270, 1, 2, 5, -3}));

TEST(BoardRotation, AnUnknownAngleLeavesTheBoardUntouched)
{
    TurnFixture f;
    const std::string before = ModelDump::of(*f.board);
    // The value 3 is none of the known angles. Passing true means that position and counter are
    // covered by the dump comparison too.
    f.board->Rotate(static_cast<eRotationAngles>(3), true);
    EXPECT_EQ(ModelDump::of(*f.board), before);
}

struct OutlineTurnCase
{
    // Becomes part of the test name, so it has to be unique and limited to letters, digits and
    // underscores.
    const char* name;
    eDimensionNames thickness;
    geometry::Vec3 size;
    eRotationAngles turn;
    std::array<double, 2> corner;  // the far corner (a, c), curved towards the next point
    bool flagsExchanged;           // its used tangent is then tangent 1
    std::array<double, 2> tangent; // the used tangent
    bool reversed;
    int holeSurface;
    std::array<double, 2> holeAt;
    geometry::Vec3 holeSize;
};

class TurnedOutlineAndHoles : public ::testing::TestWithParam<OutlineTurnCase>
{
};

// Every row of the outline and surface hole turns, on a board whose far corner (a, c) starts
// a curve with tangent 2 at (a - 100, c + 20) and whose front holds a slot at (5, 10) of 4 x 6.
// A slot that changes faces is expected where the turned board really has it.
TEST_P(TurnedOutlineAndHoles, FollowTheTurnAndTheThicknessAxis)
{
    const OutlineTurnCase& c = GetParam();
    TurnFixture f(c.thickness, c.size);
    fixture::curveTopEdge(*f.board);
    int id = -1;
    // Fetched before the turn and read afterwards, so the control point has to be changed in
    // place.
    const CControlPoint& corner = *f.board->getControlPointByNumber(2, id);

    const int grain = f.board->getBoardGrainDirection();
    f.board->Rotate(c.turn, false);

    const bool quarter = c.turn != eRotate180;
    // Indexed by the old thickness axis: height stays, width and depth change places. The order of
    // the entries depends on the enum values 0, 1 and 2 for height, width and depth.
    const int thicknessAfter[3] = {eHeight, eDepth, eWidth};
    EXPECT_EQ(f.board->getBoardThicknessDirection(), quarter ? thicknessAfter[c.thickness] : c.thickness);
    // Subtracting from 3 exchanges width (1) and depth (2). Grain along the height would give 3,
    // which is no axis, so the boards used here need grain along width or depth.
    EXPECT_EQ(f.board->getBoardGrainDirection(), quarter ? 3 - grain : grain);
    const geometry::Vec3 turnedSize{c.size.x, c.size.z, c.size.y};
    EXPECT_EQ(f.board->getDimensions(), quarter ? turnedSize : c.size);
    EXPECT_EQ(f.point(2), (geometry::Vec3{c.corner[0], c.corner[1], 0}));
    // Reversing the outline swaps the incoming and outgoing sides of a point, so the curve's flag
    // and its tangent move from slot 2 to slot 1.
    EXPECT_EQ(corner.getIsPrevSpline(), c.flagsExchanged);
    EXPECT_EQ(corner.getIsSpline(), !c.flagsExchanged);
    EXPECT_DOUBLE_EQ(c.flagsExchanged ? corner.getTangent1X() : corner.getTangent2X(), c.tangent[0]);
    EXPECT_DOUBLE_EQ(c.flagsExchanged ? corner.getTangent1Y() : corner.getTangent2Y(), c.tangent[1]);
    EXPECT_EQ(f.edge(0).startPoint(), f.board->getControlPointByID(c.reversed ? 1 : 0));
    EXPECT_EQ(f.edge(0).endPoint(), f.board->getControlPointByID(c.reversed ? 0 : 1));

    EXPECT_EQ(f.surfaceHole(1 - c.holeSurface), nullptr);
    const IHole* slot = f.surfaceHole(c.holeSurface);
    ASSERT_TRUE(slot);
    EXPECT_DOUBLE_EQ(slot->getCoordinates().x, c.holeAt[0]);
    EXPECT_DOUBLE_EQ(slot->getCoordinates().y, c.holeAt[1]);
    EXPECT_EQ(slot->getDimensions(), c.holeSize);
    // Moved holes keep their rows.
    EXPECT_EQ(slot->getId(), 900);
    // The drilled side is edge 1 at first and is reached as edge 3 once the outline runs the other
    // way.
    const CEdge& drilled = f.edge(c.reversed ? 3 : 1);
    ASSERT_TRUE(drilled.hasHoles());
    EXPECT_EQ(drilled.getHoles().getElemByID(0)->getId(), 900);
}

// In these rows a reversed outline, exchanged tangents and a slot on face 1 go together, since all
// three come from turns that reflect the outline. Quarter_Lying maps (a, c) to (400 - c, a): the
// corner (600, 400) gives (0, 600), the tangent (500, 420) gives (-20, 500), and the slot gets y =
// 400 - 5 - 4 = 391.
INSTANTIATE_TEST_SUITE_P(
    Rows, TurnedOutlineAndHoles,
    ::testing::Values(
        OutlineTurnCase{"Quarter_Lying", eHeight, {18, 600, 400}, eRotate90, {0, 600}, false, {-20, 500},
                        false, 0, {10, 391}, {6, 4, 1}},
        OutlineTurnCase{"Quarter_Upright", eWidth, {700, 18, 400}, eRotate90, {0, 700}, false, {-20, 600},
                        false, 0, {10, 391}, {6, 4, 1}},
        OutlineTurnCase{"Quarter_Flat", eDepth, {700, 600, 18}, eRotate90, {700, 600}, true, {720, 500},
                        true, 1, {10, 5}, {6, 4, 1}},
        OutlineTurnCase{"ThreeQuarters_Lying", eHeight, {18, 600, 400}, eRotate270, {400, 0}, false,
                        {420, 100}, false, 0, {584, 5}, {6, 4, 1}},
        OutlineTurnCase{"ThreeQuarters_Upright", eWidth, {700, 18, 400}, eRotate270, {400, 700}, true,
                        {420, 600}, true, 1, {10, 5}, {6, 4, 1}},
        OutlineTurnCase{"ThreeQuarters_Flat", eDepth, {700, 600, 18}, eRotate270, {700, 0}, false,
                        {720, 100}, false, 0, {584, 5}, {6, 4, 1}},
        OutlineTurnCase{"Half_Lying", eHeight, {18, 600, 400}, eRotate180, {0, 0}, false, {100, -20}, false,
                        0, {391, 584}, {4, 6, 1}},
        OutlineTurnCase{"Half_Upright", eWidth, {700, 18, 400}, eRotate180, {700, 0}, true, {600, -20}, true,
                        1, {391, 10}, {4, 6, 1}},
        OutlineTurnCase{"Half_Flat", eDepth, {700, 600, 18}, eRotate180, {0, 700}, true, {100, 720}, true, 1,
                        {5, 584}, {4, 6, 1}}),
    [](const ::testing::TestParamInfo<OutlineTurnCase>& info) { return std::string(info.param.name); });
