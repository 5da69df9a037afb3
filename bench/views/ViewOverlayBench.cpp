// The views' overlay layer on GL3+ under Xvfb, over 200 cabinet panels: a frame of the four
// views with hints and grids shown, with their layers against the same views without (the ratio
// is the figure), and a view whose dimension element is cleared and refilled with 100 lines every
// frame, with the vertex buffers it makes after its first frame (reported, expected 0), and a
// frame of the Front view showing the selection dimensions of 50 selected panels against the
// same frame with dimension lines off, with the panels made after its first frame (expected 0).
#include "PanelRowsScene.h"
#include "SharedScene.h"

#include "Overlay/OgreDimensionOverlayElement.h"
#include "Views/IViewSelection.h"
#include "Views/OgreView.h"
#include "Views/ViewServices.h"
#include "Views/ViewTools.h"

#include <Overlay/OgreOverlayManager.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kBoards = 200;
constexpr int kColumns = 20;
constexpr int kViewSize = 300;
constexpr int kDimensionLines = 100;
constexpr int kSelectedBoards = 50;

// Two layouts of four views over one scene: the first with overlay layers, the second without.
class Scene
{
public:
    Scene()
    {
        mScene.addPanels(kBoards, kColumns,
                         [](render::Board& board, int) { board.setTemporaryColorMaterial(QColor(200, 120, 60)); });
        render::ViewServices::install(nullptr, &mTools);
        for (render::View* view : mScene.layout(2 * kViewSize, 2 * kViewSize)->views())
            static_cast<render::OgreView*>(view)->initializeOverlay();
        render::ViewServices::install(nullptr, nullptr);
        mPlain = std::make_unique<render::ViewLayout>(nullptr, false);
        mPlain->initialize();
        mPlain->resize(2 * kViewSize, 2 * kViewSize);
        mPlain->show();
        QTest::qWaitForWindowExposed(mPlain.get());
        mPlain->setViewMode(mScene.assembly());
        // Hints beside the pointer in the front view of each layout.
        for (render::ViewLayout* layout : {mScene.layout(0, 0), mPlain.get()}) {
            auto* front = static_cast<render::OgreView*>(layout->views()[1]);
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(front, &enter);
            front->setTrackerMousePosition(40, 40);
        }
    }
    ~Scene() { mPlain.reset(); }

    std::vector<render::OgreView*> views(bool layered)
    {
        std::vector<render::OgreView*> out;
        for (render::View* view : (layered ? mScene.layout(0, 0) : mPlain.get())->views())
            out.push_back(static_cast<render::OgreView*>(view));
        return out;
    }

private:
public:
    const std::vector<std::unique_ptr<render::Board>>& boards() const { return mScene.boards(); }

private:
    render::ViewTools mTools;
    PanelRowsScene mScene;
    std::unique_ptr<render::ViewLayout> mPlain;
};

Scene& scene()
{
    return sharedScene<Scene>();
}

double drawFrame(const std::vector<render::OgreView*>& views)
{
    QElapsedTimer clock;
    clock.start();
    for (render::OgreView* view : views) {
        if (auto* current = render::OgreView::currentView(); current == view)
            view->setTrackerMousePosition(40, 40);
        view->requestUpdate();
        view->update();
    }
    return double(clock.nsecsElapsed()) / 1e6;
}

void BM_FourViewsWithLayersAgainstWithout(benchmark::State& state)
{
    const std::vector<render::OgreView*> layered = scene().views(true);
    const std::vector<render::OgreView*> plain = scene().views(false);
    drawFrame(layered);
    drawFrame(plain);
    double layeredMs = 0;
    double plainMs = 0;
    for (auto _ : state) {
        const double frame = drawFrame(layered);
        layeredMs += frame;
        state.SetIterationTime(frame / 1e3);
        plainMs += drawFrame(plain);
    }
    const double frames = double(state.iterations());
    state.counters["without_ms"] = plainMs / frames;
    state.counters["ratio"] = plainMs > 0 ? layeredMs / plainMs : 0;
}
BENCHMARK(BM_FourViewsWithLayersAgainstWithout)->UseManualTime()->MinTime(1.0)->Repetitions(3)->Unit(benchmark::kMillisecond);

void BM_HundredDimensionLinesRedrawnEveryFrame(benchmark::State& state)
{
    render::OgreView* front = scene().views(true)[1];
    auto* element = static_cast<render::OgreDimensionOverlayElement*>(
            Ogre::OverlayManager::getSingleton().getOverlayElement("DimensionOverlay"));
    const auto refill = [element] {
        element->clearDimentions();
        for (int i = 0; i < kDimensionLines; ++i) {
            const float y = 10.0f + 2.5f * float(i);
            element->addDimensionLine({20, y}, {260, y}, {20, y + 1}, {260, y + 1}, "1234.5", i == 0);
        }
    };
    refill();
    drawFrame({front});
    const int made = element->buffersMade();
    for (auto _ : state) {
        refill();
        drawFrame({front});
    }
    state.counters["buffers_after_first_frame"] = element->buffersMade() - made;
    element->clearDimentions();
}
BENCHMARK(BM_HundredDimensionLinesRedrawnEveryFrame)->MinTime(1.0)->Unit(benchmark::kMillisecond);

// The first boards of the scene as the current selection.
class FirstBoardsSelected : public render::IViewSelection
{
public:
    void updateSelection(render::View::ViewMode) override {}
    bool deselectAll(bool) override { return false; }
    void setMultiSelection(bool) override {}
    void setSelectionBuffer(int) override {}
    int getSelectionFilter() const override { return 1023; }
    void setSelectionFilter(int) override {}
    bool hasAnySelection() const override { return !objects.empty(); }
    void holdSelection() override {}
    void restoreSelection() override {}
    std::vector<render::Object*> selectedObjects() const override { return objects; }

    std::vector<render::Object*> objects;
};

// Overlay elements of the pool made so far.
int poolSize(const char* prefix)
{
    int n = 0;
    while (Ogre::OverlayManager::getSingleton().hasOverlayElement(prefix + std::to_string(n)))
        ++n;
    return n;
}

void BM_FrameWithSelectionDimensionsOfFiftyBoards(benchmark::State& state)
{
    render::OgreView* front = scene().views(true)[1];
    FirstBoardsSelected selection;
    for (int i = 0; i < kSelectedBoards; ++i)
        selection.objects.push_back(scene().boards()[std::size_t(i)].get());
    render::ViewServices::install(&selection, nullptr);
    double withMs = 0;
    double withoutMs = 0;
    front->showDimLines(true);
    drawFrame({front});
    const int made = poolSize("Line2d_") + poolSize("LineLabelPanel_");
    for (auto _ : state) {
        front->showDimLines(true);
        const double frame = drawFrame({front});
        withMs += frame;
        state.SetIterationTime(frame / 1e3);
        front->showDimLines(false);
        withoutMs += drawFrame({front});
    }
    const double frames = double(state.iterations());
    state.counters["without_ms"] = withoutMs / frames;
    state.counters["selection_dimensions_ms"] = (withMs - withoutMs) / frames;
    state.counters["panels_after_first_frame"] = poolSize("Line2d_") + poolSize("LineLabelPanel_") - made;
    render::ViewServices::install(nullptr, nullptr);
}
BENCHMARK(BM_FrameWithSelectionDimensionsOfFiftyBoards)->UseManualTime()->MinTime(1.0)->Unit(benchmark::kMillisecond);

} // namespace
