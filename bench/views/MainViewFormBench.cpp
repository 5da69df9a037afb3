// The main view form on GL3+ under Xvfb: a 1,000-board project from the model-loaded record to
// the first frame of its perspective view (goal: under 3 s).
#include "BoxBoard.h"
#include "FormBenchScene.h"
#include "FrameCounter.h"

#include "MainView/OgreViewLayout.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CProject.h"
#include "Views/OgreView.h"

#include <OgreRenderWindow.h>

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

// Times the load announcement plus the event processing that follows, until the view's window
// starts another frame. Each iteration puts a newly built project into one shared form, and that
// swap stays outside the clock. A listener on the window supplies the frame count that ends the
// wait.
constexpr int kAssemblies = 40;
constexpr int kBoardsPerAssembly = 25;
constexpr qint64 kWaitLimitMs = 60000;

// Forty cabinets of twenty-five shelves each.
CProject* thousandBoardProject()
{
    auto* project = new CProject;
    project->setProjectDimension({2400, 30000, 3000});
    for (int a = 0; a < kAssemblies; ++a) {
        auto* cabinet = new CAssembly;
        cabinet->setName("Cabinet " + std::to_string(a));
        // Cabinets 600 deep stand 700 apart along y, so the last spans 27300 to 27900, inside the
        // project's 30000.
        cabinet->setCoordinates({0, a * 700.0, 0});
        cabinet->setDimensions({2000, 600, 500});
        project->insertAssembly(cabinet, -1);
        for (int b = 0; b < kBoardsPerAssembly; ++b) {
            // The last shelf starts at 24 * 80 = 1920 and ends at 1938, within the cabinet's 2000.
            auto* shelf = boxBoard("Shelf " + std::to_string(b), geometry::Vec3{18, 600, 500}, geometry::Vec3{b * 80.0, 0, 0});
            cabinet->insertBoard(shelf, -1);
        }
    }
    return project;
}

void BM_ModelLoadedToFirstFrame(benchmark::State& state)
{
    FormBenchScene scene;
    if (!scene.ready()) {
        state.SkipWithError("the 3D engine did not start");
        return;
    }
    render::OgreView* view = scene.form().layout()->getOgreView(1);
    FrameCounter counter;
    view->getRenderWindow()->addListener(&counter);
    for (auto _ : state) {
        scene.replaceProject(thousandBoardProject());
        // Handles events left by the reset before the count is read, so their frames don't end the
        // wait early.
        QApplication::processEvents();
        const int before = counter.frames;
        QElapsedTimer clock;
        clock.start();
        scene.announceLoad();
        while (counter.frames == before && clock.elapsed() < kWaitLimitMs)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        if (counter.frames == before)
            state.SkipWithError("no frame was drawn");
    }
    // The counter is destroyed before the scene, so the window must drop its pointer first.
    view->getRenderWindow()->removeListener(&counter);
}
BENCHMARK(BM_ModelLoadedToFirstFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
