// The wizard's Add of 99 copies of the shipped base cabinet, into an empty project and into one
// of 700 boards already (7 assemblies of 100), through the editor screen's Add button and the
// controller with its verification, with the workspace window and its panels listening; each
// run is undone, so the project keeps its size. An Add should cost the same whatever the
// project already holds: compare the two figures.
#include "DalTestSupport.h"
#include "LargeProject.h"
#include "ProjectDatabase.h"

#include "CabinetWizard/ui/CWAFrameWidget.h"
#include "CabinetWizard/CWASettings.h"
#include "CabinetWizard/ui/WizardScreens/CabinetEditorScreen/CWAEditorScreen.h"
#include "CabinetWizard/XSLUtils/CWAProducer.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Shell/ApplicationSettings.h"
#include "Shell/Config.h"
#include "Workspace/PV_V21.h"
#include "ui/actions/ActionFactory.h"
#include "Widgets/NumberSpinBox.h"
#include "commands/CController.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kCopies = 99;
constexpr int kBoardsPerAssembly = 100;

// A project of that many assemblies of 100 boards, wide enough for the row of copies, stored and
// opened as the program opens one.
void openProject(CController& controller, int assemblies)
{
    auto* project = new CProject;
    project->setName("Kitchen");
    project->setProjectDimension({3000, 100000, 3000});
    for (int a = 0; a < assemblies; ++a) {
        auto* assembly = new CAssembly;
        assembly->setName("Bookcase " + std::to_string(a));
        assembly->setDimensions({1800, 900, 300});
        assembly->setCoordinates({0, 900.0 * a, 0});
        project->insertAssembly(assembly, -1);
        for (int b = 0; b < kBoardsPerAssembly; ++b) {
            auto* board = new CBoard;
            board->setName("Board " + std::to_string(b));
            board->setDimensions({18, 900, 300});
            assembly->insertBoard(board, -1);
        }
    }
    controller.newModel();
    static_cast<CModel*>(controller.accessModel())->setCurrentProject(project);
    controller.saveModel();
    controller.loadModel(0, controller.accessModel()->getCurrentProject()->getId());
}

void waitFor(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 20000)
        QCoreApplication::processEvents();
}

void AddNinetyNineCabinets(benchmark::State& state)
{
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    ProjectDatabase database;
    if (!Config::m_Instance)
        Config::m_Instance = new Config;
    CController* controller = CController::getController();
    controller->setPrompt(std::make_unique<LargeProject::SilentPrompt>());
    CabinetBuilder::CWASettings::instance().setUseMetricUnits(true);
    controller->newModel();
    ApplicationSettings applicationSettings;
    ActionFactory actions;
    PV_V21 workspace(actions);
    workspace.show();
    openProject(*controller, static_cast<int>(state.range(0)) / kBoardsPerAssembly);
    QCoreApplication::processEvents();
    CabinetBuilder::CWAFrameWidget wizard;
    wizard.show();
    CabinetBuilder::CWAEditorScreen* editor = wizard.editorScreen();
    editor->setConfiguration(dal_test::shareDirectory() + "/addons/pcab/Base cabinet.pcab");
    waitFor([editor] { return editor->producer().pendingChanges() == 0 && editor->producer().currentModel(); });
    editor->quantitySpinBox()->setValue(kCopies);
    CProject* project = controller->accessModel()->getCurrentProject();
    const int before = project->getAssembliesCount();
    for (auto _ : state) {
        editor->addButton()->click();
        state.PauseTiming();
        if (project->getAssembliesCount() != before + kCopies)
            state.SkipWithError("the Add did not add the cabinets");
        controller->Undo(true);
        state.ResumeTiming();
    }
    state.counters["boards before"] = static_cast<double>(state.range(0));
    state.counters["cabinets"] = kCopies;
    controller->newModel();
}
BENCHMARK(AddNinetyNineCabinets)->Arg(0)->Arg(700)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
