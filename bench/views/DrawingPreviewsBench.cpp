// Dimension drawing previews on GL3+ under Xvfb: one change to a board of a project with 20
// drawings, and every preview drawn again (goal: under 500 ms), against the baseline of 20 plain
// pictures of the same target at the same size through the same view, framed the same way
// once. The argument is the number of boards.
#include "FormBenchScene.h"
#include "ShelfCabinets.h"

#include "MainView/OgreViewLayout.h"
#include "Model/CDimensionDrawing.h"
#include "Model/CProject.h"
#include "commands/ActionDetails.h"
#include "Project.h"
#include "Views/OgreView.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kDrawings = 20;
constexpr int kPreviewSide = 100;

CProject* projectWithDrawings(int boards)
{
    auto* project = new CProject;
    project->setProjectDimension({2400, 8000, 3000});
    addShelfCabinets(*project, boards);
    for (int d = 0; d < kDrawings; ++d) {
        auto* drawing = new CDimensionDrawing;
        drawing->setName("Drawing " + std::to_string(d));
        drawing->setViewNumber(1);
        drawing->setViewType(1);
        project->insertDimensionDrawing(drawing, -1);
    }
    return project;
}

// The form on a loaded project; run gets the form and the controller.
template <class Run>
void withLoadedForm(benchmark::State& state, Run run)
{
    FormBenchScene scene;
    if (!scene.ready()) {
        state.SkipWithError("the 3D engine did not start or the form was not shown");
        return;
    }
    scene.load(projectWithDrawings(static_cast<int>(state.range(0))));
    run(scene.form(), scene.controller());
}

void BM_TwentyPreviewsAfterOneChange(benchmark::State& state)
{
    withLoadedForm(state, [&state](OgreForm&, CController& controller) {
        auto change = std::make_shared<ActionDetails>();
        change->setIdentifier(ItemIdentifier(0, 0, eBoardInAssembly));
        change->actionType = ActionDetails::eUpdateAction;
        // The image view makes its window at its first picture; the plain pictures' view has
        // its window before they are timed too.
        controller.emitModelChanged({CActionInfo(eBoardInAssembly, change)});
        for (auto _ : state) {
            QElapsedTimer clock;
            clock.start();
            controller.emitModelChanged({CActionInfo(eBoardInAssembly, change)});
            state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        }
        int id = -1;
        const auto* drawing = static_cast<const CDimensionDrawing*>(
            controller.accessModel()->getCurrentProject()->getDimensionDrawingByNumber(kDrawings - 1, id));
        if (!drawing || drawing->getPreviewImage().isNull())
            state.SkipWithError("the previews were not drawn");
    });
}
BENCHMARK(BM_TwentyPreviewsAfterOneChange)->Arg(10)->Arg(200)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_TwentyPlainPictures(benchmark::State& state)
{
    withLoadedForm(state, [&state](OgreForm& form, CController&) {
        render::OgreView* image = form.layout()->getOgreView(OgreViewLayout::kCellCount);
        render::Object* target = form.layout()->getOgreView(1)->getViewTarget();
        image->setView(render::View::VT_PERSPECTIVE, true);
        image->setViewMode(dynamic_cast<render::Project*>(target));
        image->resize(kPreviewSide, kPreviewSide, true);
        for (auto _ : state) {
            QElapsedTimer clock;
            clock.start();
            for (int n = 0; n < kDrawings; ++n) {
                QPixmap picture;
                image->render(picture, target, 0.8f, 0.8f, 1.0f, kPreviewSide, kPreviewSide, false, true);
            }
            state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        }
    });
}
BENCHMARK(BM_TwentyPlainPictures)->Arg(10)->Arg(200)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
