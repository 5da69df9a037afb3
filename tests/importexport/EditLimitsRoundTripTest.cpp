// Every number, code and name column an import reads, held to the one table of limits: the
// smallest and the largest value an editor takes come back from the user's own export equal,
// and one step past either is refused, naming the file, table, row, column and value.

#include "ExchangeFixture.h"

#include "Model/HoleType.h"
#include "Model/eContouringType.h"
#include "Model/eDimensionNames.h"
#include "Model/eJoineryType.h"
#include "Model/CMaterial.h"
#include "Model/CProject.h"
#include "Model/IDimensionDrawing.h"
#include "Persistence/MaterialPersistence.h"
#include "Utils/EditLimits.h"

#include <QFile>
#include <QSet>

using namespace exchange_test;

namespace {

using Export = ExchangeKind;
using EditLimits::Range;

// One step past a bound: lengths keep six decimals, codes are whole numbers.
constexpr double kLengthStep = 0.000001;
// Doubles as the mark of a whole-number column: the test of the bounds compares a case's step with
// it to choose how the refused value is shown.
constexpr double kWholeStep = 1;
constexpr double kCostStep = 0.01;

struct LimitCase
{
    Export kind;
    const char* table;
    QString column;
    Range range;
    double step;
    // False where the load works the value out again (a joinery's length from its edge, say):
    // there the range is checked, not that the value comes back as written.
    bool kept = true;
};

constexpr Range codes(int lowest, int highest) { return {double(lowest), double(highest)}; }

const Range kFlag = codes(0, 1);

std::vector<LimitCase> limitCases()
{
    using namespace EditLimits;
    // The list serves two tests: one tries each column at its bounds, the other looks for number
    // columns that are absent from it. Leaving a column out therefore fails the second test unless
    // freeWhole covers it.
    std::vector<LimitCase> cases;
    const auto add = [&](Export kind, const char* table, const QStringList& columns, Range range, double step,
                         bool kept = true) {
        for (const QString& column : columns)
            cases.push_back({kind, table, column, range, step, kept});
    };
    const Export P = Export::Project;
    add(P, "project", {"project_height", "project_width", "project_length"}, kLength, kLengthStep);
    add(P, "project", {"project_units"}, kFlag, kWholeStep);
    add(P, "project", {"project_acceptance_status"}, kFlag, kWholeStep);
    add(P, "wall", {"wall_start_point_x", "wall_start_point_y", "wall_end_point_x", "wall_end_point_y"}, kPosition,
        kLengthStep);
    for (const char* item : {"assembly", "door", "drawer", "hardware", "board"}) {
        const QString prefix = QString(item) + "_";
        const auto column = [&](const char* suffix) { return prefix + suffix; };
        // A board differs from the other items twice: its sizes have a range of their own, and
        // neither its sizes nor its positions are expected back as written.
        const bool board = QByteArray(item) == "board";
        add(P, item, {column("height"), column("width"), column("depth")}, board ? kBoardSize : kLength, kLengthStep,
            !board);
        add(P, item,
            {column("bottom"), column("left"), column("back"), column("pivot_left"), column("pivot_front"),
             column("pivot_bottom"), column("handle_left"), column("handle_front"), column("handle_bottom")},
            kPosition, kLengthStep, !board);
    }
    add(P, "board", {"board_milled_thickness"}, kLength, kLengthStep);
    // The thickness must lie along a real dimension, so its codes end at eDepth; the grain below
    // may have none, and its codes reach eNoDimension.
    add(P, "board", {"board_board_thickness_direction"}, codes(eHeight, eDepth), kWholeStep, false);
    add(P, "board", {"board_board_grain_direction"}, codes(eHeight, eNoDimension), kWholeStep);
    add(P, "board", {"board_direction"}, codes(-1, 1), kWholeStep);
    add(P, "slanting_data", {"slanting_data_height", "slanting_data_width", "slanting_data_depth"}, kLength,
        kLengthStep, false);
    add(P, "slanting_data",
        {"slanting_data_vertical_offset", "slanting_data_horizontal_offset", "slanting_data_bbox_min_left",
         "slanting_data_bbox_min_front", "slanting_data_bbox_min_bottom", "slanting_data_bbox_max_left",
         "slanting_data_bbox_max_front", "slanting_data_bbox_max_bottom"},
        kPosition, kLengthStep, false);
    add(P, "control_point",
        {"control_point_location_x", "control_point_location_y", "control_point_tangent1_x",
         "control_point_tangent1_y", "control_point_tangent2_x", "control_point_tangent2_y"},
        kPosition, kLengthStep, false);
    add(P, "control_point", {"control_point_is_prev_spline", "control_point_is_spline"}, kFlag, kWholeStep, false);
    add(P, "hole", {"hole_depth", "hole_depth_val"}, kLength, kLengthStep);
    add(P, "hole", {"hole_diameter"}, kHoleSize, kLengthStep);
    add(P, "hole", {"hole_top", "hole_right", "hole_bottom", "hole_left", "hole_back"}, kPosition, kLengthStep);
    // Written again from the hole's depth.
    add(P, "hole", {"hole_front"}, kPosition, kLengthStep, false);
    add(P, "hole", {"hole_angle"}, kStoredAngle, kLengthStep);
    add(P, "hole", {"hole_hole_rounded"}, codes(eRectangularHole, eUndefinedHole), kWholeStep);
    add(P, "hole", {"hole_units"}, kFlag, kWholeStep);
    add(P, "hole", {"hole_orientation"}, kFlag, kWholeStep);
    add(P, "joinery", {"joinery_total", "joinery_lenght", "joinery_heigth"}, kLength, kLengthStep, false);
    add(P, "joinery", {"joinery_offset", "joinery_v_offset"}, kPosition, kLengthStep, false);
    add(P, "joinery", {"joinery_dimension_0", "joinery_dimension_1", "joinery_dimension_2"}, kProfileSize,
        kLengthStep, false);
    // Ranges written with enumerators hold as long as the ones named are the lowest and the
    // highest of their kind; a type added past the last one needs the bound moved here as well.
    add(P, "joinery", {"joinery_joinery_type"}, codes(eJoineryNone, eJoineryRabbetFlipped), kWholeStep, false);
    add(P, "contouring", {"contouring_total", "contouring_lenght"}, kLength, kLengthStep, false);
    add(P, "contouring", {"contouring_offset"}, kPosition, kLengthStep, false);
    add(P, "contouring",
        {"contouring_dimension_0", "contouring_dimension_1", "contouring_dimension_2", "contouring_dimension_3",
         "contouring_dimension_4", "contouring_dimension_5"},
        kProfileSize, kLengthStep, false);
    add(P, "contouring", {"contouring_contouring_type"}, codes(eContouringNone, eContouringRoman), kWholeStep, false);
    add(P, "edging", {"edging_shortens_by"}, kProfileSize, kLengthStep);
    add(P, "dimension_drawing", {"dimension_drawing_rect_width", "dimension_drawing_rect_height"}, kLength,
        kLengthStep);
    add(P, "dimension_drawing", {"dimension_drawing_rect_left", "dimension_drawing_rect_top"}, kPosition,
        kLengthStep);
    add(P, "dimension_drawing", {"dimension_drawing_view_type"}, codes(0, 9), kWholeStep);
    add(P, "dimension_line", {"dimension_line_carry_over"}, kPosition, kLengthStep);
    const Export M = Export::Materials;
    add(M, "material", {"length", "width", "thickness"}, kSheetSize, kLengthStep);
    add(M, "material", {"cost_per_unit"}, kCost, kCostStep);
    add(M, "material", {"material_texture_scale_x", "material_texture_scale_y"}, kScale, kCostStep);
    add(M, "material", {"material_texture_opacity"}, kOpacity, kLengthStep);
    add(M, "material", {"material_type"}, codes(0, 3), kWholeStep);
    add(M, "material", {"grain_direction"}, codes(0, 2), kWholeStep);
    add(M, "material", {"imperial_units"}, kFlag, kWholeStep);
    // The same three columns as in a project, but from the library a board's sizes must come back
    // as written, so kept stays true.
    add(Export::Library, "board", {"board_height", "board_width", "board_depth"}, kBoardSize, kLengthStep);
    return cases;
}

// Whole numbers the import takes as they come: ids, links, counts and the packed fields of a
// dimension line; and columns with rules of their own below (a turn, an edge's place).
bool freeWhole(const QString& column)
{
    // These names and the endings below account for columns that have no range. Some columns match
    // both, such as board_direction; either is enough for the test. A new column with one of the
    // endings passes without being listed.
    static const QSet<QString> free{"project_completeness", "nonslanted_control_point_index",
                                    "slanting_data_index_side", "hole_surfaces", "joinery_is_h_centered",
                                    "joinery_is_v_centered", "joinery_contouring_machine",
                                    "contouring_contouring_machine", "contouring_is_flipped_x",
                                    "contouring_is_flipped_y", "dimension_drawing_view_number",
                                    "dimension_drawing_change_source", "dimension_drawing_wireframe",
                                    "dimension_line_preferred_orientation", "edge_index", "board_cost",
                                    "board_display", "assembly_explode_mode", "material_texture_recommended_scale",
                                    "is_color", "is_stock"};
    // An edge's index and a board's turn count as free here but are not unlimited:
    // CodeOutsideItsValues sends 999 to both and expects a refusal.
    return column.endsWith("_id") || column == "id" || column.endsWith("_direction") || column.endsWith("_rot_angle")
        || column.endsWith("_standard") || column.contains("common_") || column.startsWith("dimension_line_start")
        || column.startsWith("dimension_line_end") || free.contains(column);
}

QString sqlNumber(double value) { return QString::number(value, 'g', 17); }

// As the check shows a stored value.
QString shownValue(double value, bool whole)
{
    // Through qlonglong a whole number prints all its digits. A double prints in the shortest form
    // that reads back, which can be an exponent: 0.0000001 is shown as 1e-07.
    return whole ? QVariant(qlonglong(value)).toString() : QVariant(value).toString();
}

class EditLimitsRoundTrip : public ExchangeTest
{
protected:
    void SetUp() override
    {
        ExchangeTest::SetUp();
        // One export of each kind is made per test and only copied from afterwards, so a value
        // spoiled for one case never reaches the next. A failed export is fatal here, and the test
        // body does not run.
        for (Export kind : {Export::Project, Export::Library, Export::Materials})
            ASSERT_TRUE(exportExchangeFile(kind, filePath(exported(kind))));
    }

    static QString exported(Export kind)
    {
        switch (kind) {
        case Export::Project: return "project.db3";
        case Export::Library: return "library.db3";
        default: return "materials.db3";
        }
    }

    // A fresh copy of the export, the first row of the table holding the value; its id.
    QString spoiledCopy(const LimitCase& c, const QString& value, QString& file)
    {
        file = filePath("chosen.db3");
        // QFile::copy does not overwrite, so the copy left by the previous case has to go first.
        QFile::remove(file);
        EXPECT_TRUE(QFile::copy(filePath(exported(c.kind)), file));
        // The key's name differs from table to table, so it is read from the schema; pk = 1 picks
        // the first column of the primary key.
        const QString key =
            valueIn(file, QString("SELECT name FROM pragma_table_info('%1') WHERE pk = 1").arg(c.table)).toString();
        // On an empty table min gives NULL, which becomes an empty string here and fails the next
        // check instead of letting the update touch no row unnoticed.
        const QString row = valueIn(file, QString("SELECT min(%1) FROM %2").arg(key, c.table)).toString();
        EXPECT_FALSE(row.isEmpty()) << c.table << " has no row in the export";
        // The value goes in as SQL text, not as a bound parameter. A caller can therefore pass a
        // number, a quoted string or an expression such as NAME_OF builds, and must put the quotes
        // around a string itself.
        EXPECT_TRUE(runIn(file, QString("UPDATE %1 SET %2 = %3 WHERE %4 = %5").arg(c.table, c.column, value, key, row)));
        return row;
    }

    bool appearsInApplication(const LimitCase& c, double written) const
    {
        // One matching row anywhere in the table is enough, as the imported record's id is not
        // known here. The number is bound as a double, so the match is exact. It is called written
        // because value is the fixture's query function in this class.
        return value(QString("SELECT count(*) FROM %1 WHERE %2 = ?").arg(c.table, c.column), {written}).toInt() > 0;
    }

    void expectTaken(const LimitCase& c, double value)
    {
        SCOPED_TRACE(QString("%1 taken").arg(sqlNumber(value)).toStdString());
        QString file;
        spoiledCopy(c, sqlNumber(value), file);
        QString problem;
        EXPECT_TRUE(importExchangeFile(c.kind, file, problem)) << problem.toStdString();
        if (c.kept)
            EXPECT_TRUE(appearsInApplication(c, value)) << "the value did not come back as written";
    }

    void expectRefused(const LimitCase& c, double value, bool whole)
    {
        SCOPED_TRACE(QString("%1 refused").arg(sqlNumber(value)).toStdString());
        QString file;
        const QString row = spoiledCopy(c, sqlNumber(value), file);
        QString problem;
        EXPECT_FALSE(importExchangeFile(c.kind, file, problem));
        // For project_units the step past 1 is 2, so with a first row of id 1 the message must
        // contain: table "project", row 1, column "project_units": 2.
        const QString named = QString("table \"%1\", row %2, column \"%3\": %4")
                                  .arg(c.table, row, c.column, shownValue(value, whole));
        EXPECT_TRUE(problem.contains("\"chosen.db3\"") && problem.contains(named))
            << problem.toStdString() << "\nlacks: " << named.toStdString();
    }
};

TEST_F(EditLimitsRoundTrip, EveryBoundIsTakenAndOneStepPastIsRefused)
{
    for (const LimitCase& c : limitCases()) {
        SCOPED_TRACE((c.table + ("." + c.column)).toStdString());
        const bool whole = c.step == kWholeStep;
        // For a flag, 0 and 1 are taken while -1 and 2 are refused. The one exception is a
        // material column whose lowest value is a single step above 0: there 0 is not tried as a
        // refusal.
        expectTaken(c, c.range.lowest);
        expectTaken(c, c.range.highest);
        // 0 stands for a material size not given.
        if (c.range.lowest - c.step != 0.0 || QByteArray(c.table) != "material")
            expectRefused(c, c.range.lowest - c.step, whole);
        expectRefused(c, c.range.highest + c.step, whole);
    }
}

// A new number column fails here until it has a range in the table of limits or is named a
// free whole number.
TEST_F(EditLimitsRoundTrip, EveryNumberColumnHasARange)
{
    QSet<QString> ranged;
    for (const LimitCase& c : limitCases())
        ranged << QString(c.table) + "." + c.column;
    // Only tables in this list are looked at, and only if the export has them; a new table has to
    // be added here for its columns to be checked.
    const QString tables = valueIn(filePath("project.db3"),
                                   "SELECT group_concat(name, ' ') FROM sqlite_master WHERE type = 'table' AND name IN "
                                   "('project', 'wall', 'assembly', 'door', 'drawer', 'hardware', 'board', "
                                   "'slanting_data', 'nonslanted_control_point', 'control_point', 'edge', 'surface', "
                                   "'hole', 'joinery', 'contouring', 'edging', 'dimension_drawing', 'dimension_line', "
                                   "'material', 'images')")
                               .toString();
    for (const QString& table : tables.split(' ')) {
        // SQLite keeps the declared type as free text, so the kinds are matched by a part of it:
        // INTEGER and BIGINT both contain INT. Primary keys (pk above 0) are left out, and so are
        // text columns.
        const QString sql = QString("SELECT group_concat(name, ' ') FROM pragma_table_info('%1') WHERE pk = 0 AND "
                                    "(type LIKE '%INT%' OR type LIKE '%REAL%' OR type LIKE '%DEC%' OR "
                                    "type LIKE '%BOOL%')")
                                .arg(table);
        // A table without number columns gives NULL, hence an empty string; skipping empty parts
        // keeps that from being checked as a column without a name.
        for (const QString& column : valueIn(filePath("project.db3"), sql).toString().split(' ', Qt::SkipEmptyParts))
            EXPECT_TRUE(ranged.contains(table + "." + column) || freeWhole(column)) << (table + "." + column).toStdString();
    }
}

struct CodeCase
{
    const char* name;
    Export kind;
    const char* table;
    const char* column;
    // SQL text put into the update as it is, so it may be an expression. It is kept apart from the
    // shown text because the message can print it differently: 1e308 comes out as 1e+308.
    const char* value;
    // For a long name this is only the opening quote and the first letters, which is enough since
    // the message is searched for the text, not compared whole.
    const char* shown;
};

class CodeOutsideItsValues : public EditLimitsRoundTrip, public ::testing::WithParamInterface<CodeCase>
{
};

// Codes the program does not know, a turn past a whole one, an edge placed past its board's
// edges and names past their lengths.
TEST_P(CodeOutsideItsValues, IsRefusedNamingTheRow)
{
    const CodeCase& c = GetParam();
    QString file;
    // spoiledCopy reads only the kind, table and column; the range and step fill the remaining
    // fields and have no effect here.
    const LimitCase at{c.kind, c.table, c.column, kFlag, kWholeStep};
    const QString row = spoiledCopy(at, c.value, file);
    QString problem;
    EXPECT_FALSE(importExchangeFile(c.kind, file, problem));
    const QString named = QString("table \"%1\", row %2, column \"%3\": %4").arg(c.table, row, c.column, c.shown);
    EXPECT_TRUE(problem.contains("\"chosen.db3\"") && problem.contains(named))
        << problem.toStdString() << "\nlacks: " << named.toStdString();
}

// Builds a name in SQL: zeroblob(n) gives n zero bytes, hex writes each as "00", replace turns
// every pair into "ab", and 'c' is added at the end. The length is 2n + 1, so 75 makes 151 and 125
// makes 251.
#define NAME_OF(bytes) "replace(hex(zeroblob(" #bytes ")), '00', 'ab') || 'c'"

// The grain is tried both in a materials file and within a project, and the turn both in a project
// and in a library, since the check has to hold for each kind of file that carries the table. The
// longest name is 8388608 bytes doubled by hex, 16777216 characters.
INSTANTIATE_TEST_SUITE_P(
    Codes, CodeOutsideItsValues,
    ::testing::Values(CodeCase{"MaterialGrain999", Export::Materials, "material", "grain_direction", "999", "999"},
                      CodeCase{"MaterialGrainMinus7", Export::Project, "material", "grain_direction", "-7", "-7"},
                      CodeCase{"ImperialUnits999", Export::Materials, "material", "imperial_units", "999", "999"},
                      CodeCase{"EdgeIndex999", Export::Project, "edge", "edge_index", "999", "999"},
                      CodeCase{"EdgeIndexMinus1", Export::Project, "edge", "edge_index", "-1", "-1"},
                      CodeCase{"BoardDirection999", Export::Project, "board", "board_direction", "999", "999"},
                      CodeCase{"BoardTurn999", Export::Project, "board", "board_rot_angle", "999", "999"},
                      CodeCase{"BoardTurnPastXAxis", Export::Library, "board", "board_rot_angle", "360000000",
                               "360000000"},
                      CodeCase{"ViewType999", Export::Project, "dimension_drawing", "dimension_drawing_view_type",
                               "999", "999"},
                      CodeCase{"SplineFlag7", Export::Project, "control_point", "control_point_is_spline", "7", "7"},
                      CodeCase{"HoleOrientationMinus3", Export::Project, "hole", "hole_orientation", "-3", "-3"},
                      CodeCase{"Acceptance999", Export::Project, "project", "project_acceptance_status", "999",
                               "999"},
                      CodeCase{"BoardSizeBelowAMillionth", Export::Project, "board", "board_width", "0.0000001",
                               "1e-07"},
                      CodeCase{"BoardSizeTiny", Export::Library, "board", "board_depth", "1e-300", "1e-300"},
                      CodeCase{"MaterialCostPastTheRange", Export::Materials, "material", "cost_per_unit", "4000001",
                               "4000001"},
                      CodeCase{"MaterialCostHuge", Export::Materials, "material", "cost_per_unit", "1e308",
                               "1e+308"},
                      CodeCase{"TextureScaleTiny", Export::Materials, "material", "material_texture_scale_x",
                               "1e-300", "1e-300"},
                      CodeCase{"TextureScaleHuge", Export::Materials, "material", "material_texture_scale_y",
                               "1e300", "1e+300"},
                      CodeCase{"MaterialThicknessPastTheSheet", Export::Materials, "material", "thickness",
                               "99999999", "99999999"},
                      CodeCase{"BoardName151Bytes", Export::Project, "board", "board_board_name", NAME_OF(75),
                               "'ababab"},
                      CodeCase{"MaterialName251", Export::Materials, "material", "material_name", NAME_OF(125),
                               "'ababab"},
                      CodeCase{"ProjectName251", Export::Project, "project", "project_project_name", NAME_OF(125),
                               "'ababab"},
                      CodeCase{"ProjectName16MB", Export::Project, "project", "project_project_name",
                               "replace(hex(zeroblob(8388608)), '00', 'ab')", "'ababab"}),
    [](const auto& info) { return std::string(info.param.name); });

// Names at their lengths come back whole.
TEST_F(EditLimitsRoundTrip, NamesAtTheirLengthsAreTaken)
{
    const struct
    {
        Export kind;
        const char* table;
        const char* column;
        // Counted in bytes for a board and as a length for the others; the test's text is plain
        // ASCII, where the two are the same.
        std::size_t length;
    } names[] = {
        {Export::Project, "board", "board_board_name", EditLimits::kMaxBoardNameBytes},
        {Export::Materials, "material", "material_name", std::size_t(EditLimits::kMaxMaterialNameLength)},
        {Export::Project, "project", "project_project_name", std::size_t(EditLimits::kMaxProjectNameLength)},
    };
    for (const auto& name : names) {
        SCOPED_TRACE(name.column);
        const QString text(int(name.length), QChar('n'));
        QString file;
        // The name is only the letter n repeated, so the quotes put around it for SQL need no
        // escaping inside.
        spoiledCopy({name.kind, name.table, name.column, kFlag, kWholeStep}, "'" + text + "'", file);
        QString problem;
        EXPECT_TRUE(importExchangeFile(name.kind, file, problem)) << problem.toStdString();
        // The trailing % lets the stored name carry something after the text, but a name cut by
        // even one letter does not match.
        EXPECT_GT(value(QString("SELECT count(*) FROM %1 WHERE %2 LIKE ?").arg(name.table, name.column), {text + "%"})
                      .toInt(),
                  0);
    }
}

// A grain and a view kind at the top of their codes come back from a reload of what was
// imported: the load neither resets the grain nor casts an unknown view.
TEST_F(EditLimitsRoundTrip, TheLastGrainAndViewTypeReadBackAfterAReload)
{
    QString file;
    spoiledCopy({Export::Materials, "material", "grain_direction", kFlag, kWholeStep}, "2", file);
    // The new name sets the imported material apart from those the application already holds, so
    // its id can be looked up below.
    ASSERT_TRUE(runIn(file, "UPDATE material SET material_name = 'Along the length'"));
    QString problem;
    ASSERT_TRUE(importExchangeFile(Export::Materials, file, problem)) << problem.toStdString();
    const int material = value("SELECT material_id FROM material WHERE material_name = 'Along the length'").toInt();
    bool loaded = false;
    // Read through the load and not by a query, since a value can be right in the table and still
    // be changed on its way into the object.
    const std::unique_ptr<CMaterial> reloaded = persistence::loadMaterialById(application(), material, loaded);
    ASSERT_TRUE(loaded && reloaded);
    EXPECT_EQ(reloaded->grainDirection(), 2);

    spoiledCopy({Export::Project, "dimension_drawing", "dimension_drawing_view_type", kFlag, kWholeStep}, "9", file);
    // spoiledCopy changes the first row only; here every drawing gets the 9, because the loop at
    // the end checks them all.
    ASSERT_TRUE(runIn(file, "UPDATE dimension_drawing SET dimension_drawing_view_type = 9"));
    ASSERT_TRUE(importExchangeFile(Export::Project, file, problem)) << problem.toStdString();
    const std::unique_ptr<CProject> project = loadProject(value("SELECT max(project_id) FROM project").toInt());
    ASSERT_TRUE(project);
    const std::vector<IDimensionDrawing*> drawings = project->dimensionDrawings().toStdVector();
    // Without a drawing the loop below would check nothing and the test would pass.
    ASSERT_FALSE(drawings.empty());
    for (const IDimensionDrawing* drawing : drawings)
        EXPECT_EQ(drawing->getViewType(), 9);
}

} // namespace
