// The dimension settings accepted on a 1,000-board project: the full copy of the project that
// carries the label size and its project-information update through the controller (goal:
// under 200 ms per acceptance). Each acceptance is one undo step; the history is undone
// outside the timing now and then, so that it does not grow without end.
#include "LargeProject.h"

#include "Model/DALUtils.h"
#include "commands/CController.h"
#include "commands/CUpdateProjectInfoCommand.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kAssemblies = 10;
constexpr int kBoardsPerAssembly = 100;
constexpr int kUndoEvery = 50;

CProject* largeProject()
{
    auto* project = new CProject;
    project->setName("Large");
    project->setProjectDimension({100000, 100000, 100000});
    for (int a = 0; a < kAssemblies; ++a) {
        auto* assembly = new CAssembly;
        assembly->setName("Assembly " + std::to_string(a));
        assembly->setDimensions({5000, 5000, 5000});
        project->insertAssembly(assembly, -1);
        for (int b = 0; b < kBoardsPerAssembly; ++b) {
            auto* board = new CBoard;
            board->setName("Board " + std::to_string(b));
            board->setDimensions({500, 18, 400});
            assembly->insertBoard(board, -1);
        }
    }
    return project;
}

// What accepting the settings does to the model: the size stored on a full copy, and the copy's
// information applied as one command.
bool acceptSettings(CController& controller, int fontSize)
{
    IProject* current = controller.accessModel()->getCurrentProject();
    const std::unique_ptr<IProject> copy(current->clone(true, true));
    DALUtils::setDimensionFontSize(copy.get(), fontSize);
    std::list<std::string> messages;
    return controller.executeCommand(new CUpdateProjectInfoCommand(copy.get()), &messages);
}

void BM_DimensionSettingsAccepted(benchmark::State& state)
{
    CController& controller = *CController::getController();
    controller.setPrompt(std::make_unique<LargeProject::SilentPrompt>());
    controller.newModel();
    static_cast<CModel*>(controller.accessModel())->setCurrentProject(largeProject());
    int accepted = 0;
    for (auto _ : state) {
        if (!acceptSettings(controller, 16 + accepted % 2)) {
            state.SkipWithError("the settings command was refused");
            break;
        }
        if (++accepted % kUndoEvery == 0) {
            state.PauseTiming();
            for (int i = 0; i < kUndoEvery; ++i)
                controller.Undo(true);
            state.ResumeTiming();
        }
    }
    controller.newModel();
}
BENCHMARK(BM_DimensionSettingsAccepted)->Unit(benchmark::kMillisecond);

} // namespace
