// Dimension drawing previews on GL3+ under Xvfb: one change to a board of a project with 20
// drawings, and every preview drawn again (goal: under 500 ms), against the baseline of 20 plain
// pictures of the same target at the same size through the same view, framed the same way
// once. The argument is the number of boards.
#include "FormBenchScene.h"
#include "Median.h"
#include "ShelfCabinets.h"

#include "MainView/OgreViewLayout.h"
#include "MainView/ViewUtils.h"
#include "Model/CDimensionDrawing.h"
#include "Model/CProject.h"
#include "commands/ActionDetails.h"
#include "Project.h"
#include "Views/OgreView.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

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

// A change to the first board, which has every preview drawn again.
std::vector<CActionInfo> boardChange()
{
    auto change = std::make_shared<ActionDetails>();
    change->setIdentifier(ItemIdentifier(0, 0, eBoardInAssembly));
    change->actionType = ActionDetails::eUpdateAction;
    return {CActionInfo(eBoardInAssembly, change)};
}

double secondsOf(const std::function<void()>& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

bool previewsDrawn(CController& controller)
{
    int id = -1;
    const auto* drawing = static_cast<const CDimensionDrawing*>(
        controller.accessModel()->getCurrentProject()->getDimensionDrawingByNumber(kDrawings - 1, id));
    return drawing && !drawing->getPreviewImage().isNull();
}

// The image view turned to the target's perspective at the previews' size, as the plain
// pictures take it; returns the target.
render::Object* framePlainPictures(OgreForm& form)
{
    render::OgreView* image = form.layout()->getOgreView(OgreViewLayout::kCellCount);
    render::Object* target = form.layout()->getOgreView(1)->getViewTarget();
    image->setView(render::View::VT_PERSPECTIVE, true);
    image->setViewMode(dynamic_cast<render::Project*>(target));
    image->resize(kPreviewSide, kPreviewSide, true);
    return target;
}

void drawPlainPictures(OgreForm& form, render::Object* target)
{
    render::OgreView* image = form.layout()->getOgreView(OgreViewLayout::kCellCount);
    for (int n = 0; n < kDrawings; ++n) {
        QPixmap picture;
        image->render(picture, target, 0.8f, 0.8f, 1.0f, kPreviewSide, kPreviewSide, false, true);
    }
}

void BM_TwentyPreviewsAfterOneChange(benchmark::State& state)
{
    withLoadedForm(state, [&state](OgreForm&, CController& controller) {
        const std::vector<CActionInfo> change = boardChange();
        // The image view makes its window at its first picture; the plain pictures' view has
        // its window before they are timed too.
        controller.emitModelChanged(change);
        for (auto _ : state)
            state.SetIterationTime(secondsOf([&] { controller.emitModelChanged(change); }));
        if (!previewsDrawn(controller))
            state.SkipWithError("the previews were not drawn");
    });
}
BENCHMARK(BM_TwentyPreviewsAfterOneChange)->Arg(10)->Arg(200)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_TwentyPlainPictures(benchmark::State& state)
{
    withLoadedForm(state, [&state](OgreForm& form, CController&) {
        render::Object* target = framePlainPictures(form);
        for (auto _ : state)
            state.SetIterationTime(secondsOf([&] { drawPlainPictures(form, target); }));
    });
}
BENCHMARK(BM_TwentyPlainPictures)->Arg(10)->Arg(200)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The previews after a change and the plain pictures in turns, each pair a few milliseconds
// apart: a process here runs now at one speed, now at about two thirds of it, so cases timed
// seconds apart mix the two. The median of the pairs' ratios is the figure. Between the two the
// image view is turned back, as the previews need it and as they leave it, untimed.
// The change itself (the board drawn anew, the layout repainted) is paid with or without
// drawings; it is timed in the same turn with the previews off, and the second figure sets the
// change with its previews against the change alone and the plain pictures.
void BM_TwentyPreviewsOverPlainPicturesInTurns(benchmark::State& state)
{
    withLoadedForm(state, [&state](OgreForm& form, CController& controller) {
        const std::vector<CActionInfo> change = boardChange();
        controller.emitModelChanged(change);
        render::OgreView* image = form.layout()->getOgreView(OgreViewLayout::kCellCount);
        render::Object* imageTarget = image->getViewTarget();
        std::vector<double> previews, plain, alone, ratios, withChange;
        for (auto _ : state) {
            form.setAutoUpdateAllDimDrawings(false);
            alone.push_back(secondsOf([&] { controller.emitModelChanged(change); }));
            form.setAutoUpdateAllDimDrawings(true);
            render::Object* target = framePlainPictures(form);
            plain.push_back(secondsOf([&] { drawPlainPictures(form, target); }));
            if (!ViewUtils::target(*image, imageTarget))
                image->resetViewMode();
            image->setView(render::View::VT_IMAGE, true);
            previews.push_back(secondsOf([&] { controller.emitModelChanged(change); }));
            ratios.push_back(previews.back() / plain.back());
            withChange.push_back(previews.back() / (alone.back() + plain.back()));
            state.SetIterationTime(previews.back());
        }
        if (!previewsDrawn(controller))
            state.SkipWithError("the previews were not drawn");
        state.counters["previews ms"] = median(previews) * 1000;
        state.counters["plain ms"] = median(plain) * 1000;
        state.counters["change alone ms"] = median(alone) * 1000;
        state.counters["previews/plain"] = median(ratios);
        state.counters["previews/(change+plain)"] = median(withChange);
    });
}
BENCHMARK(BM_TwentyPreviewsOverPlainPicturesInTurns)->Arg(10)->Arg(200)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace
