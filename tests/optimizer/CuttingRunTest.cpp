/*
 * Checks the way from cabinet boards to the cutting engine and back. CuttingRun::prepare turns
 * groups into jobs, solve hands a job to an engine, and apply writes a solution into the results.
 * The engine here records its calls as text, so the tests compare their order, the scaled whole
 * numbers and the order of the sides without cutting anything. A group for which refusalOf gives a
 * reason must also be missing from what prepare returns. The solution for apply is written by
 * hand.
 */
#include "RecordingEngine.h"
#include "ResultsFixture.h"

#include "Model/CAssembly.h"
#include "Model/eGrainDirection.h"
#include "optimizer/CuttingRun.h"

#include <gtest/gtest.h>

namespace {

// The length is stored as the height, and the thickness stays 1 unless a test sets another.
HeightWidth stock(double width, double length, int grain)
{
    HeightWidth size;
    size.materialId = 1;
    size.width = width;
    size.height = length;
    size.thickness = 1;
    size.grainDirection = grain;
    return size;
}

// Kept global because a Qt message handler is a plain function and cannot carry a list of its own.
// A test has to clear it first.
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
    // The cabinet and the group get the same pointer, and the order of the calls decides the id:
    // the first board added is "board 0" for the engine.
    CBoard* add(const std::string& name, eDimensionNames grain, geometry::Vec3 size)
    {
        CBoard* board = makeBoard(name, eDepth, grain, size, 1).release();
        cabinet.insertBoard(board, -1);
        group.boards.push_back(board);
        return board;
    }

    // The false says that all boards take part, so the empty list of checked boards has no effect.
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
    // At scale 10000 the stock side 96 becomes 960000, the trim 0.5 becomes 5000 and the blade
    // 0.125 becomes 1250. One board needs one sheet at most, so one is announced.
    const QStringList calls = run(0.125, 0.5);
    EXPECT_EQ(calls, (QStringList{"sheets 1", "sheet 0 960000 x 480000 trims 5000 5000 5000 5000", "boards 1",
                                  "board 0 200000 x 300000 0 0", "blade 1250", "level 100", "start"}));
}

TEST_F(Driver, AStockSideOfThirtyThousandTakesScaleOneThousand)
{
    // At scale 10000 a side of 30000 would be 300000000, so the scale drops to 1000 and the engine
    // gets 30000000. A side of 21000 gives 210000000 and keeps the finer scale.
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
    // The blank after "board" keeps the line "boards 1" out of the filtered list.
    EXPECT_EQ(run(0.125, 0).filter(QStringLiteral("board ")), QStringList{GetParam().board});
}

// The board measures 20 along its height and 30 across. Stock with the grain along its length
// takes the side across the grain first, 300000 x 200000. The figure after the sides is 1 where
// the board may be turned: when it has no grain itself or when the stock has none.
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
    // The first offcut fails because 30 is less than 40, although 500 is more than enough for 12.
    // The second passes with 50 against 40 and 20 against 12, and with only one board to cut, one
    // sheet of it is handed over.
    group.offcuts = {qMakePair(QSizeF(30, 500), 2), qMakePair(QSizeF(50, 20), 2)};
    g_infos.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectInfos);
    const QStringList calls = run(0.125, 0);
    // The former handler goes back before the checks, so that messages from then on are not
    // swallowed by the collector, which drops all but infos.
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
    // With the flag set, an empty list means that nothing is checked, and the group yields no job.
    // With the flag off, the same empty list lets every board through.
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
    // Each entry gives the two corners in engine units, whether the board is turned, and its id in
    // the job. Id 0 is First, id 1 is Second, and id 7 belongs to no board of this job.
    sheet.boards = {{0, 0, 100000, 100000, false, 0}, {100000, 0, 300000, 200000, true, 1}, {0, 0, 1, 1, false, 7}};
    sheet.waste = {{300000, 0, 960000, 480000, false, -1}};
    solution.sheets = {sheet};

    OptimizationResults results;
    const auto facts = [&](const ItemIdentifier&) { return CuttingRun::BoardFacts{1, 42}; };
    // First is reported as gone from the model, as if it had been deleted while the engine was
    // running.
    const auto present = [&](const CuttingJobBoard& board) { return board.board != first; };
    CuttingRun::apply(jobs[0], solution, results, facts, present);

    ASSERT_EQ(results.count(), 1);
    ASSERT_EQ(results.sheetPieces[0].size(), 2u) << "the gone board and the unknown id are left out";
    const COptimizedPiece& placed = results.sheetPieces[0][0];
    EXPECT_EQ(placed.board, second);
    // Divided by the scale of 10000, the corners (100000, 0) and (300000, 200000) give a place at
    // 10, 0 and a size of 20 x 20.
    EXPECT_EQ(placed.rect, QRectF(10, 0, 20, 20));
    EXPECT_TRUE(placed.rotated);
    EXPECT_EQ(placed.surfaceIndex, 1);
    EXPECT_EQ(placed.partNumber, 42u);
    EXPECT_FALSE(results.sheetPieces[0][1].isBoard);
    // Only Second counts, 20 x 20. The 10 x 10 of the missing board is not added, while the total
    // is the whole stock sheet.
    EXPECT_DOUBLE_EQ(results.usedArea, 400.0);
    EXPECT_DOUBLE_EQ(results.totalArea, 96.0 * 48.0);

    OptimizationResults numbered;
    // Without a presence check both boards stay in, so Second now comes after First and gets the
    // number 2.
    CuttingRun::apply(jobs[0], solution, numbered, CuttingRun::FactsLookup(), CuttingRun::PresenceCheck());
    EXPECT_EQ(numbered.sheetPieces[0][0].partNumber, 1u);
    EXPECT_EQ(numbered.sheetPieces[0][1].partNumber, 2u) << "without a tree number, the place on the sheet plus one";
}

} // namespace

namespace {

// One stock size that has to be refused, with words that the refusal must contain.
struct RefusedStock
{
    const char* name;
    double width;
    double length;
    double thickness;
    int sizeId;
    const char* reason;
};

class RefusedGroup : public Driver, public ::testing::WithParamInterface<RefusedStock>
{
};

TEST_P(RefusedGroup, IsLeftOutOfTheRunWithItsReason)
{
    const RefusedStock& row = GetParam();
    group.stockSize = stock(row.width, row.length, eGrainDirection::eNone);
    group.stockSize.thickness = row.thickness;
    group.sizeId = row.sizeId;
    // This board of 600 x 400 fits the 2440 x 1220 stock easily, so in the rows with that size the
    // thickness alone is the reason.
    add("Side", eHeight, {600, 400, 18});
    const QString refusal = CuttingRun::refusalOf(group, 0.125, 0);
    EXPECT_TRUE(refusal.contains(row.reason)) << refusal.toStdString();
    EXPECT_TRUE(CuttingRun::prepare({group}, false, {}, 0.125, 0).empty()) << "nothing reaches the engine";
}

constexpr const char* kNoStock = "it has no usable stock size";
constexpr const char* kTakesNone = "takes none of its boards, not even \"Side\"";

// A size is unusable when it is not a positive number, is far too large, or is the 1 x 1 entry
// with size id -1. A 10 x 10 stock is a usable size and is refused only because the board does not
// fit on it, which gives the other message.
INSTANTIATE_TEST_SUITE_P(
    Stocks, RefusedGroup,
    ::testing::Values(RefusedStock{"TeraStock", 1e12, 1e12, 18, 1, kNoStock},
                      RefusedStock{"HugeStock", 1e308, 1e308, 18, 1, kNoStock},
                      RefusedStock{"ZeroByZero", 0, 0, 18, 1, kNoStock},
                      RefusedStock{"ZeroBy500", 0, 500, 18, 1, kNoStock},
                      RefusedStock{"Negative", -1, -1, 18, 1, kNoStock},
                      RefusedStock{"NotANumber", qQNaN(), 2440, 18, 1, kNoStock},
                      RefusedStock{"Placeholder", 1, 1, 18, -1, kNoStock},
                      RefusedStock{"TenByTen", 10, 10, 18, 1, kTakesNone},
                      RefusedStock{"Nanometre", 1e-9, 1e-9, 18, 1, kTakesNone},
                      RefusedStock{"ThicknessZero", 2440, 1220, 0, 1, "its thickness 0 is not usable"},
                      RefusedStock{"ThicknessNegative", 2440, 1220, -1, 1, "its thickness -1 is not usable"},
                      RefusedStock{"ThicknessNotANumber", 2440, 1220, qQNaN(), 1, "is not usable"},
                      RefusedStock{"ThicknessHuge", 2440, 1220, 1e308, 1, "its thickness 1e+308 is not usable"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Driver, TheLargestStockTakesA600BoardAndASideTooSmallForItsScaleIsRefused)
{
    group.stockSize = stock(4000000, 4000000, eGrainDirection::eNone);
    group.stockSize.thickness = 18;
    add("Side", eHeight, {600, 600, 18});
    EXPECT_EQ(CuttingRun::refusalOf(group, 0.125, 0), "");
    // At scale 10 the side of 4000000 becomes 40000000, and the 600 of the board becomes 6000.
    EXPECT_EQ(run(0.125, 0).filter("board 0"), QStringList{"board 0 6000 x 6000 1 0"}) << "scale 10";

    // At the same scale 0.01 comes to a tenth of a unit, which no whole number can hold. One such
    // board refuses the whole group, although Side could still be cut.
    add("Veneer", eHeight, {600, 0.01, 18});
    EXPECT_EQ(CuttingRun::refusalOf(group, 0.125, 0),
              "its board \"Veneer\" is too small to be cut from a stock size of 4000000 x 4000000")
        << "the sizes as the stock sizes dialog writes them";
}

} // namespace
