// The views on GL3+ under Xvfb: a frame of a 1,000-board project in a perspective view against
// the same meshes drawn through a bare window and camera, the window renders per render
// tick with four views of which one is marked, and a pointer move of the tape measure, on
// its own and as the view handles it.
#include "FrameCounter.h"
#include "PanelRowsScene.h"

#include "Views/MeasurementTape.h"
#include "Views/OgreView.h"
#include "Views/ViewLayout.h"

#include <OgreCamera.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>
#include <RTShaderSystem/OgreShaderGenerator.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include <benchmark/benchmark.h>

#include <clocale>
#include <memory>
#include <vector>

// Ogre 1.12 places a camera that hangs on no node through the camera's own position.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

constexpr int kBoards = 1000;
constexpr int kColumns = 40;
constexpr int kViewSize = 300;

// 1,000 panels in rows and a layout of four views looking at them.
class Scene
{
public:
    Scene()
    {
        mScene.addPanels(kBoards, kColumns,
                         [](render::Board& board, int) { board.setTemporaryColorMaterial(QColor(200, 120, 60)); });
    }

    render::OgreEngine* engine() const { return mScene.engine(); }
    render::Assembly* assembly() const { return mScene.assembly(); }
    render::ViewLayout* layout() { return mScene.layout(2 * kViewSize, 2 * kViewSize); }

private:
    PanelRowsScene mScene;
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
