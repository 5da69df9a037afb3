// The 3D PDF export from the user's side: the file asked for, the checks before anything is
// written, the conversion and the messages that report it.

#include "ExportLaunchFixture.h"
#include "UnwritableFolder.h"

#include "Model/CMaterial.h"
#include "Model/CTextureImage.h"
#include "Model/EntityGraphOperations.h"
#include "Utils/FileNameUtils.h"

#include "Views/OgreView.h"

#include <OgreLog.h>
#include <OgreLogManager.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// The prefixes come from ExportPrompt, so comparing the whole text also checks whether the message
// was sent as information or as a warning.
const char* const kSaved =
    "information: The PDF file was successfully saved\nPlease use Adobe Acrobat Reader to open exported PDF file";
const char* const kNotCreated = "warning: The PDF file could not be created";
// Only the first line of the box; the system's reason follows after a line break.
const char* const kNoPermission = "warning: You don't have permissions to save file in this directory.";

int run(const QString& program, const QStringList& arguments, QString* output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput());
    // A crashed program has no meaningful exit code, so it gives -1, which no caller can mistake
    // for the 0 of success.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

TEST_F(ExportLaunchTest, ChosenFileGetsThePdfExtensionOnlyWhenItLacksOne)
{
    struct Case
    {
        const char* chosen;
        const char* written;
    };
    // Only the end of the name counts, in either case of letters: "Upper.PDF" stays as it is,
    // while "Twice.pdf.bak" ends in ".bak" and gets ".pdf" added.
    const Case cases[] = {{"Upper.PDF", "Upper.PDF"}, {"Plain", "Plain.pdf"}, {"Twice.pdf.bak", "Twice.pdf.bak.pdf"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        // The prompt gathers messages across exports, so without this the second round would find
        // two.
        prompt->messages.clear();

        exportTo(file(c.chosen));

        EXPECT_THAT(prompt->messages, ElementsAre(kSaved));
        EXPECT_TRUE(QFileInfo(file(c.written)).isFile());
        EXPECT_FALSE(QFileInfo::exists(file(QString(c.written) + ".pdf")));
    }
    // Nothing of the export's work is left beside the files.
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                ElementsAre("Plain.pdf", "Twice.pdf.bak.pdf", "Upper.PDF"));
}

TEST_F(ExportLaunchTest, WrittenFileIsASoundPdfWithTheModelAsA3dAnnotation)
{
    exportTo(file("Kitchen.pdf"));

    ASSERT_THAT(prompt->messages, ElementsAre(kSaved));
    QString info;
    EXPECT_EQ(run("qpdf", {"--check", file("Kitchen.pdf")}), 0);
    EXPECT_EQ(run("pdfinfo", {file("Kitchen.pdf")}, &info), 0);
    // The multiline option lets ^ and $ match at each line of the report; without it they would
    // match only at the ends of the whole text.
    EXPECT_TRUE(QRegularExpression("^Pages: +1$", QRegularExpression::MultilineOption).match(info).hasMatch())
        << info.toStdString();
    QString objects;
    // Rewrites the file to standard output in qpdf's plain form, without object streams. In a
    // compressed stream the annotation's dictionary could not be found by a text search.
    run("qpdf", {"--qdf", "--object-streams=disable", file("Kitchen.pdf"), "-"}, &objects);
    EXPECT_TRUE(objects.contains("/Subtype /3D")) << "no 3D annotation";
}

// Each box gives the system's reason: a folder that is missing, read-only (a mount, which holds
// the superuser back too) or without write bits (which do not).
TEST_F(ExportLaunchTest, FolderThatCannotBeWrittenIsReportedBeforeAnythingIsWritten)
{
    struct Target
    {
        QString file;
        QString reason;
    };
    // The missing folder needs no preparation, so this target is present on every system.
    std::vector<Target> targets = {{file("missing/out.pdf"), QString::fromLocal8Bit(std::strerror(ENOENT))}};
    // Keeps the folder objects alive until the end of the test, as the exports below still work on
    // their paths.
    std::vector<std::unique_ptr<UnwritableFolder>> folders;
    for (UnwritableFolder::Means means : {UnwritableFolder::Means::ReadOnlyMount, UnwritableFolder::Means::NoWriteBit}) {
        folders.push_back(std::make_unique<UnwritableFolder>(means, folder.path()));
        // A means that does not work here gives a reason to skip it and adds no target.
        if (folders.back()->skipReason().empty())
            targets.push_back({folders.back()->blocked() + "/out.pdf", folders.back()->systemText()});
    }
    // One target is the missing folder, so two means that at least one kind of existing but
    // blocked folder was really tried.
    ASSERT_GE(targets.size(), 2u) << "neither a read-only mount nor a folder without write bits here";
    for (const Target& target : targets) {
        SCOPED_TRACE(target.file.toStdString());
        prompt->messages.clear();

        exportTo(target.file);

        EXPECT_THAT(prompt->messages, ElementsAre(QString(kNoPermission) + "\n" + target.reason));
        EXPECT_FALSE(QFileInfo::exists(target.file));
    }
}

TEST_F(ExportLaunchTest, ConversionThatFailsIsReportedAndLeavesWhatStoodThere)
{
    // A folder of the chosen name cannot be replaced by the PDF.
    ASSERT_TRUE(QDir(folder.path()).mkdir("Taken.pdf"));

    exportTo(file("Taken.pdf"));

    EXPECT_THAT(prompt->messages, ElementsAre(QString(kNotCreated) + "\nIs a directory\nThe earlier file was left as it was."));
    EXPECT_TRUE(QFileInfo(file("Taken.pdf")).isDir());
    // The filter leaves out folders, so "Taken.pdf" itself is not listed and an empty result means
    // that no working file stayed behind.
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), IsEmpty());
}

TEST_F(ExportLaunchTest, SceneWithNothingShownIsReportedAsNotCreated)
{
    // Hiding the boards is not enough for an empty scene, so the loop below also hides everything
    // in the views.
    hide({side, back, shelf, bar, panel, front, top});
    for (int cell = 1; cell <= 8; ++cell) {
        // Not every cell has to hold a view, hence the null check.
        if (render::OgreView* view = central->mainViewForm()->layout()->getOgreView(cell))
            view->hideAll();
    }
    prompt->fileAnswer = file("Empty.pdf");
    // All boards are hidden, so the dialog comes first; OK without turning a box leaves them
    // hidden.
    onDialog([](ShowBoardsDialog& dialog) { QTest::mouseClick(dialog.form().btn_ok, Qt::LeftButton); });

    ExportUtils(central.get()).exportPdf();

    EXPECT_EQ(dialogsShown, 1);
    EXPECT_THAT(prompt->messages,
                ElementsAre(QString(kNotCreated) + "\nThe views show nothing to export."))
        << "no earlier file to speak of";
    EXPECT_FALSE(QFileInfo::exists(file("Empty.pdf")));
}

TEST_F(ExportLaunchTest, CancelledFileDialogEndsTheExportSilently)
{
    // A null string stands for a file dialog that was cancelled.
    exportTo(QString());

    EXPECT_EQ(prompt->fileQuestions.size(), 1u);
    EXPECT_TRUE(prompt->messages.isEmpty());
}

// Keeps the critical entries of the engine's log.
class CriticalLog : public Ogre::LogListener
{
public:
    // Needs a running log manager, so an object of this class can exist only while the engine
    // does.
    CriticalLog() { Ogre::LogManager::getSingleton().getDefaultLog()->addListener(this); }
    // The log keeps a plain pointer to its listener and would go on calling a destroyed object
    // without this.
    ~CriticalLog() override { Ogre::LogManager::getSingleton().getDefaultLog()->removeListener(this); }
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel level, bool, const Ogre::String&,
                       bool&) override
    {
        // Routine entries are dropped, so a test can compare the list as a whole.
        if (level == Ogre::LML_CRITICAL)
            entries.push_back(message);
    }
    std::vector<std::string> entries;
};

TEST_F(ExportLaunchTest, WithoutMainViewsTheExportIsLoggedAndEndsBeforeTheFileDialog)
{
    // From here on the export is given a null widget. The fixture's TearDown resets the pointer
    // again, which does nothing the second time.
    central.reset();
    // Created after the views are gone, so entries from taking them down are not caught. It is
    // destroyed at the end of the test body, before TearDown ends the engine.
    CriticalLog log;

    exportTo(file("NoView.pdf"));

    EXPECT_THAT(log.entries, ElementsAre("ERROR exporting PDF: no available view!"));
    EXPECT_TRUE(prompt->fileQuestions.empty());
    EXPECT_TRUE(prompt->messages.isEmpty());
}

TEST(ExportDefaultFile, ProjectNameBecomesOneFileInTheDocumentsFolder)
{
    const QString documents = FileNameUtils::documentsFolder();
    struct Case
    {
        const char* project;
        const char* file;
    };
    // Slashes and backslashes become underscores, as does a pair of dots, and a single leading dot
    // is dropped. So "../../etc/passwd" gives four underscores before "etc_passwd", and "..."
    // gives "_.", whose last dot no longer leads. An empty name falls back to "project".
    const Case cases[] = {
        {"Kitchen", "Kitchen"},
        {"Bath room", "Bath room"},
        {"a/b\\c", "a_b_c"},
        {".hidden", "hidden"},
        {"../../etc/passwd", "____etc_passwd"},
        {"..", "_"},
        {"", "project"},
        {"...", "_."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        const QString proposed = ExportUtils::defaultFile(c.project);
        // Whatever the project is called, the proposal must not leave the documents folder.
        EXPECT_EQ(QFileInfo(proposed).absolutePath(), QDir(documents).absolutePath());
        EXPECT_EQ(QFileInfo(proposed).fileName(), c.file);
        EXPECT_TRUE(QFileInfo(proposed).isAbsolute());
    }
}

// The three materials cover a picture with a path, a plain colour and no image at all; only the
// first may appear.
TEST_F(ExportLaunchTest, TextureFilesHoldOnlyMaterialsWithATexturePath)
{
    EntityCollection<IMaterial>& materials = model()->getTextures();
    auto oak = std::make_unique<CMaterial>();
    const CTextureImage picture(0, "textures/oak.png", "oak-hash", false, false, QImage());
    oak->setTextureImage(&picture);
    materials.insert(std::move(oak), 1);
    auto white = std::make_unique<CMaterial>();
    const CTextureImage colour(QColor(Qt::white));
    white->setTextureImage(&colour);
    materials.insert(std::move(white), 2);
    materials.insert(std::make_unique<CMaterial>(), 3);

    const ExportUtils::TextureFiles files = ExportUtils::textureFiles(*model());

    // The key stays the path as the material holds it, while the value is made absolute from the
    // current folder. The file need not exist for that.
    EXPECT_THAT(files, ElementsAre(Pair("textures/oak.png", QDir::current().absoluteFilePath("textures/oak.png")
                                                                 .toStdString())));
}

TEST_F(ExportLaunchTest, ItemNamesFollowTheRenderObjectsAndKeepTheFirstName)
{
    const GraphicsHolder& registry = GraphicsHolder::m_instance;
    // Looks an item up as the registry does, by an identifier built from the entity; -1 means it
    // has no render object.
    const auto idOf = [&](const IEntity& entity) {
        ItemIdentifier identifier;
        EntityGraphOperations::buildIdentifier(entity, identifier);
        return registry.getItemId(identifier);
    };

    const ExportUtils::ItemNames names = ExportUtils::itemNames(*project, registry);

    for (const CBoard* board : {side, back, shelf, bar, panel, front, top}) {
        SCOPED_TRACE(board->getName());
        ASSERT_NE(idOf(*board), -1);
        EXPECT_EQ(names.at(idOf(*board)), board->getName());
    }
    // Seven boards and five containers: Cabinet, Rail, Door, Drawer and Second. The project itself
    // has no entry.
    EXPECT_EQ(names.size(), 12u);
    EXPECT_EQ(names.count(-1), 0u);

    // Without render objects every item falls under -1: the first one walked stays.
    GraphicsHolder empty;
    // All twelve items compete for the one key -1, and later names must not overwrite "Cabinet".
    EXPECT_THAT(ExportUtils::itemNames(*project, empty), ElementsAre(Pair(-1, "Cabinet")));
}

} // namespace
