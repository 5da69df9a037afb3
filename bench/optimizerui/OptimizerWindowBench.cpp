// The optimizer window over a project of 1,000 boards: opening it (construction to first
// paint, offscreen) and one size change in its material list until the window's state
// follows, per call. Goals: under 1 s and under 100 ms. Opening it over 1,600 boards of which
// 80 are named under the material list, beside the same job with none to name.
// Over 215 base cabinets (1,505 boards), saved and opened again, with the panels that follow
// the model in the program (the spreadsheets and the assembly panel): Optimize clicked to the
// run's end, the longest wait of a 5 ms timer on the interface thread (goal: at most 100 ms);
// Cancel clicked during the solve until the run stopped (goal: under 0.5 s); the window closed
// during a run. The program itself, its main window and 3D views: OptimizerProgramBench.cpp.

#include "CutProject.h"
#include "GapMeter.h"
#include "TimedEngine.h"

#include "optimizer/ui/MaterialOptimizationWidget.h"
#include "optimizer/ui/OptimizationColumns.h"
#include "Forms/AssemblyForm.h"
#include "Shell/ApplicationSettings.h"
#include "optimizer/ui/CuttingLayoutWidget.h"
#include "optimizer/ui/OptimizerDialog.h"
#include "Spreadsheets/spreadsheets/SpreadsheetController.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPushButton>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace {

void BM_OpenWindowOverThousandBoards(benchmark::State& state)
{
    CutProject project;
    for (auto _ : state) {
        OptimizerDialog window;
        window.show();
        window.repaint();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.materialList()->getGroupCount());
    }
}
BENCHMARK(BM_OpenWindowOverThousandBoards)->Unit(benchmark::kMillisecond);

// The window over 1,600 boards, with 80 boards its material list names (argument 1) and the same
// job with none (argument 0): the notice may cost little beside the rest of the opening (goal:
// within 1.05 times the job without).
void BM_OpenWindowNamingBoards(benchmark::State& state)
{
    CutProject project(1600, state.range(0) != 0);
    for (auto _ : state) {
        OptimizerDialog window;
        window.show();
        window.repaint();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.materialList()->notice().size());
    }
    OptimizerDialog window;
    window.show();
    QCoreApplication::processEvents();
    state.counters["groups"] = window.materialList()->getGroupCount();
    state.counters["notice"] = window.materialList()->notice().join('\n').size();
}
BENCHMARK(BM_OpenWindowNamingBoards)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SizeChangeInTheWindow(benchmark::State& state)
{
    CutProject project;
    OptimizerDialog window;
    window.show();
    QCoreApplication::processEvents();
    auto* tree = window.materialList()->findChild<QTreeWidget*>("materialsTreeWgt");
    QTreeWidgetItem* group = tree->topLevelItem(1)->child(0);
    auto* combo = qobject_cast<QComboBox*>(tree->itemWidget(group, OptimizationColumns::kMaterialSize));
    for (auto _ : state) {
        combo->setCurrentIndex(-1);
        combo->setCurrentIndex(0);
        QCoreApplication::processEvents();
    }
    state.counters["boards"] = group->childCount();
}
BENCHMARK(BM_SizeChangeInTheWindow)->Unit(benchmark::kMillisecond);

constexpr int kBaseCabinets = 215;

// The base cabinets opened as a project is opened, in a main window with the spreadsheet dock
// and the assembly panel, each following the model as in the program.
struct OpenedCabinets
{
    OpenedCabinets() : project(kBaseCabinets)
    {
        main.setCentralWidget(&panel);
        sheets.initSpreadsheets(&main);
        QObject::connect(project.controller, &IController::ModelChanged, &sheets, &SpreadsheetController::onModelChanged);
        main.resize(1600, 1000);
        main.show();
        project.controller->saveModel();
        project.controller->loadModel(0, project.controller->accessModel()->getCurrentProject()->getId());
        QCoreApplication::processEvents();
    }

    CutProject project;
    ApplicationSettings settings;
    QMainWindow main;
    AssemblyForm panel;
    SpreadsheetController sheets{nullptr};
};

// The window over the base cabinets, shown and settled, with an engine that tells its times.
struct BigJobWindow
{
    BigJobWindow()
    {
        window = std::make_unique<OptimizerDialog>(nullptr, [this] {
            auto made = std::make_unique<TimedEngine>();
            engine = made.get();
            return made;
        });
        window->resize(1280, 900);
        window->show();
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 200)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    CuttingLayoutWidget& layout() const { return *window->form().cuttingLayoutWidget; }
    QPushButton* optimizeButton() const { return layout().form().optimizeButton; }
    QPushButton* cancelButton() const { return layout().form().cancelButton; }
    void waitForSolve() const
    {
        while (!engine->solving)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }

    std::unique_ptr<OptimizerDialog> window;
    TimedEngine* engine = nullptr;
};

void BM_OptimizeFifteenHundredBoards(benchmark::State& state)
{
    OpenedCabinets opened;
    double longestGap = 0.0;
    double click = 0.0;
    double apply = 0.0;
    int sheets = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BigJobWindow job;
        qint64 endedAt = 0;
        QObject::connect(&job.layout(), &CuttingLayoutWidget::runEnded,
                         [&] { endedAt = job.engine->clock.nsecsElapsed(); });
        state.ResumeTiming();
        GapMeter gaps;
        gaps.start();
        QElapsedTimer clicked;
        clicked.start();
        job.optimizeButton()->click();
        click = std::max(click, clicked.nsecsElapsed() / 1e6);
        while (job.window->isRunning())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        gaps.stop();
        longestGap = std::max(longestGap, gaps.longestMs());
        apply = std::max(apply, (endedAt - job.engine->lastEnd) / 1e6);
        sheets = job.layout().results.count();
        state.PauseTiming();
        job.window.reset();
        // Unmarked again, so that the next window offers every board.
        opened.project.controller->Undo();
        state.ResumeTiming();
    }
    state.counters["longest_gap_ms"] = longestGap;
    state.counters["click_ms"] = click;
    state.counters["apply_ms"] = apply;
    state.counters["sheets"] = sheets;
}
BENCHMARK(BM_OptimizeFifteenHundredBoards)->Unit(benchmark::kMillisecond)->Iterations(3);

// The longest time an action on the window takes while a run of the big job is under way.
template <typename Action>
void timeDuringARun(benchmark::State& state, const char* counter, Action action)
{
    OpenedCabinets opened;
    double longest = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        BigJobWindow job;
        job.optimizeButton()->click();
        job.waitForSolve();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        action(job);
        longest = std::max(longest, clock.nsecsElapsed() / 1e6);
        state.PauseTiming();
        job.window.reset();
        state.ResumeTiming();
    }
    state.counters[counter] = longest;
}

void BM_CancelFifteenHundredBoards(benchmark::State& state)
{
    timeDuringARun(state, "longest_cancel_ms", [](BigJobWindow& job) {
        job.cancelButton()->click();
        while (job.window->isRunning())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    });
}
BENCHMARK(BM_CancelFifteenHundredBoards)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CloseDuringARun(benchmark::State& state)
{
    timeDuringARun(state, "longest_close_ms", [](BigJobWindow& job) { job.window->close(); });
}
BENCHMARK(BM_CloseDuringARun)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
