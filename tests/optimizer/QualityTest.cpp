#include "JobGenerator.h"
#include "LayoutChecker.h"
#include "ReadBack.h"

#include "optimizer/Zav2UZ.h"

#include <gtest/gtest.h>


namespace {

void expectSound(const CuttingJob& job, const ReadBack& result)
{
    for (const std::string& fault : LayoutChecker::faults(job, result))
        ADD_FAILURE() << fault;
}

TEST(EngineQuality, SheetsCutApartAreFoundAgain)
{
    struct Case
    {
        int sheets;
        int pieces;
        unsigned seed;
    };
    const Case cases[] = {{1, 8, 1}, {2, 6, 2}, {3, 5, 3}, {2, 10, 4}, {4, 4, 5}, {5, 12, 6}};
    for (const Case& c : cases) {
        const CuttingJob job = JobGenerator::puzzle(c.sheets, c.pieces, c.seed);
        Zav2UZ engine;
        const ReadBack result = ReadBack::run(engine, job);
        expectSound(job, result);
        EXPECT_LE(static_cast<int>(result.sheets.size()), c.sheets) << "seed " << c.seed;
        EXPECT_EQ(result.placedCount(), static_cast<long>(job.boards.size()));
    }
}

TEST(EngineQuality, KitchenNeedsNoMoreSheetsThanItsArea)
{
    const CuttingJob job = JobGenerator::kitchen(10000);
    Zav2UZ engine;
    const ReadBack result = ReadBack::run(engine, job);
    expectSound(job, result);
    EXPECT_EQ(result.sheets.size(), 5u);
}

// How long these take is measured by optimizer_bench's answerWithinTheWait.
TEST(EngineQuality, TheJobsOfTheUserInterfacesWaitAreCutWhole)
{
    for (const int parts : {200, 1000}) {
        const CuttingJob job = JobGenerator::parts(parts, 10000, 3);
        Zav2UZ engine;
        const ReadBack result = ReadBack::run(engine, job);
        expectSound(job, result);
        EXPECT_EQ(result.placedCount(), parts);
    }
}

} // namespace
