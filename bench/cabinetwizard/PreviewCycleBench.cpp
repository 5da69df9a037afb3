// One parameter change of the cabinet wizard's 60-board model: the engine's cycle alone (run
// and build of the preview assembly), the same cycle with the 3D preview rebuilt and drawn to
// its next frame, and the preview's own share of a change: the results of two widths shown in
// turn, each resizing all 60 boards, without a run or a frame. On xcb under Xvfb:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/cabinetwizardpreview_bench
#include "SixtyBoardCabinet.h"

#include "CabinetWizard/ui/WizardScreens/CabinetEditorScreen/CWACabinetPreviewWidget.h"
#include "CabinetWizard/ui/WizardScreens/CabinetEditorScreen/CWAPreviewLayoutWidget.h"
#include "Shell/Config.h"

#include "Assembly.h"
#include "Model/CAssembly.h"
#include "Engine/EngineSession.h"
#include "Views/OgreView.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <clocale>
#include <memory>

namespace {

// The 60-board model opened in a producer, with or without a shown preview on it.
class SixtyBoards
{
public:
    explicit SixtyBoards(bool withPreview)
    {
        mOpened = mCabinet.opened();
        if (withPreview) {
            mPreview = std::make_unique<CabinetBuilder::CWACabinetPreviewWidget>(mCabinet.producer(), mCabinet.prompt());
            mPreview->resize(500, 600);
            mPreview->show();
            mOpened = mOpened && QTest::qWaitForWindowExposed(mPreview.get());
        }
        if (mOpened)
            change();
    }

    bool ready() const { return mOpened; }

    // One change, to its delivery and, with a preview, to the frame that shows it.
    void change()
    {
        mCabinet.change();
        if (mPreview)
            mPreview->previewLayout()->perspectiveView()->update();
    }

    // Keeps the results of the last two changes, one of each width.
    void keepTwoResults()
    {
        for (std::shared_ptr<CAssembly>& result : mResults) {
            change();
            result = mCabinet.producer().currentModel();
        }
    }

    // The preview's own share: the other width's result shown, without a run or a frame.
    void rebuildPreview()
    {
        CabinetBuilder::CWAPreviewLayoutWidget* layout = mPreview->previewLayout();
        layout->setPreview(mResults[++mShown % 2].get(), true);
        layout->frameCabinet();
    }

    int shownBoards() const
    {
        const auto* assembly = mPreview ? mPreview->previewLayout()->renderAssembly() : nullptr;
        return assembly ? static_cast<int>(assembly->getChildren().size()) : 0;
    }

private:
    SixtyBoardCabinet mCabinet;
    std::unique_ptr<CabinetBuilder::CWACabinetPreviewWidget> mPreview;
    std::shared_ptr<CAssembly> mResults[2];
    int mShown = 0;
    bool mOpened = false;
};

void EngineCycleAlone(benchmark::State& state)
{
    SixtyBoards model(false);
    if (!model.ready()) {
        state.SkipWithError("the model did not open");
        return;
    }
    for (auto _ : state)
        model.change();
}
BENCHMARK(EngineCycleAlone)->Unit(benchmark::kMillisecond);

void CycleWithPreviewToItsFrame(benchmark::State& state)
{
    SixtyBoards model(true);
    if (!model.ready()) {
        state.SkipWithError("the model or the preview did not open");
        return;
    }
    for (auto _ : state)
        model.change();
    state.counters["boards"] = model.shownBoards();
}
BENCHMARK(CycleWithPreviewToItsFrame)->Unit(benchmark::kMillisecond);

void PreviewRebuildAlone(benchmark::State& state)
{
    SixtyBoards model(true);
    if (!model.ready()) {
        state.SkipWithError("the model or the preview did not open");
        return;
    }
    model.keepTwoResults();
    for (auto _ : state)
        model.rebuildPreview();
    state.counters["boards"] = model.shownBoards();
}
BENCHMARK(PreviewRebuildAlone)->Unit(benchmark::kMillisecond);

// The cycle's log lines are formatted as in the program but not printed, so the figures stay readable.
void discardLog(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    qInstallMessageHandler(discardLog);
    QTemporaryDir data;
    Config::m_Instance = new Config;
    Config::m_Instance->m_dataFolder = data.path();
    render::EngineSession session;
    if (!session.start(data.filePath("ogre.log")))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    session.stop();
    return 0;
}
