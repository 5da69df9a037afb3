#include "JobGenerator.h"
#include "JobProblem.h"
#include "LayoutChecker.h"
#include "ReadBack.h"

#include "optimizer/Zav2UZ.h"

#include <gtest/gtest.h>


namespace {

struct Generated
{
    std::string name;
    CuttingJob job;
};

// A few jobs of every generator the benchmark measures.
std::vector<Generated> benchmarkJobs()
{
    std::vector<Generated> jobs = {{"kitchen", JobGenerator::kitchen(10000)},
                                   {"wardrobe", JobGenerator::wardrobe(10000)},
                                   {"parts 200", JobGenerator::parts(200, 10000, 7)}};
    const long classes[][2] = {{10, 10}, {30, 10}, {40, 35}, {100, 35}, {100, 100}, {300, 100}};
    for (const auto& c : classes)
        for (int items : {20, 100})
            jobs.push_back({"classic " + std::to_string(c[0]) + "/" + std::to_string(c[1]) + " of "
                                + std::to_string(items),
                            JobGenerator::classic(c[0], c[1], items, 1000u + items)});
    for (int type = 0; type < 4; ++type)
        for (int items : {20, 60, 100})
            jobs.push_back({"mixed " + std::to_string(type) + " of " + std::to_string(items),
                            JobGenerator::mixed(type, items, 2000u + items)});
    for (unsigned seed = 1; seed <= 4; ++seed)
        jobs.push_back({"puzzle " + std::to_string(seed), JobGenerator::puzzle(3, 9, seed)});
    return jobs;
}

TEST(GeneratorProperties, EveryBenchmarkJobGivesASoundLayoutWithinTheBound)
{
    Zav2UZ engine;
    for (const Generated& g : benchmarkJobs()) {
        const ReadBack result = ReadBack::run(engine, g.job);
        for (const std::string& fault : LayoutChecker::faults(g.job, result))
            ADD_FAILURE() << g.name << ": " << fault;
        EXPECT_EQ(result.placedCount(), static_cast<long>(g.job.boards.size())) << g.name;
        EXPECT_GE(static_cast<long>(result.sheets.size()), JobProblem::bound(g.job)) << g.name;
    }
}

} // namespace
