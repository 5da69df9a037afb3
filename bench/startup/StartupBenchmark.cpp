// Start to main window: the whole start-up of the program's library in a child process (the
// start-up harness, offscreen, closing its main window as soon as it is shown and answering
// Yes), on a first start (empty home: the database is copied) and on a later start; and the
// real program on the X display of the run (xvfb-run) from its process start to its start
// screen being visible, as xdotool sees it.

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

namespace
{
// A process of the home folder on the platform, its output dropped.
void prepare(QProcess& process, const QString& home, const QString& platform, QProcessEnvironment environment)
{
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
}

// Seconds from the start of the process to its end; negative when it failed.
double startOnce(const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PV_TRANSCRIPT"), home + QStringLiteral("/boxes.txt"));
    environment.insert(QStringLiteral("PV_ANSWERS"), QStringLiteral("0"));
    environment.insert(QStringLiteral("PV_ENGINE"), QStringLiteral("works"));
    environment.insert(QStringLiteral("PV_INSTANCE_KEY"), QUuid::createUuid().toString());
    QProcess process;
    prepare(process, home, QStringLiteral("offscreen"), environment);
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(PV_STARTUP_HARNESS), QStringList());
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return -1;
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

bool startScreenVisible()
{
    QProcess search;
    search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                            QStringLiteral("--name"), QStringLiteral("^Plankvane 3D v5\\.1 v")});
    search.waitForFinished();
    return !search.readAllStandardOutput().trimmed().isEmpty();
}

// Seconds from the program's process start to its visible start screen; negative when it never came.
double showStartScreen(const QString& home)
{
    QProcess process;
    prepare(process, home, QStringLiteral("xcb"), QProcessEnvironment::systemEnvironment());
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(PV_PROGRAM), QStringList());
    double seconds = -1;
    while (timer.elapsed() < 30000 && process.state() != QProcess::NotRunning) {
        if (startScreenVisible()) {
            seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
            break;
        }
    }
    process.kill();
    process.waitForFinished();
    return seconds;
}

void report(benchmark::State& state, double seconds)
{
    if (seconds < 0)
        state.SkipWithError("the start-up failed");
    else
        state.SetIterationTime(seconds);
}

void BM_FirstStart(benchmark::State& state)
{
    for (auto _ : state) {
        QTemporaryDir home;
        report(state, startOnce(home.path()));
    }
}

void BM_LaterStart(benchmark::State& state)
{
    QTemporaryDir home;
    if (startOnce(home.path()) < 0) {
        state.SkipWithError("the first start failed");
        return;
    }
    for (auto _ : state)
        report(state, startOnce(home.path()));
}

// A later start of the real program: its home holds the database and settings of a first one.
void BM_ProgramToStartScreen(benchmark::State& state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs an X display (run under xvfb-run)");
        return;
    }
    QTemporaryDir home;
    if (showStartScreen(home.path()) < 0) {
        state.SkipWithError("the first start failed");
        return;
    }
    for (auto _ : state)
        report(state, showStartScreen(home.path()));
}
}

BENCHMARK(BM_FirstStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LaterStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ProgramToStartScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_MAIN();
