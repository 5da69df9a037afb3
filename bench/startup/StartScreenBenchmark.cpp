// The real program on the X display of the run (xvfb-run), from its process start to its start
// screen being visible as xdotool sees it and its main thread quiet after that (the start-up
// as a user meets it), alternating with a bare Qt main window of the same kind watched the
// same way, so that both meet the same load:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/startscreen_bench

#include "ProgramDriver.h"
#include "QuietStart.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <string>

#include <benchmark/benchmark.h>

namespace
{
const QString kBareWindow = QStringLiteral("^Bare Qt main window$");

// The program's environment for that home, without the widget map the program tests ask for:
// its writer would keep the main thread from ever going quiet.
QProcessEnvironment environmentFor(const QString& home)
{
    QProcessEnvironment environment = program_test::environmentFor(home);
    environment.remove(QStringLiteral("PLANKVANE_WIDGET_MAP"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

startup_bench::StartTimes showStartScreen(const QString& home)
{
    return startup_bench::startToQuietWindow(QStringLiteral(PV_PROGRAM), environmentFor(home),
                                             program_test::kMainWindow);
}

startup_bench::StartTimes showBareWindow(const QString& home)
{
    return startup_bench::startToQuietWindow(QStringLiteral(PV_BARE_WINDOW), environmentFor(home), kBareWindow);
}

bool hasDisplay(benchmark::State& state)
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        return true;
    state.SkipWithError("needs an X display (run under xvfb-run)");
    return false;
}

void skipFailed(benchmark::State& state, const char* what, const startup_bench::StartTimes& times)
{
    state.SkipWithError((std::string(what) + ": " + times.failure.toStdString()).c_str());
}

// Each iteration starts the bare window, then the program; the time is the program's to its
// quiet start screen, the counters give the bare window's mean and the ratio of the two sums,
// and the same to the window being visible only; `turned_away` counts the starts that the X
// server turned away before either program ran, which were made again.
void BM_StartScreenAgainstBareWindow(benchmark::State& state)
{
    if (!hasDisplay(state))
        return;
    QTemporaryDir home;
    const startup_bench::StartTimes firstProgram = showStartScreen(home.path());
    const startup_bench::StartTimes firstBare = showBareWindow(home.path());
    if (firstProgram.quiet < 0 || firstBare.quiet < 0) {
        skipFailed(state, firstProgram.quiet < 0 ? "the program's first start" : "the bare window's first start",
                   firstProgram.quiet < 0 ? firstProgram : firstBare);
        return;
    }
    startup_bench::StartTimes program{0, 0, {}, 0};
    startup_bench::StartTimes bare{0, 0, {}, 0};
    for (auto _ : state) {
        const startup_bench::StartTimes bareRun = showBareWindow(home.path());
        const startup_bench::StartTimes programRun = showStartScreen(home.path());
        if (bareRun.quiet < 0 || programRun.quiet < 0) {
            skipFailed(state, bareRun.quiet < 0 ? "the bare window" : "the start screen",
                       bareRun.quiet < 0 ? bareRun : programRun);
            return;
        }
        bare.turnedAway += bareRun.turnedAway;
        program.turnedAway += programRun.turnedAway;
        bare.visible += bareRun.visible;
        bare.quiet += bareRun.quiet;
        program.visible += programRun.visible;
        program.quiet += programRun.quiet;
        state.SetIterationTime(programRun.quiet);
    }
    state.counters["bare_ms"] = benchmark::Counter(bare.quiet * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = program.quiet / bare.quiet;
    state.counters["visible_ms"] = benchmark::Counter(program.visible * 1000, benchmark::Counter::kAvgIterations);
    state.counters["bare_visible_ms"] = benchmark::Counter(bare.visible * 1000, benchmark::Counter::kAvgIterations);
    state.counters["visible_ratio"] = program.visible / bare.visible;
    state.counters["turned_away"] = program.turnedAway + bare.turnedAway;
}
} // namespace

BENCHMARK(BM_StartScreenAgainstBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
