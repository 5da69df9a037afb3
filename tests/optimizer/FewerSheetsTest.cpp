#include "JobGenerator.h"
#include "JobProblem.h"
#include "LayoutChecker.h"
#include "ReadBack.h"

#include "optimizer/CutSolver.h"
#include "optimizer/Zav2UZ.h"

#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// The engine's search at level 100, or the search as it was before it looked for fewer sheets
// over whole layouts.
ReadBack solve(const CuttingJob& job, bool earlierSearch)
{
    const cut::CutProblem problem = JobProblem::of(job);
    cut::SolveOptions options = Zav2UZ::searchOptions(problem.items.size(), 100);
    options.earlierSearch = earlierSearch;
    cut::CutSolver solver(problem);
    return ReadBack::of(problem, solver.solve(options));
}

struct Job
{
    const char* name;
    CuttingJob job;
};

// Jobs at their bound, jobs above it whose count stays, and one whose count falls.
std::vector<Job> jobs()
{
    return {{"kitchen", JobGenerator::kitchen(10000)},
            {"wardrobe", JobGenerator::wardrobe(10000)},
            {"parts", JobGenerator::parts(120, 10000, 5)},
            {"small squares", JobGenerator::ofClass(3, 40, 1)},
            {"half-sheet parts", JobGenerator::ofClass(4, 40, 4)},
            {"long parts fixed", JobGenerator::ofClass(6, 60, 2)},
            {"offcuts and odd parts", JobGenerator::random(17)}};
}

// Layouts that users keep pictures of change only where they need fewer sheets.
TEST(FewerSheets, ALayoutChangesOnlyForFewerSheetsAndStaysSound)
{
    int fewer = 0;
    for (const Job& j : jobs()) {
        const ReadBack before = solve(j.job, true);
        const ReadBack now = solve(j.job, false);
        for (const std::string& fault : LayoutChecker::faults(j.job, now))
            ADD_FAILURE() << j.name << ": " << fault;
        ASSERT_LE(now.sheets.size(), before.sheets.size()) << j.name;
        if (now.sheets.size() < before.sheets.size())
            ++fewer;
        else
            EXPECT_TRUE(ReadBack::sameLayout(now, before)) << j.name << ": the same sheets but another layout";
        EXPECT_GE(static_cast<long>(now.sheets.size()), JobProblem::bound(j.job)) << j.name;
    }
    EXPECT_GE(fewer, 1) << "the half-sheet parts need a sheet fewer than the earlier search found";
}

// The steps each solve reports.
std::atomic<long long> g_solveSteps{-1};
void takeSolveSteps(QtMsgType, const QMessageLogContext&, const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^Cutting: \\d+ boards on \\d+ sheets in (\\d+) steps$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (match.hasMatch())
        g_solveSteps = match.captured(1).toLongLong();
}

TEST(FewerSheets, AStopWhileLookingForFewerSheetsEndsTheSolveWithEveryBoardPlaced)
{
    CuttingJob job = JobGenerator::ofClass(6, 100, 3);
    for (CuttingJob::Board& b : job.boards)
        b.rotatable = true;
    ASSERT_GT(static_cast<long>(solve(job, true).sheets.size()), JobProblem::bound(job))
        << "the job must leave the search for fewer sheets something to do";
    const cut::SolveOptions budget = Zav2UZ::searchOptions(job.boards.size(), 100);
    const long long all = static_cast<long long>(budget.allSteps());

    const QtMessageHandler previous = qInstallMessageHandler(takeSolveSteps);
    g_solveSteps = -1;
    Zav2UZ engine;
    ReadBack stopped;
    std::atomic<bool> done{false};
    std::thread solver([&] {
        stopped = ReadBack::run(engine, job);
        done = true;
    });
    // Past the usual search's share of the progress, the search for fewer sheets is under way.
    const int usualShare = static_cast<int>(1000 * static_cast<long long>(budget.steps) / all);
    while (engine.progress() <= usualShare + 10 && !done)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine.requestStop();
    solver.join();
    qInstallMessageHandler(previous);

    ASSERT_FALSE(g_solveSteps < 0);
    EXPECT_LT(g_solveSteps, all * 9 / 10) << "the stop ended the search before its steps";
    EXPECT_EQ(stopped.placedCount(), static_cast<long>(job.boards.size()));
    for (const std::string& fault : LayoutChecker::faults(job, stopped))
        ADD_FAILURE() << fault;
}

// The bar follows the budget: where the search over plans takes the sets' steps at its own rate,
// what it reports still ends at the budget rather than running past it and standing full.
TEST(FewerSheets, TheStepsReportedForProgressEndAtTheBudget)
{
    CuttingJob job = JobGenerator::ofClass(6, 100, 3);
    for (CuttingJob::Board& b : job.boards)
        b.rotatable = true;
    const cut::CutProblem problem = JobProblem::of(job);
    cut::SolveOptions options = Zav2UZ::searchOptions(problem.items.size(), 100);
    std::uint64_t last = 0;
    std::uint64_t most = 0;
    options.onPass = [&](std::uint64_t steps) {
        last = steps;
        most = std::max(most, steps);
    };
    cut::CutSolver solver(problem);
    const cut::CutSolution solution = solver.solve(options);
    ASSERT_GT(static_cast<long>(solution.sheets.size()), JobProblem::bound(job))
        << "the job must keep the search for fewer sheets busy to its end";
    ASSERT_GT(solver.steps(), options.allSteps()) << "the search over plans must have taken steps at its rate";
    EXPECT_LE(most, options.allSteps() + options.allSteps() / 100);
    EXPECT_GE(last, options.allSteps() - options.allSteps() / 100);
}

} // namespace
