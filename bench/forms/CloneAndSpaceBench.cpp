// Clone and space of a whole assembly: 99 copies of an assembly of 50 boards in a row,
// through the controller with its verification, as one undo step (goal: under 2 s).

#include "Forms/CloneAndSpace.h"

#include "Shell/Config.h"
#include "commands/CController.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CProject.h"
#include "Model/IModel.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kBoards = 50;
constexpr int kCopies = 99;
constexpr double kAssemblyWidth = 150;

// A project wide enough for the row, holding one assembly of kBoards shelves.
CAssembly* loadAssembly(CController& controller)
{
    if (!Config::m_Instance)
        Config::m_Instance = new Config;
    Config::m_Instance->m_containerAutoResize = false;
    controller.newModel();
    auto* project = new CProject;
    project->setName("Bench");
    // The row runs along the second axis. The original and 99 copies take 100 * 150 plus 99 gaps
    // of 1, which is 15,099, and (99 + 2) * 151 = 15,251 leaves room for it. Raising kCopies
    // widens the project with it.
    project->setProjectDimension({2400, (kCopies + 2) * (kAssemblyWidth + 1), 2000});
    auto* assembly = new CAssembly;
    assembly->setName("Cabinet");
    // Shelves are 18 thick and start every 20, so the last begins at 980 and ends at 998, inside
    // the height of 1000.
    assembly->setDimensions({kBoards * 20.0, kAssemblyWidth, 500});
    for (int i = 0; i < kBoards; ++i) {
        auto* shelf = new CBoard;
        shelf->setName("Shelf " + std::to_string(i));
        shelf->setBoardThicknessDirection(eHeight);
        shelf->setDimensions({18, kAssemblyWidth, 480});
        shelf->setCoordinates({i * 20.0, 0, 0});
        assembly->insertBoard(shelf, -1);
    }
    project->insertAssembly(assembly, -1);
    controller.accessModel()->setCurrentProject(project);
    controller.accessModel()->setCurrentItem(assembly);
    return assembly;
}

void CloneAndSpaceOfAnAssembly(benchmark::State& state)
{
    CController& controller = *CController::getController();
    CAssembly* assembly = loadAssembly(controller);
    ItemIdentifier identifier;
    assembly->getIdentifier(&identifier);
    for (auto _ : state) {
        // Direction, end and messages are passed by pointer, so every iteration starts with fresh
        // ones.
        geometry::Vec3 direction{0, 1, 0};
        geometry::Vec3 end;
        std::list<std::string> messages;
        if (!CloneAndSpace::cloneAndSpace(assembly, identifier, kCopies, &direction, 1.0, &end, QString(), false,
                                          &messages)) {
            state.SkipWithError(messages.empty() ? "refused" : messages.front().c_str());
            break;
        }
        state.PauseTiming();
        // Counts the original too, so 100 assemblies are expected. The check and the undo stay
        // outside the measured time.
        if (controller.accessModel()->getCurrentProject()->getAssembliesCount() != kCopies + 1) {
            state.SkipWithError("the copies are missing");
            break;
        }
        // Takes the project back to the single original. Without it the next round would start
        // with 100 assemblies and fail the count above.
        controller.Undo(false);
        state.ResumeTiming();
    }
    state.counters["copies"] = kCopies;
    state.counters["boards"] = kBoards;
}
BENCHMARK(CloneAndSpaceOfAnAssembly)->Unit(benchmark::kMillisecond);

} // namespace
