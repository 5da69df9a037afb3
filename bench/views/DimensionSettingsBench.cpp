// The dimension settings accepted in a view's tool bar on GL3+ under Xvfb: the view's labels,
// the project copy and its update command with the main view form listening (goal: under
// 200 ms). The argument is the number of boards.
#include "FormBenchScene.h"
#include "ShelfCabinets.h"

#include "Dimensioning/DimensioningToolbar.h"
#include "MainView/DimensioningToolbarServices.h"
#include "MainView/OgreViewLayout.h"
#include "Model/CProject.h"
#include "Model/DALUtils.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

CProject* projectOf(int boards)
{
    auto* project = new CProject;
    project->setProjectDimension({2400, 30000, 3000});
    addShelfCabinets(*project, boards);
    return project;
}

void BM_SettingsAccepted(benchmark::State& state)
{
    DimensioningToolbarScope toolbars([](QWidget* parent) -> IDimensioningToolbar* {
        return new DimensioningToolbar(parent);
    });
    FormBenchScene scene;
    if (!scene.ready()) {
        state.SkipWithError("the 3D engine did not start or the form was not shown");
        return;
    }
    scene.load(projectOf(static_cast<int>(state.range(0))));
    auto* toolbar = static_cast<DimensioningToolbar*>(scene.form().layout()->getDimToolbar(1));
    if (!toolbar) {
        state.SkipWithError("the view has no tool bar");
        return;
    }
    int size = 16;
    for (auto _ : state) {
        size = size == 16 ? 24 : 16;
        QElapsedTimer clock;
        clock.start();
        toolbar->applyDimensionSettings({false, size});
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
    if (DALUtils::getDimensionFontSize(scene.controller().accessModel()->getCurrentProject()) != size)
        state.SkipWithError("the size was not stored");
}
BENCHMARK(BM_SettingsAccepted)->Arg(1000)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
