// A stretch and a shrink of one assembly of 1,000 boards at a plane across its middle, each
// board with two surface holes and one profiled edge: the time per call from the grouping to
// the command the controller committed (goal: under 300 ms).
#include "LargeProject.h"
#include "ProjectFixture.h"

#include "Shell/Config.h"
#include "ui/resize/ShrinkStretchManager.h"

#include "Model/CSurface.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kColumns = 40;
constexpr int kRows = 25;

// 40 columns of shelves 500 wide side by side along the width, 25 rows high.
CProject* shelves()
{
    auto* project = new CProject;
    project->setName("Shelves");
    project->setUnits(eUnits::eMetric);
    project->setProjectDimension({100000, 100000, 100000});
    auto* assembly = new CAssembly;
    assembly->setName("Wall of shelves");
    assembly->setFractional(false);
    assembly->setDimensions({kRows * 30.0, kColumns * 510.0, 500});
    project->insertAssembly(assembly, -1);
    int id = -1;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            CBoard* board = fixture::board("Shelf " + std::to_string(row * kColumns + column), eHeight,
                                           {18, 500, 400}, {row * 30.0, column * 510.0 + 5, 0});
            board->setFractional(false);
            CSurface* face = board->getSurfaceByNumber(0, id);
            face->insertHole(fixture::hole(eRectangularHole, {50, 100, 0}, {20, 20, 10}, 0, "left"), -1);
            face->insertHole(fixture::hole(eRectangularHole, {50, 380, 0}, {20, 20, 10}, 0, "right"), -1);
            // A round-over that fits the 18 thick shelf.
            CContouring* profile = fixture::profile(eContouringRoundOver);
            profile->setDimension({6, 15, 3});
            board->getEdgeByIndex(0)->setContouring(profile);
            assembly->insertBoard(board, -1);
        }
    return project;
}

class Shelves
{
public:
    Shelves()
    {
        if (!Config::m_Instance)
            Config::m_Instance = new Config;
        controller->setPrompt(std::make_unique<LargeProject::SilentPrompt>());
        controller->newModel();
        CProject* project = shelves();
        auto* model = static_cast<CModel*>(controller->accessModel());
        model->setCurrentProject(project);
        int id = -1;
        model->setCurrentItem(project->getAssemblyByNumber(0, id));
        ShrinkStretchManager::install(&manager);
        manager.toggleShrinkStretch(true);
    }
    ~Shelves()
    {
        ShrinkStretchManager::install(nullptr);
        controller->newModel();
    }

    CController* controller = CController::getController();
    ShrinkStretchManager manager;
};

// Each call is undone outside the timing, so that every call meets the same assembly.
void stretch(benchmark::State& state)
{
    Shelves shelves;
    for (auto _ : state) {
        if (!shelves.manager.stretchEntity(10, false)) {
            state.SkipWithError("the stretch was refused");
            break;
        }
        state.PauseTiming();
        shelves.controller->Undo(false);
        state.ResumeTiming();
    }
}

void shrink(benchmark::State& state)
{
    Shelves shelves;
    for (auto _ : state) {
        if (!shelves.manager.shrinkEntity(true, -10, false)) {
            state.SkipWithError("the shrink was refused");
            break;
        }
        state.PauseTiming();
        shelves.controller->Undo(false);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(stretch)->Unit(benchmark::kMillisecond);
BENCHMARK(shrink)->Unit(benchmark::kMillisecond);
