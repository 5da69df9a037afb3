// Building the render tree of a 1,000-board project (four edges, two of them profiled, three
// holes per board) with insertAssembly, headless.
#include "Scene/GraphicsHolder.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CContouring.h"
#include "Model/CEdge.h"
#include "Model/CHole.h"
#include "Model/CProject.h"
#include "Model/CSurface.h"
#include "Model/HoleType.h"
#include "Scene/ViewRoutines.h"
#include "commands/CController.h"

#include "Assembly.h"
#include "Engine/EngineSession.h"
#include "Engine/EngineSetup.h"
#include "Project.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Times turning a model assembly into its render tree. The model is built once, before the loop;
// each round inserts the whole tree on the clock and deletes it off the clock, so that every
// insertion starts from an empty project. The model, the render project and the holder that
// registers the render objects are separate, and only the last two need the engine.
constexpr int kBoards = 1000;

// The caller owns the returned assembly.
CAssembly* cabinet()
{
    auto* assembly = new CAssembly;
    assembly->setDimensions({2000, 20000, 20000});
    for (int i = 0; i < kBoards; ++i) {
        auto* board = new CBoard;
        // Laid out in 10 layers of 100: board 999 sits at y = 10890 and z = 3690. Steps of 110 and
        // 410 against sizes of 100 and 400 leave gaps of 10.
        board->setAABB(geometry::Vec3{0, 110.0 * (i % 100), 410.0 * (i / 100)}, geometry::Vec3{18, 100, 400}, eHeight,
                       0, nullptr, nullptr);
        // Edges 0 and 1 get a profile each; the others stay plain.
        for (int e = 0; e < 2; ++e) {
            auto* profile = new CContouring;
            profile->setContouringType(1);
            profile->setDimension({3});
            board->getEdgeByIndex(e)->setContouring(profile);
        }
        int id = -1;
        for (int h = 0; h < 3; ++h) {
            auto* hole = new CHole;
            hole->setHoleType(eRoundHole);
            // At 20, 50 and 80 along the 100 mm side, so the 8 mm holes clear each other and the
            // edges.
            hole->setCoordinates({9, 20.0 + 30 * h, 100});
            hole->setDiameter(8);
            hole->setDepthVal(5);
            board->getSurfaceByNumber(0, id)->insertHole(hole, -1);
        }
        assembly->insertBoard(board, -1);
    }
    return assembly;
}

void insertThousandBoardAssembly(benchmark::State& state)
{
    QTemporaryDir dir;
    render::EngineSession session;
    render::EngineSetup setup;
    setup.rendering = render::EngineSetup::Rendering::None;
    session.start(dir.path() + "/ogre.log", std::move(setup));
    CController::getController()->newModel();
    std::unique_ptr<CAssembly> assembly(cabinet());
    {
        render::Project project;
        project.set(Ogre::Vector3(20000, 2000, 20000));
        GraphicsHolder holder;
        for (auto _ : state) {
            // The same identifier is used to insert and to delete, so each round registers the
            // tree under the id that the last one gave up.
            ItemIdentifier id(0, eAssemblyItem);
            render::Assembly* shown = ViewRoutines::insertAssembly(assembly.get(), id, &project, &holder, true, nullptr);
            state.PauseTiming();
            ViewRoutines::deleteAssembly(shown, id, &holder);
            state.ResumeTiming();
        }
        state.counters["boards"] = kBoards;
        // Emptied while the project and the engine are still there.
        holder.clear();
    }
    session.stop();
}

// A fixed count keeps the run short, as each round builds a thousand boards.
BENCHMARK(insertThousandBoardAssembly)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
