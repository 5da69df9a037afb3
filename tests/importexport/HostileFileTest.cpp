/*
 * Exports a small project, spoils the exported file and imports it again, to check what a bad file
 * can do to the application's database and texture folder. Each row of the parameter table holds
 * one way to spoil the file and says whether the import should still succeed; the parameterised
 * test branches on that. Order matters: the file is exported and spoiled, then the file and the
 * database are recorded, and then the import runs, so a later difference is the import's work. The
 * last test follows the names of copied pictures over two imports in a row.
 */
#include "ExchangeFixture.h"
#include "ProjectFixture.h"

#include "ImportExport/ProjectExportImport.h"
#include "Model/CProject.h"
#include "Persistence/Mappers/PixmapCodec.h"

#include <QDir>
#include <QFile>

#include <functional>

using namespace exchange_test;

namespace {

// A stored picture (the stream marker, then PNG) whose header claims far more pixels than are
// decoded; nothing after the header.
QByteArray hugePngHeader()
{
    // The CRC-32 that PNG uses, one bit at a time from the low end. 0u - (crc & 1u) is all ones
    // when the low bit is set and zero otherwise, so the polynomial is mixed in without a branch.
    auto crc32 = [](const QByteArray& data) {
        quint32 crc = 0xffffffffu;
        for (const char byte : data) {
            crc ^= quint8(byte);
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    };
    // PNG stores its numbers with the high byte first, whatever the byte order of the machine.
    auto be32 = [](quint32 v) {
        QByteArray out(4, '\0');
        for (int i = 0; i < 4; ++i)
            out[i] = char((v >> (24 - 8 * i)) & 0xff);
        return out;
    };
    // The length 5 must be given: the literal holds zero bytes, and without a length QByteArray
    // would stop at the first of them.
    const QByteArray body = QByteArray("IHDR") + be32(60000) + be32(60000) + QByteArray("\x08\x06\x00\x00\x00", 5);
    // The chunk length counts the data without its type: 4 + 4 + 5 = 13. The checksum covers type
    // and data, so it runs over the whole body. With a correct checksum the header itself is well
    // formed, and the size it claims is what is left to refuse.
    return be32(1) + QByteArray("\x89PNG\r\n\x1a\n", 8) + be32(13) + body + be32(crc32(body));
}

struct Hostile
{
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    // Spoils the exported file.
    std::function<void(const QString& file)> spoil;
    // Chooses which half of the checks runs; message is not looked at when this is true.
    bool imports;
    const char* message; // of the interactive import when it fails
};

class HostileFileTest : public ExchangeTest, public ::testing::WithParamInterface<Hostile>
{
protected:
    // Saves a project whose board uses a picture material, exports it and returns the path of the
    // file. The name kitchen.db3 is fixed because the expected messages and the check of the files
    // on disk repeat it.
    QString exportedKitchen()
    {
        const int oak = addPictureMaterial("Oak", picture(qRgb(90, 60, 30)));
        persistence_test::ProjectFixture fixture;
        fixture.board->setTextureId(oak);
        const int stored = saveProject(*fixture.project, addCustomer("Anna"));
        const QString file = filePath("kitchen.db3");
        EXPECT_TRUE(ProjectExportImport::exportProject(file, stored, &application(), m_prompt));
        // The application's own picture file goes, so that only the import could write one.
        QDir textures(m_policy.userTextures);
        // entryList() returns a finished list, so removing files while walking it skips none.
        for (const QString& picture : textures.entryList(QDir::Files))
            textures.remove(picture);
        return file;
    }
};

TEST_P(HostileFileTest, NeverWritesOutsideTheTextureFolderAndFailsWithoutAChange)
{
    const Hostile row = GetParam();
    const QString file = exportedKitchen();
    row.spoil(file);
    // Read after the spoiling, so this is the file exactly as the import gets it. The lambda
    // closes the file before the import opens it.
    const QByteArray chosen = [&] {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    const int ben = addCustomer("Ben");
    // The application's picture differs, so the file's is copied, not reused.
    runIn(m_applicationPath, "UPDATE images SET hash = 'another'");
    // Taken after Ben and the changed hash are stored, so neither counts as a change made by the
    // import.
    const std::string before = everyApplicationRow();

    m_prompt.fileToOpen = file;
    m_prompt.answers = {1};
    int project = -1;
    ProjectExportImport::importProject(ben, project, nullptr, m_prompt);

    QFile f(file);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), chosen) << "the chosen file is only read";
    // Holds for both outcomes: a path such as '../x' must not place a file beside or above the
    // texture folder.
    for (const QString& written : filesOnDisk())
        EXPECT_TRUE(written == "kitchen.db3" || written.startsWith("Textures/")) << written.toStdString();
    if (row.imports) {
        EXPECT_EQ(m_prompt.questions.size(), 1u);
        // exportedKitchen() emptied the folder, so the one picture in it was written by this
        // import.
        EXPECT_EQ(QDir(m_policy.userTextures).entryList(QDir::Files).size(), 1);
        EXPECT_EQ(value("SELECT count(*) FROM board").toInt() > 0, true);
        // Counts the application's image rows that kept a stock flag, a slash or '..' from the
        // file; the rows with '../x' and '/etc/passwd' would show up here.
        EXPECT_EQ(value("SELECT count(*) FROM images WHERE is_stock <> 0 OR path LIKE '%/%' OR path LIKE '%..%'")
                      .toInt(),
                  0);
        return;
    }
    // Compared inside EXPECT_TRUE so that a failure prints the short message and not both copies
    // of the database.
    EXPECT_TRUE(everyApplicationRow() == before) << "the application database changed";
    EXPECT_TRUE(QDir(m_policy.userTextures).entryList(QDir::Files).isEmpty()) << "a failed import leaves no picture";
    // Must be an ASSERT: the next line reads the first note, which does not exist if the list is
    // empty.
    ASSERT_EQ(m_prompt.notes.size(), 1u);
    EXPECT_EQ(m_prompt.notes[0].text.toStdString(), row.message);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileFileTest,
    ::testing::Values(
        Hostile{"PathOutOfTheFolderAsStock",
                [](const QString& file) {
                    ExchangeTest::runIn(file, "UPDATE images SET path = '../x', is_stock = 1");
                },
                true, ""},
        Hostile{"AbsolutePath",
                [](const QString& file) { ExchangeTest::runIn(file, "UPDATE images SET path = '/etc/passwd'"); }, true,
                ""},
        Hostile{"NameThatIsSql",
                [](const QString& file) {
                    // The name is bound as a parameter, so its quote and semicolon reach the file
                    // as plain text and can do harm only if the import pastes them into a
                    // statement.
                    ExchangeTest::runIn(file, "UPDATE project SET project_project_name = ?",
                                        {"x'); DROP TABLE board; --"});
                    ExchangeTest::runIn(file, "UPDATE board SET board_board_name = ?", {"y\"; DELETE FROM project; --"});
                },
                true, ""},
        Hostile{"NoProjectOne",
                [](const QString& file) { ExchangeTest::runIn(file, "UPDATE project SET project_id = 7"); }, false,
                "The file \"kitchen.db3\" cannot be imported: table \"assembly\", row 1, column \"project_id\": 1, "
                "not none or the id of a row of the table \"project\"."},
        // SQLite reads no version from a file shorter than its header says: not a valid file.
        Hostile{"Truncated",
                [](const QString& file) {
                    QFile f(file);
                    f.resize(f.size() / 2);
                },
                false, "File structure is not valid anymore. Imported project is too old."},
        Hostile{"HugePicture",
                [](const QString& file) {
                    ExchangeTest::runIn(file, "UPDATE images SET image = ?", {hugePngHeader()});
                },
                false,
                "The file \"kitchen.db3\" cannot be imported: table \"images\", row 1, column \"image\": a picture of "
                "60000 x 60000 pixels, more than the 16777216 pixels of the largest material picture."},
        Hostile{"PictureThatIsNoPicture",
                [](const QString& file) {
                    // No byte here can begin a PNG signature, which starts with 0x89.
                    ExchangeTest::runIn(file, "UPDATE images SET image = ?", {QByteArray(5000, 'A')});
                },
                false,
                "The file \"kitchen.db3\" cannot be imported: table \"images\", row 1, column \"image\": a picture "
                "that is not a PNG."}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs under TEST_F and so has no parameter; calling GetParam() here would fail.
TEST_F(HostileFileTest, APictureComesOnlyFromTheFileUnderACleanNameWithTheStockFlagOff)
{
    const QString file = exportedKitchen();
    runIn(file, "UPDATE images SET path = '../x', is_stock = 1");
    // Pictures of the application that differ, so that nothing is reused.
    runIn(m_applicationPath, "UPDATE images SET hash = 'another'");
    std::string name;
    int imported = -1;
    ASSERT_TRUE(ProjectExportImport::importProject(file, 0, name, &application(), &imported));
    // The newest row comes first. The path '../x' has become x.png and the stock flag has gone
    // from 1 to 0.
    EXPECT_EQ(value("SELECT path || ' ' || is_stock FROM images ORDER BY id DESC").toString(), "x.png 0");
    EXPECT_EQ(QDir(m_policy.userTextures).entryList(QDir::Files), QStringList{"x.png"});

    QFile existing(QDir(m_policy.userTextures).filePath("x.png"));
    existing.open(QIODevice::ReadOnly);
    const QByteArray first = existing.readAll();
    // The file's path is still '../x', so the second import wants the name x.png again, now for a
    // different picture.
    runIn(file, "UPDATE images SET image = ?", {persistence::encodeImage(picture(qRgb(9, 9, 9)))});
    ASSERT_TRUE(ProjectExportImport::importProject(file, 0, name, &application(), &imported));
    // The folder is listed by name, which puts x.png before x_1.png.
    EXPECT_EQ(QDir(m_policy.userTextures).entryList(QDir::Files), (QStringList{"x.png", "x_1.png"}));
    // The first readAll() left the position at the end; without the seek the next one would return
    // nothing.
    existing.seek(0);
    EXPECT_EQ(existing.readAll(), first) << "an existing picture is never written over";
}

} // namespace
