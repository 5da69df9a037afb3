// The views on GL3+ under Xvfb: a frame of a 1,000-board project in a perspective view against
// the same meshes drawn through a bare window and camera, the window renders per render
// tick with four views of which one is marked, and a pointer move of the tape measure, on
// its own and as the view handles it.
#include "Assembly.h"
#include "Board.h"
#include "Engine/EngineSession.h"
#include "Project.h"
#include "Views/MeasurementTape.h"
#include "Views/OgreView.h"
#include "Views/ViewLayout.h"

#include <OgreCamera.h>
#include <OgreRenderTargetListener.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>
#include <RTShaderSystem/OgreShaderGenerator.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <clocale>
#include <memory>
#include <vector>

// Ogre 1.12 places a camera that hangs on no node through the camera's own position.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

using render::Object;

constexpr int kBoards = 1000;
constexpr int kColumns = 40;
constexpr int kViewSize = 300;

class FrameCounter : public Ogre::RenderTargetListener
{
public:
    void preRenderTargetUpdate(const Ogre::RenderTargetEvent&) override { ++frames; }
    int frames = 0;
};

// The engine, a project of 1,000 boards in rows of cabinets' panels, and a layout.
class Scene
{
public:
    Scene()
    {
        mSession.start(mDir.path() + "/ogre.log");
        engine()->createScene(engine()->mSceneManager);
        mProject = std::make_unique<render::Project>();
        mAssembly = std::make_unique<render::Assembly>(mProject.get());
        mAssembly->set({kColumns * 620.0f, 600.0f, (kBoards / kColumns) * 40.0f});
        mAssembly->update(Object::AllPending);
        for (int i = 0; i < kBoards; ++i) {
            auto board = std::make_unique<render::Board>(mAssembly.get());
            board->set({600, 560, 18});
            board->setPosition(static_cast<float>(i % kColumns) * 620.0f, 0, static_cast<float>(i / kColumns) * 40.0f);
            board->setTemporaryColorMaterial(QColor(200, 120, 60));
            board->update(Object::AllPending);
            mBoards.push_back(std::move(board));
        }
    }

    ~Scene()
    {
        mLayout.reset();
        mBoards.clear();
        mAssembly.reset();
        mProject.reset();
        mSession.stop();
    }

    render::OgreEngine* engine() const { return mSession.engine(); }
    render::Assembly* assembly() const { return mAssembly.get(); }

    render::ViewLayout* layout()
    {
        if (!mLayout) {
            mLayout = std::make_unique<render::ViewLayout>(nullptr, false);
            mLayout->initialize();
            mLayout->resize(2 * kViewSize, 2 * kViewSize);
            mLayout->show();
            if (!QTest::qWaitForWindowExposed(mLayout.get()))
                qFatal("the views never showed");
            mLayout->setViewMode(mAssembly.get());
            // The first frames build the shaders of every material.
            for (int frame = 0; frame < 2; ++frame)
                mLayout->updateAllViews();
        }
        return mLayout.get();
    }

private:
    QTemporaryDir mDir;
    render::EngineSession mSession;
    std::unique_ptr<render::Project> mProject;
    std::unique_ptr<render::Assembly> mAssembly;
    std::vector<std::unique_ptr<render::Board>> mBoards;
    std::unique_ptr<render::ViewLayout> mLayout;
};

// Ends before the application object does.
std::unique_ptr<Scene> theScene;

Scene& scene()
{
    if (!theScene)
        theScene = std::make_unique<Scene>();
    return *theScene;
}

render::OgreView* perspectiveView()
{
    return static_cast<render::OgreView*>(scene().layout()->views()[3]);
}

void BM_PerspectiveViewFrame(benchmark::State& state)
{
    render::OgreView* view = perspectiveView();
    for (auto _ : state) {
        view->requestUpdate();
        view->update();
    }
}
BENCHMARK(BM_PerspectiveViewFrame)->Repetitions(3)->Unit(benchmark::kMillisecond);

// The same meshes, seen from the same place through a window and camera of their own.
void BM_BareSceneFrame(benchmark::State& state)
{
    render::OgreView* view = perspectiveView();
    QWidget widget;
    widget.resize(view->width(), view->height());
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        qFatal("the bare window never showed");
    Ogre::RenderWindow* window = scene().engine()->createRenderWindow("BareWindow", &widget);
    window->setAutoUpdated(false);
    Ogre::SceneManager* sceneManager = scene().engine()->mSceneManager;
    Ogre::Camera* camera = sceneManager->createCamera("BareCamera");
    const Ogre::Camera* source = view->getCamera();
    camera->setPosition(source->getDerivedPosition());
    camera->setOrientation(source->getDerivedOrientation());
    camera->setNearClipDistance(source->getNearClipDistance());
    camera->setFarClipDistance(source->getFarClipDistance());
    camera->setAspectRatio(source->getAspectRatio());
    if (source->isReflected())
        camera->enableReflection(source->getReflectionPlane());
    Ogre::Viewport* viewport = window->addViewport(camera);
    viewport->setMaterialScheme(Ogre::RTShader::ShaderGenerator::DEFAULT_SCHEME_NAME);
    viewport->setBackgroundColour(view->getViewport()->getBackgroundColour());
    window->update();
    for (auto _ : state)
        window->update();
    window->removeAllViewports();
    sceneManager->destroyCamera(camera);
    Ogre::Root::getSingleton().getRenderSystem()->destroyRenderWindow("BareWindow");
}
BENCHMARK(BM_BareSceneFrame)->Repetitions(3)->Unit(benchmark::kMillisecond);

// Four views, one of them marked once per tick: the window renders during the ticks.
void BM_FourViewsOneMarked(benchmark::State& state)
{
    render::ViewLayout* layout = scene().layout();
    std::vector<std::unique_ptr<FrameCounter>> counters;
    for (render::View* each : layout->views()) {
        counters.push_back(std::make_unique<FrameCounter>());
        static_cast<render::OgreView*>(each)->getRenderWindow()->addListener(counters.back().get());
    }
    QCoreApplication::processEvents();
    for (auto& counter : counters)
        counter->frames = 0;
    int ticks = 0;
    for (auto _ : state) {
        layout->views()[1]->requestUpdate();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 30)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ++ticks;
    }
    int frames = 0;
    for (size_t i = 0; i < counters.size(); ++i) {
        frames += counters[i]->frames;
        static_cast<render::OgreView*>(layout->views()[i])->getRenderWindow()->removeListener(counters[i].get());
    }
    state.counters["renders_per_tick"] = static_cast<double>(frames) / ticks;
}
BENCHMARK(BM_FourViewsOneMarked)->Iterations(60)->Unit(benchmark::kMillisecond);

// A pointer move in the Front view with the draw key held and a segment open: picking, the
// handles of every board under measurement and the open end.
void BM_TapeMeasureDrawMove(benchmark::State& state)
{
    auto* view = static_cast<render::OgreView*>(scene().layout()->views()[1]);
    render::MeasurementTape* tape = render::MeasurementTape::instance();
    const Ogre::Vector2 centre(view->width() * 0.5f, view->height() * 0.5f);
    tape->setDrawMode(true, view);
    tape->mousePress(view, centre);
    int step = 0;
    for (auto _ : state) {
        const float offset = static_cast<float>(step++ % 20);
        benchmark::DoNotOptimize(tape->mouseMove(view, centre + Ogre::Vector2(offset, offset * 0.5f)));
    }
    tape->setDrawMode(false, view);
    tape->clear();
}
BENCHMARK(BM_TapeMeasureDrawMove)->Repetitions(3)->Unit(benchmark::kMillisecond);

// The same move as the view handles it: the tape's step and the hover test of the handles.
void BM_TapeMeasureDrawMoveThroughView(benchmark::State& state)
{
    auto* view = static_cast<render::OgreView*>(scene().layout()->views()[1]);
    const QPointF centre(view->width() * 0.5, view->height() * 0.5);
    QKeyEvent drawKey(QEvent::KeyPress, Qt::Key_T, Qt::NoModifier);
    QApplication::sendEvent(view, &drawKey);
    QTest::mouseClick(view, Qt::LeftButton, {}, centre.toPoint());
    int step = 0;
    for (auto _ : state) {
        const double offset = step++ % 20;
        const QPointF at = centre + QPointF(offset, offset * 0.5);
        QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at.toPoint()), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view, &move);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_T, Qt::NoModifier);
    QApplication::sendEvent(view, &release);
    render::MeasurementTape::instance()->clear();
}
BENCHMARK(BM_TapeMeasureDrawMoveThroughView)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theScene.reset();
    return 0;
}
