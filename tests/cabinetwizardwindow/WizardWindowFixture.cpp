#include "WizardWindowFixture.h"

#include "DalTestSupport.h"

#include "CabinetWizard/CWASettings.h"
#include "commands/NameGenerator.h"

#include <QElapsedTimer>
#include <QSettings>

namespace cabinetwizardwindow_test {

Entries smallModel(const QByteArray& meta)
{
    Entries entries{
        {"template.xml",
         "<cabinet><property name=\"width\" group=\"General\" readable_name=\"Width\" sort=\"1\">600</property>"
         "<property name=\"height\" group=\"Sizes\" readable_name=\"Height\" sort=\"2\">720</property>"
         "<property name=\"shelf\" group=\"General\" item_type=\"bool\" readable_name=\"Shelf\">true</property>"
         "<property name=\"hidden\" group=\"Structure\">1</property>"
         "<selection_list name=\"finish\" group=\"All\" readable_name=\"Finish\" selected_item_id=\"oil\">"
         "<item id=\"oil\" title=\"Oil\" value=\"1\"/><item id=\"wax\" title=\"Wax\" value=\"2\"/>"
         "</selection_list></cabinet>"},
        {"transform.xsl", R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:param name="width" select="600"/>
<xsl:param name="height" select="720"/>
<xsl:template match="/">
<assembly name="cab" readable_name="Cabinet">
  <dim><width><xsl:value-of select="$width"/></width><height><xsl:value-of select="$height"/></height><depth>560</depth></dim>
  <board name="side" readable_name="Side"><dim><width><xsl:value-of select="$width"/></width><height>18</height><depth>560</depth></dim>
    <orientation>h</orientation></board>
</assembly>
</xsl:template>
</xsl:stylesheet>)"}};
    if (!meta.isNull())
        entries.emplace_back("meta_info.ini", meta);
    return entries;
}

QString applicationModels()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/plankvane/addons/pcab");
}

bool waitFor(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void WizardWindowFixture::SetUp()
{
    WorkspaceFixture::SetUp();
    ASSERT_TRUE(application.ready());
    ASSERT_TRUE(m_elsewhere.isValid());
    ModelStore::install(&store);
    customer = application.addCustomer("Smith");
    QDir(addons()).removeRecursively();
    QSettings("Plankvane", "CabinetWizard").clear();
    CabinetBuilder::CWASettings::instance().setUseMetricUnits(true);
    Utils::NameGenerator::dropAllData();
}

void WizardWindowFixture::TearDown()
{
    WorkspaceFixture::TearDown();
    ModelStore::install(nullptr);
    QDir(addons()).removeRecursively();
}

int WizardWindowFixture::openProject()
{
    const int id = application.addProject("Kitchen", customer, {3000, 3000, 3000});
    window->loadProjectById(id, false);
    return id;
}

CabinetBuilder::CWAFrameWidget* WizardWindowFixture::openWizard()
{
    EXPECT_TRUE(ui().actionCabinetWizard->isEnabled());
    ui().actionCabinetWizard->trigger();
    return window->cabinetWizardWindow();
}

QString WizardWindowFixture::writeArchive(const QString& folder, const QString& name, const Entries& entries) const
{
    QDir().mkpath(folder);
    const QString path = QDir(folder).absoluteFilePath(name);
    dal_test::writeZip(path, entries);
    return path;
}

} // namespace cabinetwizardwindow_test
