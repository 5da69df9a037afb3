#include "JobGenerator.h"
#include "LayoutChecker.h"
#include "ReadBack.h"

#include "optimizer/Zav2UZ.h"

#include <gtest/gtest.h>

namespace {

// Every generated problem, solved by one engine in a row, must give a sound layout; every
// fifth is solved with a single pass (level 0) so the first constructive layouts are checked
// as well as the best of the search.
TEST(LayoutProperties, GeneratedProblemsGiveSoundLayouts)
{
    Zav2UZ engine;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        const CuttingJob job = JobGenerator::random(seed);
        const ReadBack result = ReadBack::run(engine, job, seed % 5 == 0 ? 0 : 100);
        for (const std::string& fault : LayoutChecker::faults(job, result))
            ADD_FAILURE() << "seed " << seed << ": " << fault;
    }
}

ReadBack oneSheet(std::vector<ReadBack::Board> boards)
{
    ReadBack r;
    r.finished = true;
    r.sheets.push_back({0, 100, 100, std::move(boards), {}});
    return r;
}

bool hasFault(const std::vector<std::string>& faults, const std::string& text)
{
    return std::any_of(faults.begin(), faults.end(),
                       [&](const std::string& f) { return f.find(text) != std::string::npos; });
}

TEST(LayoutProperties, CheckerFindsNoFullCutInAPinwheel)
{
    CuttingJob job;
    job.stock = {100, 100, 5};
    job.kerf = 2;
    job.boards = {{50, 20, false}, {20, 50, false}, {50, 20, false}, {20, 50, false},
                  {28, 28, false}};
    // Four boards turning around a fifth: every straight cut crosses one of them.
    const ReadBack pinwheel = oneSheet({{{5, 5, 55, 25}, false, 0},
                                        {{57, 5, 77, 55}, false, 1},
                                        {{27, 57, 77, 77}, false, 2},
                                        {{5, 27, 25, 77}, false, 3},
                                        {{27, 27, 55, 55}, false, 4}});
    const std::vector<std::string> faults = LayoutChecker::faults(job, pinwheel);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_TRUE(hasFault(faults, "full cuts"));
}

TEST(LayoutProperties, CheckerCatchesBrokenPlacements)
{
    CuttingJob job;
    job.stock = {100, 100, 5};
    job.kerf = 2;
    job.boards = {{40, 40, false}, {10, 50, false}};
    struct Case
    {
        const char* fault;
        ReadBack::Board board;
    };
    const Case cases[] = {
        {"closer than the blade", {{46, 5, 56, 55}, false, 1}},
        {"outside the trims", {{2, 50, 12, 100}, false, 1}},
        {"turned but may not be", {{50, 50, 100, 60}, true, 1}},
        {"other sides", {{50, 50, 60, 90}, false, 1}},
        {"placed twice", {{50, 50, 90, 90}, false, 0}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(hasFault(LayoutChecker::faults(job, oneSheet({{{5, 5, 45, 45}, false, 0}, c.board})),
                             c.fault))
            << c.fault;
}

} // namespace
