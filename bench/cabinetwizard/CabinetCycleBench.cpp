// One change-to-assembly cycle of the cabinet wizard: a parameter change, the XSL
// transformation and the build of the preview assembly, for a model of 60 boards.
#include "DalTestSupport.h"
#include "ScriptedPrompt.h"

#include "CabinetWizard/XSL Utils/CWAProducer.h"

#include "Model/CAssembly.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

void ChangeToAssemblyCycle(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath("sixty.pcab");
    dal_test::writeZip(archive, {{"template.xml", templateOf60Boards()}, {"transform.xsl", transformOf60Boards()}});
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    ScriptedPrompt prompt;
    CabinetBuilder::CWAProducer producer(prompt);
    if (!producer.setConfigurationPath(archive)) {
        state.SkipWithError("the model did not open");
        return;
    }
    bool delivered = false;
    QObject::connect(&producer, &CabinetBuilder::CWAProducer::sig_configurationProcessingCompleted,
                     [&] { delivered = true; });
    CabinetBuilder::Param* width = producer.parameters().parametersWithName("width");
    int step = 0;
    for (auto _ : state) {
        delivered = false;
        width->setValue(QString::number(600 + (++step % 2) * 10));
        while (!delivered)
            QCoreApplication::processEvents();
    }
    int id = -1;
    int boards = 0;
    while (producer.currentModel() && producer.currentModel()->getBoardByNumber(boards, id))
        ++boards;
    state.counters["boards"] = boards;
}
BENCHMARK(ChangeToAssemblyCycle)->Unit(benchmark::kMillisecond);

} // namespace

// The cycle's log lines are formatted as in the program but not printed, so the figures stay readable.
void discardLog(QtMsgType, const QMessageLogContext&, const QString&) {}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(discardLog);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
