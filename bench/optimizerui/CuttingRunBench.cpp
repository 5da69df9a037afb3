// A 1,000-board job in four groups laid out by the cutting layout widget in the background,
// offscreen, over a project in the controller: the longest stretch the interface thread is
// busy (the largest gap of a 5 ms timer; goal under 50 ms), preparing plus applying with the
// marking command (goal under 100 ms), and Cancel until optimizationCancelled (goal under
// 100 ms).

#include "../../tests/commands/ScriptedPrompt.h"
#include "../../tests/optimizer/ResultsFixture.h"
#include "GapMeter.h"
#include "TimedEngine.h"

#include "Model/CAssembly.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Model/eGrainDirection.h"
#include "Model/eUnits.h"
#include "Shell/Config.h"
#include "commands/CController.h"
#include "optimizer/ui/CuttingLayoutWidget.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace {

constexpr int kGroups = 4;
constexpr int kBoardsPerGroup = 250;

// One Job serves all iterations of a benchmark. The widget's engine factory captures this, so a
// Job has to stay where it was built.
struct Job
{
    Job()
    {
        if (!Config::m_Instance)
            Config::m_Instance = new Config;
        controller = CController::getController();
        controller->setPrompt(std::make_unique<ScriptedPrompt>());
        controller->newModel();
        auto* project = new CProject;
        project->setUnits(eUnits::eMetric);
        // The fixed seed gives each Job the same board sizes, so that runs can be compared. The
        // two draws for a board sit in a braced list and so are made left to right.
        std::mt19937 random(3);
        std::uniform_int_distribution<int> side(100, 900);
        for (int g = 0; g < kGroups; ++g) {
            // The same g + 1 is the material's id, the boards' material, the stock's materialId
            // and the group's id; they have to change together.
            materials.add(g + 1, 1, eGrainDirection::eNone, "Ply");
            auto* cabinet = new CAssembly;
            cabinet->setDimensions({3000, 3000, 3000});
            project->insertAssembly(cabinet, -1);
            std::vector<CBoard*> boards;
            for (int i = 0; i < kBoardsPerGroup; ++i) {
                CBoard* board = makeBoard("Part", eDepth, eHeight, {double(side(random)), double(side(random)), 18}, g + 1)
                                    .release();
                // The fixture's ownership was released above, and groups only borrows the
                // pointers: nothing here deletes a board.
                cabinet->insertBoard(board, -1);
                boards.push_back(board);
            }
            groups.push_back(boards);
        }
        static_cast<CModel*>(controller->accessModel())->setCurrentProject(project);
        // The widget gets the engine itself, and the Job keeps a bare pointer to the latest one
        // made, to read its clock and state. It is null until the widget first calls this factory.
        widget = std::make_unique<CuttingLayoutWidget>(nullptr, [this] {
            auto made = std::make_unique<TimedEngine>();
            engine = made.get();
            return made;
        });
        for (int g = 0; g < kGroups; ++g) {
            HeightWidth stock;
            stock.materialId = g + 1;
            stock.width = 2800;
            stock.height = 2070;
            stock.thickness = 18;
            widget->addOptimizationGroup(g + 1, groups[g], stock, {});
        }
        widget->refreshOptimizeTreeView();
        widget->resize(1200, 800);
        widget->show();
        settle();
    }

    // The window's first layout and paint belong to its showing, not to a run.
    static void settle()
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 100)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    ~Job()
    {
        // The widget was handed pointers to the project's boards, so it goes before the model is
        // replaced. Left to the members' own destruction, it would outlive newModel().
        widget.reset();
        controller->newModel();
    }

    TestMaterials materials;
    CController* controller = nullptr;
    std::vector<std::vector<CBoard*>> groups;
    std::unique_ptr<CuttingLayoutWidget> widget;
    TimedEngine* engine = nullptr;
};

void BackgroundRun(benchmark::State& state)
{
    Job job;
    double longestGap = 0.0;
    double prepareAndApply = 0.0;
    for (auto _ : state) {
        GapMeter gaps;
        bool done = false;
        qint64 completedAt = 0;
        // Read on the engine's clock, because the time is set against the engine's lastEnd below.
        const auto connection = QObject::connect(job.widget.get(), &CuttingLayoutWidget::optimizationComplete, [&] {
            completedAt = job.engine->clock.nsecsElapsed();
            done = true;
        });
        gaps.start();
        QElapsedTimer prepare;
        prepare.start();
        job.widget->startOptimizationInBackground();
        const qint64 prepared = prepare.nsecsElapsed();
        // The preparation is already measured in prepared; without this, a preparation of 30 ms
        // would also show up as a gap of 30 ms.
        gaps.restart();
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        // Stopping takes one last tick, so a busy stretch at the very end counts even if the timer
        // did not fire after it.
        gaps.stop();
        // The lambda refers to this iteration's locals and must not be called once they are gone.
        QObject::disconnect(connection);
        longestGap = std::max(longestGap, gaps.longestMs());
        // The solve itself is left out: 40 ms of preparing, a solve ending at 2,000 ms and
        // completion at 2,030 ms give 70 ms. The worst run is kept, not the mean.
        prepareAndApply = std::max(prepareAndApply, (prepared + completedAt - job.engine->lastEnd) / 1e6);
        state.PauseTiming();
        // Unmarked again, so that every run marks all boards.
        job.controller->Undo();
        job.widget->refreshOptimizeTreeView();
        Job::settle();
        state.ResumeTiming();
    }
    state.counters["longest_gap_ms"] = longestGap;
    state.counters["prepare_apply_ms"] = prepareAndApply;
    state.counters["sheets"] = job.widget->results.count();
}
BENCHMARK(BackgroundRun)->Unit(benchmark::kMillisecond)->Iterations(3);

void Cancel(benchmark::State& state)
{
    Job job;
    double longest = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        job.widget->startOptimizationInBackground(false);
        // Cancel has to meet a solve under way, not one still starting. The engine must exist by
        // the time the start call returns, since it is read at once.
        while (!job.engine->solving)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        bool cancelled = false;
        const auto connection = QObject::connect(job.widget.get(), &CuttingLayoutWidget::optimizationCancelled,
                                                 [&] { cancelled = true; });
        // No events are processed between this call and the disconnect, so the signal counts only
        // if it is emitted before cancelOptimization returns.
        job.widget->cancelOptimization();
        QObject::disconnect(connection);
        longest = std::max(longest, clock.nsecsElapsed() / 1e6);
        if (!cancelled)
            state.SkipWithError("no optimizationCancelled");
    }
    state.counters["longest_cancel_ms"] = longest;
}
BENCHMARK(Cancel)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
