// The wizard's Add of 99 copies of the shipped base cabinet, into an empty project and into one
// of 700 boards already (7 assemblies of 100), through the editor screen's Add button and the
// controller with its verification, with the workspace window and its panels listening; each
// run is undone, so the project keeps its size. An Add should cost the same whatever the
// project already holds: compare the two figures.
//
// Runs on xcb under Xvfb: xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/wizardadd_bench
// The first case builds the window without the 3D engine, so it has no 3D views; the second
// starts the engine first, so the window shows its views as the program's does, and times each
// Add up to the views' next frame, the two projects in turns.
#include "DalTestSupport.h"
#include "FrameCounter.h"
#include "LargeProject.h"
#include "ProjectDatabase.h"

#include "CabinetWizard/ui/CWAFrameWidget.h"
#include "CabinetWizard/CWASettings.h"
#include "CabinetWizard/ui/WizardScreens/CabinetEditorScreen/CWAEditorScreen.h"
#include "CabinetWizard/XSLUtils/CWAProducer.h"
#include "Engine/EngineSession.h"
#include "MainView/MainViewProject.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Shell/ApplicationSettings.h"
#include "Shell/Config.h"
#include "Views/OgreView.h"
#include "Workspace/PV_V21.h"
#include "ui/actions/ActionFactory.h"
#include "Widgets/NumberSpinBox.h"
#include "commands/CController.h"

#include <OgreRenderWindow.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kCopies = 99;
constexpr int kBoardsPerAssembly = 100;
constexpr int kBoardsInTheFullProject = 700;
constexpr qint64 kWaitLimitMs = 60000;

// A project of that many assemblies of 100 boards, wide enough for the row of copies, stored and
// opened in the window as the program opens one.
void openProject(CController& controller, PV_V21& workspace, int boards)
{
    auto* project = new CProject;
    project->setName("Kitchen");
    project->setProjectDimension({3000, 100000, 3000});
    for (int a = 0; a < boards / kBoardsPerAssembly; ++a) {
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
    workspace.loadProjectById(controller.accessModel()->getCurrentProject()->getId(), false);
}

void waitFor(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < kWaitLimitMs)
        QCoreApplication::processEvents();
}

// The controller, the workspace window and the wizard's editor on the shipped base cabinet,
// the quantity at 99, over a database and a settings store of their own.
class WizardAddScene
{
public:
    WizardAddScene()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mSettings.path());
        if (!Config::m_Instance)
            Config::m_Instance = new Config;
        mController->setPrompt(std::make_unique<LargeProject::SilentPrompt>());
        CabinetBuilder::CWASettings::instance().setUseMetricUnits(true);
        mController->newModel();
    }

    ~WizardAddScene()
    {
        mController->newModel();
        mWizard.reset();
        mWorkspace.reset();
    }

    WizardAddScene(const WizardAddScene&) = delete;
    WizardAddScene& operator=(const WizardAddScene&) = delete;

    // False when the window was not shown.
    bool showWorkspace()
    {
        mWorkspace = std::make_unique<PV_V21>(mActions);
        mWorkspace->resize(1400, 900);
        mWorkspace->show();
        return QTest::qWaitForWindowExposed(mWorkspace.get());
    }

    void openEditor()
    {
        mWizard = std::make_unique<CabinetBuilder::CWAFrameWidget>();
        mWizard->show();
        CabinetBuilder::CWAEditorScreen* editor = mWizard->editorScreen();
        editor->setConfiguration(dal_test::shareDirectory() + "/addons/pcab/Base cabinet.pcab");
        waitFor([editor] { return editor->producer().pendingChanges() == 0 && editor->producer().currentModel(); });
        editor->quantitySpinBox()->setValue(kCopies);
    }

    CController& controller() const { return *mController; }
    PV_V21& workspace() const { return *mWorkspace; }
    CProject& project() const { return *mController->accessModel()->getCurrentProject(); }
    void clickAdd() const { mWizard->editorScreen()->addButton()->click(); }

private:
    QTemporaryDir mSettings;
    ProjectDatabase mDatabase;
    CController* mController = CController::getController();
    ApplicationSettings mApplicationSettings;
    ActionFactory mActions;
    std::unique_ptr<PV_V21> mWorkspace;
    std::unique_ptr<CabinetBuilder::CWAFrameWidget> mWizard;
};

void AddNinetyNineCabinets(benchmark::State& state)
{
    WizardAddScene scene;
    if (!scene.showWorkspace())
        state.SkipWithError("the workspace window was not shown");
    openProject(scene.controller(), scene.workspace(), static_cast<int>(state.range(0)));
    QCoreApplication::processEvents();
    scene.openEditor();
    const int before = scene.project().getAssembliesCount();
    for (auto _ : state) {
        scene.clickAdd();
        state.PauseTiming();
        if (scene.project().getAssembliesCount() != before + kCopies)
            state.SkipWithError("the Add did not add the cabinets");
        scene.controller().Undo(true);
        state.ResumeTiming();
    }
    state.counters["boards before"] = static_cast<double>(state.range(0));
    state.counters["cabinets"] = kCopies;
}
BENCHMARK(AddNinetyNineCabinets)->Arg(0)->Arg(kBoardsInTheFullProject)->Unit(benchmark::kMillisecond)->Iterations(3);

// The perspective view of the workspace's views as the program opens them.
render::OgreView* firstShownView(PV_V21& workspace)
{
    auto* central = workspace.findChild<MainViewProject*>();
    if (!central)
        return nullptr;
    for (int cell = 1; cell <= OgreViewLayout::kCellCount; ++cell) {
        render::OgreView* view = central->mainViewForm()->layout()->getOgreView(cell);
        if (view && view->isVisible())
            return view;
    }
    return nullptr;
}

// One Add of 99 into the opened project, from the click to the views' first frame after it, in
// milliseconds; the Add is undone afterwards. Negative when the Add failed or no frame came.
double timedAdd(WizardAddScene& scene, FrameCounter& counter)
{
    const int before = scene.project().getAssembliesCount();
    const int frames = counter.frames;
    QElapsedTimer clock;
    clock.start();
    scene.clickAdd();
    waitFor([&counter, frames] { return counter.frames > frames; });
    const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const bool added = scene.project().getAssembliesCount() == before + kCopies && counter.frames > frames;
    scene.controller().Undo(true);
    QCoreApplication::processEvents();
    return added ? elapsed : -1.0;
}

// Each iteration opens the empty project and the one of 700 boards in turn and times one Add in
// each; the figures are the means over the iterations and their ratio.
void AddNinetyNineCabinetsWithViews(benchmark::State& state)
{
    QTemporaryDir engineFolder;
    render::EngineSession session;
    if (!session.start(engineFolder.path() + "/ogre.log")) {
        state.SkipWithError("the 3D engine did not start");
        return;
    }
    {
        WizardAddScene scene;
        const bool shown = scene.showWorkspace();
        openProject(scene.controller(), scene.workspace(), 0);
        QCoreApplication::processEvents();
        render::OgreView* view = shown ? firstShownView(scene.workspace()) : nullptr;
        if (!view) {
            state.SkipWithError("the workspace shows no 3D view");
            return;
        }
        FrameCounter counter;
        view->getRenderWindow()->addListener(&counter);
        scene.openEditor();
        double total[2] = {0.0, 0.0};
        const int sizes[2] = {0, kBoardsInTheFullProject};
        for (auto _ : state) {
            for (int turn = 0; turn < 2; ++turn) {
                state.PauseTiming();
                openProject(scene.controller(), scene.workspace(), sizes[turn]);
                waitFor([&counter, frames = counter.frames] { return counter.frames > frames; });
                state.ResumeTiming();
                const double elapsed = timedAdd(scene, counter);
                if (elapsed < 0)
                    state.SkipWithError("the Add did not add the cabinets or the views drew no frame");
                total[turn] += elapsed;
            }
        }
        const double iterations = static_cast<double>(state.iterations());
        state.counters["empty ms"] = total[0] / iterations;
        state.counters["700 boards ms"] = total[1] / iterations;
        state.counters["ratio"] = total[0] > 0 ? total[1] / total[0] : 0.0;
        view->getRenderWindow()->removeListener(&counter);
    }
    session.stop();
}
BENCHMARK(AddNinetyNineCabinetsWithViews)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
