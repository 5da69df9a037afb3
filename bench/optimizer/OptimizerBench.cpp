#include "JobGenerator.h"
#include "JobProblem.h"
#include "LayoutChecker.h"
#include "ReadBack.h"

#include "optimizer/Zav2UZ.h"

#include <QRegularExpression>
#include <QString>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iostream>

namespace {

// The engine logs the steps of every search and each search the clock cut short; the counts
// make runs comparable on a busy machine, where the times are not.
long long g_steps = 0;
long g_capped = 0;

void countSteps(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    static const QRegularExpression steps(QStringLiteral("^Cutting: .* in (\\d+) steps$"));
    const QRegularExpressionMatch match = steps.match(text);
    if (match.hasMatch())
        g_steps += match.captured(1).toLongLong();
    else if (text.contains(QStringLiteral("time cap")))
        ++g_capped;
    else if (type != QtDebugMsg)
        std::cerr << text.toStdString() << '\n';
}

// The sheets and the engine's own bound over every class run, of the tuned seeds and the held-out
// ones, printed after the benchmarks with the gap between them.
struct SetTotal
{
    long sheets = 0;
    long bound = 0;
    int classes = 0;
};
SetTotal g_tuned;
SetTotal g_heldOut;

void addToTotal(SetTotal& total, long sheets, long bound)
{
    total.sheets += sheets;
    total.bound += bound;
    ++total.classes;
}

void printTotal(const char* set, const SetTotal& total)
{
    if (total.classes == 0)
        return;
    std::cout << set << ": " << total.classes << " classes, " << total.sheets << " sheets against the engine's bound of "
              << total.bound << ", a gap of " << total.sheets - total.bound << " sheets\n";
}

void countEngineWork(benchmark::State& state)
{
    state.counters["steps"] = static_cast<double>(g_steps);
    state.counters["capped"] = static_cast<double>(g_capped);
    g_steps = 0;
    g_capped = 0;
}

long areaLowerBound(const CuttingJob& job)
{
    long long area = 0;
    for (const CuttingJob::Board& b : job.boards)
        area += static_cast<long long>(b.first) * b.second;
    const long long sheet = static_cast<long long>(job.stock.first) * job.stock.second;
    return static_cast<long>((area + sheet - 1) / sheet);
}

// Faults go to stderr and fail the benchmark: a fast layout that cannot be cut is no result.
bool sound(benchmark::State& state, const CuttingJob& job, const ReadBack& result)
{
    const std::vector<std::string> faults = LayoutChecker::faults(job, result);
    for (const std::string& f : faults)
        std::cerr << f << '\n';
    if (!faults.empty())
        state.SkipWithError("layout faults");
    return faults.empty();
}

// One class: 20 to 100 items, ten fixed seeds each, sheets summed against the bounds.
void jobClass(benchmark::State& state)
{
    const int c = static_cast<int>(state.range(0));
    long sheets = 0, bound = 0, areaBound = 0, atBound = 0;
    for (auto _ : state) {
        Zav2UZ engine;
        sheets = bound = areaBound = atBound = 0;
        for (int items = 20; items <= 100; items += 20) {
            for (unsigned seed = 1; seed <= 10; ++seed) {
                const CuttingJob job = JobGenerator::ofClass(c, items, seed * 1000 + items);
                const ReadBack result = ReadBack::run(engine, job);
                if (!sound(state, job, result))
                    return;
                const long lb = JobProblem::bound(job);
                sheets += static_cast<long>(result.sheets.size());
                bound += lb;
                areaBound += areaLowerBound(job);
                atBound += static_cast<long>(result.sheets.size()) == lb ? 1 : 0;
            }
        }
    }
    state.counters["sheets"] = static_cast<double>(sheets);
    state.counters["bound"] = static_cast<double>(bound);
    state.counters["gap"] = static_cast<double>(sheets - bound);
    addToTotal(g_tuned, sheets, bound);
    state.counters["area_bound"] = static_cast<double>(areaBound);
    state.counters["ratio"] = static_cast<double>(sheets) / static_cast<double>(bound);
    state.counters["at_bound"] = static_cast<double>(atBound);
    countEngineWork(state);
}
BENCHMARK(jobClass)->DenseRange(0, JobGenerator::kClasses - 1)->Iterations(1)->Unit(benchmark::kMillisecond);

// The bound the classes are judged by in the literature and here: the larger of the area bound
// and the count of boards over half the sheet both ways, however they may lie (no two of them
// share a sheet).
long strongBound(const CuttingJob& job)
{
    long large = 0;
    for (const CuttingJob::Board& b : job.boards) {
        const bool upright = 2 * b.first > job.stock.first && 2 * b.second > job.stock.second;
        const bool turned = 2 * b.second > job.stock.first && 2 * b.first > job.stock.second;
        large += upright && (!b.rotatable || turned) ? 1 : 0;
    }
    return std::max(areaLowerBound(job), large);
}

// The same classes on seeds that no part of the engine was tuned on, the check of its tuning:
// 50 jobs a class, their sheets against the strong bound and the engine's own bound, and the
// seconds the class took.
void heldOutClass(benchmark::State& state)
{
    const int c = static_cast<int>(state.range(0));
    long sheets = 0, strong = 0, bound = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        Zav2UZ engine;
        sheets = strong = bound = 0;
        seconds = 0.0;
        for (int items = 20; items <= 100; items += 20) {
            for (unsigned seed = 1; seed <= 10; ++seed) {
                const CuttingJob job = JobGenerator::ofClass(c, items, 7000003u + 7919u * seed + items);
                const auto start = std::chrono::steady_clock::now();
                const ReadBack result = ReadBack::run(engine, job);
                seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                if (!sound(state, job, result))
                    return;
                sheets += static_cast<long>(result.sheets.size());
                strong += strongBound(job);
                bound += JobProblem::bound(job);
            }
        }
    }
    state.counters["sheets"] = static_cast<double>(sheets);
    state.counters["strong_bound"] = static_cast<double>(strong);
    state.counters["ratio"] = static_cast<double>(sheets) / static_cast<double>(strong);
    state.counters["bound"] = static_cast<double>(bound);
    state.counters["gap"] = static_cast<double>(sheets - bound);
    addToTotal(g_heldOut, sheets, bound);
    state.counters["seconds"] = seconds;
    countEngineWork(state);
}
BENCHMARK(heldOutClass)->DenseRange(0, JobGenerator::kClasses - 1)->Iterations(1)->Unit(benchmark::kMillisecond);

// Runs the job through a fresh engine in the benchmark's loop; the seconds of the last run.
double timedRun(benchmark::State& state, const CuttingJob& job, ReadBack& result)
{
    double seconds = 0.0;
    for (auto _ : state) {
        Zav2UZ engine;
        const auto start = std::chrono::steady_clock::now();
        result = ReadBack::run(engine, job);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    return seconds;
}

// cap_margin: how many times the time the search took fits into its safety cap; the cap must
// stay far above it (at least 10), or the clock and not the steps would end searches.
void realisticJob(benchmark::State& state, const CuttingJob& job)
{
    ReadBack result;
    const double seconds = timedRun(state, job, result);
    if (!sound(state, job, result))
        return;
    state.counters["parts"] = static_cast<double>(job.boards.size());
    state.counters["sheets"] = static_cast<double>(result.sheets.size());
    state.counters["bound"] = static_cast<double>(JobProblem::bound(job));
    state.counters["waste_pct"] = result.wastePercent();
    state.counters["cap_margin"] = Zav2UZ::timeCap(static_cast<std::uint64_t>(g_steps)) / seconds;
    countEngineWork(state);
}
// Millimetres times 10000, the scale the layout widget picks for 2800 mm sheets.
BENCHMARK_CAPTURE(realisticJob, kitchen, JobGenerator::kitchen(10000))
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(realisticJob, wardrobe, JobGenerator::wardrobe(10000))
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(realisticJob, parts200, JobGenerator::parts(200, 10000, 7))
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(realisticJob, parts1000, JobGenerator::parts(1000, 10000, 11))
    ->Iterations(1)->Unit(benchmark::kMillisecond);

// The user interface waits for the answer: 200 parts within 1 s, 1,000 within 10 s. The jobs are
// those whose answers the engine's tests check.
void answerWithinTheWait(benchmark::State& state)
{
    const int parts = static_cast<int>(state.range(0));
    const double goalSeconds = parts <= 200 ? 1.0 : 10.0;
    const CuttingJob job = JobGenerator::parts(parts, 10000, 3);
    ReadBack result;
    const double seconds = timedRun(state, job, result);
    if (!sound(state, job, result))
        return;
    state.counters["seconds"] = seconds;
    state.counters["goal_s"] = goalSeconds;
    state.counters["within_goal"] = seconds < goalSeconds ? 1 : 0;
    state.counters["placed"] = static_cast<double>(result.placedCount());
    countEngineWork(state);
}
BENCHMARK(answerWithinTheWait)->Arg(200)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(countSteps);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printTotal("Generated jobs, tuned seeds", g_tuned);
    printTotal("Generated jobs, held-out seeds", g_heldOut);
    return 0;
}
