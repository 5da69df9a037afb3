// Copying holes from one edge onto others through the controller, as the copy-attributes
// dialog's OK does: 20 holes onto 20 other edges of a board with 500 holes, each copy's name checked
// against every hole (goal: under 500 ms), beside 1 hole onto 1 edge.

#include "ContourPoints.h"

#include "Joinery/AttributeCopy.h"

#include "Shell/Config.h"
#include "commands/CChangeShapeCommand.h"
#include "commands/CController.h"
#include "commands/CNestedCommands.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CHole.h"
#include "Model/CProject.h"
#include "Model/CSurface.h"
#include "Model/IModel.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kEdges = 21;
constexpr int kBoardHoles = 500;

CHole* hole(const std::string& name)
{
    auto* made = new CHole;
    made->setHoleType(eRoundHole);
    made->setDiameter(5);
    made->setDepthVal(10);
    made->setHoleName(name);
    return made;
}

// Splits the last side of the 600 x 400 outline until the board has kEdges edges.
void addEdges(IModel& model, CBoard& board)
{
    model.setCurrentItem(&board);
    for (int k = 1; board.edgeOrderCount() < kEdges; ++k) {
        BoardActionData edit;
        edit.kind = BoardActionData::eInsertPoint;
        edit.index = board.edgeOrderCount();
        edit.pointAfter = contourPoint(static_cast<float>(k % 2) * 5.0f, 400.0f - 20.0f * k);
        std::unique_ptr<ICommand> split(CChangeShapeCommand::create(&model, {edit}, nullptr));
        split->Do(&model);
    }
}

// A project whose one board carries `copied` holes on edge 0 and the rest of kBoardHoles on
// its first surface.
CBoard* loadBoard(CController& controller, int copied)
{
    if (!Config::m_Instance)
        Config::m_Instance = new Config;
    Config::m_Instance->m_containerAutoResize = false;
    controller.newModel();
    auto* project = new CProject;
    project->setName("Bench");
    project->setProjectDimension({2400, 3000, 2000});
    auto* assembly = new CAssembly;
    assembly->setName("Cabinet");
    assembly->setDimensions({700, 500, 500});
    auto* board = new CBoard;
    board->setName("Panel");
    board->setAABB({0, 0, 0}, {600, 18, 400}, eHeight, 0, nullptr, nullptr);
    assembly->insertBoard(board, -1);
    project->insertAssembly(assembly, -1);
    IModel& model = *controller.accessModel();
    model.setCurrentProject(project);
    addEdges(model, *board);
    for (int i = 0; i < copied; ++i)
        board->getEdgeByIndex(0)->insertHole(hole("Bore " + std::to_string(i + 1)), -1);
    int id = -1;
    for (int i = copied; i < kBoardHoles; ++i)
        board->getSurfaceByNumber(0, id)->insertHole(hole("Bore " + std::to_string(i + 1)), -1);
    return board;
}

void copyHoles(benchmark::State& state, int holes, int edges)
{
    CController& controller = *CController::getController();
    CBoard* board = loadBoard(controller, holes);
    if (board->edgeOrderCount() < edges + 1) {
        state.SkipWithError("the board has too few edges");
        return;
    }
    std::vector<CEdge*> onto;
    for (int i = 1; i <= edges; ++i)
        onto.push_back(board->getEdgeByIndex(i));
    for (auto _ : state) {
        auto copy = AttributeCopy::build(*board, {board->getEdgeByIndex(0), nullptr}, {false, false, true, true}, onto, {});
        std::list<std::string> messages;
        if (!controller.executeCommand(copy.release(), &messages)) {
            state.SkipWithError(messages.empty() ? "refused" : messages.front().c_str());
            break;
        }
        state.PauseTiming();
        controller.Undo(false);
        state.ResumeTiming();
    }
    state.counters["copies"] = holes * edges;
}

void CopyAttributesOneHoleOntoOneEdge(benchmark::State& state)
{
    copyHoles(state, 1, 1);
}
BENCHMARK(CopyAttributesOneHoleOntoOneEdge)->Unit(benchmark::kMillisecond);

void CopyAttributesTwentyHolesOntoTwentyEdges(benchmark::State& state)
{
    copyHoles(state, 20, kEdges - 1);
}
BENCHMARK(CopyAttributesTwentyHolesOntoTwentyEdges)->Unit(benchmark::kMillisecond);

} // namespace
