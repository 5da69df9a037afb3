// The main view form on GL3+ under Xvfb: a 1,000-board project from the model-loaded record to
// the first frame of its perspective view (goal: under 3 s).
#include "Engine/EngineSession.h"
#include "MainView/GraphicsHolder.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "commands/CActionInfo.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "Views/OgreView.h"

#include <OgreRenderTargetListener.h>
#include <OgreRenderWindow.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kAssemblies = 40;
constexpr int kBoardsPerAssembly = 25;
constexpr qint64 kWaitLimitMs = 60000;

// Nothing is asked: load problems, if any, are not shown.
class SilentPrompt : public IUserPrompt
{
public:
    int ask(const QString&, const QString&, const QStringList&, int, int escape) override { return escape; }
    void warn(const QString&, const QString&) override {}
    void inform(const QString&, const QString&) override {}
    void warnList(const QString&, const QString&, const QStringList&) override {}
};

class FrameCounter : public Ogre::RenderTargetListener
{
public:
    void preRenderTargetUpdate(const Ogre::RenderTargetEvent&) override { ++frames; }
    int frames = 0;
};

// Forty cabinets of twenty-five shelves each.
CProject* thousandBoardProject()
{
    auto* project = new CProject;
    project->setProjectDimension({2400, 30000, 3000});
    for (int a = 0; a < kAssemblies; ++a) {
        auto* cabinet = new CAssembly;
        cabinet->setName("Cabinet " + std::to_string(a));
        cabinet->setCoordinates({0, a * 700.0, 0});
        cabinet->setDimensions({2000, 600, 500});
        project->insertAssembly(cabinet, -1);
        for (int b = 0; b < kBoardsPerAssembly; ++b) {
            auto* shelf = new CBoard;
            shelf->setName("Shelf " + std::to_string(b));
            shelf->setAABB(geometry::Vec3{b * 80.0, 0, 0}, geometry::Vec3{18, 600, 500}, eHeight, 0, nullptr, nullptr);
            cabinet->insertBoard(shelf, -1);
        }
    }
    return project;
}

void BM_ModelLoadedToFirstFrame(benchmark::State& state)
{
    QTemporaryDir dir;
    render::EngineSession session;
    if (!session.start(dir.path() + "/ogre.log")) {
        state.SkipWithError("the 3D engine did not start");
        return;
    }
    CController* controller = CController::getController();
    controller->setPrompt(std::make_unique<SilentPrompt>());
    {
        OgreForm form(nullptr, true);
        form.resize(800, 600);
        form.setViewNum(1);
        form.show();
        QTest::qWaitForWindowExposed(&form);
        render::OgreView* view = form.layout()->getOgreView(1);
        FrameCounter counter;
        view->getRenderWindow()->addListener(&counter);
        for (auto _ : state) {
            controller->newModel();
            static_cast<CModel*>(controller->accessModel())->setCurrentProject(thousandBoardProject());
            controller->emitModelChanged({CActionInfo(eModelReset)});
            QApplication::processEvents();
            const int before = counter.frames;
            QElapsedTimer clock;
            clock.start();
            controller->emitModelChanged(
                {CActionInfo(eModelLoaded), CActionInfo(eAllItems), CActionInfo(eHierarchyLevel)});
            while (counter.frames == before && clock.elapsed() < kWaitLimitMs)
                QApplication::processEvents(QEventLoop::AllEvents, 5);
            state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
            if (counter.frames == before)
                state.SkipWithError("no frame was drawn");
        }
        view->getRenderWindow()->removeListener(&counter);
        controller->newModel();
    }
    GraphicsHolder::m_instance.clear();
    session.stop();
}
BENCHMARK(BM_ModelLoadedToFirstFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
