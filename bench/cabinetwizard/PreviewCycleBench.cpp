// One parameter change of the cabinet wizard's 60-board model: the engine's cycle alone (run
// and build of the preview assembly), the same cycle with the 3D preview rebuilt and drawn to
// its next frame, and the preview's rebuild on its own. On xcb under Xvfb:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/cabinetwizardpreview_bench
#include "DalTestSupport.h"
#include "ScriptedPrompt.h"

#include "CabinetWizard/Wizard Screens/Cabinet Editor Screen/CWACabinetPreviewWidget.h"
#include "CabinetWizard/Wizard Screens/Cabinet Editor Screen/CWAPreviewLayoutWidget.h"
#include "CabinetWizard/XSL Utils/CWAProducer.h"
#include "Shell/Config.h"

#include "Assembly.h"
#include "Engine/EngineSession.h"
#include "Views/OgreView.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <clocale>
#include <memory>

namespace {

constexpr int kBoards = 60;

QByteArray templateOf60Boards()
{
    QByteArray xml = "<cabinet><property name=\"width\">600</property><property name=\"height\">720</property><parts>";
    for (int i = 1; i <= kBoards; ++i)
        xml += "<part i=\"" + QByteArray::number(i) + "\"/>";
    return xml + "</parts></cabinet>";
}

QByteArray transformOf60Boards()
{
    return R"xsl(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:param name="width" select="600"/>
<xsl:param name="height" select="720"/>
<xsl:template match="/">
<assembly name="cab" readable_name="Cabinet">
  <dim><width><xsl:value-of select="$width"/></width><height><xsl:value-of select="$height"/></height>
  <depth>560</depth></dim>
  <xsl:for-each select="cabinet/parts/part">
    <board name="b{@i}" readable_name="Board {@i}" sort_order="{@i}">
      <dim><width><xsl:value-of select="$width - 36"/></width><height>18</height><depth>540</depth></dim>
      <loc><left>18</left><bottom><xsl:value-of select="(@i - 1) * ($height div 60)"/></bottom><front>0</front></loc>
      <orientation>h</orientation><grain>x</grain><material>sheet_goods</material>
    </board>
  </xsl:for-each>
</assembly>
</xsl:template>
</xsl:stylesheet>)xsl";
}

// The 60-board model opened in a producer, with or without a shown preview on it.
class SixtyBoards
{
public:
    explicit SixtyBoards(bool withPreview)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mDir.path());
        const QString archive = mDir.filePath("sixty.pcab");
        dal_test::writeZip(archive, {{"template.xml", templateOf60Boards()}, {"transform.xsl", transformOf60Boards()}});
        mOpened = mProducer.setConfigurationPath(archive);
        QObject::connect(&mProducer, &CabinetBuilder::CWAProducer::sig_configurationProcessingCompleted,
                         [this] { mDelivered = true; });
        if (withPreview) {
            mPreview = std::make_unique<CabinetBuilder::CWACabinetPreviewWidget>(mProducer, mPrompt);
            mPreview->resize(500, 600);
            mPreview->show();
            mOpened = mOpened && QTest::qWaitForWindowExposed(mPreview.get());
        }
        mWidth = mProducer.parameters().parametersWithName("width");
        if (mOpened)
            change();
    }

    bool ready() const { return mOpened && mWidth; }

    // One change, to its delivery and, with a preview, to the frame that shows it.
    void change()
    {
        mDelivered = false;
        mWidth->setValue(QString::number(600 + (++mStep % 2) * 10));
        while (!mDelivered)
            QCoreApplication::processEvents();
        if (mPreview)
            mPreview->previewLayout()->perspectiveView()->update();
    }

    // The preview's own share: the shown result built again, without a run or a frame.
    void rebuildPreview() { mPreview->onConfigurationProcessingCompleted(true); }

    int shownBoards() const
    {
        const auto* assembly = mPreview ? mPreview->previewLayout()->renderAssembly() : nullptr;
        return assembly ? static_cast<int>(assembly->getChildren().size()) : 0;
    }

private:
    QTemporaryDir mDir;
    ScriptedPrompt mPrompt;
    CabinetBuilder::CWAProducer mProducer{mPrompt};
    std::unique_ptr<CabinetBuilder::CWACabinetPreviewWidget> mPreview;
    CabinetBuilder::Param* mWidth = nullptr;
    bool mOpened = false;
    bool mDelivered = false;
    int mStep = 0;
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
