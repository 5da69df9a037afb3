#include "JobGenerator.h"
#include "ReadBack.h"

#include "optimizer/Zav2UZ.h"

#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace {

// The steps each solve reports, from any thread.
std::mutex g_mutex;
std::vector<long long> g_steps;

void collectSteps(QtMsgType, const QMessageLogContext&, const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^Cutting: \\d+ boards on \\d+ sheets in (\\d+) steps$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return;
    const std::lock_guard<std::mutex> lock(g_mutex);
    g_steps.push_back(match.captured(1).toLongLong());
}

struct StepCapture
{
    StepCapture() : previous(qInstallMessageHandler(collectSteps)) { g_steps.clear(); }
    ~StepCapture() { qInstallMessageHandler(previous); }
    QtMessageHandler previous;
};

// A job whose search uses its whole budget: with an offcut beside the stock there is no
// lower bound on the sheets to end it early.
CuttingJob fullSearch(int boards, unsigned seed)
{
    CuttingJob job = JobGenerator::parts(boards, 1, seed);
    job.offcuts.push_back({1200, 600, 0});
    return job;
}

// The budget of a full search of 1,000 boards at level 100.
constexpr long long kBudgetOf1000 = 300000 + 100000LL * 1000;

TEST(EngineStop, AStopFromAnotherThreadEndsTheSolveEarlyWithOneFinishAndAllBoardsPlaced)
{
    const StepCapture capture;
    Zav2UZ engine;
    int finishes = 0;
    QObject::connect(&engine, &IOptimizer::onFinish, [&] { ++finishes; });
    const CuttingJob job = fullSearch(1000, 5);

    ReadBack stopped;
    std::atomic<bool> done{false};
    std::thread solver([&] {
        stopped = ReadBack::run(engine, job);
        done = true;
    });
    while (engine.progress() == 0 && !done)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine.requestStop();
    solver.join();

    EXPECT_EQ(finishes, 1);
    ASSERT_EQ(g_steps.size(), 1u);
    EXPECT_LT(g_steps.front(), kBudgetOf1000 / 10) << "far fewer steps than the budget";
    EXPECT_EQ(stopped.placedCount(), 1000) << "the best layout so far holds every board";
    EXPECT_EQ(engine.progress(), 1000);
}

TEST(EngineStop, TheProblemAfterAStopIsSolvedAsWithoutOne)
{
    const CuttingJob big = fullSearch(300, 7);
    const CuttingJob kitchen = JobGenerator::kitchen(1);
    Zav2UZ engine;
    // A stop asked for between problems (a run cancelled after its last solve) stays behind.
    std::thread solver([&] { ReadBack::run(engine, big); });
    while (engine.progress() == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine.requestStop();
    solver.join();
    engine.requestStop();

    Zav2UZ fresh;
    const ReadBack expected = ReadBack::run(fresh, kitchen);
    const ReadBack after = ReadBack::run(engine, kitchen);
    EXPECT_TRUE(ReadBack::sameLayout(after, expected));
    EXPECT_GT(after.placedCount(), 0);
}

TEST(EngineStop, ProgressIsReportedDuringASolveAtMostEveryFiftyMilliseconds)
{
    Zav2UZ engine;
    std::vector<std::chrono::steady_clock::time_point> reports;
    QObject::connect(&engine, &IOptimizer::onProgress, [&] { reports.push_back(std::chrono::steady_clock::now()); });
    std::vector<int> values;
    QObject::connect(&engine, &IOptimizer::onProgress, [&] { values.push_back(engine.progress()); });
    const auto started = std::chrono::steady_clock::now();
    ReadBack::run(engine, fullSearch(300, 3));
    const auto took = std::chrono::steady_clock::now() - started;
    ASSERT_GE(reports.size(), 1u) << "a full search of 300 boards takes longer than 50 ms";
    // Counted over the whole run, not gap by gap: a receiver's own clock reads each report a
    // little late, by however long the thread waited, which one gap cannot tell from the engine's.
    EXPECT_LE(reports.size(), std::size_t(took / std::chrono::milliseconds(50)) + 1)
        << "in " << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_GT(values.back(), 0);
    EXPECT_LE(values.back(), 1000);
}

} // namespace
