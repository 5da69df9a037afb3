#include "ResultsFixture.h"

#include "Model/CAssembly.h"
#include "Model/eGrainDirection.h"
#include "optimizer/CuttingRun.h"
#include "optimizer/Zav2UZ.h"

#include <gtest/gtest.h>

namespace {

constexpr int kBirchPly = 1;
constexpr int kOak = 2;
constexpr double kBlade = 4.0;
constexpr double kTrim = 10.0;

HeightWidth stock(int material, double width, double length, int grain)
{
    HeightWidth size;
    size.materialId = material;
    size.width = width;
    size.height = length;
    size.thickness = 18;
    size.grainDirection = grain;
    return size;
}

// A kitchen's carcass parts in birch ply, cut grain-locked, and oak rails on lumber stock
// with offcuts; all boards sit in one assembly.
class RunOverBoards : public ::testing::Test
{
protected:
    RunOverBoards()
    {
        kitchen.setName("Kitchen");
        materials.add(kBirchPly, 1, eGrainDirection::eLength, "Birch ply");
        materials.add(kOak, 0, eGrainDirection::eNone, "Oak");
        ply.sizeId = 11;
        ply.stockSize = stock(kBirchPly, 2800, 2070, eGrainDirection::eLength);
        oak.sizeId = 12;
        oak.stockSize = stock(kOak, 2440, 1220, eGrainDirection::eNone);
        oak.offcuts = {qMakePair(QSizeF(1900, 400), int(eGrainDirection::eLength)),
                       qMakePair(QSizeF(100, 100), int(eGrainDirection::eLength))};
        for (int i = 0; i < 4; ++i)
            add(ply, "Side", eHeight, eDepth, {18, 560, 720});
        for (int i = 0; i < 3; ++i)
            add(ply, "Bottom", eDepth, eHeight, {1000, 560, 18});
        for (int i = 0; i < 3; ++i)
            add(oak, "Rail", eDepth, eWidth, {300, 1800, 18});
        beam = add(oak, "Beam", eDepth, eWidth, {100, 3000, 18});
    }

    CBoard* add(OptimizationGroup& group, const std::string& name, eDimensionNames thickness,
                eDimensionNames grain, geometry::Vec3 size)
    {
        CBoard* board = makeBoard(name, thickness, grain, size, group.stockSize.materialId).release();
        kitchen.insertBoard(board, -1);
        boards.push_back(board);
        group.boards.push_back(board);
        return board;
    }

    static double faceArea(const std::vector<CBoard*>& group, const CBoard* except = nullptr)
    {
        double area = 0.0;
        for (CBoard* board : group) {
            const COptimizedPiece piece(board, nullptr, false);
            if (board != except)
                area += piece.length2D * piece.width2D;
        }
        return area;
    }

    static ItemIdentifier identifierOf(CBoard* board)
    {
        ItemIdentifier identifier;
        board->getIdentifier(&identifier);
        return identifier;
    }

    TestMaterials materials;
    CAssembly kitchen;
    std::vector<CBoard*> boards;
    OptimizationGroup ply;
    OptimizationGroup oak;
    CBoard* beam = nullptr;
    Zav2UZ engine;
};

TEST_F(RunOverBoards, EveryBoardThatFitsIsPlacedOnceWithItsFaceSides)
{
    const OptimizationResults results = CuttingRun::run(engine, {ply, oak}, kBlade, kTrim);

    ASSERT_GE(results.count(), 2);
    ASSERT_EQ(results.sheetPieces.size(), static_cast<std::size_t>(results.count()));
    EXPECT_EQ(results.boardsNumber(), 10) << "all but the beam longer than every sheet";
    EXPECT_EQ(results.boardCount(identifierOf(beam)), 0);
    for (CBoard* board : boards) {
        if (board != beam) {
            EXPECT_EQ(results.boardCount(identifierOf(board)), 1) << board->getName();
        }
    }

    double total = 0.0, used = 0.0;
    for (int s = 0; s < results.count(); ++s) {
        const auto [first, second] = results.sheetSizes[s];
        const bool grainLocked = results.sheetGroups[s].sizeId == ply.sizeId;
        double sheetUsed = 0.0;
        for (const COptimizedPiece& piece : results.sheetPieces[s]) {
            EXPECT_GE(piece.rect.left(), kTrim - 1e-9);
            EXPECT_GE(piece.rect.top(), kTrim - 1e-9);
            EXPECT_LE(piece.rect.right(), first - kTrim + 1e-9);
            EXPECT_LE(piece.rect.bottom(), second - kTrim + 1e-9);
            if (!piece.isBoard) {
                EXPECT_EQ(piece.board, nullptr);
                EXPECT_EQ(piece.identifier.type, eInvalidItem);
                continue;
            }
            ASSERT_NE(piece.board, nullptr);
            EXPECT_EQ(piece.assembly, &kitchen);
            EXPECT_EQ(piece.getAssemblyName(), "Kitchen");
            // Grain-locked stock gets (across, along) and never turns a board.
            const double w = grainLocked || piece.rotated ? piece.width2D : piece.length2D;
            const double h = grainLocked || piece.rotated ? piece.length2D : piece.width2D;
            if (grainLocked) {
                EXPECT_FALSE(piece.rotated);
            }
            EXPECT_DOUBLE_EQ(piece.rect.width(), w) << piece.getBoardName();
            EXPECT_DOUBLE_EQ(piece.rect.height(), h) << piece.getBoardName();
            sheetUsed += piece.rect.width() * piece.rect.height();
        }
        EXPECT_DOUBLE_EQ(results.sheetUsedAreas[s], sheetUsed);
        EXPECT_GT(results.usedRatio(s), 0.0);
        EXPECT_LE(results.usedRatio(s), 1.0);
        total += first * second;
        used += sheetUsed;
    }
    EXPECT_DOUBLE_EQ(results.totalArea, total);
    EXPECT_DOUBLE_EQ(results.usedArea, used);
    EXPECT_DOUBLE_EQ(results.usedArea, faceArea(ply.boards) + faceArea(oak.boards, beam));
    EXPECT_NE(std::find(results.sheetSizes.begin(), results.sheetSizes.end(), std::make_pair(1900.0, 400.0)),
              results.sheetSizes.end())
        << "the rail goes on the offcut";
}

TEST_F(RunOverBoards, MaterialTypeFiltersSplitTheRunByStock)
{
    const OptimizationResults results = CuttingRun::run(engine, {ply, oak}, kBlade, kTrim);

    OptimizationResults sheetGoods;
    QList<int> indexes;
    results.filter(sheetGoods, {1}, 4, &indexes);
    ASSERT_FALSE(indexes.isEmpty());
    for (int i = 0; i < sheetGoods.count(); ++i) {
        EXPECT_EQ(sheetGoods.sheetGroups[i].sizeId, ply.sizeId);
        EXPECT_EQ(sheetGoods.sheetTexture(i)->getName(), "Birch ply");
    }
    EXPECT_DOUBLE_EQ(sheetGoods.usedArea, faceArea(ply.boards));
    EXPECT_EQ(sheetGoods.boardsNumber(), 7);

    OptimizationResults lumber;
    QList<int> lumberIndexes;
    results.Filter(lumber, 0, 4, &lumberIndexes);
    EXPECT_DOUBLE_EQ(lumber.usedArea, faceArea(oak.boards, beam));
    EXPECT_EQ(indexes.size() + lumberIndexes.size(), results.count());
    EXPECT_DOUBLE_EQ(sheetGoods.totalArea + lumber.totalArea, results.totalArea);

    materials.remove(kOak);
    results.filter(lumber, {0, 1, 2, 3}, 4);
    EXPECT_EQ(lumber.count(), sheetGoods.count()) << "sheets whose material was deleted drop out";
    results.Filter(lumber, 4, 4);
    EXPECT_EQ(lumber.count(), results.count());
}

TEST_F(RunOverBoards, PlacedBoardsCarryTheirHolesOnThePiece)
{
    CBoard* side = add(ply, "Drilled side", eHeight, eDepth, {18, 300, 500});
    drill(*side, 0, makeHole(eRoundHole, {150, 250, 0}, {0, 0, 13}, 35));
    drill(*side, 1, makeHole(eRectangularHole, {10, 10, 0}, {5, 5, 8}));
    drill(*side, 1, makeHole(eRectangularHole, {100, 50, 0}, {40, 20, 18}));

    const OptimizationResults results = CuttingRun::run(engine, {ply}, kBlade, kTrim);

    const COptimizedPiece* placed = nullptr;
    for (const auto& pieces : results.sheetPieces)
        for (const COptimizedPiece& piece : pieces)
            if (piece.board == side)
                placed = &piece;
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->rect.size(), QSizeF(300, 500));
    ASSERT_EQ(placed->holes.size(), 2u) << "the blind hole underneath does not show";
    EXPECT_EQ(placed->holes[0].rect, QRectF(32.5, 132.5, 35, 35));
    EXPECT_TRUE(placed->holes[0].elliptic);
    EXPECT_EQ(placed->holes[1].rect, QRectF(230, 100, 20, 40));
    EXPECT_FALSE(placed->holes[1].elliptic);
    const QRectF face(QPointF(0, 0), placed->rect.size());
    for (const COptimizedPiece::Hole& hole : placed->holes)
        EXPECT_TRUE(face.contains(hole.rect));
}

} // namespace
