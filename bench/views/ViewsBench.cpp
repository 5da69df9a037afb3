// The views on GL3+ under Xvfb, a 1,000-board project against the same boards as bare engine
// boxes in the same windows (the ratio is the figure): a perspective frame, a frame of all four
// views, a frame with a board selected and its handles shown, and a resize drag step; a frame of
// one view and of four with every board in a picture material (the bare boxes show the same
// picture). Then the
// window renders per render tick with four views of which one is marked, and a pointer move of
// the tape measure, on its own and as the view handles it.
// Each frame against the bare boxes proves what it draws: before and after the timed frames,
// the boards each view shows are counted by their pixels against the boxes the bare scene
// shows (boards_drawn, boards_visible), and the benchmark fails when one is missing.
#include "BareBoxScene.h"
#include "DrawnBoards.h"
#include "FrameCounter.h"
#include "PanelRowsScene.h"

#include "SelectionManager.h"
#include "Views/MeasurementTape.h"
#include "Views/OgreView.h"
#include "Views/ViewLayout.h"

#include <OgrePixelFormat.h>
#include <OgreRenderSystem.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>

#include <QApplication>
#include <QImage>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <clocale>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kBoards = 1000;
constexpr int kColumns = 40;
constexpr int kViewSize = 300;
const QColor kBoardColour(200, 120, 60);

// 1,000 panels in rows and a layout of four views looking at them.
class Scene
{
public:
    Scene()
    {
        mScene.addPanels(kBoards, kColumns,
                         [](render::Board& board, int) { board.setTemporaryColorMaterial(kBoardColour); });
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

std::vector<render::OgreView*> allViews()
{
    std::vector<render::OgreView*> views;
    for (render::View* each : scene().layout()->views())
        views.push_back(static_cast<render::OgreView*>(each));
    return views;
}

render::Board* middleBoard()
{
    const auto& boards = scene().assembly()->getChildren();
    return qobject_cast<render::Board*>(boards[boards.size() / 2 + kColumns / 2]);
}

double elapsedMs(const QElapsedTimer& clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// The draw calls of the last frame of each window, together.
double drawCalls(const std::vector<render::OgreView*>& views)
{
    double calls = 0;
    for (render::OgreView* view : views)
        calls += static_cast<double>(view->getRenderWindow()->getStatistics().batchCount);
    return calls;
}

// The last frame of the view's window.
QImage windowPixels(render::OgreView& view)
{
    Ogre::RenderWindow* window = view.getRenderWindow();
    QImage image(static_cast<int>(window->getWidth()), static_cast<int>(window->getHeight()), QImage::Format_RGBA8888);
    window->copyContentsToMemory(Ogre::Box(0, 0, window->getWidth(), window->getHeight()),
                                 Ogre::PixelBox(window->getWidth(), window->getHeight(), 1, Ogre::PF_BYTE_RGBA, image.bits()));
    return image;
}

// Whether the boxes of both bare scenes show alike in the view: they must, for their frames to
// compare.
bool lookAlike(render::OgreView& view, BareBoxScene& shared, BareBoxScene& copies)
{
    shared.drawIn(view);
    const QImage sharedPixels = windowPixels(view);
    copies.drawIn(view);
    return windowPixels(view) == sharedPixels;
}

// The two bare scenes, which a step may move together.
struct BareScenes
{
    BareBoxScene& shared;
    BareBoxScene& copies;

    void follow(const render::Board& board)
    {
        shared.follow(board);
        copies.follow(board);
    }
};

std::vector<render::Board*> allBoards()
{
    std::vector<render::Board*> boards;
    for (render::Object* child : scene().assembly()->getChildren()) {
        if (auto* board = qobject_cast<render::Board*>(child))
            boards.push_back(board);
    }
    return boards;
}

// The boards the views draw against those their bare boxes show, over all views.
DrawnBoards::Count countDrawn(const std::vector<render::OgreView*>& views, BareBoxScene& bare)
{
    DrawnBoards boards(allBoards(), bare);
    DrawnBoards::Count total;
    for (render::OgreView* view : views) {
        const DrawnBoards::Count one = boards.count(*view);
        total.drawn += one.drawn;
        total.visible += one.visible;
    }
    return total;
}

// GL deletes a vertex layout's array only in the context that made it, when that context is
// next made current: a window's first frame would pay for the arrays that the frames of another
// scene left there (the own meshes' thousand, drawn in each window in turn). Each window takes
// them up here, untimed, before the next timed scene.
void settle(const std::vector<render::OgreView*>& views)
{
    Ogre::RenderSystem* system = Ogre::Root::getSingleton().getRenderSystem();
    for (render::OgreView* view : views)
        system->_setRenderTarget(view->getRenderWindow());
}

// The triangles of the last frame of each window, together.
double triangles(const std::vector<render::OgreView*>& views)
{
    double count = 0;
    for (render::OgreView* view : views)
        count += static_cast<double>(view->getRenderWindow()->getStatistics().triangleCount);
    return count;
}

// One frame of each view, then one frame of the bare boxes in each view's window, then one of
// the same boxes each with a mesh of its own (as boards have), which look the same; the benchmark's time is the
// views', the bare frames and the ratios are counters. `step` runs before each round of frames
// and is timed with the views' frame.
template <class Step>
void againstBareBoxes(benchmark::State& state, const std::vector<render::OgreView*>& views, Step step,
                      const std::string& texture = {})
{
    BareBoxScene bare(*scene().engine(), *scene().assembly(), kBoardColour, texture);
    BareBoxScene copies(*scene().engine(), *scene().assembly(), kBoardColour, texture,
                        BareBoxScene::Meshes::OwnCopies);
    for (render::OgreView* view : views) {
        view->requestUpdate();
        view->update();
        if (!lookAlike(*view, bare, copies))
            state.SkipWithError("the boxes with meshes of their own look unlike the shared ones");
    }
    const DrawnBoards::Count first = countDrawn(views, bare);
    double viewMs = 0;
    double bareMs = 0;
    double copiesMs = 0;
    double batches = 0;
    double bareBatches = 0;
    double copiesBatches = 0;
    double viewTriangles = 0;
    double bareTriangles = 0;
    BareScenes scenes{bare, copies};
    const auto drawAll = [&views](BareBoxScene& boxes) {
        settle(views);
        QElapsedTimer clock;
        clock.start();
        for (render::OgreView* view : views)
            boxes.drawIn(*view);
        return elapsedMs(clock);
    };
    for (auto _ : state) {
        settle(views);
        QElapsedTimer clock;
        clock.start();
        step(scenes);
        for (render::OgreView* view : views) {
            view->requestUpdate();
            view->update();
        }
        const double frame = elapsedMs(clock);
        viewMs += frame;
        state.SetIterationTime(frame / 1e3);
        batches = drawCalls(views);
        viewTriangles = triangles(views);
        bareMs += drawAll(bare);
        bareBatches = drawCalls(views);
        bareTriangles = triangles(views);
        copiesMs += drawAll(copies);
        copiesBatches = drawCalls(views);
    }
    const DrawnBoards::Count last = countDrawn(views, bare);
    if (first.drawn < first.visible || last.drawn < last.visible)
        state.SkipWithError("boards missing from the views' frame");
    const auto frames = static_cast<double>(state.iterations());
    state.counters["boards_drawn"] = std::min(first.drawn, last.drawn);
    state.counters["boards_visible"] = last.visible;
    state.counters["triangles"] = viewTriangles;
    state.counters["bare_triangles"] = bareTriangles;
    state.counters["bare_ms"] = bareMs / frames;
    state.counters["ratio"] = bareMs > 0 ? viewMs / bareMs : 0;
    state.counters["own_meshes_ms"] = copiesMs / frames;
    state.counters["ratio_own_meshes"] = copiesMs > 0 ? viewMs / copiesMs : 0;
    state.counters["batches"] = batches;
    state.counters["bare_batches"] = bareBatches;
    state.counters["own_meshes_batches"] = copiesBatches;
}

void BM_PerspectiveAgainstBare(benchmark::State& state)
{
    againstBareBoxes(state, {perspectiveView()}, [](BareScenes&) {});
}
BENCHMARK(BM_PerspectiveAgainstBare)->UseManualTime()->MinTime(1.0)->Repetitions(3)->Unit(benchmark::kMillisecond);

void BM_FourViewsAgainstBare(benchmark::State& state)
{
    againstBareBoxes(state, allViews(), [](BareScenes&) {});
}
BENCHMARK(BM_FourViewsAgainstBare)->UseManualTime()->MinTime(1.0)->Repetitions(3)->Unit(benchmark::kMillisecond);

// The selection shows the board's corner and resize handles in every view.
class SelectedBoard
{
public:
    SelectedBoard()
        : mSelection{-1, middleBoard(), render::SelectionManager::ST_BOARD}
    {
        render::SelectionManager::instance()->select(mSelection, true);
    }
    ~SelectedBoard() { render::SelectionManager::instance()->select(mSelection, false); }
    SelectedBoard(const SelectedBoard&) = delete;
    SelectedBoard& operator=(const SelectedBoard&) = delete;

    render::Board* board() const { return static_cast<render::Board*>(mSelection.object); }

private:
    render::SelectionManager::Selection mSelection;
};

void BM_SelectedBoardAgainstBare(benchmark::State& state)
{
    SelectedBoard selected;
    if (!selected.board()->resizePointsVisible())
        state.SkipWithError("the selection shows no handles");
    againstBareBoxes(state, {perspectiveView()}, [](BareScenes&) {});
}
BENCHMARK(BM_SelectedBoardAgainstBare)->UseManualTime()->MinTime(1.0)->Repetitions(3)->Unit(benchmark::kMillisecond);

// A resize drag step of the selected board: 10 longer and back, its handles placed again; the
// bare box follows the board.
void BM_ResizeStepAgainstBare(benchmark::State& state)
{
    SelectedBoard selected;
    render::Board* board = selected.board();
    const Ogre::Vector3 size = board->getDimensions();
    bool grow = true;
    againstBareBoxes(state, {perspectiveView()}, [&](BareScenes& bare) {
        board->set(size + Ogre::Vector3(grow ? 10.0f : 0.0f, 0, 0));
        grow = !grow;
        board->update(render::Object::AllPending);
        board->showResizePoints(true);
        board->showCornerPoints(true);
        board->updateScales(perspectiveView()->getViewport());
        bare.follow(*board);
    });
    board->set(size);
    board->update(render::Object::AllPending);
}
BENCHMARK(BM_ResizeStepAgainstBare)->UseManualTime()->MinTime(1.0)->Repetitions(3)->Unit(benchmark::kMillisecond);

// Every board in a wood picture made here (stripes of two browns, 64 x 64, repeated every 200
// mm) while it lives; in the bench's colour after.
class PictureBoards
{
public:
    static constexpr const char* kTexture = "BenchGrain.png";
    static constexpr const char* kMaterial = "BenchGrain";

    PictureBoards()
    {
        render::OgreEngine* engine = scene().engine();
        if (!engine->getMaterial(kMaterial)) {
            engine->createTexture(kTexture, grain());
            engine->createMaterial(kMaterial, render::Material::MT_DEFAULT, kTexture, 0);
        }
        forEachBoard([](render::Board& board) {
            board.resetTemporaryColorMaterial();
            board.setMaterial(kMaterial, {200, 200}, 0, Ogre::Vector2::ZERO);
        });
    }
    ~PictureBoards()
    {
        forEachBoard([](render::Board& board) { board.setTemporaryColorMaterial(kBoardColour); });
    }
    PictureBoards(const PictureBoards&) = delete;
    PictureBoards& operator=(const PictureBoards&) = delete;

private:
    static QPixmap grain()
    {
        QPixmap picture(64, 64);
        QPainter painter(&picture);
        for (int y = 0; y < 64; y += 2)
            painter.fillRect(0, y, 64, 2, y % 4 == 0 ? QColor(150, 100, 50) : QColor(230, 190, 130));
        return picture;
    }

    template <class Dress>
    static void forEachBoard(Dress dress)
    {
        for (render::Object* child : scene().assembly()->getChildren()) {
            if (auto* board = qobject_cast<render::Board*>(child)) {
                dress(*board);
                board->update(render::Object::AllPending);
            }
        }
    }
};

void BM_PictureAgainstBare(benchmark::State& state)
{
    PictureBoards pictures;
    againstBareBoxes(state, {perspectiveView()}, [](BareScenes&) {}, PictureBoards::kTexture);
}
BENCHMARK(BM_PictureAgainstBare)->UseManualTime()->MinTime(1.0)->Repetitions(3)->Unit(benchmark::kMillisecond);

void BM_FourViewsPictureAgainstBare(benchmark::State& state)
{
    PictureBoards pictures;
    againstBareBoxes(state, allViews(), [](BareScenes&) {}, PictureBoards::kTexture);
}
BENCHMARK(BM_FourViewsPictureAgainstBare)->UseManualTime()->MinTime(1.0)->Repetitions(3)->Unit(benchmark::kMillisecond);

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
