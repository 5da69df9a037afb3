// The cabinet wizard window: opening it over 100 model archives to its first paint, and a
// model of 60 parameters in 6 groups from choosing it to its pages shown.
#include "DalTestSupport.h"

#include "CabinetWizard/ui/CWAFrameWidget.h"
#include "CabinetWizard/ui/Widgets/CWAStackedTabsWidget.h"
#include "CabinetWizard/ui/WizardScreens/CabinetEditorScreen/CWAEditorScreen.h"
#include "CabinetWizard/XSLUtils/CWAProducer.h"
#include "Model/CAssembly.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QByteArray smallTemplate()
{
    return "<cabinet><property name=\"width\" group=\"General\">600</property></cabinet>";
}

// The remainder i % 6 deals the parameters out in turn, ten to a group: i = 13 gives p13 in Group
// 1 with sort 13 and value 113.
QByteArray template60()
{
    QByteArray xml = "<cabinet>";
    for (int i = 0; i < 60; ++i)
        xml += "<property name=\"p" + QByteArray::number(i) + "\" group=\"Group " + QByteArray::number(i % 6)
               + "\" readable_name=\"Parameter " + QByteArray::number(i) + "\" sort=\"" + QByteArray::number(i) + "\">"
               + QByteArray::number(100 + i) + "</property>";
    return xml + "</cabinet>";
}

// The stylesheet matches the root and writes a fixed assembly with a single board, reading nothing
// from the template. Both benchmarks can therefore share it, and the transformation's output stays
// the same however many parameters the template has.
QByteArray transform()
{
    return R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:template match="/"><assembly name="cab" readable_name="Cabinet">
<dim><width>600</width><height>720</height><depth>560</depth></dim>
<board name="side" readable_name="Side"><dim><width>18</width><height>720</height><depth>560</depth></dim></board>
</assembly></xsl:template></xsl:stylesheet>)";
}

// The condition is tested before any events are processed, so one that already holds returns at
// once. The 5000 ms limit ends the wait for one that never does.
void processUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000)
        QCoreApplication::processEvents();
}

void OpenOverHundredModels(benchmark::State& state)
{
    QTemporaryDir dir;
    // QSettings::setPath affects only settings objects created after it, so it has to come before
    // the wizard is built.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    // Numbers are padded to three digits, as in "model 007.pcab". The archives are written before
    // the timed loop and don't count in the figure.
    for (int i = 0; i < 100; ++i)
        dal_test::writeZip(dir.filePath(QString("model %1.pcab").arg(i, 3, 10, QChar('0'))),
                           {{"template.xml", smallTemplate()},
                            {"transform.xsl", transform()},
                            {"meta_info.ini", "[meta]\ncabinet_name=Model\ncabinet_description=A model\n"}});
    for (auto _ : state) {
        // A new window per iteration puts its construction and its destruction inside the measured
        // time.
        CabinetBuilder::CWAFrameWidget wizard;
        wizard.addConfigurationRoot(dir.path(), true);
        wizard.show();
        // grab() renders the widget into a pixmap before it returns, so the painting is timed
        // without waiting for a paint event.
        benchmark::DoNotOptimize(wizard.grab());
    }
}
BENCHMARK(OpenOverHundredModels)->Unit(benchmark::kMillisecond);

void SixtyParametersToPages(benchmark::State& state)
{
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    const QString archive = dir.filePath("sixty.pcab");
    dal_test::writeZip(archive, {{"template.xml", template60()}, {"transform.xsl", transform()}});
    // Here one window outlives all iterations, so opening it is left out and only the choice of
    // the model is timed.
    CabinetBuilder::CWAFrameWidget wizard;
    wizard.show();
    CabinetBuilder::CWAEditorScreen* editor = wizard.editorScreen();
    for (auto _ : state) {
        editor->setConfiguration(archive);
        // The result arrives through the event loop, so events must run until no change is
        // pending. The check for a current model is needed as well, because a count of zero alone
        // doesn't show that a run produced one.
        processUntil(
            [editor] { return editor->producer().pendingChanges() == 0 && editor->producer().currentModel(); });
        benchmark::DoNotOptimize(editor->grab());
    }
}
BENCHMARK(SixtyParametersToPages)->Unit(benchmark::kMillisecond);

} // namespace
