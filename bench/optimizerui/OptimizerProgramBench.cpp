// The optimizer as a user has it: the program's own start-up with its 3D engine (software GL
// under xvfb-run), its main window and workspace with the views, docks and panels they bring
// up, over 215 base cabinets (1,505 boards) stored in the program's database and opened from
// the start screen. The optimizer window is opened through the workspace's command and run
// through its Optimize button:
// - the longest wait of a 5 ms timer on the interface thread from the press until the layouts
//   are shown and the frames after them drawn (goal: at most 100 ms), with what filled it;
// - Cancel clicked during the solve until the run stopped (goal: under 0.5 s);
// - the optimizer window closed during a run until it is gone.
// PV_BENCH_TIMELINE=1 prints every stretch of 5 ms or more of each run and of the opening.
// Run: xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/optimizerprogram_bench

#include "GapMeter.h"
#include "ProgramDriver.h"
#include "StallTrace.h"
#include "StoredProjects.h"
#include "TranscriptPrompt.h"

#include "Model/BoardPlaneAxes.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CControlPoint.h"
#include "Model/CProject.h"
#include "Model/IModel.h"
#include "Shell/ApplicationSettings.h"
#include "Shell/IRenderEngine.h"
#include "Application/ApplicationInitializer.h"
#include "Application/RenderEngineFactory.h"
#include "Application/SingleApplication.h"
#include "Application/StartupServices.h"
#include "Workspace/PV_V21.h"
#include "Workspace/Ui_PV_V21Class.h"
#include "commands/IController.h"
#include "optimizer/ui/CuttingLayoutWidget.h"
#include "optimizer/ui/OptimizerDialog.h"
#include "ui/misc/MainWindow.h"
#include "Onboarding/onboarding/Onboarding.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kBaseCabinets = 215;
constexpr qint64 kWaitLimitMs = 120000;
// The frames after a run are drawn once this long passes without another.
constexpr qint64 kQuietMs = 500;
// Stretches shorter than these are left out of a long wait's description and of a timeline.
constexpr double kNamedStretchMs = 1.0;
constexpr double kTimelineStretchMs = 5.0;

// The stock materials the prepared database starts with (sizes in inches): the carcass and the
// door of 3/4" sheets, the back of 1/4" hardboard.
constexpr int kCarcassMaterial = 1;
constexpr int kDoorMaterial = 3;
constexpr int kBackMaterial = 4;
constexpr double kThreeQuarters = 19.05;
constexpr double kQuarter = 6.35;

const QString kProjectName = QStringLiteral("Fifteen hundred boards");

// A board of that size (height, width, depth) at that place, thin along `thickness`, with its
// outline, of that material.
CBoard* addBoard(CAssembly& cabinet, const char* name, eDimensionNames thickness, geometry::Vec3 size,
                 geometry::Vec3 at, int material)
{
    auto* board = new CBoard;
    board->setName(name);
    board->setBoardThicknessDirection(thickness);
    board->setBoardGrainDirection(thickness == eWidth ? eDepth : eWidth);
    board->setDimensions(size);
    board->setCoordinates(at);
    board->setTextureId(material);
    const BoardPlaneAxes plane = BoardPlaneAxes::of(thickness);
    const double a = BoardPlaneAxes::at(size, plane.x);
    const double c = BoardPlaneAxes::at(size, plane.y);
    const double corners[4][2] = {{0, 0}, {a, 0}, {a, c}, {0, c}};
    int id = -1;
    for (int i = 0; i < 4; ++i) {
        CControlPoint* point = board->getControlPointByNumber(i, id);
        point->setLocationX(corners[i][0]);
        point->setLocationY(corners[i][1]);
    }
    cabinet.insertBoard(board, -1);
    return board;
}

// Base cabinets 720 high and 560 deep, 300 to 900 wide, side by side, of seven boards each:
// two sides, a bottom, a top, a shelf, a back and a door.
void addBaseCabinets(CProject& project)
{
    const double widths[] = {300, 400, 450, 600, 800, 900};
    double left = 0;
    for (int c = 0; c < kBaseCabinets; ++c) {
        const double width = widths[c % std::size(widths)];
        const double inner = width - 2 * kThreeQuarters;
        auto* cabinet = new CAssembly;
        cabinet->setName("Base cabinet " + std::to_string(c + 1));
        cabinet->setDimensions({720, width, 580});
        cabinet->setCoordinates({0, left, 0});
        project.insertAssembly(cabinet, -1);
        addBoard(*cabinet, "Left side", eWidth, {720, kThreeQuarters, 560}, {0, 0, 0}, kCarcassMaterial);
        addBoard(*cabinet, "Right side", eWidth, {720, kThreeQuarters, 560}, {0, width - kThreeQuarters, 0},
                 kCarcassMaterial);
        addBoard(*cabinet, "Bottom", eHeight, {kThreeQuarters, inner, 560}, {0, kThreeQuarters, 0}, kCarcassMaterial);
        addBoard(*cabinet, "Top", eHeight, {kThreeQuarters, inner, 560}, {720 - kThreeQuarters, kThreeQuarters, 0},
                 kCarcassMaterial);
        addBoard(*cabinet, "Shelf", eHeight, {kThreeQuarters, inner - 2, 540}, {360, kThreeQuarters + 1, 0},
                 kCarcassMaterial);
        addBoard(*cabinet, "Back", eDepth, {720, width, kQuarter}, {0, 0, 560 - kQuarter}, kBackMaterial);
        addBoard(*cabinet, "Door panel", eDepth, {716, width - 4, kThreeQuarters}, {2, 2, 560}, kDoorMaterial);
        left += width;
    }
}

// In a child process, before the program's own start: the prepared database installed as a
// first start installs it, and the job stored in it for a customer. The project's id, or 0.
int storeJob(const QString& database, int argc, char** argv)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return 0;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        QCoreApplication application(argc, argv);
        int id = 0;
        QDir().mkpath(QFileInfo(database).path());
        if (program_test::StoredProjects::installPrepared(database)) {
            program_test::StoredProjects stored(database);
            CProject project;
            project.setName(kProjectName.toStdString());
            project.setUnits(eUnits::eMetric);
            project.setProjectDimension({1000, 150000, 1000});
            addBaseCabinets(project);
            id = stored.save(QStringLiteral("Cabinet shop"), project);
        }
        const ssize_t written = write(pipeEnds[1], &id, sizeof id);
        _exit(written == sizeof id ? 0 : 1);
    }
    close(pipeEnds[1]);
    int id = 0;
    if (child < 0 || read(pipeEnds[0], &id, sizeof id) != sizeof id)
        id = 0;
    close(pipeEnds[0]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    return id;
}

int g_projectId = 0;

// Keeps the events going until the condition holds; false when it never did.
template <typename Condition>
bool waitFor(Condition condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > kWaitLimitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Keeps the events going until, for a while, no 3D frame was drawn and no event kept the
// thread busy for long: what a load or a run set going (deferred fills, frames) is done.
void waitForQuiet(const GapMeter& meter, const StallTrace& trace)
{
    constexpr qint64 kBusyNs = 20 * 1000000;
    qint64 lastBusy = meter.nowNs();
    qint64 before = meter.nowNs();
    waitFor([&] {
        const qint64 now = meter.nowNs();
        if (now - before > kBusyNs)
            lastBusy = now;
        before = now;
        return now - lastBusy > kQuietMs * 1000000 && trace.framesAfter(now - kQuietMs * 1000000) == 0;
    });
}

PV_V21& workspace() { return *PV_V21::getSingleton(); }

// The optimizer window of the workspace's command, shown.
OptimizerDialog* openOptimizer()
{
    workspace().form().actionCutting_layout->trigger();
    OptimizerDialog* window = nullptr;
    waitFor([&window] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<OptimizerDialog*>(widget); found && found->isVisible())
                window = found;
        return window != nullptr;
    });
    return window;
}

CuttingLayoutWidget& layoutOf(const OptimizerDialog& window) { return *window.form().cuttingLayoutWidget; }

void clickOptimize(const OptimizerDialog& window)
{
    QTest::mouseClick(layoutOf(window).form().optimizeButton, Qt::LeftButton);
}

// The run's marks taken back, so that the next window offers every board again.
void closeAndUnmark(QPointer<OptimizerDialog> window, bool marked)
{
    if (window)
        window->close();
    if (marked)
        GET_CONTROLLER()->Undo();
    QCoreApplication::processEvents();
}

void BM_ProgramOptimizeFifteenHundredBoards(benchmark::State& state)
{
    double longestGap = 0;
    double longestStretch = 0;
    double longestFrame = 0;
    int framesAfterApply = 0;
    int sheets = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QPointer<OptimizerDialog> window = openOptimizer();
        GapMeter meter;
        StallTrace trace(meter);
        meter.start();
        waitForQuiet(meter, trace);
        qint64 endedAt = 0;
        QObject::connect(&layoutOf(*window), &CuttingLayoutWidget::runEnded, [&] {
            endedAt = meter.nowNs();
            trace.note(QStringLiteral("(the run's layouts shown: runEnded)"));
        });
        trace.clear();
        state.ResumeTiming();
        meter.start();
        trace.note(QStringLiteral("(Optimize pressed)"));
        clickOptimize(*window);
        waitFor([&] { return !window->isRunning() && endedAt > 0; });
        waitForQuiet(meter, trace);
        meter.stop();
        state.PauseTiming();
        std::fprintf(stderr, "run ended at %.1f ms; %s\n", endedAt / 1e6,
                     qPrintable(trace.describeLongestWait(kNamedStretchMs)));
        if (qEnvironmentVariableIsSet("PV_BENCH_TIMELINE"))
            std::fprintf(stderr, "%s", qPrintable(trace.describeAll(kTimelineStretchMs)));
        if (meter.longestMs() > longestGap) {
            longestGap = meter.longestMs();
            longestStretch = trace.longestStretchMs();
        }
        longestFrame = std::max(longestFrame, trace.longestFrameMs());
        framesAfterApply = std::max(framesAfterApply, trace.framesAfter(endedAt));
        sheets = layoutOf(*window).results.count();
        closeAndUnmark(window, sheets > 0);
        state.ResumeTiming();
    }
    state.counters["longest_gap_ms"] = longestGap;
    state.counters["longest_stretch_ms"] = longestStretch;
    state.counters["longest_frame_ms"] = longestFrame;
    state.counters["frames_after_apply"] = framesAfterApply;
    state.counters["sheets"] = sheets;
}
BENCHMARK(BM_ProgramOptimizeFifteenHundredBoards)->Unit(benchmark::kMillisecond)->Iterations(3);

// The longest time an action on the optimizer window takes while a run of the job is under way,
// with the interface thread's longest wait meanwhile.
template <typename Action, typename Done>
void timeDuringARun(benchmark::State& state, const char* counter, Action action, Done done)
{
    double longest = 0;
    double longestGap = 0;
    QString described;
    for (auto _ : state) {
        state.PauseTiming();
        QPointer<OptimizerDialog> window = openOptimizer();
        GapMeter meter;
        StallTrace trace(meter);
        meter.start();
        waitForQuiet(meter, trace);
        clickOptimize(*window);
        waitFor([&] { return layoutOf(*window).form().progressBar->value() > 0; });
        trace.clear();
        state.ResumeTiming();
        meter.start();
        QElapsedTimer clock;
        clock.start();
        action(*window);
        waitFor([&] { return done(window); });
        longest = std::max(longest, clock.nsecsElapsed() / 1e6);
        meter.stop();
        state.PauseTiming();
        if (meter.longestMs() > longestGap) {
            longestGap = meter.longestMs();
            described = trace.describeLongestWait(kNamedStretchMs);
        }
        closeAndUnmark(window, false);
        state.ResumeTiming();
    }
    std::fprintf(stderr, "%s\n", qPrintable(described));
    state.counters[counter] = longest;
    state.counters["longest_gap_ms"] = longestGap;
}

void BM_ProgramCancelFifteenHundredBoards(benchmark::State& state)
{
    timeDuringARun(
        state, "longest_cancel_ms",
        [](OptimizerDialog& window) { QTest::mouseClick(layoutOf(window).form().cancelButton, Qt::LeftButton); },
        [](const QPointer<OptimizerDialog>& window) { return !window->isRunning(); });
}
BENCHMARK(BM_ProgramCancelFifteenHundredBoards)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ProgramCloseDuringARun(benchmark::State& state)
{
    timeDuringARun(
        state, "longest_close_ms", [](OptimizerDialog& window) { window.close(); },
        [](const QPointer<OptimizerDialog>& window) { return window.isNull(); });
}
BENCHMARK(BM_ProgramCloseDuringARun)->Unit(benchmark::kMillisecond)->Iterations(3);

// Once the start screen shows: the stored job opened as the start screen's list opens it, its
// views drawn, then the benchmarks, then the end of the program.
void runOnceShown()
{
    auto* poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        // The child that stores the job has a plain application and no window to wait for.
        SingleApplication* program = SingleApplication::instance();
        MainWindow* window = program ? program->mainWindow() : nullptr;
        if (!window || !window->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        emit window->findChild<Onboarding*>()->openProjectRequest(g_projectId, false);
        GapMeter meter;
        meter.start();
        StallTrace trace(meter);
        waitFor([] { return GET_CONTROLLER()->accessModel()->getCurrentProject() != nullptr; });
        waitForQuiet(meter, trace);
        if (qEnvironmentVariableIsSet("PV_BENCH_TIMELINE"))
            std::fprintf(stderr, "opening the job:\n%s", qPrintable(trace.describeAll(kTimelineStretchMs)));
        benchmark::RunSpecifiedBenchmarks();
        QCoreApplication::exit(0);
    });
    poll->start(50);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(runOnceShown)

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("QT_QPA_PLATFORM", "xcb");
    g_projectId = storeJob(program_test::databaseIn(home.path()), argc, argv);
    if (g_projectId == 0) {
        std::fprintf(stderr, "the job could not be stored\n");
        return 1;
    }
    TranscriptPrompt prompt(home.path() + QStringLiteral("/boxes.txt"), {});
    StartupServices services;
    services.prompt = &prompt;
    services.databasePrompt = &prompt;
    services.createEngine = createRenderEngine;
    services.instanceKey = QUuid::createUuid().toString();
    const int result = ApplicationInitializer::run(argc, argv, services);
    benchmark::Shutdown();
    return result;
}
