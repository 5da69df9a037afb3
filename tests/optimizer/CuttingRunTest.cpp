#include "RecordingEngine.h"
#include "ResultsFixture.h"

#include "Model/CAssembly.h"
#include "Model/eGrainDirection.h"
#include "optimizer/CuttingRun.h"

#include <gtest/gtest.h>

namespace {

HeightWidth stock(double width, double length, int grain)
{
    HeightWidth size;
    size.materialId = 1;
    size.width = width;
    size.height = length;
    size.grainDirection = grain;
    return size;
}

QStringList g_infos;

void collectInfos(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtInfoMsg)
        g_infos << text;
}

// Boards in one assembly and a group over them; the engine only records.
class Driver : public ::testing::Test
{
protected:
    CBoard* add(const std::string& name, eDimensionNames grain, geometry::Vec3 size)
    {
        CBoard* board = makeBoard(name, eDepth, grain, size, 1).release();
        cabinet.insertBoard(board, -1);
        group.boards.push_back(board);
        return board;
    }

    QStringList run(double blade, double trim)
    {
        for (const CuttingJobGroup& job : CuttingRun::prepare({group}, false, {}, blade, trim))
            CuttingRun::solve(engine, job);
        return engine.calls;
    }

    CAssembly cabinet;
    OptimizationGroup group;
    RecordingEngine engine;
};

TEST_F(Driver, ImperialStockGoesInAtScaleTenThousandWithTrimsAndBlade)
{
    group.stockSize = stock(96, 48, eGrainDirection::eWidth);
    // 20 along the grain (the height), 30 across.
    add("Shelf", eHeight, {20, 30, 0.75});
    const QStringList calls = run(0.125, 0.5);
    EXPECT_EQ(calls, (QStringList{"sheets 1", "sheet 0 960000 x 480000 trims 5000 5000 5000 5000", "boards 1",
                                  "board 0 200000 x 300000 0 0", "blade 1250", "level 100", "start"}));
}

TEST_F(Driver, AStockSideOfThirtyThousandTakesScaleOneThousand)
{
    EXPECT_EQ(CuttingRun::scaleFor(30000), 1000.0);
    EXPECT_EQ(CuttingRun::scaleFor(21000), 10000.0);
    group.stockSize = stock(30000, 100, eGrainDirection::eWidth);
    add("Rail", eHeight, {10, 20, 1});
    EXPECT_EQ(run(0.125, 0).at(1), "sheet 0 30000000 x 100000 trims 0 0 0 0");
}

struct GrainRow
{
    const char* name;
    int stockGrain;
    eDimensionNames boardGrain;
    const char* board;
};

class DriverGrain : public Driver, public ::testing::WithParamInterface<GrainRow> {};

TEST_P(DriverGrain, BoardSidesAndTurningFollowTheStockGrain)
{
    group.stockSize = stock(96, 48, GetParam().stockGrain);
    add("Door", GetParam().boardGrain, {20, 30, 0.75});
    EXPECT_EQ(run(0.125, 0).filter(QStringLiteral("board ")), QStringList{GetParam().board});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DriverGrain,
    ::testing::Values(GrainRow{"LengthStockAcrossThenAlongLocked", eGrainDirection::eLength, eHeight,
                               "board 0 300000 x 200000 0 0"},
                      GrainRow{"LengthStockTurnsABoardWithoutGrain", eGrainDirection::eLength, eNoDimension,
                               "board 0 200000 x 300000 1 0"},
                      GrainRow{"NoneStockTurnsEveryBoard", eGrainDirection::eNone, eHeight,
                               "board 0 200000 x 300000 1 0"},
                      GrainRow{"WidthStockAlongThenAcrossLocked", eGrainDirection::eWidth, eHeight,
                               "board 0 200000 x 300000 0 0"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Driver, AnOffcutIsComparedSideBySideWithTheSmallestBoard)
{
    group.stockSize = stock(96, 48, eGrainDirection::eWidth);
    // Along the grain 40, across 12: the smallest board is (40, 12).
    add("Strip", eHeight, {40, 12, 0.75});
    group.offcuts = {qMakePair(QSizeF(30, 500), 2), qMakePair(QSizeF(50, 20), 2)};
    g_infos.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectInfos);
    const QStringList calls = run(0.125, 0);
    qInstallMessageHandler(previous);
    EXPECT_EQ(calls.filter(QStringLiteral("sheet ")),
              (QStringList{"sheet 0 500000 x 200000 trims 0 0 0 0", "sheet 1 960000 x 480000 trims 0 0 0 0"}))
        << "(30, 500) would take the strip turned, but sides are compared in order";
    EXPECT_EQ(g_infos, QStringList{"Skipped scrap piece as it's smaller than the smallest board(Optimizer restriction)"});
}

TEST_F(Driver, OnlyCheckedBoardsTakePartAndAGroupWithoutOneIsNotHandedOver)
{
    group.stockSize = stock(96, 48, eGrainDirection::eNone);
    add("Kept", eHeight, {10, 10, 1});
    CBoard* checked = add("Checked", eHeight, {20, 20, 1});
    ItemIdentifier identifier;
    checked->getIdentifier(&identifier);

    const auto jobs = CuttingRun::prepare({group}, true, {identifier}, 0.125, 0);
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].boards.size(), 1u);
    EXPECT_EQ(jobs[0].boards[0].board, checked);
    EXPECT_EQ(jobs[0].boards[0].assembly, &cabinet);
    EXPECT_TRUE(CuttingRun::prepare({group}, true, {}, 0.125, 0).empty());
}

TEST_F(Driver, ApplyLeavesOutBoardsGoneFromTheModelAndTakesTreeFacts)
{
    group.stockSize = stock(96, 48, eGrainDirection::eNone);
    CBoard* first = add("First", eHeight, {10, 10, 1});
    CBoard* second = add("Second", eHeight, {20, 20, 1});
    const auto jobs = CuttingRun::prepare({group}, false, {}, 0.125, 0);
    CuttingJobSolution solution;
    CuttingJobSheet sheet;
    sheet.first = 960000;
    sheet.second = 480000;
    sheet.boards = {{0, 0, 100000, 100000, false, 0}, {100000, 0, 300000, 200000, true, 1}, {0, 0, 1, 1, false, 7}};
    sheet.waste = {{300000, 0, 960000, 480000, false, -1}};
    solution.sheets = {sheet};

    OptimizationResults results;
    const auto facts = [&](const ItemIdentifier&) { return CuttingRun::BoardFacts{1, 42}; };
    const auto present = [&](const CuttingJobBoard& board) { return board.board != first; };
    CuttingRun::apply(jobs[0], solution, results, facts, present);

    ASSERT_EQ(results.count(), 1);
    ASSERT_EQ(results.sheetPieces[0].size(), 2u) << "the gone board and the unknown id are left out";
    const COptimizedPiece& placed = results.sheetPieces[0][0];
    EXPECT_EQ(placed.board, second);
    EXPECT_EQ(placed.rect, QRectF(10, 0, 20, 20));
    EXPECT_TRUE(placed.rotated);
    EXPECT_EQ(placed.surfaceIndex, 1);
    EXPECT_EQ(placed.partNumber, 42u);
    EXPECT_FALSE(results.sheetPieces[0][1].isBoard);
    EXPECT_DOUBLE_EQ(results.usedArea, 400.0);
    EXPECT_DOUBLE_EQ(results.totalArea, 96.0 * 48.0);

    OptimizationResults numbered;
    CuttingRun::apply(jobs[0], solution, numbered, CuttingRun::FactsLookup(), CuttingRun::PresenceCheck());
    EXPECT_EQ(numbered.sheetPieces[0][0].partNumber, 1u);
    EXPECT_EQ(numbered.sheetPieces[0][1].partNumber, 2u) << "without a tree number, the place on the sheet plus one";
}

} // namespace
