// A board edit through the controller until the dock has reloaded the current board panel:
// a board of 40 edges and 100 holes, the details of one edge updated per iteration, as the
// board details panel's apply does. Baseline: the same command with no dock listening.

#include "Forms/ItemFormController.h"
#include "Shell/Config.h"
#include "commands/ActionDetails.h"
#include "commands/CController.h"
#include "commands/CUpdateBoardDetailsCommand.h"
#include "ui/UiResources.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CHole.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Model/CSurface.h"

#include <QMainWindow>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
constexpr int kEdges = 40;
constexpr int kHoles = 100;

// Adds edges until the board has kEdges, whatever number it starts with, then drills its first
// surface. The holes form ten columns 60 apart and ten rows 55 apart: hole 37 lands at 20 + 7 * 60
// = 440 and 20 + 3 * 55 = 185. The last one, at 560 and 515, still lies within the 700 x 600 face.
CBoard* boardWithEdgesAndHoles()
{
    auto* board = new CBoard;
    board->setName("Panel");
    board->setDimensions({700, 600, 18});
    board->setBoardThicknessDirection(eDepth);
    while (board->edgeOrderCount() < kEdges)
        board->insertEdge(new CEdge);
    int id = -1;
    CSurface* face = board->getSurfaceByNumber(0, id);
    for (int i = 0; i < kHoles; ++i) {
        auto* hole = new CHole;
        hole->setHoleType(1);
        hole->setDiameter(5);
        hole->setCoordinates({20.0 + (i % 10) * 60, 20.0 + (i / 10) * 55, 0});
        hole->setDepthVal(10);
        face->insertHole(hole, -1);
    }
    return board;
}

// Holds the model and, after openDock, the window that listens to it. The controller is a shared
// singleton, so each Scene starts with newModel to drop what an earlier one left.
struct Scene
{
    Scene()
    {
        if (!Config::m_Instance)
            Config::m_Instance = new Config;
        Config::m_Instance->m_containerAutoResize = false;
        initUiResources();
        controller = CController::getController();
        controller->newModel();
        auto* project = new CProject;
        project->setName("Bench");
        project->setProjectDimension({2400, 3000, 2000});
        auto* assembly = new CAssembly;
        assembly->setName("Base");
        assembly->setDimensions({800, 700, 600});
        project->insertAssembly(assembly, -1);
        board = boardWithEdgesAndHoles();
        assembly->insertBoard(board, -1);
        auto* model = static_cast<CModel*>(controller->accessModel());
        model->setCurrentProject(project);
        model->setCurrentItem(board);
        model->setCurrentLevel(eAssemblyLevel);
        // Read once the board sits in its assembly and the project is in the model, since edit
        // uses it to address the board.
        board->getIdentifier(&identifier);
    }

    // Runs before the timed loop. The connection has to come before the emitted selection, or the
    // dock would not hear which board to show.
    void openDock()
    {
        dock = std::make_unique<ItemFormController>();
        QObject::connect(controller, &IController::ModelChanged, dock.get(), &ItemFormController::setCurrentLevel);
        dock->init(&window, Qt::RightDockWidgetArea, nullptr);
        window.show();
        auto details = std::make_shared<ActionDetails>();
        details->actionType = ActionDetails::eSelectionAction;
        details->setIdentifier(identifier);
        controller->emitModelChanged({CActionInfo(eBoardInAssembly, details)});
    }

    // Applies one update and tells whether the controller accepted it. The edge cycles through all
    // 40, and the board notes flip between "even" and "odd", so two successive rounds never send
    // the same details. Round 0 sends "even" and "dry" for edge 0, round 1 "odd" and "glued" for
    // edge 1. Nothing is undone between rounds.
    bool edit(int round)
    {
        int edgeId = -1;
        board->getEdgeByIndex(round % kEdges, edgeId);
        auto* command = new CUpdateBoardDetailsCommand(false, edgeId);
        command->m_identifier = identifier;
        command->m_name = board->getName();
        command->m_notes = round % 2 ? "odd" : "even";
        command->m_joinery.setNotes(round % 3 ? "glued" : "dry");
        std::list<std::string> messages;
        const bool ok = controller->executeCommand(command, &messages);
        return ok;
    }

    CController* controller = nullptr;
    CBoard* board = nullptr;
    ItemIdentifier identifier;
    QMainWindow window;
    // Declared after the window, so it is destroyed first, while the window given to init still
    // exists. Its destruction also ends the connection to the controller, which outlives the
    // Scene.
    std::unique_ptr<ItemFormController> dock;
};

void EditWithoutDock(benchmark::State& state)
{
    Scene scene;
    int round = 0;
    int applied = 0;
    for (auto _ : state)
        applied += scene.edit(round++) ? 1 : 0;
    // The average per iteration is 1 when every edit was accepted; a lower figure means some were
    // refused and the time is not comparable.
    state.counters["applied"] = benchmark::Counter(applied, benchmark::Counter::kAvgIterations);
}
BENCHMARK(EditWithoutDock)->Unit(benchmark::kMillisecond);

void EditToReloadedPanel(benchmark::State& state)
{
    Scene scene;
    scene.openDock();
    int round = 0;
    int applied = 0;
    for (auto _ : state)
        applied += scene.edit(round++) ? 1 : 0;
    state.counters["applied"] = benchmark::Counter(applied, benchmark::Counter::kAvgIterations);
    state.counters["edges"] = kEdges;
    state.counters["holes"] = kHoles;
}
BENCHMARK(EditToReloadedPanel)->Unit(benchmark::kMillisecond);
} // namespace
