#include "JobGenerator.h"
#include "JobProblem.h"
#include "ReadBack.h"

#include "optimizer/CutBound.h"
#include "optimizer/Zav2UZ.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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
        // Held-out jobs of the wide and low class. In the first, the heights of the wide boards
        // add up to 5.49 sheets, and the 43 x 92 board stands beside none of them.
        {"a narrow high board that no wide board fits beside",
         jobOf({100, 100, 0}, 0,
               {{43, 92, false}, {77, 22, false}, {14, 30, false}, {81, 45, false}, {87, 45, false},
                {92, 38, false}, {88, 17, false}, {99, 30, false}, {88, 15, false}, {76, 31, false},
                {87, 41, false}, {27, 83, false}, {89, 47, false}, {70, 44, false}, {83, 28, false},
                {86, 27, false}, {88, 31, false}, {78, 3, false},  {74, 39, false}, {87, 46, false}}),
         7},
        // In the second, the 33 x 81 board stands beside none of the wide boards but one, and
        // above the boards 93, 86, 81 and 69 high only those 2, 12, 11 and 30 high fit: the
        // rest needs three sheets more.
        {"wide boards whose sheets only small heights can fill",
         jobOf({100, 100, 0}, 0,
               {{69, 93, false}, {100, 21, false}, {80, 25, false}, {85, 27, false}, {75, 26, false},
                {41, 20, false}, {83, 30, false}, {67, 42, false}, {86, 12, false}, {88, 53, false},
                {95, 9, false},  {33, 81, false}, {97, 69, false}, {72, 2, false},  {74, 35, false},
                {99, 86, false}, {76, 11, false}, {89, 50, false}, {95, 29, false}, {70, 34, false}}),
         8},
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
    std::vector<std::pair<std::string, CuttingJob>> jobs;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        CuttingJob job = JobGenerator::random(seed);
        job.offcuts.clear();
        jobs.push_back({"random " + std::to_string(seed), job});
    }
    // The classes where wide, high and narrow boards meet, and the classic ones.
    for (int jobClass = 0; jobClass < JobGenerator::kClasses; ++jobClass)
        for (unsigned seed = 1; seed <= 4; ++seed)
            jobs.push_back({"class " + std::to_string(jobClass) + " seed " + std::to_string(seed),
                            JobGenerator::ofClass(jobClass, 15 + 5 * static_cast<int>(seed), 90001u + seed)});
    for (const auto& [name, job] : jobs)
        EXPECT_LE(JobProblem::bound(job), static_cast<long>(ReadBack::run(engine, job).sheets.size())) << name;
}

TEST(CutBound, NeverAboveTheSheetsAPuzzleWasCutFrom)
{
    for (unsigned seed = 1; seed <= 200; ++seed) {
        const int sheets = 1 + static_cast<int>(seed % 6);
        const CuttingJob job = JobGenerator::puzzle(sheets, 3 + static_cast<int>(seed % 9), seed);
        EXPECT_LE(JobProblem::bound(job), sheets) << "seed " << seed;
    }
}

} // namespace
