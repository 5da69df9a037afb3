/*
 * Spoils exported exchange files by SQL and checks that each of the three imports refuses them
 * with a text naming the file and what is wrong in it. SetUp exports one intact file, and each
 * case works on a new copy of it, so spoilings do not add up. spoils() derives the cases from the
 * ImportKind of the running parameter, and import() sends the file through the matching import.
 * The application's rows are dumped before and after a refused import and must be equal.
 */
#include "ExchangeFixture.h"


#include <QFile>
#include <QFileInfo>

#include <functional>

using namespace exchange_test;

namespace {

// One of the three imports, on a file the program exported itself.
struct ImportKind
{
    const char* name;
    ExchangeKind kind;
    // The tables the import reads; each one dropped makes the file unusable.
    QStringList tables;
    // The id column and the number and name columns a spoiled row breaks.
    const char* table;
    // The row with the smallest value in this column is the one spoiled.
    const char* id;
    // Renamed in some cases and given bad values in others.
    const char* size;
    const char* name_;
};

const ImportKind kProject{"Project",
                          ExchangeKind::Project,
                          {"project", "assembly", "board", "door", "drawer", "hardware", "edge", "surface", "hole",
                           "joinery", "contouring", "edging", "control_point", "nonslanted_control_point",
                           "slanting_data", "dimension_drawing", "dimension_line", "material", "images"},
                          "board",
                          "board_id",
                          "board_width",
                          "board_board_name"};
// Has four tables fewer than a project, among them those of the dimensions, and spoils board_depth
// where kProject takes board_width.
const ImportKind kLibrary{"Library",
                          ExchangeKind::Library,
                          {"assembly", "board", "door", "drawer", "hardware", "edge", "surface", "hole", "joinery",
                           "contouring", "edging", "control_point", "slanting_data", "material", "images"},
                          "board",
                          "board_id",
                          "board_depth",
                          "board_board_name"};
const ImportKind kMaterials{"Materials", ExchangeKind::Materials, {"material", "images"}, "material", "material_id", "thickness",
                            "material_name"};

// A spoiling of the file and what the refusal must name besides the file.
struct Spoil
{
    QString name;
    // Run in this order, each as a call of its own.
    QStringList sql;
    QString named; // %1 the row id of the spoiled row
};

class SpoiledFile : public ExchangeTest, public ::testing::WithParamInterface<ImportKind>
{
protected:
    void SetUp() override
    {
        // Comes first because filePath and the export rely on what the base fixture sets up.
        ExchangeTest::SetUp();
        m_pristine = exportFile();
    }

    QString exportFile()
    {
        const QString file = filePath("exported.db3");
        EXPECT_TRUE(exportExchangeFile(GetParam().kind, file));
        return file;
    }

    // A fresh copy of the exported file under the name the user chose.
    QString freshCopy()
    {
        const QString file = filePath("chosen.db3");
        QFile::remove(file);
        EXPECT_TRUE(QFile::copy(m_pristine, file));
        return file;
    }

    // True when imported; problem receives what the user is told otherwise.
    bool import(const QString& file, QString& problem) { return importExchangeFile(GetParam().kind, file, problem); }

    // Builds the cases for the current kind. In the duplicated id case, CREATE TABLE AS SELECT
    // copies rows but no primary key, and declares an INTEGER column as INT. That lets the same id
    // in twice and explains the "int" in the expected text.
    std::vector<Spoil> spoils() const
    {
        const ImportKind& kind = GetParam();
        const QString table = kind.table;
        const QString size = kind.size;
        const QString name = kind.name_;
        // For a project this reads: WHERE board_id = (SELECT min(board_id) FROM board).
        const QString firstRow = QString(" WHERE %1 = (SELECT min(%1) FROM %2)").arg(kind.id, table);
        // %1 stays for the row id.
        const auto at = [&](const QString& column) {
            return "table \"" + table + "\", row %1, column \"" + column + "\"";
        };
        std::vector<Spoil> spoils;
        for (const QString& dropped : kind.tables)
            spoils.push_back({"drop " + dropped, {"DROP TABLE " + dropped},
                              QString("lacks the table '%1'").arg(dropped)});
        // The missing column must be named even when the file claims version 9999, so a newer
        // version does not excuse a lacking column.
        const QString renamed = QString("ALTER TABLE %1 RENAME COLUMN %2 TO renamed").arg(table, size);
        const QString lacks = QString("Its table '%1' lacks the column '%2'").arg(table, size);
        spoils.push_back({"renamed column", {renamed}, lacks});
        spoils.push_back({"renamed column, newer version", {renamed, "PRAGMA user_version = 9999"}, lacks});
        spoils.push_back({"version 5002", {"PRAGMA user_version = 5002"}, "version 5002"});
        // A table rebuilt without its key is of another shape, whatever its rows.
        spoils.push_back({"duplicated id",
                          {"CREATE TABLE copied AS SELECT * FROM " + table, "DROP TABLE " + table,
                           "ALTER TABLE copied RENAME TO " + table,
                           QString("INSERT INTO %1 SELECT * FROM %1").arg(table) + firstRow},
                          QString("The column '%1' of its table '%2' is \"%1 int\" where Plankvane 3D makes \"%1 integer")
                              .arg(kind.id, table)});
        // "%1" is put in for %3 so that a place for the bad value remains, as in UPDATE board SET
        // board_width = %1, followed by firstRow.
        const QString update = QString("UPDATE %1 SET %2 = %3").arg(table, size, "%1") + firstRow;
        // An ordinary SQLite column stores values of other types too, so text in a number column
        // is a case the import can meet.
        QStringList bad{"NULL", "'wide'", "-1", "1e308"};
        // Zero is bad for a board's size but is not tried for a material's thickness, which gets a
        // large value instead.
        bad << (table == "material" ? "4000001" : "0");
        for (const QString& value : bad)
            spoils.push_back({"size " + value, {update.arg(value)}, at(size)});
        spoils.push_back({"name NULL", {QString("UPDATE %1 SET %2 = NULL").arg(table, name) + firstRow},
                          at(name) + ": NULL"});
        return spoils;
    }

    // Only read and copied after SetUp.
    QString m_pristine;
};

TEST_P(SpoiledFile, IsRefusedNamingFileAndRowAndChangesNothing)
{
    const ImportKind& kind = GetParam();
    // Read from the intact file, since a spoiled copy may lack the table.
    const QString idOfFirst =
        valueIn(m_pristine, QString("SELECT min(%1) FROM %2").arg(kind.id, kind.table)).toString();
    ASSERT_FALSE(idOfFirst.isEmpty()) << "the exported file has a row to spoil";
    for (const Spoil& spoil : spoils()) {
        SCOPED_TRACE(spoil.name.toStdString());
        const QString file = freshCopy();
        for (const QString& sql : spoil.sql)
            ASSERT_TRUE(runIn(file, sql));
        const std::string before = everyApplicationRow();
        QString problem;
        EXPECT_FALSE(import(file, problem));
        EXPECT_TRUE(problem.contains("\"chosen.db3\"")) << problem.toStdString();
        // replace leaves texts without a %1 as they are, such as those on a dropped table, where
        // QString::arg would warn. With id 7 the others read: row 7.
        const QString named = QString(spoil.named).replace("%1", idOfFirst);
        EXPECT_TRUE(problem.contains(named)) << problem.toStdString() << "\nlacks: " << named.toStdString();
        EXPECT_TRUE(everyApplicationRow() == before) << "the application database changed";
    }
}

// The counterpart of the test above: an untouched copy is accepted, so the refusals there come
// from the spoiling. The empty text stands for the version as exported.
TEST_P(SpoiledFile, AnIntactFileImportsAlsoFromANewerVersion)
{
    for (const char* version : {"", "PRAGMA user_version = 9999"}) {
        SCOPED_TRACE(version);
        const QString file = freshCopy();
        if (*version)
            ASSERT_TRUE(runIn(file, version));
        QString problem;
        EXPECT_TRUE(import(file, problem)) << problem.toStdString();
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Imports, SpoiledFile, ::testing::Values(kProject, kLibrary, kMaterials),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
