#include "JobGenerator.h"
#include "JobProblem.h"
#include "ReadBack.h"

#include "optimizer/CutBound.h"
#include "optimizer/Zav2UZ.h"

#include <gtest/gtest.h>

namespace {

CuttingJob jobOf(CuttingJob::Sheet stock, long kerf, std::vector<CuttingJob::Board> boards)
{
    CuttingJob job;
    job.stock = stock;
    job.kerf = kerf;
    job.boards = std::move(boards);
    return job;
}

std::vector<CuttingJob::Board> copies(CuttingJob::Board board, int count)
{
    return std::vector<CuttingJob::Board>(static_cast<std::size_t>(count), board);
}

// Jobs whose fewest sheets are known: the bound reaches them and the engine cuts them.
TEST(CutBound, ReachesTheKnownOptimumAndTheEngineCutsIt)
{
    struct Case
    {
        const char* name;
        CuttingJob job;
        long optimum;
    };
    const Case cases[] = {
        {"three boards a little over half a sheet", jobOf({100, 100, 0}, 0, copies({51, 51, true}, 3)), 3},
        {"four quarter sheets", jobOf({100, 100, 0}, 0, copies({50, 50, true}, 4)), 1},
        {"an exact tiling of two sheets",
         jobOf({100, 100, 0}, 0,
               {{40, 50, false}, {100, 30, false}, {60, 100, false}, {100, 70, false}, {40, 50, false}}),
         2},
        {"halves of the usable sheet with blade and trims",
         jobOf({2800, 2070, 10}, 4, copies({1388, 2050, false}, 4)), 2},
        {"one unit more than those halves", jobOf({2800, 2070, 10}, 4, copies({1389, 2050, true}, 4)), 4},
        {"boards too wide to stand side by side, stacked two a sheet",
         jobOf({100, 100, 0}, 0, copies({60, 40, false}, 5)), 3},
        {"boards too high to lie one above the other, three a sheet",
         jobOf({100, 100, 0}, 2, copies({31, 70, false}, 7)), 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JobProblem::bound(c.job), c.optimum) << c.name;
        Zav2UZ engine;
        EXPECT_EQ(static_cast<long>(ReadBack::run(engine, c.job).sheets.size()), c.optimum) << c.name;
    }
}

TEST(CutBound, EachPartCountsWhatItShould)
{
    // Two boards over half the sheet both ways and three wide low ones: all of them only
    // stack, and no sheet holds both large ones or one and two low ones.
    CuttingJob job = jobOf({100, 100, 0}, 0, {{70, 60, true}, {60, 70, true}, {80, 30, false},
                                              {80, 30, false}, {80, 30, false}});
    job.boards.push_back({150, 10, true}); // fits nowhere and counts for nothing
    const cut::CutBound bound(JobProblem::of(job));
    EXPECT_EQ(bound.byArea(), 2);
    EXPECT_EQ(bound.byLargeBoards(), 2);
    EXPECT_EQ(bound.byStacking(), 3);
    EXPECT_EQ(bound.byLargeItems(), 2);
    EXPECT_EQ(bound.sheets(), 3);
}

TEST(CutBound, LargeItemsLeaveNoRoomForTheMiddleSized)
{
    // Three boards of 80 x 80 leave strips of 20; four of 30 x 30 fit none of them, and their
    // area alone would fit on the free parts of the large boards' sheets.
    std::vector<CuttingJob::Board> boards = copies({80, 80, true}, 3);
    for (const CuttingJob::Board& b : copies({30, 30, true}, 4))
        boards.push_back(b);
    const cut::CutBound bound(JobProblem::of(jobOf({100, 100, 0}, 0, boards)));
    EXPECT_EQ(bound.byArea(), 3);
    EXPECT_EQ(bound.byLargeItems(), 4);
}

TEST(CutBound, NeverAboveALayoutTheEngineFinds)
{
    Zav2UZ engine;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        CuttingJob job = JobGenerator::random(seed);
        job.offcuts.clear();
        EXPECT_LE(JobProblem::bound(job), static_cast<long>(ReadBack::run(engine, job).sheets.size()))
            << "seed " << seed;
    }
}

} // namespace
