/*
 * Drives the cabinet wizard through real clicks and keys and reads its 3D preview back as render
 * objects, screen points and pixels. SetUp clears stored state and loads a new metric project;
 * open() then starts the wizard on first use, opens a model from its tile and waits for a rendered
 * result. The part, view and typing helpers go through the editor that open() sets, so they need
 * it called first. Waiting is done by running the event loop, since results and drawing arrive
 * through it.
 */
#include "CabinetPreviewFixture.h"
#include "ViewPicture.h"

#include "DalTestSupport.h"

#include "CabinetWizard/CWASettings.h"
#include "CabinetWizard/ui/Widgets/CWAConfigPreviewArea.h"
#include "CabinetWizard/ui/Widgets/CWAConfigPreviewWidget.h"
#include "CabinetWizard/ui/Widgets/CWAStackedTabsWidget.h"
#include "CabinetWizard/ui/WizardScreens/CabinetEditorScreen/CWAParametersPage.h"
#include "CabinetWizard/ui/WizardScreens/CabinetSelectionScreen/CWASelectionScreen.h"
#include "CabinetWizard/XSLUtils/CWAProducer.h"
#include "CabinetWizard/XSLUtils/ParamGroup.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/EntityGraphOperations.h"
#include "commands/NameGenerator.h"

#include "Board.h"
#include "Views/OgreView.h"

#include <OgreCamera.h>
#include <OgreRenderWindow.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>

namespace cabinetwizardgl_test {

using namespace CabinetBuilder;

// Positions follow from the width. At 600 the right side starts at 582, the boards between the
// sides are 564 wide, and the door starts at 900, 300 clear of the carcass. The top lies at 702,
// which is 720 less its own 18. The property names in the template match the xsl:param names in
// the stylesheet, and a width of exactly 3000 still passes.
Entries carcassModel()
{
    return {
        {"template.xml",
         "<cabinet><property name=\"width\" group=\"General\" readable_name=\"Width\" sort=\"1\">600</property>"
         "<property name=\"doors\" group=\"General\" readable_name=\"Doors\" sort=\"2\">1</property></cabinet>"},
        {"transform.xsl", R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:param name="width" select="600"/>
<xsl:param name="doors" select="1"/>
<xsl:template match="/">
<xsl:if test="$width &gt; 3000"><xsl:message terminate="yes">too wide</xsl:message></xsl:if>
<assembly name="carcass" readable_name="Carcass">
  <dim><width><xsl:value-of select="$width"/></width><height>720</height><depth>560</depth></dim>
  <board name="leftSide" readable_name="Left side">
    <dim><width>18</width><height>720</height><depth>560</depth></dim>
    <loc><left>0</left><bottom>0</bottom></loc><orientation>v</orientation>
  </board>
  <board name="rightSide" readable_name="Right side">
    <dim><width>18</width><height>720</height><depth>560</depth></dim>
    <loc><left><xsl:value-of select="$width - 18"/></left><bottom>0</bottom></loc><orientation>v</orientation>
  </board>
  <board name="bottom" readable_name="Bottom">
    <dim><width><xsl:value-of select="$width - 36"/></width><height>18</height><depth>560</depth></dim>
    <loc><left>18</left><bottom>0</bottom></loc><orientation>h</orientation>
  </board>
  <board name="top" readable_name="Top">
    <dim><width><xsl:value-of select="$width - 36"/></width><height>18</height><depth>560</depth></dim>
    <loc><left>18</left><bottom>702</bottom></loc><orientation>h</orientation>
  </board>
  <board name="shelf" readable_name="Shelf">
    <dim><width><xsl:value-of select="$width - 36"/></width><height>18</height><depth>540</depth></dim>
    <loc><left>18</left><bottom>351</bottom></loc><orientation>h</orientation>
  </board>
  <xsl:if test="$doors &gt; 0">
  <door name="door" readable_name="Door">
    <dim><width>400</width><height>600</height><depth>18</depth></dim>
    <loc><left><xsl:value-of select="$width + 300"/></left><bottom>0</bottom></loc>
    <board name="doorPanel" readable_name="Door panel">
      <dim><width>400</width><height>600</height><depth>18</depth></dim>
      <orientation>f</orientation>
    </board>
  </door>
  </xsl:if>
</assembly>
</xsl:template>
</xsl:stylesheet>)"}};
}

// The condition is tested before any events run, so one that already holds returns at once. The
// time limit is checked between rounds of events, so a slow handler can stretch the wait beyond
// it.
bool waitFor(const std::function<bool()>& condition, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

QString applicationModels()
{
    // Resolved from the program's own folder, not the working directory: a program in /b/bin looks
    // under /b/share.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/plankvane/addons/pcab");
}

int largestDifference(const QImage& a, const QImage& b)
{
    // 765 is the greatest distance two colours can have, so pictures of different sizes, or a
    // picture against one that failed to load, exceed the tolerances used by the tests.
    if (a.size() != b.size())
        return 255 * 3;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            largest = std::max(largest, distance(a.pixel(x, y), b.pixel(x, y)));
    return largest;
}

int distance(QRgb a, QRgb b)
{
    // Alpha is ignored. White against (240, 250, 255) gives 15 + 5 + 0 = 20.
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

void CabinetPreview::SetUp()
{
    // The base goes first, then what an earlier test may have left is removed: model files, wizard
    // settings and generated names. Metric units are set after the settings are cleared.
    EngineWorkspaceFixture::SetUp();
    QDir(Config::getAddonsFolderPath()).removeRecursively();
    QSettings("Plankvane", "CabinetWizard").clear();
    CWASettings::instance().setUseMetricUnits(true);
    Utils::NameGenerator::dropAllData();
    const int customer = application.addCustomer("Smith");
    projectId = application.addProject("Kitchen", customer, {3000, 3000, 3000});
    resizeWindow(1200, 800);
    showWindow();
    window->loadProjectById(projectId, false);
    QCoreApplication::processEvents();
}

void CabinetPreview::TearDown()
{
    EngineWorkspaceFixture::TearDown();
    QDir(Config::getAddonsFolderPath()).removeRecursively();
}

QString CabinetPreview::writeArchive(const QString& name, const Entries& entries) const
{
    const QString folder = Config::getAddonsFolderPath();
    // SetUp removes this folder, so it has to be made again before the first archive.
    QDir().mkpath(folder);
    const QString path = QDir(folder).absoluteFilePath(name);
    dal_test::writeZip(path, entries);
    return path;
}

CWAEditorScreen* CabinetPreview::open(const QString& fileName, const QString& folder)
{
    // The window is opened once per test and reused by later calls.
    if (!wizard) {
        ui().actionCabinetWizard->trigger();
        wizard = window->cabinetWizardWindow();
        wizard->resize(1100, 760);
        wizard->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(wizard));
    }
    // Page 1 is the editor; the tiles are on the selection page, so a second model needs the way
    // back first.
    if (wizard->stackedWidget()->currentIndex() == 1)
        QTest::mouseClick(wizard->editorScreen()->changeTemplateButton(), Qt::LeftButton);
    const QString path = QDir(folder.isEmpty() ? Config::getAddonsFolderPath() : folder).absoluteFilePath(fileName);
    // Tiles are matched by full path. If none matches, nothing is clicked and the page check below
    // fails.
    for (CWAConfigPreviewWidget* tile : wizard->selectionScreen()->area()->tiles())
        if (tile->configPath() == path)
            QTest::mouseDClick(tile, Qt::LeftButton);
    editor = wizard->editorScreen();
    EXPECT_EQ(wizard->stackedWidget()->currentIndex(), 1);
    // The model and its render assembly are both awaited because part() reads both.
    EXPECT_TRUE(waitFor([this] { return editor->producer().currentModel() && layout().renderAssembly(); }));
    settle();
    return editor;
}

render::OgreView& CabinetPreview::view() const
{
    return *layout().perspectiveView();
}

// Searches the assembly's own boards, then those of each door; numbering runs from 0 until a null.
// With duplicate names the last one found wins. Returns null for an unknown name, and needs a
// current result.
render::Board* CabinetPreview::part(const QString& name) const
{
    const CAssembly* assembly = editor->producer().currentModel().get();
    const std::string wanted = name.toStdString();
    const CBoard* found = nullptr;
    int id = -1;
    for (int n = 0; const CBoard* board = assembly->getBoardByNumber(n, id); ++n)
        if (board->getName() == wanted)
            found = board;
    for (int d = 0; const CDoor* door = assembly->getDoorByNumber(d, id); ++d)
        for (int n = 0; const CBoard* board = door->getBoardByNumber(n, id); ++n)
            if (board->getName() == wanted)
                found = board;
    if (!found)
        return nullptr;
    // The identifier links the model's board to the render object drawn for it.
    ItemIdentifier identifier;
    EntityGraphOperations::buildIdentifier(*found, identifier);
    return layout().registry().getItem<render::Board>(identifier);
}

// Projection gives -1 to 1 on both axes with y upwards, while widget pixels count downwards, so y
// is flipped. In an 800 by 600 view (0.5, 0.5) lands at (600, 150). Points out of view are not
// clamped and give pixels outside the widget.
QPoint CabinetPreview::projected(const Ogre::Vector3& world) const
{
    const Ogre::Camera* camera = view().getCamera();
    const Ogre::Vector3 ndc = camera->getProjectionMatrix() * (camera->getViewMatrix() * world);
    return QPoint(static_cast<int>((ndc.x + 1) / 2 * view().width()), static_cast<int>((1 - ndc.y) / 2 * view().height()));
}

QPoint CabinetPreview::centreOf(const render::Board& board) const
{
    return projected(board.getWorldBoundingBox().getCenter());
}

QImage CabinetPreview::grab() const
{
    return grab(view());
}

QImage CabinetPreview::grab(render::OgreView& view)
{
    return viewPicture(view);
}

// Reads the pixel at the part's projected centre, so a part standing in front of it supplies the
// colour instead.
QRgb CabinetPreview::colourOf(const QString& partName)
{
    const render::Board* board = part(partName);
    EXPECT_NE(board, nullptr) << partName.toStdString();
    return board ? grab().pixel(centreOf(*board)) : qRgb(0, 0, 0);
}

void CabinetPreview::settle()
{
    QTest::qWait(50);
}

void CabinetPreview::typeAndRun(const QString& group, const QString& name, const QString& text)
{
    // Both spies are attached before the typing, which processes events itself and could let the
    // run end early. Either signal ends the wait, so failing input can be typed too.
    QSignalSpy completed(&editor->producer(), &CWAProducer::sig_configurationProcessingCompleted);
    QSignalSpy failed(&editor->producer(), &CWAProducer::sig_configurationProcessingFailed);
    typeIntoCell(group, name, text);
    ASSERT_TRUE(waitFor([&] { return completed.count() + failed.count() > 0; })) << "a run ended";
    settle();
}

void CabinetPreview::typeIntoCell(const QString& group, const QString& name, const QString& text)
{
    CWAParametersPage& page = *editor->page(editor->producer().parameters().group(group));
    editor->tabsWidget()->expandSection(group);
    // Gives the section time to open, since the cell's place is measured next.
    QTest::qWait(700);
    QTableWidget* table = page.tableWidget();
    QTableWidgetItem* item = page.valueItem(name);
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(item).center());
    // The click opens an editor in the cell, and that editor takes the focus.
    QWidget* field = QApplication::focusWidget();
    ASSERT_NE(field, nullptr);
    // Selects the old text so that typing replaces it: 750 instead of 600750.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
    QCoreApplication::processEvents();
}

} // namespace cabinetwizardgl_test
