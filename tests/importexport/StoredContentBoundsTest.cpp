// Every text and picture a file brings is held to its bound in the table of limits, by a walk of
// the file's own tables: a column of the schema without a bound fails here, and a real export
// spoiled in one text or picture is refused naming the row and the reason, with nothing written.
#include "ExchangeFixture.h"

#include "BackupCheck.h"
#include "CDatabaseBackuper.h"
#include "OnDemandSchema.h"
#include "ImportExport/ProjectExportImport.h"
#include "Persistence/Mappers/PixmapCodec.h"
#include "Persistence/StoredContentCheck.h"
#include "PreparedDatabase.h"
#include "Utils/EditLimits.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QSqlDatabase>

#include <functional>
#include <zlib.h>

using namespace exchange_test;

namespace {

QString preparedDatabase()
{
    return PreparedDatabase::pathIn(QCoreApplication::applicationDirPath() + "/../share/plankvane");
}

// The tables and columns of the file, as the check walks them, on a connection of their own.
QStringList unboundColumnsOf(const QString& path)
{
    QStringList unbound;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "unbound_columns");
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        unbound = StoredContentCheck::unboundColumns(db);
        db.close();
    }
    QSqlDatabase::removeDatabase("unbound_columns");
    return unbound;
}

// A copy of the prepared database with everything the program makes on demand, from its own
// statements: every table and column a database, a backup or an exchange file of this program holds.
QString everyColumnCopy(const QString& folder)
{
    const QString copy = folder + "/schema.db3";
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(preparedDatabase(), copy));
    for (const QString& statement : OnDemandSchema::statements())
        EXPECT_TRUE(ExchangeTest::runIn(copy, statement)) << statement.toStdString();
    return copy;
}

TEST(StoredContentSchema, EveryColumnOfTextOrBytesHasItsBound)
{
    QTemporaryDir folder;
    EXPECT_EQ(unboundColumnsOf(everyColumnCopy(folder.path())), QStringList());
}

struct Planted
{
    const char* name;
    const char* column; // added to the board table
    bool unbound;
};

class PlantedColumn : public ::testing::TestWithParam<Planted>
{
};

// A column added to the schema without a bound is named; a number column needs none. So in a
// table of the schema and in one the program makes on demand alike.
TEST_P(PlantedColumn, IsNamedUntilItHasABound)
{
    for (const char* table : {"board", "purchase_list", "optimized_layouts"}) {
        SCOPED_TRACE(table);
        QTemporaryDir folder;
        const QString copy = everyColumnCopy(folder.path());
        ASSERT_TRUE(
            ExchangeTest::runIn(copy, QString("ALTER TABLE %1 ADD COLUMN %2").arg(table, GetParam().column)));
        const QString name = QString(GetParam().column).section(' ', 0, 0);
        EXPECT_EQ(unboundColumnsOf(copy), GetParam().unbound ? QStringList{table + ("." + name)} : QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(Columns, PlantedColumn,
                         ::testing::Values(Planted{"Text", "board_remark TEXT", true},
                                           Planted{"Blob", "board_sketch BLOB", true},
                                           Planted{"Varchar", "board_code VARCHAR(20)", true},
                                           Planted{"Date", "board_cut_on DATE", true},
                                           Planted{"NoType", "board_extra", true},
                                           Planted{"Integer", "board_count INTEGER", false},
                                           Planted{"Real", "board_weight REAL", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- stored pictures, as the program's codec writes them, then altered ---

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes;
    QDataStream(&bytes, QIODevice::WriteOnly) << value;
    return bytes;
}

quint32 checksum(const QByteArray& bytes)
{
    return quint32(crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size())));
}

// Marker (4 bytes), PNG signature (8), then the header chunk: length, type, 13 bytes, checksum.
constexpr int kChunksAt = 4 + 8;
constexpr int kSizeAt = kChunksAt + 8;

// One bit a pixel, so that large ones are quick to make; it declares its full size all the same.
QByteArray monoPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_Mono);
    picture.fill(0);
    picture.setPixel(0, 0, 1);
    return persistence::encodeImage(picture);
}

// A small real picture whose header then declares another size, its checksum made to match.
QByteArray declaring(QByteArray blob, int width, int height)
{
    blob.replace(kSizeAt, 8, bigEndian(quint32(width)) + bigEndian(quint32(height)));
    blob.replace(kSizeAt + 13, 4, bigEndian(checksum(blob.mid(kChunksAt + 4, 4 + 13))));
    return blob;
}

QByteArray sixteenBitDeclaring(int side)
{
    QImage picture(4, 4, QImage::Format_RGBA64);
    picture.fill(QColor(90, 60, 30));
    QByteArray blob = persistence::encodeImage(picture);
    EXPECT_EQ(int(quint8(blob.at(kSizeAt + 8))), 16) << "the codec keeps 16 bits a channel";
    return declaring(blob, side, side);
}

QByteArray withChunkBeforeTheHeader()
{
    const QByteArray data("Comment\0made first", 18);
    const QByteArray chunk = bigEndian(quint32(data.size())) + "tEXt" + data + bigEndian(checksum("tEXt" + data));
    return monoPicture(16, 16).insert(kChunksAt, chunk);
}

QByteArray withBrokenChecksum()
{
    QByteArray blob = monoPicture(16, 16);
    blob[kSizeAt + 3] = 17; // the width, its checksum left as it was
    return blob;
}

QByteArray jpegPicture()
{
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    return bigEndian(1) + jpeg;
}

QString characters(int count) { return QString(count, 'K'); }

struct Spoiled
{
    const char* name;
    const char* table;
    const char* column;
    std::function<QVariant()> value;
    const char* told; // after "table ..., row ..., column ...: "; empty when the file imports
};

class SpoiledExport : public ExchangeTest, public ::testing::WithParamInterface<Spoiled>
{
protected:
    // The program's export of the kitchen, its first row of the table (a bare row when the
    // export has none) then given the value. The row's key.
    QString spoiledKitchen(QString& row)
    {
        const Spoiled& c = GetParam();
        const QString file = filePath("kitchen.db3");
        EXPECT_TRUE(exportExchangeFile(ExchangeKind::Project, file));
        const QString key =
            valueIn(file, QString("SELECT name FROM pragma_table_info('%1') WHERE pk = 1").arg(c.table)).toString();
        if (valueIn(file, QString("SELECT count(*) FROM %1").arg(c.table)).toInt() == 0)
            EXPECT_TRUE(runIn(file, QString("INSERT INTO %1 DEFAULT VALUES").arg(c.table)));
        row = valueIn(file, QString("SELECT min(%1) FROM %2").arg(key, c.table)).toString();
        EXPECT_TRUE(runIn(file, QString("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(c.table, c.column, key),
                          {c.value(), row}));
        return file;
    }
};

// As the user imports it: the file chosen in the dialog, the box that answers.
TEST_P(SpoiledExport, IsRefusedNamingTheRowAndTheReasonAndWritesNothing)
{
    const Spoiled& c = GetParam();
    QString row;
    const QString file = spoiledKitchen(row);
    const std::string before = everyApplicationRow();
    m_prompt.fileToOpen = file;
    m_prompt.answers = {1};
    int project = -1;
    ProjectExportImport::importProject(0, project, nullptr, m_prompt);

    if (QString(c.told).isEmpty()) {
        EXPECT_EQ(m_prompt.questions.size(), 1u)
            << (m_prompt.notes.empty() ? "" : m_prompt.notes[0].text.toStdString());
        return;
    }
    ASSERT_EQ(m_prompt.notes.size(), 1u);
    const QString told = m_prompt.notes[0].text;
    const QString named = QString("The file \"kitchen.db3\" cannot be imported: table \"%1\", row %2, column \"%3\": %4")
                              .arg(c.table, row, c.column, c.told);
    EXPECT_TRUE(told.startsWith(named)) << told.toStdString() << "\nlacks: " << named.toStdString();
    EXPECT_LT(told.size(), 400) << "a short box";
    EXPECT_TRUE(m_prompt.questions.empty());
    EXPECT_TRUE(everyApplicationRow() == before) << "the application database changed";
}

const QString kNul(QChar(0));

INSTANTIATE_TEST_SUITE_P(
    Texts, SpoiledExport,
    ::testing::Values(
        Spoiled{"BoardNote16MB", "board", "board_board_notes", [] { return QVariant(characters(16 << 20)); },
                "'KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK…' (16777216 characters), more than the 65536 characters "
                "of a note."},
        Spoiled{"AssemblyNote", "assembly", "assembly_assembly_notes", [] { return QVariant(characters(65537)); },
                "'KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK…' (65537 characters), more than the 65536 characters of a "
                "note."},
        Spoiled{"NoteAtTheBound", "project", "project_project_notes", [] { return QVariant(characters(65536)); }, ""},
        Spoiled{"WallNote", "wall", "wall_wall_notes", [] { return QVariant(characters(70000)); },
                "'KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK…' (70000 characters), more than the 65536 characters of a "
                "note."},
        // Tables the import does not read are held all the same.
        Spoiled{"CustomerAddress", "customer_info", "customer_info_address",
                [] { return QVariant(characters(40000)); },
                "'KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK…' (40000 characters), more than the 32767 characters of a "
                "line."},
        // Counted whole, past the NUL that SQL's length() stops at.
        Spoiled{"ProjectNameNulThen16MB", "project", "project_project_name",
                [] { return QVariant("Kitchen" + kNul + characters(16 << 20)); },
                "'Kitchen\xEF\xBF\xBDKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK…' (16777224 characters), more than the 250 "
                "characters of a name."},
        Spoiled{"ShortNameWithNul", "board", "board_board_name", [] { return QVariant("Si" + kNul + "de"); },
                "'Si\xEF\xBF\xBD" "de', a name holding a NUL character."},
        Spoiled{"NoteWithNul", "board", "board_board_notes", [] { return QVariant("Cut" + kNul + "twice"); }, ""},
        // Blanks only, refused as typing refuses them.
        Spoiled{"BlankBoardName", "board", "board_board_name", [] { return QVariant("   "); },
                "'   ', a name of blanks only."},
        Spoiled{"BlankDoorName", "door", "door_door_name", [] { return QVariant(""); }, "'', a name of blanks only."},
        // Characters, not UTF-16 units: 250 letters outside the basic plane are a name of 250.
        Spoiled{"ProjectName250Clefs", "project", "project_project_name",
                [] {
                    QString clefs;
                    for (int i = 0; i < 250; ++i)
                        clefs += QString::fromUcs4(U"\U0001D11E");
                    return QVariant(clefs);
                },
                ""},
        Spoiled{"AuxiliaryData", "board", "board_auxiliary_data", [] { return QVariant(QByteArray(2 << 20, ' ')); },
                "2097152 bytes, more than the 1048576 bytes of auxiliary data."}),
    [](const auto& info) { return std::string(info.param.name); });

#define PREVIEW_8192(table, column)                                                                                \
    Spoiled                                                                                                        \
    {                                                                                                              \
        "Preview8192Of_" table, table, column, [] { return QVariant(monoPicture(8192, 8192)); },                   \
            "a picture of 8192 x 8192 pixels, more than the 4194304 pixels of the largest preview."              \
    }

INSTANTIATE_TEST_SUITE_P(
    Previews, SpoiledExport,
    ::testing::Values(PREVIEW_8192("project", "project_preview_image"),
                      PREVIEW_8192("assembly", "assembly_preview_image"),
                      PREVIEW_8192("door", "door_preview_image"), PREVIEW_8192("drawer", "drawer_preview_image"),
                      PREVIEW_8192("hardware", "hardware_preview_image"),
                      PREVIEW_8192("board", "board_preview_image"),
                      PREVIEW_8192("dimension_drawing", "dimension_drawing_preview_image"),
                      Spoiled{"PreviewAtTheBound", "board", "board_preview_image",
                              [] { return QVariant(monoPicture(2048, 2048)); }, ""},
                      Spoiled{"PreviewOneOver", "board", "board_preview_image",
                              [] { return QVariant(monoPicture(2049, 2048)); },
                              "a picture of 2049 x 2048 pixels, more than the 4194304 pixels of the largest preview."}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Shapes, SpoiledExport,
    ::testing::Values(
        Spoiled{"SideOver8192", "images", "image", [] { return QVariant(monoPicture(8193, 16)); },
                "a picture of 8193 x 16 pixels, more than the 8192 pixels a side that are read."},
        Spoiled{"JpegForPng", "board", "board_preview_image", [] { return QVariant(jpegPicture()); },
                "a JPEG picture where a PNG belongs."},
        Spoiled{"HeaderThatLies", "images", "image",
                [] { return QVariant(declaring(monoPicture(4, 4), 64, 64)); },
                "a picture of 64 x 64 pixels whose data is not the picture its header declares."},
        Spoiled{"HeaderNotFirst", "project", "project_preview_image", [] { return QVariant(withChunkBeforeTheHeader()); },
                "a PNG whose first chunk is not its header (IHDR)."},
        Spoiled{"HeaderChecksum", "assembly", "assembly_preview_image", [] { return QVariant(withBrokenChecksum()); },
                "a PNG whose header does not match its checksum."},
        Spoiled{"SixteenBitsCountByBytes", "images", "image", [] { return QVariant(sixteenBitDeclaring(4096)); },
                "a picture of 4096 x 4096 pixels of 16 bits a channel, which counts as 33554432 pixels, more than "
                "the 16777216 pixels of the largest material picture."}),
    [](const auto& info) { return std::string(info.param.name); });

// A picture is read no further than its header until its bytes are within what such a picture
// takes: a small one trailed by megabytes is refused by its bytes.
TEST_F(ExchangeTest, APictureOfMoreBytesThanItsSizeTakesIsRefused)
{
    const QString file = filePath("kitchen.db3");
    ASSERT_TRUE(exportExchangeFile(ExchangeKind::Project, file));
    const QByteArray padded = monoPicture(16, 16) + QByteArray(5 << 20, 'x');
    ASSERT_TRUE(runIn(file, "UPDATE images SET image = ?", {padded}));
    QString told;
    EXPECT_FALSE(importExchangeFile(ExchangeKind::Project, file, told));
    const QString expected = QString("column \"image\": a picture of 16 x 16 pixels stored in %1 bytes, more than the "
                                     "%2 such a picture takes.")
                                 .arg(padded.size())
                                 .arg(EditLimits::storedPictureBytes(16 * 16));
    EXPECT_TRUE(told.contains(expected)) << told.toStdString() << "\nlacks: " << expected.toStdString();
}

// A library object's preview is held to the same bound, and the materials file's texts too.
TEST_F(ExchangeTest, LibraryAndMaterialsFilesAreHeldToTheSameBounds)
{
    const QString shelf = filePath("shelf.db3");
    ASSERT_TRUE(exportExchangeFile(ExchangeKind::Library, shelf));
    ASSERT_TRUE(runIn(shelf, "UPDATE board SET board_preview_image = ?", {monoPicture(8192, 8192)}));
    const QString materials = filePath("materials.db3");
    ASSERT_TRUE(exportExchangeFile(ExchangeKind::Materials, materials));
    ASSERT_TRUE(runIn(materials, "INSERT INTO images (path, hash) VALUES ('oak.png', ?)", {characters(5000)}));
    const std::string before = everyApplicationRow();

    QString told;
    EXPECT_FALSE(importExchangeFile(ExchangeKind::Library, shelf, told));
    EXPECT_TRUE(told.contains("column \"board_preview_image\": a picture of 8192 x 8192 pixels, more than the "
                              "4194304 pixels of the largest preview."))
        << told.toStdString();
    EXPECT_FALSE(importExchangeFile(ExchangeKind::Materials, materials, told));
    EXPECT_TRUE(told.contains("\"materials.db3\"") && told.contains("column \"hash\": ")
                && told.contains("(5000 characters), more than the 1024 characters of a picture's hash."))
        << told.toStdString();
    EXPECT_TRUE(everyApplicationRow() == before) << "the application database changed";
}

// A backup is held to the same bounds when it is restored: the live file stays as it was.
TEST_F(ExchangeTest, ARestoreRefusesABackupPastABoundNamingItsRow)
{
    const StoredContentCheck check;
    BackupCheck::setContentCheck(&check);
    const QString backups = filePath("DBBackups");
    QDir().mkpath(backups);
    const QString name = "backup01.01.2027 10-00-00-0.woodworking.local.db3";
    const QString backup = backups + "/" + name;
    ASSERT_TRUE(QFile::copy(m_applicationPath, backup));
    ASSERT_TRUE(runIn(backup, "INSERT INTO project (project_project_name, project_project_notes) VALUES (?, ?)",
                      {"Kitchen", characters(EditLimits::kMaxKeptNoteLength + 1)}));
    QFile live(m_applicationPath);
    ASSERT_TRUE(live.open(QIODevice::ReadOnly));
    const QByteArray before = live.readAll();
    live.close();

    CDatabaseBackuper backuper(m_applicationPath, backups);
    EXPECT_EQ(backuper.restoreBackup(name), CDatabaseBackuper::Damaged);
    BackupCheck::setContentCheck(nullptr);

    EXPECT_TRUE(backuper.restoreFailure().contains(
        "table \"project\", row 1, column \"project_project_notes\": 'KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK…' "
        "(16777217 characters), more than the 16777216 characters of a note"))
        << backuper.restoreFailure().toStdString();
    ASSERT_TRUE(live.open(QIODevice::ReadOnly));
    EXPECT_TRUE(live.readAll() == before) << "the live database changed";
}

// What the live file keeps, its backup restores: notes an older version let in past the bound of
// typing, up to the bytes of a step a long one is counted in and past them.
TEST_F(ExchangeTest, ABackupOfNotesAnOlderVersionKeptIsListedWholeAndRestores)
{
    const StoredContentCheck check;
    BackupCheck::setContentCheck(&check);
    const QString backups = filePath("DBBackups");
    const QString note = characters(70000);
    const QString longNote = characters(3 << 20);
    ASSERT_TRUE(runIn(m_applicationPath,
                      "INSERT INTO project (project_project_name, project_project_notes) VALUES ('Kitchen', ?), "
                      "('Hall', ?)",
                      {note, longNote}));
    CDatabaseBackuper backuper(m_applicationPath, backups);
    ASSERT_TRUE(backuper.backup(CDatabaseBackuper::Regular));
    ASSERT_TRUE(runIn(m_applicationPath, "DELETE FROM project"));

    QStringList names;
    QStringList texts;
    QStringList problems;
    backuper.getBackups(names, texts, problems);
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(problems.front(), QString()) << texts.front().toStdString();
    EXPECT_EQ(backuper.restoreBackup(names.front()), CDatabaseBackuper::Restored)
        << backuper.restoreFailure().toStdString();
    BackupCheck::setContentCheck(nullptr);
    EXPECT_EQ(valueIn(m_applicationPath, "SELECT project_project_notes FROM project WHERE project_project_name = 'Kitchen'")
                  .toString(),
              note);
    EXPECT_EQ(valueIn(m_applicationPath, "SELECT length(project_project_notes) FROM project WHERE project_project_name = "
                                         "'Hall'")
                  .toLongLong(),
              longNote.size());
}

} // namespace
