/*
 * Tests how COptimizedPiece turns the holes of a board into rectangles on the piece as it lies on
 * the sheet. Each test builds a board, drills it, lays it on a piece of known sides and compares
 * the result with literal values. Most go through PlacedBoard, which sets the rectangle and the
 * rotated flag before a hole is projected, and call makeHolePiece for one hole and one up face.
 * The last test calls updateHoles instead, which fills the piece's own list for the face in
 * surfaceIndex.
 */
#include "ResultsFixture.h"

#include "optimizer/COptimizedPiece.h"

#include "Model/CEdge.h"
#include "Model/CEdging.h"

#include <gtest/gtest.h>

namespace {

// Differs from a grain of 0: with 0 the material is added and has that grain, with this value it
// is not added at all.
constexpr int kNoMaterial = -1;
constexpr int kMaterialId = 5;

// Puts 18 on the thickness axis and 600 and 400 on the other two, in that order, so each board has
// a 600 x 400 face. The default also takes eNoDimension, so that case gets the same size as
// eDepth.
geometry::Vec3 sizeFor(eDimensionNames thickness)
{
    switch (thickness) {
    case eHeight: return {18, 600, 400};
    case eWidth: return {600, 18, 400};
    default: return {600, 400, 18};
    }
}

// A board of the given axes on a piece placed w x h, with the material's grain.
struct PlacedBoard
{
    // Members are built in this order and destroyed in reverse. The piece is given the bare board
    // pointer, so the board has to come before it here, both to exist in time and to outlive it.
    TestMaterials materials;
    std::unique_ptr<CBoard> board;
    COptimizedPiece piece;

    PlacedBoard(eDimensionNames thickness, eDimensionNames grain, int materialGrain, double w, double h)
        : board(makeBoard("Side", thickness, grain, sizeFor(thickness), kMaterialId)),
          piece(board.get(), nullptr, false)
    {
        // The board carries kMaterialId either way; without this call the fixture's materials have
        // no entry for it.
        if (materialGrain != kNoMaterial)
            materials.add(kMaterialId, 1, materialGrain);
        piece.rect = QRectF(0, 0, w, h);
        // Given to the engine width first: turned unless the piece lies so.
        piece.lengthAcross = false;
        // Both sides must match for the piece to count as unturned. The lengths are whole numbers,
        // so comparing doubles with == is reliable here.
        piece.rotated = !(w == piece.width2D && h == piece.length2D);
    }
};

struct ProjectionCase
{
    // Becomes the last part of the test's name, so it must be unique within the suite and made of
    // letters, digits or underscores.
    const char* label;
    eDimensionNames thickness;
    eDimensionNames grain;
    int materialGrain;
    double w;
    double h;
    // The face that is drilled and also the one that is up, so the hole is always seen from its
    // own side.
    int upFace;
    // Given as x, y, width, height, not as two corners.
    QRectF expected;
};

class HoleProjection : public ::testing::TestWithParam<ProjectionCase>
{
};

// The hole sits 10 along the outline's y and 20 along its x and is 30 x 40 across them. The
// piece shows the up face as one sees it from above, mirrored where that face shows the
// outline so, and turned a quarter when the face length runs the other way on the sheet;
// never with the axes swapped alone, which is the other face. The material's grain plays no
// part: the sheet's sides the engine was given do.
TEST_P(HoleProjection, RectangleLandsOnThePiece)
{
    const ProjectionCase& c = GetParam();
    PlacedBoard placed(c.thickness, c.grain, c.materialGrain, c.w, c.h);
    // The three unequal offsets and sides, 10, 20 and 30 x 40, make a swapped or mirrored axis
    // show up in the result.
    CHole* hole = drill(*placed.board, c.upFace, makeHole(eRectangularHole, {10, 20, 0}, {30, 40, 5}));

    COptimizedPiece::Hole projected;
    ASSERT_TRUE(placed.piece.makeHolePiece(*hole, c.upFace, projected));
    // In EdgeThickTurned the 20 is measured from the far end of the 600 side: x = 600 - 20 - 40 =
    // 540, y = 10, and the sides become 40 x 30.
    EXPECT_EQ(projected.rect, c.expected);
    EXPECT_FALSE(projected.elliptic);
}

// Which face shows the outline unmirrored depends on the thickness axis: face 0 for eHeight and
// eDepth, face 1 for eWidth. The other face flips one coordinate, as in FlatLowerFaceUp, where x =
// 400 - 20 - 40 = 340. Cases that differ only in material grain expect the same rectangle.
INSTANTIATE_TEST_SUITE_P(
    Axes, HoleProjection,
    ::testing::Values(
        ProjectionCase{"EdgeThickFitted", eHeight, eWidth, 0, 400, 600, 0, {10, 20, 30, 40}},
        ProjectionCase{"EdgeThickTurned", eHeight, eWidth, 0, 600, 400, 0, {540, 10, 40, 30}},
        ProjectionCase{"EdgeThickGrainDepthFitted", eHeight, eDepth, 0, 600, 400, 0, {540, 10, 40, 30}},
        ProjectionCase{"EdgeThickGrainDepthTurned", eHeight, eDepth, 0, 400, 600, 0, {10, 20, 30, 40}},
        ProjectionCase{"EdgeThickLowerFaceUp", eHeight, eWidth, 0, 400, 600, 1, {10, 540, 30, 40}},
        ProjectionCase{"EdgeThickStockGrainWidth", eHeight, eDepth, 1, 600, 400, 0, {540, 10, 40, 30}},
        ProjectionCase{"EdgeThickStockGrainWidthBoardWidth", eHeight, eWidth, 1, 400, 600, 0, {10, 20, 30, 40}},
        ProjectionCase{"WidthThickStockGrainLength", eWidth, eHeight, 2, 400, 600, 1, {10, 20, 30, 40}},
        ProjectionCase{"WidthThickStockGrainLengthBoardDepth", eWidth, eDepth, 2, 600, 400, 1, {540, 10, 40, 30}},
        ProjectionCase{"WidthThickUpperFaceUp", eWidth, eHeight, 2, 400, 600, 0, {10, 540, 30, 40}},
        ProjectionCase{"FlatFitted", eDepth, eHeight, 0, 400, 600, 0, {20, 10, 40, 30}},
        ProjectionCase{"FlatTurned", eDepth, eHeight, 0, 600, 400, 0, {10, 340, 30, 40}},
        ProjectionCase{"FlatGrainWidthFitted", eDepth, eWidth, 0, 600, 400, 0, {10, 340, 30, 40}},
        ProjectionCase{"FlatLowerFaceUp", eDepth, eHeight, 0, 400, 600, 1, {340, 10, 40, 30}},
        ProjectionCase{"FlatStockGrainWidthBoardWidth", eDepth, eWidth, 1, 600, 400, 0, {10, 340, 30, 40}},
        ProjectionCase{"FlatStockGrainWidthBoardHeight", eDepth, eHeight, 1, 400, 600, 0, {20, 10, 40, 30}},
        ProjectionCase{"FlatStockGrainLengthBoardHeight", eDepth, eHeight, 2, 400, 600, 0, {20, 10, 40, 30}},
        ProjectionCase{"FlatStockGrainLengthBoardWidth", eDepth, eWidth, 2, 600, 400, 0, {10, 340, 30, 40}},
        ProjectionCase{"MissingMaterialActsAsNoGrain", eHeight, eWidth, kNoMaterial, 600, 400, 0, {540, 10, 40, 30}},
        ProjectionCase{"NoThicknessAxis", eNoDimension, eWidth, 0, 400, 600, 0, {20, 10, 40, 30}}),
    [](const ::testing::TestParamInfo<ProjectionCase>& info) { return std::string(info.param.label); });

// Here w and h are the cut sides, with the bands already taken off.
struct BandedCase
{
    const char* label;
    double w;
    double h;
    bool turned;
    QRectF expected;
};

class BandedHoleProjection : public ::testing::TestWithParam<BandedCase>
{
};

// The 400 x 600 face (width across the grain, length along it) loses 2 and 3 across its width
// and 1 along its length to bands, so the cut outline starts 2 across and 1 along and is 395
// wide. The hole, 10 and 20 from the face's edges, is 8 and 19 from the cut edges. Turned the
// other way round, its 40 along the length ends 19 short of the 599 cut length: at 540.
TEST_P(BandedHoleProjection, HoleIsPlacedFromTheCutEdges)
{
    const BandedCase& c = GetParam();
    PlacedBoard placed(eHeight, eWidth, 0, c.w, c.h);
    // PlacedBoard compared the sides before any band was on the board, so its flag does not hold
    // for cut sides and is replaced.
    placed.piece.rotated = c.turned;
    // Edges 0 and 2 take 2 + 3 from 400, leaving 395; edge 3 takes 1 from 600, leaving 599; edge 1
    // stays bare. Only the first entry names std::pair, which fixes the type of the list for the
    // others.
    for (const auto& [edge, band] : {std::pair{0, 2.0}, {2, 3.0}, {3, 1.0}}) {
        auto* edging = new CEdging;
        edging->setShortensBy(band);
        edging->setMaterialId(kMaterialId);
        placed.board->getEdgeByIndex(edge)->setEdging(edging);
    }
    CHole* hole = drill(*placed.board, 0, makeHole(eRectangularHole, {10, 20, 0}, {30, 40, 5}));

    COptimizedPiece::Hole projected;
    ASSERT_TRUE(placed.piece.makeHolePiece(*hole, 0, projected));
    EXPECT_EQ(projected.rect, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Bands, BandedHoleProjection,
                         ::testing::Values(BandedCase{"Fitted", 395, 599, false, {8, 19, 30, 40}},
                                           BandedCase{"Turned", 599, 395, true, {540, 8, 40, 30}}),
                         [](const ::testing::TestParamInfo<BandedCase>& info) { return std::string(info.param.label); });

// With equal sides the rectangle looks the same either way, so only the rotated flag can tell the
// projection about the turn.
TEST(HoleTurn, ASquarePieceTurnsItsHolesWhenTheEngineTurnedIt)
{
    TestMaterials materials;
    std::unique_ptr<CBoard> board = makeBoard("Door", eDepth, eHeight, {400, 400, 18});
    CHole* hole = drill(*board, 0, makeHole(eRectangularHole, {10, 20, 0}, {30, 40, 5}));
    COptimizedPiece::Hole lying, turned;
    COptimizedPiece piece(board.get(), nullptr, false);
    piece.rect = QRectF(0, 0, 400, 400);
    ASSERT_TRUE(piece.makeHolePiece(*hole, 0, lying));
    piece.rotated = true;
    ASSERT_TRUE(piece.makeHolePiece(*hole, 0, turned));
    // Compares sizes only, not positions. The hole has to be oblong, since a square one would pass
    // without being turned.
    EXPECT_EQ(lying.rect.size(), turned.rect.size().transposed());
}

struct DepthCase
{
    int holeFace;
    double depth;
    bool shows;
};

class HoleVisibility : public ::testing::TestWithParam<DepthCase>
{
};

// Face 0 is up in each case and the board is 18 thick. A hole from face 1 is hidden at 17.99,
// shows at exactly 18, and at 25 still counts as through.
TEST_P(HoleVisibility, OnlyThroughHolesShowFromTheOtherFace)
{
    const DepthCase& c = GetParam();
    PlacedBoard placed(eHeight, eWidth, 0, 400, 600);
    CHole* hole = drill(*placed.board, c.holeFace, makeHole(eRectangularHole, {10, 20, 0}, {30, 40, c.depth}));
    COptimizedPiece::Hole projected;
    EXPECT_EQ(placed.piece.makeHolePiece(*hole, 0, projected), c.shows);
}

INSTANTIATE_TEST_SUITE_P(Depths, HoleVisibility,
                         ::testing::Values(DepthCase{0, 5, true}, DepthCase{1, 5, false}, DepthCase{1, 17.99, false},
                                           DepthCase{1, 18, true}, DepthCase{1, 25, true}));

TEST(HoleShapes, RoundHoleIsPlacedByItsCentreAndSpansItsDiameter)
{
    PlacedBoard placed(eHeight, eWidth, 0, 400, 600);
    // The position is the centre and the last argument the diameter: 100 - 4 = 96 and 50 - 4 = 46,
    // with sides of 8. The width and height of 0 play no part.
    CHole* round = drill(*placed.board, 0, makeHole(eRoundHole, {100, 50, 0}, {0, 0, 10}, 8));
    CHole* oval = drill(*placed.board, 0, makeHole(eOvalHole, {10, 20, 0}, {30, 40, 5}));
    // An undefined shape is still projected, and drawn as a rectangle rather than refused.
    CHole* odd = drill(*placed.board, 0, makeHole(eUndefinedHole, {10, 20, 0}, {30, 40, 5}));

    COptimizedPiece::Hole projected;
    ASSERT_TRUE(placed.piece.makeHolePiece(*round, 0, projected));
    EXPECT_EQ(projected.rect, QRectF(96, 46, 8, 8));
    EXPECT_TRUE(projected.elliptic);
    ASSERT_TRUE(placed.piece.makeHolePiece(*oval, 0, projected));
    EXPECT_EQ(projected.rect, QRectF(10, 20, 30, 40));
    EXPECT_TRUE(projected.elliptic);
    ASSERT_TRUE(placed.piece.makeHolePiece(*odd, 0, projected));
    EXPECT_FALSE(projected.elliptic);
}

TEST(UpdateHoles, ListsTheHolesThatShowOnTheUpFaceInFaceOrder)
{
    PlacedBoard placed(eHeight, eWidth, 0, 400, 600);
    CBoard& board = *placed.board;
    drill(board, 0, makeHole(eRectangularHole, {10, 20, 0}, {30, 40, 5}));
    drill(board, 0, makeHole(eRoundHole, {100, 50, 0}, {0, 0, 10}, 8));
    drill(board, 1, makeHole(eRectangularHole, {100, 100, 0}, {20, 20, 5}));
    drill(board, 1, makeHole(eRectangularHole, {200, 50, 0}, {10, 10, 18}));
    // A hole in an edge must not be listed; the count of 3 below would be off if it were.
    board.getEdgeByIndex(0)->insertHole(makeHole(eRoundHole, {9, 50, 0}, {0, 0, 30}, 5), -1);
    COptimizedPiece& piece = placed.piece;

    piece.updateHoles();
    // Stops the test here on a wrong count, since the lines below index the list.
    ASSERT_EQ(piece.holes.size(), 3u);
    EXPECT_EQ(piece.holes[0].rect, QRectF(10, 20, 30, 40));
    EXPECT_EQ(piece.holes[1].rect, QRectF(96, 46, 8, 8));
    EXPECT_EQ(piece.holes[2].rect, QRectF(200, 50, 10, 10)) << "the through hole of the lower face";

    piece.surfaceIndex = 1;
    // The second call must replace the list, not add to it. Seen from face 1 the y coordinate is
    // mirrored on the 600 side: 600 - 100 - 20 = 480 and 600 - 50 - 10 = 540.
    piece.updateHoles();
    ASSERT_EQ(piece.holes.size(), 2u) << "blind holes of the upper face are hidden, nothing is listed twice";
    EXPECT_EQ(piece.holes[0].rect, QRectF(100, 480, 20, 20));
    EXPECT_EQ(piece.holes[1].rect, QRectF(200, 540, 10, 10));
}

} // namespace
