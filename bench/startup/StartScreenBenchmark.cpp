// The real program on the X display of the run (xvfb-run), from its process start to its start
// screen being visible as xdotool sees it (as BM_ProgramToStartScreen of startup_bench times
// it), alternating with a bare Qt main window of the same kind found by the same polling, so
// that both meet the same load:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/startscreen_bench

#include "ProgramDriver.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{
const QString kBareWindow = QStringLiteral("^Bare Qt main window$");

// Seconds from the process start to its window of that title being visible; negative when it
// never came.
double secondsToWindow(const QString& program, const QString& home, const QString& title)
{
    QProcessEnvironment environment = program_test::environmentFor(home);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, QStringList());
    double seconds = -1;
    while (timer.elapsed() < 30000 && process.state() != QProcess::NotRunning) {
        if (!program_test::visibleWindows(title).isEmpty()) {
            seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
            break;
        }
    }
    process.kill();
    process.waitForFinished();
    return seconds;
}

double showStartScreen(const QString& home)
{
    return secondsToWindow(QStringLiteral(PV_PROGRAM), home, program_test::kMainWindow);
}

double showBareWindow(const QString& home)
{
    return secondsToWindow(QStringLiteral(PV_BARE_WINDOW), home, kBareWindow);
}

bool hasDisplay(benchmark::State& state)
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        return true;
    state.SkipWithError("needs an X display (run under xvfb-run)");
    return false;
}

// Each iteration starts the bare window, then the program; the time is the program's, the
// counters give the bare window's mean and the ratio of the two sums.
void BM_StartScreenAgainstBareWindow(benchmark::State& state)
{
    if (!hasDisplay(state))
        return;
    QTemporaryDir home;
    if (showStartScreen(home.path()) < 0 || showBareWindow(home.path()) < 0) {
        state.SkipWithError("the first start failed");
        return;
    }
    double program = 0;
    double bare = 0;
    for (auto _ : state) {
        const double bareSeconds = showBareWindow(home.path());
        const double programSeconds = showStartScreen(home.path());
        if (bareSeconds < 0 || programSeconds < 0) {
            state.SkipWithError(bareSeconds < 0 ? "the bare window never showed" : "the start screen never showed");
            return;
        }
        bare += bareSeconds;
        program += programSeconds;
        state.SetIterationTime(programSeconds);
    }
    state.counters["bare_ms"] = benchmark::Counter(bare * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = program / bare;
}
} // namespace

BENCHMARK(BM_StartScreenAgainstBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
