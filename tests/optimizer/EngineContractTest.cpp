/*
 * Checks what the cutting engine promises its callers: which boards are placed, on which sheets,
 * and what its queries answer. Many tests fill a CuttingJob, let ReadBack::run hand it over and
 * read the layout back, pass both to expectSound, and then compare exact numbers. Sheet ids count
 * the offcuts first and the stock sheets after them, and board ids are places in job.boards. The
 * tests near the end call the engine directly: sheets are announced and inserted, then boards,
 * then blade and level are set before the start.
 */
#include "AllocationCounter.h"
#include "LayoutChecker.h"
#include "ReadBack.h"

#include "optimizer/Zav2UZ.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Each fault is added as a non-fatal failure, so one run lists them all and the test goes on to
// its own checks.
void expectSound(const CuttingJob& job, const ReadBack& result)
{
    for (const std::string& fault : LayoutChecker::faults(job, result))
        ADD_FAILURE() << fault;
}

// The ids are sorted because the order of placing does not matter here. Doubles stay in, so a
// board placed twice makes the comparison fail.
std::vector<long> idsOfBoards(const ReadBack& result)
{
    std::vector<long> ids;
    for (const ReadBack::Sheet& s : result.sheets)
        for (const ReadBack::Board& b : s.boards)
            ids.push_back(b.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST(EngineContract, OffcutsBeyondTheAnnouncedCountAreAllUsable)
{
    // Announced 2, then 2 offcuts and 2 stock sheets; four boards that each fill one sheet.
    CuttingJob job;
    job.offcuts = {{500, 400, 0}, {300, 200, 0}};
    job.stock = {1000, 800, 0};
    // The two small boards could share one stock sheet, which would make three sheets in all. Four
    // sheets show that the offcuts are taken first.
    job.boards = {{500, 400, false}, {300, 200, false}, {1000, 800, false}, {1000, 800, false}};
    Zav2UZ engine;
    const ReadBack result = ReadBack::run(engine, job);
    expectSound(job, result);
    ASSERT_EQ(result.sheets.size(), 4u);
    std::vector<long> sheetIds;
    for (const ReadBack::Sheet& s : result.sheets)
        sheetIds.push_back(s.id);
    EXPECT_EQ(sheetIds, (std::vector<long>{0, 1, 2, 3})) << "offcuts first, then stock";
}

TEST(EngineContract, BoardsGoOnAnOffcutBeforeAStockSheetIsOpened)
{
    CuttingJob job;
    job.offcuts = {{600, 600, 0}};
    job.stock = {2800, 2070, 0};
    // All three fit the 600 x 600 offcut: 300 and 290 one above the other make 590, and the 250
    // wide board beside them makes 550 across.
    job.boards = {{300, 300, true}, {300, 290, true}, {250, 600, true}};
    Zav2UZ engine;
    const ReadBack result = ReadBack::run(engine, job);
    expectSound(job, result);
    ASSERT_EQ(result.sheets.size(), 1u);
    EXPECT_EQ(result.sheets[0].id, 0);
    EXPECT_EQ(result.placedCount(), 3);
}

TEST(EngineContract, BoardLargerThanEverySheetIsLeftOut)
{
    CuttingJob job;
    job.offcuts = {{900, 900, 0}};
    job.stock = {1000, 800, 10};
    // The trims leave 980 x 780 of the stock sheet, so the board of 981 is too long by a single
    // unit, turned or not. The one of 1200 exceeds both sheets.
    job.boards = {{400, 300, true}, {1200, 100, true}, {200, 200, true}, {981, 10, true}};
    Zav2UZ engine;
    const ReadBack result = ReadBack::run(engine, job);
    expectSound(job, result);
    EXPECT_EQ(idsOfBoards(result), (std::vector<long>{0, 2}));
}

TEST(EngineContract, TurningOnlyWhereAllowed)
{
    struct Case
    {
        bool rotatable;
        std::size_t sheets;
    };
    // A side of 300 does not fit the 250 of the sheet, but turned the board takes 100 x 300. Where
    // turning is forbidden, no sheet is reported at all, not an empty one.
    for (const Case c : {Case{false, 0}, Case{true, 1}}) {
        CuttingJob job;
        job.stock = {250, 1000, 0};
        job.boards = {{300, 100, c.rotatable}};
        Zav2UZ engine;
        const ReadBack result = ReadBack::run(engine, job);
        expectSound(job, result);
        ASSERT_EQ(result.sheets.size(), c.sheets) << "rotatable " << c.rotatable;
        if (c.sheets == 1) {
            const ReadBack::Board& b = result.sheets[0].boards[0];
            EXPECT_TRUE(b.rotated);
            EXPECT_EQ(b.rect.x2 - b.rect.x1, 100);
            EXPECT_EQ(b.rect.y2 - b.rect.y1, 300);
        }
    }
}

TEST(EngineContract, SecondProblemKeepsNothingOfTheFirst)
{
    Zav2UZ engine;
    CuttingJob first;
    // The offcut has id 0 in this job. In the second job id 0 is the 500 x 500 stock sheet, so a
    // sheet left over from here would show in the checks below.
    first.offcuts = {{400, 400, 0}};
    first.stock = {1000, 1000, 5};
    first.boards = {{900, 900, true}, {300, 300, true}, {800, 700, true}};
    const ReadBack a = ReadBack::run(engine, first);
    expectSound(first, a);
    ASSERT_EQ(a.placedCount(), 3);

    CuttingJob second;
    second.stock = {500, 500, 0};
    second.boards = {{100, 100, true}};
    const ReadBack b = ReadBack::run(engine, second);
    expectSound(second, b);
    ASSERT_EQ(b.sheets.size(), 1u);
    EXPECT_EQ(b.sheets[0].id, 0);
    EXPECT_EQ(b.sheets[0].first, 500);
    EXPECT_EQ(idsOfBoards(b), (std::vector<long>{0}));
}

TEST(EngineContract, BladeWidthAndTrimsDecideWhatFitsSideBySide)
{
    // Sheet 1000 x 500 with 10 trims: 980 usable along x.
    struct Case
    {
        long kerf;
        long left, right;
        std::size_t sheets;
    };
    // With the blade, 489 + 4 + 488 is 981 and one too many for 980. Without it, 490 + 490 fills
    // the width exactly and 490 + 491 again exceeds it by one.
    const Case cases[] = {
        {4, 488, 488, 1}, // 488 + 4 + 488 = 980
        {4, 489, 488, 2},
        {0, 490, 490, 1},
        {0, 490, 491, 2},
        {4, 980, 1, 2}, // a full-width board leaves no room for the blade
    };
    for (const Case& c : cases) {
        CuttingJob job;
        job.stock = {1000, 500, 10};
        job.kerf = c.kerf;
        // A height of 480 is all that the trims leave of 500, so the boards cannot be stacked, and
        // one sheet is enough only if they stand side by side.
        job.boards = {{c.left, 480, false}, {c.right, 480, false}};
        Zav2UZ engine;
        const ReadBack result = ReadBack::run(engine, job);
        expectSound(job, result);
        EXPECT_EQ(result.sheets.size(), c.sheets)
            << "kerf " << c.kerf << ", boards " << c.left << " and " << c.right;
        EXPECT_EQ(result.placedCount(), 2);
    }
}

TEST(EngineContract, LargestLengthsAreExact)
{
    const long side = 210000000;
    CuttingJob job;
    job.stock = {side, side, 0};
    job.kerf = 3;
    // 104999998 + 3 + 104999999 = 210000000: both fit on one sheet side by side.
    job.boards = {{104999998, side, false}, {104999999, side, false}, {side, side, false},
                  {side + 1, 1, false}};
    Zav2UZ engine;
    const ReadBack result = ReadBack::run(engine, job);
    expectSound(job, result);
    ASSERT_EQ(result.sheets.size(), 2u);
    EXPECT_EQ(idsOfBoards(result), (std::vector<long>{0, 1, 2}));
    // The sheet with the pair is searched for, because the test makes no demand on the order of
    // the two sheets.
    const auto pair = std::find_if(result.sheets.begin(), result.sheets.end(),
                                   [](const ReadBack::Sheet& s) { return s.boards.size() == 2; });
    ASSERT_NE(pair, result.sheets.end());
    std::vector<ReadBack::Rect> r = {pair->boards[0].rect, pair->boards[1].rect};
    // Either board may stand on the left, so they are put in order along x before the gap between
    // them is measured.
    std::sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.x1 < b.x1; });
    EXPECT_EQ(r[0].x1, 0);
    EXPECT_EQ(r[1].x1 - r[0].x2, 3);
    EXPECT_EQ(r[1].x2, side);
}

TEST(EngineContract, ManyFullSizeSheetsDoNotOverflowTheAreaSums)
{
    // 300 sheets of 210000000 squared add up to more than a 64-bit integer holds.
    const long side = 210000000;
    // One sheet has an area of 4.41e16, and 300 of them make about 1.32e19 against a signed limit
    // of about 9.22e18. Even the 225 sheets used come to about 9.92e18.
    CuttingJob job;
    job.stock = {side, side, 0};
    for (int i = 0; i < 300; ++i)
        job.boards.push_back({side, side / (i % 2 + 1), true});
    Zav2UZ engine;
    const ReadBack result = ReadBack::run(engine, job);
    expectSound(job, result);
    EXPECT_EQ(result.sheets.size(), 225u); // 150 whole boards, 150 halves two to a sheet
}

TEST(EngineContract, SingleBoardLeavesOneLargeWastePiece)
{
    CuttingJob job;
    job.stock = {1000, 500, 0};
    job.kerf = 4;
    // The board takes the full height, so nothing is left above it. The blade takes the 4 units
    // after 400, and the waste starts at 404.
    job.boards = {{400, 500, false}};
    Zav2UZ engine;
    const ReadBack result = ReadBack::run(engine, job);
    expectSound(job, result);
    ASSERT_EQ(result.sheets.size(), 1u);
    ASSERT_EQ(result.sheets[0].waste.size(), 1u);
    const ReadBack::Rect w = result.sheets[0].waste[0];
    EXPECT_EQ(w.x1, 404);
    EXPECT_EQ(w.x2, 1000);
    EXPECT_EQ(w.y1, 0);
    EXPECT_EQ(w.y2, 500);
}

TEST(EngineContract, EmptiestStockSheetComesLast)
{
    CuttingJob job;
    job.stock = {1000, 1000, 0};
    // The 1000 x 600 board and the small one share a sheet with 610000 units of area used. The
    // full sheet has 1000000 and comes first, although the small board leads the list.
    job.boards = {{100, 100, true}, {1000, 1000, true}, {1000, 600, true}};
    Zav2UZ engine;
    const ReadBack result = ReadBack::run(engine, job);
    expectSound(job, result);
    ASSERT_EQ(result.sheets.size(), 2u);
    EXPECT_EQ(result.sheets[0].boards.size(), 1u);
    EXPECT_EQ(result.sheets[0].boards[0].id, 1);
    EXPECT_EQ(result.sheets[1].boards.size(), 2u);
}

TEST(EngineContract, SolutionIsReadableInsideAndAfterOnFinish)
{
    CuttingJob job;
    job.stock = {1000, 1000, 0};
    job.boards = {{500, 500, true}, {500, 500, true}};
    Zav2UZ engine;
    int emitted = 0;
    // Starts at -1 so that a handler that never ran cannot be mistaken for one that found no
    // sheets.
    long usedInside = -1;
    // Connected before the run, as the signal is sent while the engine is started. The handler
    // queries the engine itself, so the solution must be complete by then.
    QObject::connect(&engine, &IOptimizer::onFinish, [&]() {
        ++emitted;
        usedInside = engine.getNumberOfUsedRepositoryItems();
    });
    const ReadBack result = ReadBack::run(engine, job);
    EXPECT_EQ(emitted, 1);
    EXPECT_EQ(usedInside, 1);
    EXPECT_EQ(engine.getNumberOfUsedRepositoryItems(), 1);
    long count = 0, dummy = 0;
    engine.getUsedBoardsInMaterialSheet(0, &count, &dummy, &dummy);
    EXPECT_EQ(count, 2);
}

TEST(EngineContract, QueriesOutOfRangeAnswerZeroWithoutWritingThroughNull)
{
    CuttingJob job;
    job.stock = {1000, 1000, 0};
    job.boards = {{500, 500, true}};
    Zav2UZ engine;
    ReadBack::run(engine, job);
    long v[9];
    // Filled with 7 so that a zero found afterwards was really written by the query.
    std::fill(std::begin(v), std::end(v), 7);
    // The sheet holds one board, at index 0, so index 1 is the first out of range. The call
    // returns -1 and sets all nine outputs to zero.
    EXPECT_EQ(engine.getBoardInfoInMaterialSheet(0, 1, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                                                 &v[6], &v[7], &v[8]),
              -1);
    EXPECT_TRUE(std::all_of(std::begin(v), std::end(v), [](long x) { return x == 0; }));
    // Outputs may be null even when the index is out of range, so zeroing them has to check each
    // pointer.
    EXPECT_EQ(engine.getUsedMaterialSheetId(5, nullptr, nullptr), -1);
    EXPECT_EQ(engine.getUsedBoardsInMaterialSheet(-1, &v[0], nullptr, nullptr), -1);
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(engine.getMaterialSheetInfo(99, &v[0], &v[1], nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr),
              -1);
    EXPECT_EQ(engine.getWastePieceInfoInMaterialSheet(0, 50, nullptr, nullptr, nullptr, nullptr,
                                                      nullptr, nullptr),
              -1);
}

// A count to announce, with the name its test case gets.
struct AnnouncedCount
{
    const char* name;
    long count;
};

class HugeAnnouncement : public ::testing::TestWithParam<AnnouncedCount>
{
};

// A count is only announced: the engine holds what is inserted, so no announcement may make
// it reserve room in proportion to the count.
TEST_P(HugeAnnouncement, AllocatesNothingForSheetsAndABoundedReserveForBoards)
{
    Zav2UZ engine;
    {
        // Each call has a counter in a block of its own, so the allocations of one are not added
        // to those of the other.
        AllocationCounter counter;
        engine.setNumberOfAvailableMaterialSheets(GetParam().count);
        EXPECT_EQ(counter.bytes(), 0u) << "sheets are held per run of equal sheets";
    }
    {
        AllocationCounter counter;
        engine.setNumberOfBoardsToCut(GetParam().count);
        EXPECT_LE(counter.allocations(), 1u);
        // The limit is 8388608 bytes whatever count was announced.
        EXPECT_LE(counter.bytes(), 8u << 20) << "a reserve of a few megabytes at most";
    }
}

// The negative counts matter as much as the large ones: turned into an unsigned size, -1 becomes
// the largest value there is.
INSTANTIATE_TEST_SUITE_P(EngineContract, HugeAnnouncement,
    ::testing::Values(AnnouncedCount{"LongMax", LONG_MAX}, AnnouncedCount{"TwoToTheFortieth", 1L << 40},
        AnnouncedCount{"LongMin", LONG_MIN}, AnnouncedCount{"MinusOne", -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EngineContract, ARunOfEqualSheetsIsOneEntryAnsweredForEveryId)
{
    Zav2UZ engine;
    engine.setNumberOfAvailableMaterialSheets(LONG_MAX);
    {
        AllocationCounter counter;
        // The ids follow on from each other and the sizes stay the same, which is what lets the
        // sheets join into one run.
        for (long id = 0; id < 100000; ++id)
            engine.insertMaterialSheet(id, 2800, 2070, 10, 10, 10, 10, 0, 0, 0);
        EXPECT_EQ(counter.allocations(), 1u) << "one entry for the whole run";
    }
    long first = 0, second = 0, trim = 0;
    // The last id of the run is asked for, to show that the single entry answers for more than the
    // id it began with.
    engine.getMaterialSheetInfo(99999, &first, &second, &trim, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr);
    EXPECT_EQ(first, 2800);
    EXPECT_EQ(second, 2070);
    EXPECT_EQ(trim, 10);
}

TEST(EngineContract, NonPositiveOrOversizedSidesFitNowhere)
{
    Zav2UZ engine;
    engine.setNumberOfAvailableMaterialSheets(4);
    engine.insertMaterialSheet(0, 1000, 1000, 0, 0, 0, 0, 0, 0, 0);
    engine.insertMaterialSheet(1, 1000, 1000, 0, 0, 0, 0, 0, 0, 0);
    engine.setNumberOfBoardsToCut(4);
    engine.insertBoard(0, 0, 100, 1, 0, 0);
    engine.insertBoard(1, -5, 100, 1, 1, 0);
    // Adding a blade width or a trim to LONG_MAX would overflow, so such a side has to be ruled
    // out before it is used in a sum.
    engine.insertBoard(2, LONG_MAX, LONG_MAX, 1, 2, 0);
    engine.insertBoard(3, 100, 100, 1, 3, 0);
    // A negative blade width must not stop the run: the one usable board is still expected on its
    // sheet.
    engine.setBladeWidth(-3);
    engine.set_OptimizationLevel(100);
    engine.StartGuillotine();
    ASSERT_EQ(engine.getNumberOfUsedRepositoryItems(), 1);
    long count = 0, id = -1, v = 0;
    engine.getUsedBoardsInMaterialSheet(0, &count, &v, &v);
    ASSERT_EQ(count, 1);
    // All outputs but the id go into the same variable, as their values are of no interest here.
    engine.getBoardInfoInMaterialSheet(0, 0, &v, &v, &v, &v, &v, &v, &id, &v, &v);
    EXPECT_EQ(id, 3);
}

} // namespace
