/*
 * Runs project export and import against a real application database and exchange files on disk,
 * then checks the outcome by SQL, by dumps of the project tree and by the texts collected in
 * m_prompt. Many tests store a kitchen through storeKitchen, export it, and import the file for
 * another customer or export over a file that is already there. Trees are compared without their
 * ids, since an imported project gets new ones. m_prompt works both ways: a test sets the chosen
 * file and the answers before the call and reads notes, questions and dialogs after it.
 */
#include "ExchangeFixture.h"
#include "ProjectFixture.h"

#include "ImportExport/ProjectExportImport.h"
#include "SmallDisk.h"
#include "Model/CEdge.h"
#include "Model/CEdging.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

using namespace exchange_test;
using persistence_test::addAssembly;
using persistence_test::addBoard;
using persistence_test::canonicalDump;

namespace {

class ProjectExchangeTest : public ExchangeTest
{
protected:
    // The fixture's tree: boards of a picture material, band edging of a colour.
    int storeKitchen(int customerId)
    {
        // The materials are stored before the tree is changed because the board and the edging
        // refer to them by id. One has a picture and one only a colour, so an export of this
        // project has to carry both kinds.
        m_oak = addPictureMaterial("Oak", picture(qRgb(200, 150, 90)));
        m_white = addColorMaterial("White", "#ffffff");
        persistence_test::ProjectFixture fixture;
        fixture.board->setTextureId(m_oak);
        fixture.board->getEdgeByIndex(0)->edging()->setMaterialId(m_white);
        return saveProject(*fixture.project, customerId);
    }

    // Loads the project from the database again, so a comparison covers what was stored and not
    // objects still in memory. A project that does not load gives a text no dump equals, and the
    // comparison fails instead of dereferencing null.
    std::string dumpOf(int projectId)
    {
        std::unique_ptr<CProject> project = loadProject(projectId);
        return project ? withoutIds(canonicalDump(*project)) : std::string("no project");
    }

    // Both ids are 0 until storeKitchen has run.
    int m_oak = 0;
    int m_white = 0;
};

// The first half looks into the exported file itself, the second imports it; a failure thus shows
// on which side the tree or its materials were lost.
TEST_F(ProjectExchangeTest, AnExportedProjectImportsForAnotherCustomerWithTheSameTree)
{
    const int anna = addCustomer("Anna");
    const int kitchen = storeKitchen(anna);
    const QString file = filePath("kitchen.db3");
    ASSERT_TRUE(ProjectExportImport::exportProject(file, kitchen, &application(), m_prompt));

    // The text joins project id and customer, with 0 for a NULL customer. "1:0" therefore means
    // one project, numbered 1 in the file, without Anna's customer id; a second project would add
    // a comma and another pair.
    EXPECT_EQ(valueIn(file, "SELECT group_concat(project_id || ':' || ifnull(customer_info_id, 0)) FROM project").toString(),
              "1:0");
    EXPECT_EQ(valueIn(file, "SELECT count(*) FROM material").toInt(), 2);
    // Colour rows are left out by is_color = 0, so the one row counted is Oak's, and it must bring
    // the bytes of the picture as well as its file name.
    EXPECT_EQ(valueIn(file, "SELECT count(*) FROM images WHERE is_color = 0 AND image IS NOT NULL AND path = 'Oak.png'")
                  .toInt(),
              1);

    // Ben owns no project yet, which is why the name is expected back unchanged.
    const int ben = addCustomer("Ben");
    std::string name;
    int imported = -1;
    ASSERT_TRUE(ProjectExportImport::importProject(file, ben, name, &application(), &imported));
    EXPECT_EQ(name, "Kitchen");
    EXPECT_EQ(value("SELECT customer_info_id FROM project WHERE project_id = ?", {imported}).toInt(), ben);
    EXPECT_EQ(dumpOf(imported), dumpOf(kitchen));
    EXPECT_EQ(value("SELECT count(*) FROM material").toInt(), 2) << "identical materials are reused";
}

// Names have to be free per customer, not over the whole database: Anna's Kitchen does not hinder
// Ben's first import, while the second one meets Ben's own Kitchen and gets the suffix.
TEST_F(ProjectExchangeTest, ASecondImportForTheSameCustomerTakesTheNextFreeName)
{
    const int kitchen = storeKitchen(addCustomer("Anna"));
    const QString file = filePath("kitchen.db3");
    ASSERT_TRUE(ProjectExportImport::exportProject(file, kitchen, &application(), m_prompt));
    const int ben = addCustomer("Ben");
    std::string first;
    std::string second;
    ASSERT_TRUE(ProjectExportImport::importProject(file, ben, first, &application()));
    ASSERT_TRUE(ProjectExportImport::importProject(file, ben, second, &application()));
    EXPECT_EQ(first, "Kitchen");
    EXPECT_EQ(second, "Kitchen_import_1");
}

// One file is imported twice to see both outcomes of the material match. With the stored hash
// altered, the first import must add a second Oak, which makes 2 rows; the second import finds
// that copy and adds none, so the count stays 2.
TEST_F(ProjectExchangeTest, TenBoardsShareOneCopiedMaterialReusedOnlyWhenItsPictureMatches)
{
    const int oak = addPictureMaterial("Oak", picture(qRgb(10, 200, 30)));
    CProject project;
    project.setName("Shelves");
    CAssembly* assembly = addAssembly(project, "Rack");
    for (int i = 0; i < 10; ++i)
        addBoard(*assembly, "Shelf " + std::to_string(i))->setTextureId(oak);
    const int stored = saveProject(project, addCustomer("Anna"));
    const QString file = filePath("shelves.db3");
    // The export has to come before the hash is changed below, so that the application's row
    // differs from the file and not both alike.
    ASSERT_TRUE(ProjectExportImport::exportProject(file, stored, &application(), m_prompt));
    EXPECT_EQ(valueIn(file, "SELECT count(*) FROM material").toInt(), 1);
    EXPECT_EQ(valueIn(file, "SELECT count(DISTINCT material_id) FROM board").toInt(), 1);

    // Same name and sizes, another picture: not the same material.
    runIn(m_applicationPath, "UPDATE images SET hash = '12345'");
    std::string name;
    int imported = -1;
    ASSERT_TRUE(ProjectExportImport::importProject(file, 0, name, &application(), &imported));
    // Gives the distinct materials of the project's boards as text. With one shared material that
    // is a single number for toInt; two ids would read like "3,4", which toInt turns into 0
    // instead of an id.
    const QString usedIds = "SELECT group_concat(DISTINCT material_id) FROM board WHERE assembly_id IN "
                            "(SELECT assembly_id FROM assembly WHERE project_id = ?)";
    const int copied = value(usedIds, {imported}).toInt();
    EXPECT_NE(copied, oak);
    EXPECT_EQ(value("SELECT count(*) FROM material WHERE material_name = 'Oak'").toInt(), 2);
    // Checks two facts in one text: the image row of the copied material has is_stock 0, and its
    // path is still "Oak.png" and not a new name for a second file.
    EXPECT_EQ(value("SELECT i.is_stock || ' ' || i.path FROM material m JOIN images i ON i.id = m.image_id "
                    "WHERE m.material_id = ?",
                    {copied})
                  .toString(),
              "0 Oak.png")
        << "the picture file of the same picture is shared";

    ASSERT_TRUE(ProjectExportImport::importProject(file, 0, name, &application(), &imported));
    EXPECT_EQ(value(usedIds, {imported}).toInt(), copied) << "the copy has the file's picture";
    EXPECT_EQ(value("SELECT count(*) FROM material").toInt(), 2);
}

// The bathroom is exported first and the kitchen over it, so foreign text could come from two
// places: the application database and the earlier content of the same file.
TEST_F(ProjectExchangeTest, AnExportHoldsOnlyTheProjectAndReplacesAnOlderFileWhole)
{
    const int kitchen = storeKitchen(addCustomer("Anna"));
    CProject other;
    other.setName("Secret bathroom");
    addAssembly(other, "Secret vanity");
    // The assembly is deleted again right after saving because SQLite may keep the bytes of
    // deleted rows in its free space. An export made by copying the database and deleting rows
    // could carry "Secret vanity" along.
    const int bathroom = saveProject(other, 0);
    runIn(m_applicationPath, "DELETE FROM assembly WHERE project_id = ?", {bathroom});

    const QString file = filePath("kitchen.db3");
    ASSERT_TRUE(ProjectExportImport::exportProject(file, bathroom, &application(), m_prompt));
    ASSERT_TRUE(ProjectExportImport::exportProject(file, kitchen, &application(), m_prompt));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Raw bytes are searched because a query would not show what is left in free space. Finding
    // "Base cabinet" proves that names are readable in these bytes, without which the absence of
    // "Secret" would mean nothing.
    const QByteArray bytes = written.readAll();
    EXPECT_FALSE(bytes.contains("Secret")) << "rows of other projects, deleted or not, stay home";
    EXPECT_TRUE(bytes.contains("Base cabinet"));
    // The pattern looks for names with a leading dot, which entryList leaves out unless
    // QDir::Hidden is given; without the flag the list would be empty in any case.
    EXPECT_EQ(QDir(m_dir.path()).entryList({".kitchen*"}, QDir::Files | QDir::Hidden), QStringList())
        << "no working file is left beside the export";
}

TEST_F(ProjectExchangeTest, AnExportOfAMissingProjectReportsItAndLeavesNoFile)
{
    const QString file = filePath("none.db3");
    EXPECT_FALSE(ProjectExportImport::exportProject(file, 42, &application(), m_prompt));
    EXPECT_FALSE(ProjectExportImport::exportProject(file, -1, &application(), m_prompt));
    EXPECT_FALSE(QFile::exists(file));
    // Two exports were refused but one note is expected, so one of the two ids is turned down
    // without a message. The quoted name is empty, there being no project to take it from.
    ASSERT_EQ(m_prompt.notes.size(), 1u);
    EXPECT_EQ(m_prompt.notes[0].title, "Export Project");
    EXPECT_EQ(m_prompt.notes[0].text, "Failed to export project \"\".");
}

TEST_F(ProjectExchangeTest, InteractiveExportProposesTheProjectNameAndAppendsTheExtension)
{
    const int kitchen = storeKitchen(addCustomer("Anna"));
    // Given without an extension, so that chosen.db3 can exist below only if the export appended
    // it.
    m_prompt.fileToSave = filePath("chosen");
    ASSERT_TRUE(ProjectExportImport::exportProject(kitchen, nullptr, m_prompt));
    // The proposed folder depends on the user who runs the test, so the expected one is worked out
    // here: the documents folder, or the working directory when Qt knows none.
    const QStringList documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    const QString folder = documents.isEmpty() ? QDir::currentPath() : documents.first();
    ASSERT_EQ(m_prompt.dialogs.size(), 1);
    // A dialog is recorded as title, proposed path and filter, joined by bars.
    EXPECT_EQ(m_prompt.dialogs[0],
              "Export Project|" + QDir::toNativeSeparators(folder + "/Kitchen.db3") + "|DB3 files (*.db3)");
    EXPECT_TRUE(QFile::exists(filePath("chosen.db3")));
    ASSERT_EQ(m_prompt.notes.size(), 1u);
    EXPECT_EQ(m_prompt.notes[0].text, "Project successfully exported.");

    // An empty file name is what a cancelled file dialog returns.
    m_prompt.fileToSave.clear();
    EXPECT_FALSE(ProjectExportImport::exportProject(kitchen, nullptr, m_prompt)) << "cancelled";
    EXPECT_FALSE(ProjectExportImport::exportProject(-3, nullptr, m_prompt));
}

TEST_F(ProjectExchangeTest, InteractiveImportOffersTheProjectItSaved)
{
    const int anna = addCustomer("Anna");
    const int kitchen = storeKitchen(anna);
    const QString file = filePath("kitchen.db3");
    ASSERT_TRUE(ProjectExportImport::exportProject(file, kitchen, &application(), m_prompt));
    const int ben = addCustomer("Ben");

    m_prompt.fileToOpen = file;
    // Answer 0 opens the imported project and makes the call return true; answer 1, used further
    // down, declines. The project is saved and its id handed out in both cases.
    m_prompt.answers = {0};
    int offered = -1;
    ASSERT_TRUE(ProjectExportImport::importProject(ben, offered, nullptr, m_prompt));
    EXPECT_NE(offered, kitchen) << "Anna's Kitchen comes first by name, but Ben's was imported";
    EXPECT_EQ(value("SELECT customer_info_id FROM project WHERE project_id = ?", {offered}).toInt(), ben);
    ASSERT_EQ(m_prompt.questions.size(), 1u);
    EXPECT_EQ(m_prompt.questions[0].title, "Import Project");
    EXPECT_EQ(m_prompt.questions[0].text, "Project was successfully imported, do you want to open it?");
    EXPECT_TRUE(m_prompt.dialogs[0].startsWith("Import Project|"));
    EXPECT_TRUE(m_prompt.dialogs[0].endsWith("|DB3 files (*.db3)"));

    // The false result does not stand for a failed import here: the name read back shows that a
    // second project was stored beside Ben's first.
    m_prompt.answers = {1};
    EXPECT_FALSE(ProjectExportImport::importProject(ben, offered, nullptr, m_prompt)) << "imported, not opened";
    EXPECT_EQ(value("SELECT project_project_name FROM project WHERE project_id = ?", {offered}).toString(),
              "Kitchen_import_1");
}

struct RefusedFile
{
    const char* name;
    int storedVersion;
    bool exists;
    // What check_for_file_validity must return for the file.
    int code;
    // The note the import must show; not looked at when the file does not exist, as the test then
    // ends after the code.
    const char* message;
};

class RefusedFileTest : public ExchangeTest, public ::testing::WithParamInterface<RefusedFile>
{
};

TEST_P(RefusedFileTest, IsReportedByItsCodeAndChangesNothing)
{
    const RefusedFile row = GetParam();
    const QString file = filePath("old.db3");
    if (row.exists) {
        // A copy of the application's own database has the right tables, so the version set next
        // is the one thing that can make it refused.
        QFile::copy(m_applicationPath, file);
        runIn(file, QString("PRAGMA user_version = %1").arg(row.storedVersion));
    }
    EXPECT_EQ(ProjectExportImport::check_for_file_validity(&application(), file, false, false), row.code);
    if (!row.exists)
        return;
    const std::string before = everyApplicationRow();
    m_prompt.fileToOpen = file;
    int project = -1;
    EXPECT_FALSE(ProjectExportImport::importProject(0, project, nullptr, m_prompt));
    ASSERT_EQ(m_prompt.notes.size(), 1u);
    EXPECT_EQ(m_prompt.notes[0].title, "Import Project");
    EXPECT_EQ(m_prompt.notes[0].text.toStdString(), row.message);
    EXPECT_EQ(everyApplicationRow(), before);
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedFileTest,
                         ::testing::Values(RefusedFile{"Missing", 5008, false, 3, ""},
                                           RefusedFile{"TooOld", 2599, true, 4,
                                                       "File structure is not valid anymore. Imported project is "
                                                       "too old."}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Plain text and not a database, so the content alone tells whether the earlier file is still
// there or was replaced.
const QByteArray kEarlierExport = "an earlier export";

// A file that cannot be opened reads as empty, which never equals kEarlierExport, so a lost file
// fails the comparison.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE needs a function returning void, and when it fails it leaves this function only; the
// calling test goes on. The file is closed on return, before the export touches it.
void writeEarlier(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kEarlierExport);
}

// The wording of strerror varies by platform and locale, so expected messages are built from the
// error number.
QString systemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// On POSIX a rename over a file needs write permission on the folder and not on the file. An
// export that replaces its target that way succeeds on a read-only file unless it heeds the mode
// itself.
TEST_F(ProjectExchangeTest, AReadOnlyExchangeFileIsRefusedAndKeepsItsContentAndMode)
{
    const int kitchen = storeKitchen(addCustomer("Anna"));
    const QString file = filePath("kitchen.db3");
    writeEarlier(file);
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0444), 0);
    EXPECT_FALSE(ProjectExportImport::exportProject(file, kitchen, &application(), m_prompt));
    ASSERT_FALSE(m_prompt.notes.empty());
    EXPECT_EQ(m_prompt.notes.back().title, "Export Project");
    EXPECT_EQ(m_prompt.notes.back().text, systemText(EACCES) + "\nThe earlier file was left as it was.");
    EXPECT_EQ(contentOf(file), kEarlierExport);
    struct stat mode = {};
    ::stat(QFile::encodeName(file).constData(), &mode);
    // The mask drops the file type and keeps the permission bits: 0100444 becomes 0444.
    EXPECT_EQ(mode.st_mode & 07777, 0444u) << "not made 0644";
}

TEST_F(ProjectExchangeTest, AReplacedExchangeFileKeepsItsMode)
{
    const int kitchen = storeKitchen(addCustomer("Anna"));
    const QString file = filePath("kitchen.db3");
    writeEarlier(file);
    // 0640 differs from the 0644 a new file gets under the common umask of 022, so a replacement
    // that lost the old mode would show.
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    ASSERT_TRUE(ProjectExportImport::exportProject(file, kitchen, &application(), m_prompt));
    struct stat mode = {};
    ::stat(QFile::encodeName(file).constData(), &mode);
    EXPECT_EQ(mode.st_mode & 07777, 0640u);
    EXPECT_EQ(valueIn(file, "SELECT count(*) FROM project").toInt(), 1);
}

struct ExchangeDiskRow
{
    const char* name;
    // Room left once the earlier file is on the disk.
    qint64 freeBytes;
};

class ExchangeOnFullDisk : public ProjectExchangeTest, public ::testing::WithParamInterface<ExchangeDiskRow>
{
};

// The outcome is fixed at the ends only: with 0 bytes the export must fail, from 3 MB up it must
// succeed. With 64 KB either result passes, as long as the file is a readable new database or the
// untouched earlier one.
TEST_P(ExchangeOnFullDisk, ExportsAWholeDatabaseOrKeepsTheEarlierFileAndSaysWhy)
{
    SmallDisk disk;
    SKIP_WITHOUT_SMALL_DISK(disk);
    const int kitchen = storeKitchen(addCustomer("Anna"));
    const QString file = disk.path("kitchen.db3");
    // Written before the room is taken away, or there would be no space for the earlier file
    // itself.
    writeEarlier(file);
    ASSERT_TRUE(disk.leaveFree(GetParam().freeBytes));
    const bool exported = ProjectExportImport::exportProject(file, kitchen, &application(), m_prompt);
    if (exported) {
        EXPECT_EQ(valueIn(file, "SELECT project_project_name FROM project").toString(),
                  value("SELECT project_project_name FROM project WHERE project_id = ?", {kitchen}).toString());
    } else {
        EXPECT_EQ(contentOf(file), kEarlierExport);
        ASSERT_FALSE(m_prompt.notes.empty());
        const QString box = m_prompt.notes.back().text;
        EXPECT_TRUE(box.contains(systemText(ENOSPC))) << box.toStdString();
        EXPECT_TRUE(box.contains(file) || box.contains(disk.path(QString()))) << box.toStdString();
    }
    if (GetParam().freeBytes == 0) {
        EXPECT_FALSE(exported);
        ASSERT_FALSE(m_prompt.notes.empty());
        EXPECT_EQ(m_prompt.notes.back().text,
                  "Unable to create new database file.\n" + file + ": " + systemText(ENOSPC));
    }
    if (GetParam().freeBytes >= 3 * 1024 * 1024) {
        EXPECT_TRUE(exported);
    }
    // The exact list is compared on both outcomes, so a leftover of whatever name fails the test.
    EXPECT_EQ(disk.files(), QStringList{"kitchen.db3"}) << "no partial file is left";
}

INSTANTIATE_TEST_SUITE_P(Room, ExchangeOnFullDisk,
                         ::testing::Values(ExchangeDiskRow{"None", 0}, ExchangeDiskRow{"SixtyFourKB", 64 * 1024},
                                           ExchangeDiskRow{"ThreeMB", 3 * 1024 * 1024}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
