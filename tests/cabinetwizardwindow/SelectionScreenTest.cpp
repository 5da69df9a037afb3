// The wizard window over the workspace: the model tiles of the two folders, their clicks and
// removal, the import of models and the hand-over of a later start.

#include "WizardWindowFixture.h"

#include "DalTestSupport.h"

#include "CabinetWizard/ui/Widgets/CWAConfigPreviewArea.h"
#include "CabinetWizard/ui/Widgets/CWAConfigPreviewWidget.h"
#include "CabinetWizard/ui/WizardScreens/CabinetEditorScreen/CWAEditorScreen.h"
#include "CabinetWizard/ui/WizardScreens/CabinetSelectionScreen/CWASelectionScreen.h"
#include "CabinetWizard/XSLUtils/CWAProducer.h"

#include <QFile>
#include <QLabel>
#include <QToolButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>

using namespace CabinetBuilder;
using namespace cabinetwizardwindow_test;

namespace {

// The captions come back in the order the area holds its tiles, import tile included, so one list
// comparison checks content, order and the absence of extra tiles.
QStringList captions(const CWAFrameWidget& wizard)
{
    QStringList found;
    for (CWAConfigPreviewWidget* tile : wizard.selectionScreen()->area()->tiles())
        found << tile->caption();
    return found;
}

// Returns the first tile with exactly this caption, or null when there is none. With two equal
// captions the later tile is never found, so tests that use this lookup give their models distinct
// names.
CWAConfigPreviewWidget* tileCaptioned(const CWAFrameWidget& wizard, const QString& caption)
{
    for (CWAConfigPreviewWidget* tile : wizard.selectionScreen()->area()->tiles())
        if (tile->caption() == caption)
            return tile;
    return nullptr;
}

// A file that cannot be opened gives the same empty array as an empty file. Comparisons of an
// installed model before and after an import therefore rely on the model having been written
// first.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The suite adds nothing of its own to the fixture; the class gives these tests their suite name.
class SelectionScreen : public WizardWindowFixture
{
};

} // namespace

// Covers which entries of the add-on folder become tiles, in which order, and what a tile shows
// when the archive has no name or description.
TEST_F(SelectionScreen, ListsUsableModelsByNameAfterTheApplicationsOwnAndTheImportTileLast)
{
    // Two of these entries are usable: the upper-case extension counts, and the comma in the other
    // model's name must survive into the caption. The text file, the .bak file, the folder named
    // like a model and the archive holding just template.xml must all stay out of the list.
    writeArchive(addons(), "b.PCAB", smallModel());
    writeArchive(addons(), "a.pcab", smallModel("[meta]\ncabinet_name=Wall, tall\ncabinet_description=Two doors\n"));
    dal_test::writeFile(QDir(addons()).filePath("notes.txt"), "text");
    writeArchive(addons(), "x.pcab.bak", smallModel());
    QDir(addons()).mkpath("y.pcab");
    writeArchive(addons(), "only.pcab", {{"template.xml", "<cabinet/>"}});
    openProject();

    CWAFrameWidget* wizard = openWizard();
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->windowTitle(), "Cabinet Wizard");
    // The model without a cabinet_name is captioned with its file name less the extension, so
    // b.PCAB gives "b". It follows "Wall, tall", whose file is a.pcab.
    EXPECT_EQ(captions(*wizard), QStringList({"Base cabinet", "Wall, tall", "b", "Import Model"}));
    CWAConfigPreviewWidget* plain = tileCaptioned(*wizard, "b");
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->imagePart()->pixmap().isNull()) << "the placeholder picture";
    EXPECT_TRUE(plain->toolTip().isEmpty());
    EXPECT_EQ(tileCaptioned(*wizard, "Wall, tall")->toolTip(), "Two doors");
    EXPECT_EQ(wizard->stackedWidget()->currentIndex(), 0);

    // The id is read before the window closes, so the later comparison needs nothing from the
    // closed window. Even the first tile of the next window must have a higher id than this one.
    const int lastId = wizard->selectionScreen()->importTileId();
    wizard->close();
    CWAFrameWidget* second = openWizard();
    QList<CWAConfigPreviewWidget*> tiles = second->selectionScreen()->area()->tiles();
    ASSERT_FALSE(tiles.isEmpty());
    EXPECT_GT(tiles.first()->id(), lastId) << "ids are never reused";
}

// The name is markup on purpose: a label left to detect the format itself would show bold text and
// lose the tags.
TEST_F(SelectionScreen, ACaptionFromTheArchiveIsPlainText)
{
    writeArchive(addons(), "a.pcab", smallModel("[meta]\ncabinet_name=\"<b>bold</b>\"\n"));
    openProject();
    CWAFrameWidget* wizard = openWizard();
    CWAConfigPreviewWidget* tile = tileCaptioned(*wizard, "<b>bold</b>");
    ASSERT_NE(tile, nullptr);
    auto* label = tile->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

// Follows one selection through single clicks, then into the editor and back by the change
// template button.
TEST_F(SelectionScreen, ClickingSelectsAndADoubleClickOpensTheEditor)
{
    writeArchive(addons(), "a.pcab", smallModel());
    writeArchive(addons(), "b.pcab", smallModel());
    openProject();
    CWAFrameWidget* wizard = openWizard();
    CWAConfigPreviewArea* area = wizard->selectionScreen()->area();
    QSignalSpy selected(area, &CWAConfigPreviewArea::previewSelected);
    CWAConfigPreviewWidget* a = tileCaptioned(*wizard, "a");
    CWAConfigPreviewWidget* b = tileCaptioned(*wizard, "b");

    QTest::mouseClick(a, Qt::LeftButton);
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_FALSE(a->selected());
    EXPECT_TRUE(b->selected());
    // Clicking the tile that is already current must not toggle it off, yet it still emits the
    // signal. The three clicks a, b, b thus give three emissions, and the one at index 2 carries
    // b's id.
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(b->selected()) << "a click on the current tile keeps it";
    ASSERT_EQ(selected.size(), 3);
    EXPECT_EQ(selected.at(2).at(0).toInt(), b->id());
    EXPECT_TRUE(wizard->selectionScreen()->selectButton()->isEnabled());

    QTest::mouseDClick(a, Qt::LeftButton);
    EXPECT_EQ(wizard->stackedWidget()->currentIndex(), 1);
    // The text is the caption, a colon and a space, then the description. This model has no
    // description, so "a: " ends after the space.
    EXPECT_EQ(wizard->editorScreen()->descriptionLabel()->text(), "a: ");
    QTest::mouseClick(wizard->editorScreen()->changeTemplateButton(), Qt::LeftButton);
    EXPECT_EQ(wizard->stackedWidget()->currentIndex(), 0);
}

// The click on the tile is what asks for the file. The select button stays enabled afterwards, but
// pressing it must not announce the import tile as a chosen model.
TEST_F(SelectionScreen, ClickingTheImportTileAsksForAFileAndSelectDoesNothingOnIt)
{
    openProject();
    CWAFrameWidget* wizard = openWizard();
    CWAConfigPreviewWidget* import = tileCaptioned(*wizard, "Import Model");
    QTest::mouseClick(import, Qt::LeftButton);
    EXPECT_EQ(prompt->fileCaptions, std::vector<QString>{"Import File"});
    EXPECT_TRUE(wizard->selectionScreen()->selectButton()->isEnabled());
    // The spy watches the screen's own signal, not the area's signal of the same name, and is
    // created after the tile click so that it records the button press alone.
    QSignalSpy chosen(wizard->selectionScreen(), &CWASelectionScreen::previewSelected);
    QTest::mouseClick(wizard->selectionScreen()->selectButton(), Qt::LeftButton);
    EXPECT_EQ(chosen.size(), 0);
}

// Removal must take away both the file on disk and the tile, then leave a valid current tile.
TEST_F(SelectionScreen, RemovingTheSelectedTileDeletesItsFileAndSelectsTheImportTileWithoutAFileDialog)
{
    const QString path = writeArchive(addons(), "a.pcab", smallModel());
    openProject();
    CWAFrameWidget* wizard = openWizard();
    CWAConfigPreviewWidget* tile = tileCaptioned(*wizard, "a");
    QTest::mouseClick(tile, Qt::LeftButton);
    auto* remove = tile->findChild<QToolButton*>("btnRemoveConfig");
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(tileCaptioned(*wizard, "Base cabinet")->findChild<QToolButton*>("btnRemoveConfig"), nullptr)
        << "the application's models cannot be removed";

    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(captions(*wizard), QStringList({"Base cabinet", "Import Model"}));
    // The current id moves to the remaining model's tile. The empty list of file captions shows
    // that the change of selection did not set off the file request that a click on the import
    // tile makes.
    EXPECT_EQ(wizard->selectionScreen()->currentPreviewId(), tileCaptioned(*wizard, "Base cabinet")->id());
    EXPECT_TRUE(prompt->fileCaptions.empty());
}

// The wizard has to list the model before the file is swapped for a folder, since a folder gets no
// tile. The same tile object must still be there after the failed removal.
TEST_F(SelectionScreen, AModelThatCannotBeDeletedKeepsItsTileAndSaysSo)
{
    const QString path = writeArchive(addons(), "a.pcab", smallModel());
    openProject();
    CWAFrameWidget* wizard = openWizard();
    // A folder in the model's place: no file removal takes it away.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path));
    CWAConfigPreviewWidget* tile = tileCaptioned(*wizard, "a");
    QTest::mouseClick(tile->findChild<QToolButton*>("btnRemoveConfig"), Qt::LeftButton);
    EXPECT_EQ(tileCaptioned(*wizard, "a"), tile);
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].text, "a.pcab could not be deleted.");
}

// Runs the same import twice with different answers: answer 1 leaves the installed file as it was,
// answer 0 overwrites it. The model is open in the editor throughout, so the overwrite must also
// reach the producer.
TEST_F(SelectionScreen, ImportingAnExistingNameAsksAndReloadsTheOpenModel)
{
    const QString installed = writeArchive(addons(), "a.pcab", smallModel());
    const QByteArray before = bytesOf(installed);
    const QString newer = writeArchive(m_elsewhere.path(), "a.pcab", smallModel("[meta]\ncabinet_description=newer\n"));
    openProject();
    CWAFrameWidget* wizard = openWizard();
    QTest::mouseDClick(tileCaptioned(*wizard, "a"), Qt::LeftButton);
    ASSERT_EQ(wizard->stackedWidget()->currentIndex(), 1);

    prompt->files = {newer};
    prompt->answers = {1};
    wizard->onImport();
    ASSERT_EQ(prompt->questions.size(), 1u);
    EXPECT_EQ(prompt->questions[0].text, "Configuration a.pcab already exists. Overwrite it?");
    EXPECT_EQ(bytesOf(installed), before);
    // The folder of the picked file is remembered even though the overwrite was declined.
    EXPECT_EQ(QSettings("Plankvane", "CabinetWizard").value("kSettingsLastImportConfigurationDirectory").toString(),
              m_elsewhere.path());

    // Created after the declined import, so a run it records cannot come from opening the model or
    // from the first attempt. The start of processing is waited for, not expected as soon as the
    // import returns.
    QSignalSpy runs(&wizard->editorScreen()->producer(), &CWAProducer::sig_configurationProcessingStarted);
    prompt->files = {newer};
    prompt->answers = {0};
    wizard->onImport();
    EXPECT_EQ(bytesOf(installed), bytesOf(newer));
    EXPECT_EQ(captions(*wizard).count("a"), 1) << "no new tile";
    EXPECT_TRUE(waitFor([&] { return runs.size() > 0; })) << "the open model is read again";
}

// The file has the right extension but is not an archive, so the refusal must come from its
// content.
TEST_F(SelectionScreen, AFileThatIsNoModelIsRefusedAndNothingIsCopied)
{
    const QString text = elsewhere(".pcab");
    dal_test::writeFile(text, "just text");
    openProject();
    CWAFrameWidget* wizard = openWizard();
    prompt->files = {text};
    wizard->onImport();
    ASSERT_EQ(prompt->warnings.size(), 1u);
    // Hidden files are listed too, so a leftover copy under a dotted name would also fail the
    // check.
    EXPECT_TRUE(QDir(addons()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(captions(*wizard), QStringList({"Base cabinet", "Import Model"}));
}

// Source and target are one file here. Copying it onto itself could empty or delete the only copy,
// so the bytes must stay equal, and no overwrite question is asked although the name exists.
TEST_F(SelectionScreen, ImportingTheInstalledFileItselfLeavesIt)
{
    const QString installed = writeArchive(addons(), "a.pcab", smallModel());
    const QByteArray before = bytesOf(installed);
    openProject();
    CWAFrameWidget* wizard = openWizard();
    prompt->files = {installed};
    wizard->onImport();
    EXPECT_EQ(bytesOf(installed), before);
    EXPECT_TRUE(prompt->questions.empty());
}

// The same request is sent twice. Without a project it ends in a note and creates no wizard
// window; with one it installs the file among the add-ons and goes straight to the editor page.
TEST_F(SelectionScreen, AHandOverWithoutAProjectAsksForOneAndWithAProjectOpensTheModel)
{
    const QString handed = writeArchive(m_elsewhere.path(), "handed.pcab", smallModel());
    window->onReceiveOpenCWAFileRequest(handed);
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes[0].title, "Cabinet Wizard Accelerator");
    EXPECT_EQ(prompt->notes[0].text, "Please open a project first.");
    EXPECT_EQ(window->cabinetWizardWindow(), nullptr);

    openProject();
    window->onReceiveOpenCWAFileRequest(handed);
    CWAFrameWidget* wizard = window->cabinetWizardWindow();
    ASSERT_NE(wizard, nullptr);
    EXPECT_TRUE(QFile::exists(QDir(addons()).filePath("handed.pcab")));
    EXPECT_EQ(wizard->stackedWidget()->currentIndex(), 1);
}

// Model b is opened first so that there is something to lose when a fails to open.
TEST_F(SelectionScreen, ATileWhoseModelNoLongerOpensStaysOnTheSelectionScreen)
{
    const QString path = writeArchive(addons(), "a.pcab", smallModel());
    writeArchive(addons(), "b.pcab", smallModel());
    openProject();
    CWAFrameWidget* wizard = openWizard();
    QTest::mouseDClick(tileCaptioned(*wizard, "b"), Qt::LeftButton);
    ASSERT_EQ(wizard->stackedWidget()->currentIndex(), 1);
    QTest::mouseClick(wizard->editorScreen()->changeTemplateButton(), Qt::LeftButton);
    // The file is spoiled after the tiles were built, so a still has its tile and the failure
    // first appears on the double click.
    dal_test::writeFile(path, "broken");

    QTest::mouseDClick(tileCaptioned(*wizard, "a"), Qt::LeftButton);
    EXPECT_EQ(wizard->stackedWidget()->currentIndex(), 0);
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_TRUE(prompt->warnings[0].text.contains("\"a.pcab\" cannot be opened: it is not a zip archive"))
        << prompt->warnings[0].text.toStdString();
    EXPECT_FALSE(wizard->editorScreen()->producer().parameters().groups().isEmpty()) << "b stays open";
}

// Goes through the window's life: hidden and shown, minimised and asked for again, then ended with
// its project.
TEST_F(SelectionScreen, TheWindowShowsTheSelectionAtEveryShowComesBackMinimisedAndClosesWithTheProject)
{
    writeArchive(addons(), "a.pcab", smallModel());
    openProject();
    CWAFrameWidget* wizard = openWizard();
    QTest::mouseDClick(tileCaptioned(*wizard, "a"), Qt::LeftButton);
    wizard->hide();
    wizard->show();
    // The editor page was current before hiding, so index 0 shows that showing the window resets
    // the page.
    EXPECT_EQ(wizard->stackedWidget()->currentIndex(), 0);

    wizard->showMinimized();
    EXPECT_EQ(openWizard(), wizard) << "a window still open comes back";
    EXPECT_FALSE(wizard->isMinimized());

    // A QPointer turns null when its object is destroyed. A wizard that was merely hidden or
    // closed, but still alive when closeProject returns, would fail here.
    QPointer<CWAFrameWidget> watched(wizard);
    window->closeProject();
    EXPECT_TRUE(watched.isNull());
}
