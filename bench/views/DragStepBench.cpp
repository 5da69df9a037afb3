// One step of a handle drag in the main view form on GL3+ under Xvfb: a shelf of a 200-board
// cabinet resized by 10 silently and redrawn in one frame of the perspective view (goal: under
// 16 ms). The frame alone and the silent step alone are measured beside it.
#include "BoxBoard.h"
#include "FormBenchScene.h"

#include "MainView/OgreViewLayout.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Views/OgreView.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kBoards = 200;
constexpr double kStep = 10;

// One tall cabinet of shelves 500 wide in its 600: every shelf has room to grow along x.
CProject* twoHundredShelfProject(CBoard*& dragged)
{
    auto* project = new CProject;
    project->setProjectDimension({4000, 3000, 3000});
    auto* cabinet = new CAssembly;
    cabinet->setName("Cabinet");
    cabinet->setDimensions({kBoards * 20.0, 600, 500});
    project->insertAssembly(cabinet, -1);
    for (int b = 0; b < kBoards; ++b) {
        auto* shelf = boxBoard("Shelf " + std::to_string(b), geometry::Vec3{18, 500, 500}, geometry::Vec3{b * 20.0, 0, 0});
        cabinet->insertBoard(shelf, -1);
        if (b == kBoards / 2)
            dragged = shelf;
    }
    return project;
}

// The form showing the cabinet, with the middle shelf current and its resize drag started.
class DragScene
{
public:
    DragScene()
    {
        if (!mScene.ready())
            return;
        mScene.load(twoHundredShelfProject(mShelf));
        mScene.model().setCurrentItem(mShelf);
        mScene.form().transformer().setStep(kStep);
        // The first frames build the shaders of every material.
        for (int frame = 0; frame < 2; ++frame)
            view()->update();
        emit view()->startResize(Ogre::Vector3::UNIT_X);
    }

    ~DragScene()
    {
        if (mScene.ready())
            emit view()->finishResize();
    }

    bool ready() const { return mScene.ready(); }
    render::OgreView* view() const { return mScene.form().layout()->getOgreView(1); }

    // Out and back, so that the shelf never meets its cabinet's side.
    void step()
    {
        const double before = mShelf->getDimensions().y;
        emit view()->resizeSelectedObject(mGrow ? kStep : -kStep);
        mGrow = !mGrow;
        mFollowed = mFollowed && mShelf->getDimensions().y != before;
    }

    // Whether every step so far changed the shelf.
    bool followed() const { return mFollowed; }

private:
    FormBenchScene mScene;
    CBoard* mShelf = nullptr;
    bool mGrow = true;
    bool mFollowed = true;
};

void BM_FrameOnly(benchmark::State& state)
{
    DragScene scene;
    if (!scene.ready()) {
        state.SkipWithError("the 3D engine did not start");
        return;
    }
    for (auto _ : state)
        scene.view()->update();
}
BENCHMARK(BM_FrameOnly)->Unit(benchmark::kMillisecond);

void BM_SilentStep(benchmark::State& state)
{
    DragScene scene;
    if (!scene.ready()) {
        state.SkipWithError("the 3D engine did not start");
        return;
    }
    for (auto _ : state)
        scene.step();
    if (!scene.followed())
        state.SkipWithError("the shelf did not follow the steps");
}
BENCHMARK(BM_SilentStep)->Unit(benchmark::kMillisecond);

void BM_SilentStepAndFrame(benchmark::State& state)
{
    DragScene scene;
    if (!scene.ready()) {
        state.SkipWithError("the 3D engine did not start");
        return;
    }
    for (auto _ : state) {
        scene.step();
        scene.view()->update();
    }
    if (!scene.followed())
        state.SkipWithError("the shelf did not follow the steps");
}
BENCHMARK(BM_SilentStepAndFrame)->Unit(benchmark::kMillisecond);

} // namespace
