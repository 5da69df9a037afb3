// Cloning 200 boards in a project of 2,000 items loaded from a database: the whole command with
// and without the project navigator and the breadcrumb bar listening, so that the difference is
// their handling of the 200 clone records (and of the undo that follows each run).

#include "LargeProject.h"
#include "ProjectDatabase.h"

#include "ui/breadcrumbs/BreadcrumbsController.h"
#include "ui/breadcrumbs/BreadcrumbsWidget.h"
#include "Workspace/NavigationWidgetController.h"
#include "commands/CCloneObjectCommand.h"
#include "commands/CController.h"
#include "commands/CNestedCommands.h"
#include "Shell/Config.h"
#include "ui/actions/ActionFactory.h"

#include <QApplication>
#include <QMainWindow>

#include <benchmark/benchmark.h>

#include <clocale>
#include <memory>

namespace
{
constexpr int kAssemblies = 20;
constexpr int kBoardsPerAssembly = 99;
constexpr int kClones = 200;

ICommand* cloneBoards()
{
    auto* nested = new CNestedCommands;
    for (int i = 0; i < kClones; ++i)
        nested->pushCommand(CCloneObjectCommand::create(ItemIdentifier(i % kAssemblies, i / kAssemblies, eBoardInAssembly),
                                                        nullptr, QString(), 0, 1));
    return nested;
}

void cloneAndUndo(benchmark::State& state, bool observed)
{
    ProjectDatabase database;
    CController* controller = CController::getController();
    controller->setVerifier(nullptr);
    controller->setPrompt(std::make_unique<LargeProject::SilentPrompt>());
    ActionFactory actions;
    QMainWindow window;
    std::unique_ptr<NavigationWidgetController> navigator;
    std::unique_ptr<BreadcrumbsController> breadcrumbs;
    std::unique_ptr<BreadcrumbsWidget> bar;
    if (observed) {
        navigator = std::make_unique<NavigationWidgetController>(actions);
        navigator->init(&window, Qt::RightDockWidgetArea);
        breadcrumbs = std::make_unique<BreadcrumbsController>();
        bar.reset(breadcrumbs->createBreadcrumbWidget());
        window.setCentralWidget(bar.release());
        window.show();
    }
    // 20 assemblies of 99 boards: 2,000 items below the project.
    LargeProject::load(*controller, kAssemblies, kBoardsPerAssembly);
    for (auto _ : state) {
        if (!controller->executeCommand(cloneBoards(), nullptr))
            state.SkipWithError("the clone failed");
        controller->Undo(true);
    }
    state.counters["clones"] = kClones;
    controller->newModel();
}

void CloneWithoutObservers(benchmark::State& state)
{
    cloneAndUndo(state, false);
}

void CloneWithNavigatorAndBreadcrumbs(benchmark::State& state)
{
    cloneAndUndo(state, true);
}

BENCHMARK(CloneWithoutObservers)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(CloneWithNavigatorAndBreadcrumbs)->Unit(benchmark::kMillisecond)->Iterations(10);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (!Config::m_Instance)
        Config::m_Instance = new Config;
    Config::m_Instance->m_containerAutoResize = false;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
