// One exact pick (SelectionManager::process) in a scene of 500 boards on GL3+; run under Xvfb:
// xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/pick_bench
#include "Assembly.h"
#include "Board.h"
#include "Engine/EngineSession.h"
#include "Engine/EngineSetup.h"
#include "Project.h"
#include "SelectionManager.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Times one ray pick among many boards with a real render system, which the session must find or
// the benchmark is skipped. Boards are stacked in a regular grid, their transforms are brought up
// to date by hand, and the same ray is then sent down through the stack in each round. The render
// objects live in an inner block so that they are gone before the session stops.
constexpr int kBoards = 500;
// 25 boards a row and 4 rows make layers of 100, so board 137 is column 12, row 1, layer 1.
constexpr int kRow = 25;

void pickInFiveHundredBoards(benchmark::State& state)
{
    QTemporaryDir dir;
    render::EngineSession session;
    if (!session.start(dir.path() + "/ogre.log")) {
        state.SkipWithError("no GL3+ render system");
        return;
    }
    {
        render::Project project;
        render::Assembly assembly(&project);
        assembly.set(Ogre::Vector3(1, 1, 1));
        assembly.update(render::Object::AllPending);
        std::vector<std::unique_ptr<render::Board>> boards;
        for (int i = 0; i < kBoards; ++i) {
            auto board = std::make_unique<render::Board>(&assembly);
            board->set(Ogre::Vector3(100, 50, 20), render::Board::ThicknessAlongZ, true);
            board->setMaterial("SystemBoardMaterial", {1, 1}, 0, Ogre::Vector2::ZERO);
            // 25 along x, 4 along z, 5 layers high: a ray straight down crosses five boards.
            board->setPosition(110.0f * static_cast<float>(i % kRow), 60.0f * static_cast<float>((i / kRow) % 4),
                               40.0f * static_cast<float>(i / (kRow * 4)));
            board->update(render::Object::AllPending);
            boards.push_back(std::move(board));
        }
        // No frame is drawn here, and drawing is what normally refreshes the nodes' world
        // transforms; the ray would otherwise meet stale places.
        render::OgreEngine::instance()->mSceneManager->getRootSceneNode()->_update(true, false);
        render::SelectionManager* selection = render::SelectionManager::instance();
        // Starts well above the top layer. Counted from the boards' corners, x = 1150 is the
        // middle of column 10 (1100 to 1200) and z = 85 the middle of row 1 (60 to 110).
        const Ogre::Ray ray(Ogre::Vector3(1150, 1000, 85), Ogre::Vector3::NEGATIVE_UNIT_Y);
        for (auto _ : state)
            benchmark::DoNotOptimize(selection->process(ray, render::View::VM_ASSEMBLY, nullptr, false));
        state.counters["boards"] = kBoards;
        // The selection manager is not owned by this block, so the selection is dropped while the
        // boards still exist.
        selection->deselectAll(true);
    }
    session.stop();
}

BENCHMARK(pickInFiveHundredBoards)->Unit(benchmark::kMillisecond);

} // namespace
