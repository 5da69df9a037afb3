// One keystroke in the name of a board of a 2,000-board project loaded from its database, in
// the board details panel: the typed name applied as a command (verified against its 1,999
// siblings) and the panel reloaded, as the next change broadcast does.

#include "AlternatingKeystroke.h"
#include "LargeProject.h"
#include "ProjectDatabase.h"

#include "Forms/BoardDetailsForm.h"
#include "Forms/GeneralDimLocWidget.h"
#include "Shell/Config.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CController.h"
#include "commands/CNestedCommands.h"

#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
constexpr int kBoards = 2000;

void BoardNameKeystrokeInTheDetailsPanel(benchmark::State& state)
{
    if (!Config::m_Instance)
        Config::m_Instance = new Config;
    Config::m_Instance->m_containerAutoResize = false;
    ProjectDatabase database;
    CController* controller = CController::getController();
    controller->setVerifier(nullptr);
    controller->setPrompt(std::make_unique<LargeProject::SilentPrompt>());
    LargeProject::load(*controller, 1, kBoards);
    const ItemIdentifier first(0, 0, eBoardInAssembly);
    if (!controller->executeCommand(CChangeCurrentLevelCommand::create(eBoardInAssemblyLevel, first, true), nullptr)) {
        state.SkipWithError("the board could not be entered");
        return;
    }
    BoardDetailsForm panel(eBoardInAssembly);
    panel.show();
    auto* name = panel.findChild<GeneralDimLocWidget*>("nameWidget")->findChild<QLineEdit*>("nameLineEdit");
    name->setFocus();
    name->end(false);
    const int before = controller->commandCounter();
    AlternatingKeystroke keystroke(name);
    for (auto _ : state) {
        keystroke.press();
        panel.Revert();
    }
    if (controller->commandCounter() - before != static_cast<int>(state.iterations()))
        state.SkipWithError("a keystroke was not applied as one command");
    state.counters["boards"] = kBoards;
    controller->newModel();
}
BENCHMARK(BoardNameKeystrokeInTheDetailsPanel)->Unit(benchmark::kMillisecond);
}
