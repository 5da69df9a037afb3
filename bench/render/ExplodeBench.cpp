// Exploding an assembly of 300 boards: 50 cabinets of six panels each that meet at their
// joints, side by side, so that nearly every panel overlaps its neighbours.
#include "Assembly.h"
#include "Engine/EngineSession.h"
#include "Engine/EngineSetup.h"
#include "Project.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using render::Assembly;
using render::Object;

// Times how long the root assembly takes to explode when its panels crowd each other. The scene
// lays cabinets out along x and adds each panel as a child assembly of one root, then updates the
// root once. Each round explodes the root on the clock and puts it back off the clock, so that all
// rounds start from the same places.
constexpr int kCabinets = 50;
constexpr float kThickness = 18.0f;
constexpr float kWidth = 600.0f;
constexpr float kHeight = 720.0f;
constexpr float kDepth = 560.0f;

struct Panel
{
    Ogre::Vector3 position; // interface order: x, depth, height
    Ogre::Vector3 size;
};

// x is the cabinet's left side. Cabinet 1 starts at 600, its right panel fills 1182 to 1200, and
// cabinet 2 begins at 1200, so neighbours touch without a gap.
std::vector<Panel> cabinetPanels(float x)
{
    // Sides, bottom, top and back run the full outer size and so share the 18 mm corners. The
    // shelf is 18 less deep and ends at the back's front face, 542, but still cuts into both
    // sides.
    return {
        {{x, 0, 0}, {kThickness, kDepth, kHeight}},                           // left side
        {{x + kWidth - kThickness, 0, 0}, {kThickness, kDepth, kHeight}},     // right side
        {{x, 0, 0}, {kWidth, kDepth, kThickness}},                            // bottom
        {{x, 0, kHeight - kThickness}, {kWidth, kDepth, kThickness}},         // top
        {{x, kDepth - kThickness, 0}, {kWidth, kThickness, kHeight}},         // back
        {{x, 0, kHeight / 2}, {kWidth, kDepth - kThickness, kThickness}},     // shelf
    };
}

class Scene
{
public:
    Scene()
    {
        render::EngineSetup setup;
        setup.rendering = render::EngineSetup::Rendering::None;
        mSession.start(mDir.path() + "/ogre.log", std::move(setup));
        mProject = std::make_unique<render::Project>();
        mRoot = std::make_unique<Assembly>(mProject.get());
        // Large enough for the whole row: 50 x 600 = 30000 wide.
        mRoot->set({kCabinets * kWidth, kDepth, kHeight});
        for (int c = 0; c < kCabinets; ++c) {
            for (const Panel& panel : cabinetPanels(c * kWidth)) {
                // Each panel is an assembly of its own, owned by this scene and tied to the root
                // as its parent.
                auto board = std::make_unique<Assembly>(mRoot.get());
                board->setPosition(panel.position);
                board->set(panel.size);
                mBoards.push_back(std::move(board));
            }
        }
        mRoot->update(Object::AllPending);
    }

    ~Scene()
    {
        // Panels refer to the root and the root to the project, so they go in that order, all
        // before the engine stops.
        mBoards.clear();
        mRoot.reset();
        mProject.reset();
        mSession.stop();
    }

    // Back to the stored places for the next round.
    void reset()
    {
        // Only the transforms are updated here, as exploding changes places and not sizes.
        mRoot->explode(false);
        mRoot->update(Object::Transform);
    }

    Assembly& root() { return *mRoot; }
    size_t boardCount() const { return mBoards.size(); }

private:
    QTemporaryDir mDir;
    render::EngineSession mSession;
    std::unique_ptr<render::Project> mProject;
    std::unique_ptr<Assembly> mRoot;
    std::vector<std::unique_ptr<Assembly>> mBoards;
};

void explodeThreeHundredBoards(benchmark::State& state)
{
    Scene scene;
    for (auto _ : state) {
        scene.root().explode(true);
        // Without the way back, the second round would explode an assembly that is already
        // exploded; paused, it does not count in the result.
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["boards"] = static_cast<double>(scene.boardCount());
}

BENCHMARK(explodeThreeHundredBoards)->Unit(benchmark::kMillisecond);

} // namespace
