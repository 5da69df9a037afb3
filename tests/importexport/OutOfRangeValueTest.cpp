/*
 * Puts one bad value at a time into an exported file and checks that the import refuses it, names
 * the exact place and leaves the user's database alone. The setup exports one file of each kind
 * and records the database; each case then works on a fresh copy, so no spoiled value reaches the
 * next case. Both parameterised suites go through the same helper: one tries three bad values in
 * each number column of a table, the other single values with their own limits. The last test
 * takes the opposite side and imports values that just fit.
 */
#include "ExchangeFixture.h"

#include <QFile>
#include <QProcess>

using namespace exchange_test;

namespace {

using Export = ExchangeKind;

// What a spoiled file must bring: refused, named by file, table, row, column and value, and
// the user's database exactly as it was.
class OutOfRangeValue : public ExchangeTest
{
protected:
    // The base setup comes first because the exports need its database and folder. Exporting once
    // per test and copying afterwards spares a new export for each column and value.
    void SetUp() override
    {
        ExchangeTest::SetUp();
        for (Export kind : {Export::Project, Export::Library, Export::Materials})
            ASSERT_TRUE(exportExchangeFile(kind, filePath(exported(kind))));
        m_before = dump();
    }

    // These names are only for the untouched exports. numberColumns() opens project.db3 by name,
    // so a change here must be made there too.
    static QString exported(Export kind)
    {
        switch (kind) {
        case Export::Project: return "project.db3";
        case Export::Library: return "library.db3";
        default: return "materials.db3";
        }
    }

    // A fresh copy of the export under the name the user chose.
    QString chosenCopyOf(Export kind)
    {
        const QString file = filePath("chosen.db3");
        // QFile::copy() does not overwrite, so the copy of the previous case has to go first.
        QFile::remove(file);
        EXPECT_TRUE(QFile::copy(filePath(exported(kind)), file));
        return file;
    }

    // The user's database as sqlite3 prints it.
    QByteArray dump() const
    {
        // Needs the sqlite3 command-line program on the path.
        QProcess sqlite;
        sqlite.start("sqlite3", {m_applicationPath, ".dump"});
        // This check matters: if the program could not start, both dumps would be empty and would
        // compare as equal.
        EXPECT_TRUE(sqlite.waitForFinished(60000));
        return sqlite.readAllStandardOutput();
    }

    // Spoils the first row of the table (a bare row when the export has none) and expects the
    // import refused, naming that row, the column and the value as shown.
    void expectRefused(Export kind, const QString& table, const QString& column, const QString& value,
                       const QString& shown)
    {
        // The value can be a long SQL expression, so the trace shows only its start.
        SCOPED_TRACE((table + "." + column + " = " + value.left(40)).toStdString());
        const QString file = chosenCopyOf(kind);
        // Tables name their key columns differently, so the key is looked up in the file itself.
        const QString key = valueIn(file, QString("SELECT name FROM pragma_table_info('%1') WHERE pk = 1").arg(table))
                                .toString();
        if (valueIn(file, QString("SELECT count(*) FROM %1").arg(table)).toInt() == 0) {
            // A row of defaults is enough, as the column under test is set next. Without a row the
            // UPDATE would change nothing and the import would have nothing to refuse.
            ASSERT_TRUE(runIn(file, QString("INSERT INTO %1 DEFAULT VALUES").arg(table)));
        }
        // The message names a row by its key, so the smallest key is both the row to spoil and the
        // number to expect.
        const QString row = valueIn(file, QString("SELECT min(%1) FROM %2").arg(key, table)).toString();
        // The value is pasted in as SQL and not bound, so callers can pass 9e999, x'01' or a
        // replace(...) expression. A text needs its own quotes, as in 'text'.
        ASSERT_TRUE(runIn(file, QString("UPDATE %1 SET %2 = %3 WHERE %4 = %5").arg(table, column, value, key, row)));
        QString problem;
        EXPECT_FALSE(importExchangeFile(kind, file, problem));
        // Searched for as a part of the message, so the shown value may be just a beginning:
        // 'ababab is enough for a name of any length.
        const QString named = QString("table \"%1\", row %2, column \"%3\": %4").arg(table, row, column, shown);
        EXPECT_TRUE(problem.contains("\"chosen.db3\"") && problem.contains(named))
            << problem.toStdString() << "\nlacks: " << named.toStdString();
        // Compared inside EXPECT_TRUE so that a failure does not print two whole dumps.
        EXPECT_TRUE(dump() == m_before) << "the user's database changed";
    }

    // The number columns of the table that a file of the program holds, its key left out.
    QStringList numberColumns(const QString& table)
    {
        // Picks columns by their declared type, so a number column added to a table later is
        // tested without a change here, provided its type matches one of the patterns.
        QStringList columns;
        const QString sql = QString("SELECT group_concat(name, ' ') FROM pragma_table_info('%1') WHERE pk = 0 AND "
                                    "(type LIKE '%INT%' OR type LIKE '%REAL%' OR type LIKE '%DEC%' OR "
                                    "type LIKE '%BOOL%')")
                                .arg(table);
        // Read from the project file even for library and materials cases, so each table listed
        // below must exist there. Skipping empty parts matters: splitting an empty result would
        // otherwise give one empty name, and the caller's check for no columns would pass.
        return valueIn(filePath("project.db3"), sql).toString().split(' ', Qt::SkipEmptyParts);
    }

    QByteArray m_before; // the user's database once the files are exported
};

// The same table can be listed for several kinds of file, since each kind has its own import.
struct NumberTable
{
    const char* table;
    Export kind;
};

class EveryNumberColumn : public OutOfRangeValue, public ::testing::WithParamInterface<NumberTable>
{
};

// An infinity, a number far below any range, and a text: none is a value any editor takes.
TEST_P(EveryNumberColumn, RefusesInfinityHugeNegativeAndText)
{
    const NumberTable& row = GetParam();
    const QStringList columns = numberColumns(row.table);
    ASSERT_FALSE(columns.isEmpty());
    for (const QString& column : columns) {
        // 9e999 is too large for a double, so SQLite stores infinity.
        expectRefused(row.kind, row.table, column, "9e999", "inf");
        // Still a finite double, so a check for infinity alone would let it through.
        expectRefused(row.kind, row.table, column, "-1e308", "-1e+308");
        // SQLite keeps a text that is no number as text even in a number column, so it does reach
        // the import.
        expectRefused(row.kind, row.table, column, "'text'", "'text'");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, EveryNumberColumn,
    ::testing::Values(NumberTable{"project", Export::Project}, NumberTable{"wall", Export::Project},
                      NumberTable{"assembly", Export::Project}, NumberTable{"board", Export::Project},
                      NumberTable{"door", Export::Project}, NumberTable{"drawer", Export::Project},
                      NumberTable{"hardware", Export::Project}, NumberTable{"slanting_data", Export::Project},
                      NumberTable{"nonslanted_control_point", Export::Project},
                      NumberTable{"control_point", Export::Project}, NumberTable{"edge", Export::Project},
                      NumberTable{"surface", Export::Project}, NumberTable{"hole", Export::Project},
                      NumberTable{"joinery", Export::Project}, NumberTable{"contouring", Export::Project},
                      NumberTable{"edging", Export::Project}, NumberTable{"dimension_drawing", Export::Project},
                      NumberTable{"dimension_line", Export::Project}, NumberTable{"images", Export::Project},
                      NumberTable{"board", Export::Library}, NumberTable{"material", Export::Library},
                      NumberTable{"material", Export::Materials}),
    [](const auto& info) {
        // The kind is part of the name because board and material occur more than once, and
        // GoogleTest needs unique names.
        return std::string(info.param.table) + (info.param.kind == Export::Project   ? "InProject"
                                                : info.param.kind == Export::Library ? "InLibrary"
                                                                                     : "InMaterials");
    });

struct ValueRow
{
    const char* name;
    Export kind;
    const char* table;
    const char* column;
    // An SQL expression, evaluated by SQLite when the row is spoiled.
    const char* value;
    // How the message shows the value, or the start of it.
    const char* shown;
};

class OutOfRangeRow : public OutOfRangeValue, public ::testing::WithParamInterface<ValueRow>
{
};

TEST_P(OutOfRangeRow, IsRefusedNamingTheRowAndChangesNothing)
{
    const ValueRow& row = GetParam();
    expectRefused(row.kind, row.table, row.column, row.value, row.shown);
}

// 151 bytes: one past what the board check allows.
#define LONG_BOARD_NAME "replace(hex(zeroblob(75)), '00', 'ab') || 'c'"
// 64 MB.
#define HUGE_BOARD_NAME "replace(hex(zeroblob(33554432)), '00', 'ab')"
// 125 zero bytes give 250 hex digits, and replacing each '00' by 'ab' keeps that length; the 'c'
// makes it 251 characters, one more than the longest name imported in the last test.
#define LONG_MATERIAL_NAME "replace(hex(zeroblob(125)), '00', 'ab') || 'c'"
// 8388608 bytes give 16777216 characters. SQLite builds the text itself, so the statement stays
// short.
#define HUGE_MATERIAL_NAME "replace(hex(zeroblob(8388608)), '00', 'ab')"

// The last two strings differ where the message spells a number its own way: 1e10 is shown as
// 1e+10 and 4.9e-324 as 5e-324, the shortest form of the same double. A blob is shown by kind and
// not by content.
INSTANTIATE_TEST_SUITE_P(
    Values, OutOfRangeRow,
    ::testing::Values(
        ValueRow{"ThicknessDirection999", Export::Project, "board", "board_board_thickness_direction", "999", "999"},
        ValueRow{"ThicknessDirectionMinus7", Export::Project, "board", "board_board_thickness_direction", "-7", "-7"},
        ValueRow{"ThicknessDirectionNone", Export::Project, "board", "board_board_thickness_direction", "3", "3"},
        ValueRow{"GrainDirection999", Export::Project, "board", "board_board_grain_direction", "999", "999"},
        ValueRow{"GrainDirectionMinus7", Export::Library, "board", "board_board_grain_direction", "-7", "-7"},
        ValueRow{"HoleType4", Export::Project, "hole", "hole_hole_rounded", "4", "4"},
        ValueRow{"HoleUnits2", Export::Project, "hole", "hole_units", "2", "2"},
        ValueRow{"HoleAngle", Export::Project, "hole", "hole_angle", "361", "361"},
        ValueRow{"HolePositionPastTheSheet", Export::Project, "hole", "hole_left", "1e10", "1e+10"},
        ValueRow{"JoineryType14", Export::Project, "joinery", "joinery_joinery_type", "14", "14"},
        ValueRow{"ProfileDrawnOnly", Export::Project, "contouring", "contouring_contouring_type", "7", "7"},
        ValueRow{"ProjectUnits2", Export::Project, "project", "project_units", "2", "2"},
        ValueRow{"OutlinePointPastTheSheet", Export::Project, "control_point", "control_point_location_x", "9e99",
                 "9e+99"},
        ValueRow{"EdgingShortensNegative", Export::Project, "edging", "edging_shortens_by", "-1", "-1"},
        ValueRow{"MilledThicknessNegative", Export::Project, "board", "board_milled_thickness", "-0.5", "-0.5"},
        ValueRow{"WholeNumberAsFraction", Export::Project, "edge", "edge_index", "1.5", "1.5"},
        ValueRow{"WholeNumberAsBlob", Export::Project, "board", "board_cost", "x'01'", "a blob"},
        ValueRow{"MaterialSizeBelowTheSmallest", Export::Materials, "material", "thickness", "4.9e-324", "5e-324"},
        ValueRow{"MaterialSizePastTheStock", Export::Materials, "material", "width", "4000001", "4000001"},
        ValueRow{"MaterialCostInfinite", Export::Materials, "material", "cost_per_unit", "9e999", "inf"},
        ValueRow{"MaterialCostNegative", Export::Materials, "material", "cost_per_unit", "-1e308", "-1e+308"},
        ValueRow{"MaterialScaleZero", Export::Materials, "material", "material_texture_scale_x", "0", "0"},
        ValueRow{"MaterialScaleInfinite", Export::Materials, "material", "material_texture_scale_y", "9e999", "inf"},
        ValueRow{"MaterialScaleNegative", Export::Materials, "material", "material_texture_scale_x", "-5", "-5"},
        ValueRow{"MaterialScaleText", Export::Materials, "material", "material_texture_scale_y", "'x'", "'x'"},
        ValueRow{"MaterialOpacityPastFull", Export::Materials, "material", "material_texture_opacity", "101", "101"},
        ValueRow{"MaterialType4", Export::Project, "material", "material_type", "4", "4"},
        ValueRow{"BoardNameLong", Export::Project, "board", "board_board_name", LONG_BOARD_NAME, "'ababab"},
        ValueRow{"BoardNameHuge", Export::Library, "board", "board_board_name", HUGE_BOARD_NAME, "'ababab"},
        ValueRow{"MaterialNameLong", Export::Materials, "material", "material_name", LONG_MATERIAL_NAME, "'ababab"},
        ValueRow{"MaterialNameHuge", Export::Project, "material", "material_name", HUGE_MATERIAL_NAME, "'ababab"}),
    [](const auto& info) { return std::string(info.param.name); });

// The longest names the program keeps pass.
TEST_F(OutOfRangeValue, NamesAtTheLimitsAndTheSmallestStockSizeImport)
{
    const struct
    {
        Export kind;
        // Has no WHERE, so each row of the table takes the limit value: 75 * 2 = 150 characters
        // for a board name, 125 * 2 = 250 for a material name.
        const char* sql;
    } rows[] = {
        {Export::Project, "UPDATE board SET board_board_name = replace(hex(zeroblob(75)), '00', 'ab')"},
        {Export::Materials, "UPDATE material SET material_name = replace(hex(zeroblob(125)), '00', 'ab'), "
                            "thickness = 0.000001, cost_per_unit = 0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sql);
        const QString file = chosenCopyOf(row.kind);
        ASSERT_TRUE(runIn(file, row.sql));
        QString problem;
        // These imports do change the user's database, so it is not compared here, and the second
        // import runs on top of the first.
        EXPECT_TRUE(importExchangeFile(row.kind, file, problem)) << problem.toStdString();
    }
}

} // namespace
