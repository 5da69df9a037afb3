/*
 * Holds the rows of an SQLite database to rules written as SQL conditions and returns the first
 * breach as a message, or an empty text when there is none. The lists at the top sort columns by
 * what they hold, small builders turn them into Rule values, and rulesOf joins these for the scope
 * asked. problemIn reads which columns the file has, looks for missing or shared ids, then groups
 * the rules by table and runs each group as one query. The ids have to come first, because link
 * rules and the lookup of a bad value find rows by id. uncheckedColumns draws on the same lists to
 * name number columns that no rule covers.
 */
#include "Persistence/StoredRowCheck.h"

#include "Model/HoleType.h"
#include "Model/eContouringType.h"
#include "Model/eDimensionNames.h"
#include "Model/eJoineryType.h"
#include "Model/eUnits.h"
#include "Utils/EditLimits.h"
#include "QuotedText.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

using EditLimits::kLargestLength;

// Rules keep copies of this struct, so its pointers have to outlive them; string literals do.
struct Table
{
    const char* name;
    const char* id;
    const char* prefix; // of the item columns
};

// itemRules puts the prefix before column names these tables share: "door_" and "height" give
// door_height. itemTable falls back to the first entry.
const Table kItemTables[] = {{"assembly", "assembly_id", "assembly_"}, {"board", "board_id", "board_"},
                             {"door", "door_id", "door_"},             {"drawer", "drawer_id", "drawer_"},
                             {"hardware", "hardware_id", "hardware_"}};
const Table kProjectTable = {"project", "project_id", "project_"};
const Table kMaterialTable = {"material", "material_id", ""};
const Table kImagesTable = {"images", "id", ""};

// The tables of a project's and a library object's parts, with the number columns the import
// reads from them, by what they hold.
struct PartTable
{
    // partRules turns each list below into rules of one kind, so moving a column from one list to
    // another changes the values it may hold.
    Table table;
    std::vector<const char*> lengths;   // from 0 to the general sheet's largest size
    std::vector<const char*> positions; // within the general sheet's largest size either way
    std::vector<const char*> wholes;    // ids, counts, flags and codes: whole numbers
    // Defaulted so that a table without such columns can leave the list out. These are held to
    // EditLimits::kProfileSize, not to the sheet's size.
    std::vector<const char*> profileSizes = {}; // what a joinery or profile editor takes
};

// The names go into the SQL as they are spelt here and are compared with the file's own columns. A
// spelling that differs from the schema, even a tidier one, makes problemIn drop the rule without
// a message.
const PartTable kPartTables[] = {
    {{"wall", "wall_id", ""},
     {},
     {"wall_start_point_x", "wall_start_point_y", "wall_end_point_x", "wall_end_point_y"},
     {"project_id"}},
    {{"slanting_data", "slanting_data_id", ""},
     {"slanting_data_height", "slanting_data_width", "slanting_data_depth"},
     {"slanting_data_vertical_offset", "slanting_data_horizontal_offset", "slanting_data_bbox_min_left",
      "slanting_data_bbox_min_front", "slanting_data_bbox_min_bottom", "slanting_data_bbox_max_left",
      "slanting_data_bbox_max_front", "slanting_data_bbox_max_bottom"},
     {"slanting_data_index_side"}},
    {{"nonslanted_control_point", "nonslanted_control_point_id", ""},
     {},
     {},
     {"slanting_data_id", "nonslanted_control_point_index", "control_point_id"}},
    {{"control_point", "control_point_id", ""},
     {},
     {"control_point_location_x", "control_point_location_y", "control_point_tangent1_x", "control_point_tangent1_y",
      "control_point_tangent2_x", "control_point_tangent2_y"},
     {"board_id"}},
    {{"edge", "edge_id", ""},
     {},
     {},
     {"board_id", "edging_id", "contouring_id", "start_point_id", "end_point_id", "joinery_id"}},
    {{"surface", "surface_id", ""}, {}, {}, {"board_id", "surfacing_id"}},
    {{"hole", "hole_id", ""},
     {"hole_depth", "hole_depth_val"},
     {"hole_top", "hole_right", "hole_front", "hole_bottom", "hole_left", "hole_back"},
     {"edge_id", "contouring_id", "edging_id", "surface_id", "hole_surfaces"}},
    {{"joinery", "joinery_id", ""},
     {"joinery_total", "joinery_lenght", "joinery_heigth"},
     {"joinery_offset", "joinery_v_offset"},
     {"joinery_is_h_centered", "joinery_is_v_centered", "joinery_contouring_machine"},
     {"joinery_dimension_0", "joinery_dimension_1", "joinery_dimension_2"}},
    {{"contouring", "contouring_id", ""},
     {"contouring_total", "contouring_lenght"},
     {"contouring_offset"},
     {"contouring_contouring_machine", "contouring_is_flipped_x", "contouring_is_flipped_y"},
     {"contouring_dimension_0", "contouring_dimension_1", "contouring_dimension_2", "contouring_dimension_3",
      "contouring_dimension_4", "contouring_dimension_5"}},
    {{"edging", "edging_id", ""}, {}, {}, {"material_id"}, {"edging_shortens_by"}},
    {{"dimension_drawing", "dimension_drawing_id", ""},
     {"dimension_drawing_rect_width", "dimension_drawing_rect_height"},
     {"dimension_drawing_rect_left", "dimension_drawing_rect_top"},
     {"dimension_drawing_view_number", "dimension_drawing_common_0",
      "dimension_drawing_common_1", "dimension_drawing_common_2", "dimension_drawing_common_3",
      "dimension_drawing_common_4", "dimension_drawing_change_source", "dimension_drawing_wireframe"}},
    {{"dimension_line", "dimension_line_id", ""},
     {},
     {"dimension_line_carry_over"},
     {"dimension_drawing_id",
      "dimension_line_startcommon_0",
      "dimension_line_startcommon_1",
      "dimension_line_startcommon_2",
      "dimension_line_startcommon_3",
      "dimension_line_startcommon_4",
      "dimension_line_start_change_source",
      "dimension_line_start_identifier_type",
      "dimension_line_start_face_type",
      "dimension_line_start_face_numbers",
      "dimension_line_start_attribute_type",
      "dimension_line_start_attribute_numbers",
      "dimension_line_endcommon_0",
      "dimension_line_endcommon_1",
      "dimension_line_endcommon_2",
      "dimension_line_endcommon_3",
      "dimension_line_endcommon_4",
      "dimension_line_end_change_source",
      "dimension_line_end_identifier_type",
      "dimension_line_end_face_type",
      "dimension_line_end_face_numbers",
      "dimension_line_end_attribute_type",
      "dimension_line_end_attribute_numbers",
      "dimension_line_start_vertex_id",
      "dimension_line_end_vertex_id",
      "dimension_line_preferred_orientation"}},
};

// A code column and the codes the program knows for it.
struct CodeColumn
{
    // Both ends are allowed, and so is each whole number between them.
    Table table;
    const char* column;
    int lowest;
    int highest;
};

// A flag: 0 or 1.
constexpr int kNo = 0;
constexpr int kYes = 1;
// 0 None, 1 Width, 2 Length.
constexpr int kLastMaterialGrain = 2;
// The view kinds of the engine, none to the photo view.
constexpr int kLastViewType = 9;
// 0 Proposed, 1 Accepted.
constexpr int kLastAcceptance = 1;

// Kept apart from kCodeColumns because materialRules also serves MaterialsOnly, where the
// project's tables are not looked at.
const CodeColumn kMaterialCodeColumns[] = {
    {kMaterialTable, "grain_direction", kNo, kLastMaterialGrain},
    {kMaterialTable, "imperial_units", kNo, kYes},
};

// The bounds rest on the order of the enumerators: a code added after the last one named here is
// refused until its bound is moved. project_acceptance_status also has a plain whole number rule,
// which comes first: a text there is told "a whole number", while 5 is told "a whole number from 0
// to 1".
const CodeColumn kCodeColumns[] = {
    {kProjectTable, "project_units", eUnits::eMetric, eUnits::eImperial},
    {kProjectTable, "project_acceptance_status", kNo, kLastAcceptance},
    // A board faces one way or the other.
    {{"board", "board_id", ""}, "board_direction", -1, 1},
    {{"control_point", "control_point_id", ""}, "control_point_is_prev_spline", kNo, kYes},
    {{"control_point", "control_point_id", ""}, "control_point_is_spline", kNo, kYes},
    {{"hole", "hole_id", ""}, "hole_orientation", kNo, kYes},
    {{"dimension_drawing", "dimension_drawing_id", ""}, "dimension_drawing_view_type", kNo, kLastViewType},
    {{"board", "board_id", ""}, "board_board_thickness_direction", eHeight, eDepth},
    {{"board", "board_id", ""}, "board_board_grain_direction", eHeight, eNoDimension},
    {{"hole", "hole_id", ""}, "hole_hole_rounded", eRectangularHole, eUndefinedHole},
    {{"hole", "hole_id", ""}, "hole_units", eUnits::eMetric, eUnits::eImperial},
    {{"joinery", "joinery_id", ""}, "joinery_joinery_type", eJoineryNone, eJoineryRabbetFlipped},
    // Only the profiles a user can choose are stored; the others are drawn only.
    {{"contouring", "contouring_id", ""}, "contouring_contouring_type", eContouringNone, eContouringRoman},
};

// One rule over one column: the SQL condition a good value meets, and what a bad one is told.
struct Rule
{
    // The condition has to come out false, not NULL, for a bad value. tableProblem looks for rows
    // where NOT (condition) is true, and NOT NULL is NULL in SQL, so a condition that yields NULL
    // lets the row pass.
    Table table;
    QString column;
    QString condition;
    QString expected;
};

// Fixed notation with a point, never an exponent or a local decimal comma, so the text can stand
// in SQL. The bounds are thereby rounded to kLengthDecimals places.
QString number(double value) { return QString::number(value, 'f', EditLimits::kLengthDecimals); }

// As the user reads it: no trailing zeros.
QString shownNumber(double value)
{
    // With three decimals, 100 comes as "100.000", loses its zeros to become "100." and then the
    // point. The point is what stops the loop: if number gave no decimals, 100 would shrink to 1.
    QString text = number(value);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

// Asks for the type of the stored value, since SQLite can keep a text or a blob in a column
// declared as a number, and both sort above any number, so 'abc' >= 0 holds. For NULL, typeof
// gives 'null', which makes this false and not NULL; a condition that starts with it therefore
// refuses NULL.
QString isNumber(const QString& column) { return QStringLiteral("typeof(%1) IN ('integer', 'real')").arg(column); }

// lowest carries its own operator, as in ">= 0", while highest is a bare number and always
// included. Infinity fails the upper bound.
QString numberWithin(const QString& column, const QString& lowest, double highest)
{
    return QStringLiteral("%1 AND %2 %3 AND %2 <= %4").arg(isNumber(column), column, lowest, number(highest));
}

// Finite and at least lowest; SQLite reads a literal past the largest double as infinity.
QString finiteFrom(const QString& column, const QString& lowest)
{
    // For values with no upper limit of their own.
    return QStringLiteral("%1 AND %2 %3 AND %2 < 9e999").arg(isNumber(column), column, lowest);
}

// A column never written reads as 0.
QString orUnwritten(const QString& column, const QString& condition)
{
    // Lets NULL through. Leave it off where a missing value is itself wrong, as itemRules does for
    // an item's sizes.
    return QStringLiteral("%1 IS NULL OR (%2)").arg(column, condition);
}

// A number within the range an editor takes.
Rule rangeRule(const Table& table, const QString& column, const EditLimits::Range& range)
{
    // The condition takes the bounds with all their decimals, the message takes them as a reader
    // would write them.
    return {table, column,
            orUnwritten(column, numberWithin(column, QStringLiteral(">= ") + number(range.lowest), range.highest)),
            StoredRowCheck::tr("a number from %1 to %2").arg(shownNumber(range.lowest), shownNumber(range.highest))};
}

// Takes 0 where rangeRule starts from the range's own lowest, and lets NULL pass as unwritten.
Rule lengthRule(const Table& table, const QString& column)
{
    return {table, column, orUnwritten(column, numberWithin(column, QStringLiteral(">= 0"), kLargestLength)),
            StoredRowCheck::tr("a number from 0 to %1").arg(number(kLargestLength))};
}

// A turn is kept as three angles of whole degrees, packed as x * 1000000 + y * 1000 + z.
Rule turnRule(const Table& table, const QString& column)
{
    // For 90045010 the three parts are 90, then 90045 % 1000 = 45, then 10, so it passes;
    // 400000000 gives 400 and fails. Division cuts toward zero and % keeps the sign, so abs covers
    // negative turns. The parts come out right only for integers, which a whole number rule on the
    // same column has to check first. Keep the space after each %: "%1000" would be taken by arg
    // as a place marker.
    const QString condition = QStringLiteral("abs(%1 / 1000000) < 360 AND abs(%1 / 1000 % 1000) < 360 AND "
                                             "abs(%1 % 1000) < 360")
                                  .arg(column);
    return {table, column, orUnwritten(column, condition),
            StoredRowCheck::tr("three angles of whole degrees under 360")};
}

// An edge lies on one side of its board's outline, which has as many sides as control points,
// and no other edge of the board lies on that side. The points of every board are counted once
// for the whole table: a count for each edge would allocate for each row, and the checks of a list
// of backups, side by side, would wait on SQLite's allocator.
Rule edgeSideRule()
{
    // A board with four control points takes edge_index 0 to 3. A board with none has no row in
    // sides, so ifnull turns the missing count into 0 and no index fits; without it the comparison
    // would be NULL and the edge would pass. Edges with no board are let through.
    const QString condition = QStringLiteral("edge.board_id IS NULL OR (typeof(edge_index) = 'integer' AND "
                                             "edge_index >= 0 AND edge_index < ifnull((SELECT sides.count FROM "
                                             "(SELECT board_id, count(*) AS count FROM control_point GROUP BY "
                                             "board_id) AS sides WHERE sides.board_id = edge.board_id), 0))");
    return {{"edge", "edge_id", ""}, "edge_index", orUnwritten("edge_index", condition),
            StoredRowCheck::tr("the place of one of its board's sides")};
}

Rule oneEdgeASideRule()
{
    // Only the later edge is at fault: if edges 7 and 9 both lie on side 2 of a board, 7 passes
    // and 9 is named. Comparing ids this way also keeps an edge from clashing with itself. A NULL
    // board_id equals nothing, so edges without a board never clash.
    const QString condition = QStringLiteral("NOT EXISTS (SELECT 1 FROM edge AS other WHERE other.board_id = "
                                             "edge.board_id AND other.edge_index = edge.edge_index AND "
                                             "other.edge_id < edge.edge_id)");
    return {{"edge", "edge_id", ""}, "edge_index", orUnwritten("edge_index", condition),
            StoredRowCheck::tr("a side no other edge of its board lies on")};
}

// A link to a row of another table: none (NULL, or 0, which reads as none) or a row there.
Rule referenceRule(const Table& table, const char* column, const Table& target)
{
    // The column needs its table's name before it. board.assembly_id is looked up in assembly,
    // which has an assembly_id too; unqualified, the name inside the subquery would mean the
    // target's own column, and the test would compare it with itself. For the same reason
    // tableProblem must not give the table an alias. If the file has the column but not the target
    // table, the query fails and tableProblem reports that.
    const QString own = QStringLiteral("\"%1\".\"%2\"").arg(QLatin1String(table.name), QLatin1String(column));
    const QString condition = QStringLiteral("%1 IS NULL OR %1 = 0 OR EXISTS (SELECT 1 FROM \"%2\" AS target "
                                             "WHERE target.\"%3\" = %1)")
                                  .arg(own, QLatin1String(target.name), QLatin1String(target.id));
    return {table, column, condition,
            StoredRowCheck::tr("none or the id of a row of the table \"%1\"").arg(QLatin1String(target.name))};
}

// An item is not its own parent.
Rule notItselfRule(const Table& table)
{
    // Row 5 with parent 5 is refused. The name is built from the prefix, so this fits only tables
    // whose link is called prefix + "parent_id".
    const QString column = QLatin1String(table.prefix) + "parent_id";
    return {table, column, QStringLiteral("%1 IS NULL OR %1 <> %2").arg(column, QLatin1String(table.id)),
            StoredRowCheck::tr("the id of another row")};
}

// An item lies in one parent at most: of the links named, one is set.
Rule oneParentRule(const Table& table, const std::vector<const char*>& parents)
{
    // Each bracket is 1 for a link that is set and 0 for NULL or 0, so their sum counts the
    // parents: a board in assembly 3 and drawer 8 gives 1 + 0 + 1 + 0 = 2 and fails, and one with
    // no parent gives 0 and passes. The brackets are needed, as + binds tighter than <>.
    QStringList set;
    for (const char* parent : parents)
        set << QStringLiteral("(ifnull(%1, 0) <> 0)").arg(QLatin1String(parent));
    QStringList names;
    for (const char* parent : parents)
        names << QLatin1String(parent);
    // The first parent stands for the rule: problemIn looks only for that column in the file, and
    // its value is the one shown in the message. The list must not be empty, and the other columns
    // have to exist as well or the query fails.
    return {table, QLatin1String(parents.front()), set.join(" + ") + " <= 1",
            StoredRowCheck::tr("an item of one parent, where it has more than one of %1").arg(names.join(", "))};
}

Rule positionRule(const Table& table, const QString& column)
{
    // As lengthRule, but the same distance is allowed below 0.
    return {table, column,
            orUnwritten(column, numberWithin(column, QStringLiteral(">= -%1").arg(number(kLargestLength)),
                                             kLargestLength)),
            StoredRowCheck::tr("a number within %1 either way").arg(number(kLargestLength))};
}

// Whole numbers that an int holds; a real, a text or a blob would read as some other number.
Rule wholeRule(const Table& table, const QString& column, int lowest = std::numeric_limits<int>::min(),
               int highest = std::numeric_limits<int>::max())
{
    // SQLite integers have 64 bits, so the default bounds matter too: 3000000000 is a whole number
    // but does not fit an int, and is refused.
    const QString condition = QStringLiteral("typeof(%1) = 'integer' AND %1 >= %2 AND %1 <= %3")
                                  .arg(column, QString::number(lowest), QString::number(highest));
    // The lowest bound alone picks the wording, so a call that narrows the range should give both
    // bounds, as the calls here do.
    const QString expected = lowest == std::numeric_limits<int>::min()
        ? StoredRowCheck::tr("a whole number")
        : StoredRowCheck::tr("a whole number from %1 to %2").arg(lowest).arg(highest);
    return {table, column, orUnwritten(column, condition), expected};
}

// Refuses NULL only; an empty text passes this rule.
Rule nameRule(const Table& table, const QString& column)
{
    return {table, column, column + " IS NOT NULL", StoredRowCheck::tr("a name")};
}

std::vector<Rule> itemRules(const Table& table)
{
    // Rules are listed in the order they should be reported, since a row that breaks several is
    // told the first of them.
    const QString prefix = QLatin1String(table.prefix);
    const bool isBoard = QLatin1String(table.name) == QLatin1String("board");
    const EditLimits::Range& sizes = isBoard ? EditLimits::kBoardSize : EditLimits::kLength;
    std::vector<Rule> rules;
    // Not wrapped in orUnwritten, unlike the columns below: an item without a size is refused,
    // because typeof gives 'null' for it.
    for (const char* size : {"height", "width", "depth"}) {
        const QString column = prefix + size;
        rules.push_back({table, column, numberWithin(column, ">= " + number(sizes.lowest), sizes.highest),
                         StoredRowCheck::tr("a number from %1 to %2").arg(shownNumber(sizes.lowest),
                                                                            shownNumber(sizes.highest))});
    }
    for (const char* place : {"bottom", "left", "back", "pivot_left", "pivot_front", "pivot_bottom", "handle_left",
                              "handle_front", "handle_bottom"})
        rules.push_back(positionRule(table, prefix + place));
    for (const char* whole : {"parent_id", "direction", "rot_angle", "standard"})
        rules.push_back(wholeRule(table, prefix + whole));
    // The table's name appears twice, once in the prefix: board_board_name, door_door_name.
    const QString name = prefix + table.name + "_name";
    rules.push_back(nameRule(table, name));
    if (isBoard) {
        rules.push_back(lengthRule(table, "board_milled_thickness"));
        // These names are whole already and take no prefix. That a link leads to an existing row
        // is checked by structureRules.
        for (const char* whole : {"assembly_id", "door_id", "drawer_id", "hardware_id", "slanting_data_id",
                                  "material_id", "board_cost", "board_display"})
            rules.push_back(wholeRule(table, whole));
        // Has to follow the whole number rule for board_rot_angle above, because its arithmetic
        // would take a text for 0 and let it pass.
        rules.push_back(turnRule(table, "board_rot_angle"));
        // The cast makes length count bytes; on a text it would count characters and stop at a
        // NUL. In a UTF-8 database "é" counts as 2. A NULL name makes this condition NULL and
        // would pass, but the name rule above has already caught it.
        rules.push_back({table, name,
                         QStringLiteral("length(CAST(%1 AS BLOB)) <= %2").arg(name).arg(EditLimits::kMaxBoardNameBytes),
                         StoredRowCheck::tr("a name of at most %1 bytes").arg(EditLimits::kMaxBoardNameBytes)});
    } else if (QLatin1String(table.name) == QLatin1String("assembly")) {
        for (const char* whole : {"project_id", "assembly_explode_mode"})
            rules.push_back(wholeRule(table, whole));
    } else if (QLatin1String(table.name) == QLatin1String("hardware")) {
        for (const char* whole : {"assembly_id", "door_id", "drawer_id"})
            rules.push_back(wholeRule(table, whole));
    } else {
        // Doors and drawers: they can lie in an assembly only.
        rules.push_back(wholeRule(table, "assembly_id"));
    }
    return rules;
}

std::vector<Rule> partRules()
{
    // The order here is the order of reports within a table; between tables it sets which one is
    // queried first.
    std::vector<Rule> rules;
    rules.push_back(nameRule(kProjectTable, "project_project_name"));
    for (const char* size : {"project_height", "project_width", "project_length"})
        rules.push_back(lengthRule(kProjectTable, size));
    for (const char* whole : {"customer_info_id", "project_acceptance_status", "project_completeness"})
        rules.push_back(wholeRule(kProjectTable, whole));
    for (const Table& table : kItemTables)
        for (Rule& rule : itemRules(table))
            rules.push_back(rule);
    for (const PartTable& part : kPartTables) {
        for (const char* column : part.lengths)
            rules.push_back(lengthRule(part.table, column));
        for (const char* column : part.positions)
            rules.push_back(positionRule(part.table, column));
        for (const char* column : part.wholes)
            rules.push_back(wholeRule(part.table, column));
        for (const char* column : part.profileSizes)
            rules.push_back(rangeRule(part.table, column, EditLimits::kProfileSize));
    }
    rules.push_back(rangeRule({"hole", "hole_id", ""}, "hole_diameter", EditLimits::kHoleSize));
    // The message gives only the highest angle, "either way", which is true as long as the lowest
    // is its negative.
    rules.push_back({{"hole", "hole_id", ""}, "hole_angle",
                     orUnwritten("hole_angle", numberWithin("hole_angle", ">= " + number(EditLimits::kStoredAngle.lowest),
                                                            EditLimits::kStoredAngle.highest)),
                     StoredRowCheck::tr("an angle within %1 either way").arg(EditLimits::kStoredAngle.highest)});
    // Comes after the plain whole number rules, so a code column listed in both gets the simpler
    // message first.
    for (const CodeColumn& code : kCodeColumns)
        rules.push_back(wholeRule(code.table, code.column, code.lowest, code.highest));
    return rules;
}

std::vector<Rule> materialRules()
{
    // Runs for both scopes, so it may only name the material and images tables; a rule on another
    // table would be applied to a file of materials alone.
    const Table& table = kMaterialTable;
    std::vector<Rule> rules;
    // 0 is a size not given; any other is one the stock sizes dialog takes.
    const EditLimits::Range& sheet = EditLimits::kSheetSize;
    // Filled in two steps: arg replaces the lowest marker left, so the bound takes %1 here and the
    // column name takes %2 in the loop. With a lowest of 10, length gives (length = 0 OR length >=
    // 10), so 0 passes and 5 does not. The brackets keep the OR from splitting the AND it is
    // joined to.
    const QString stockSize = QStringLiteral("(%2 = 0 OR %2 >= %1)").arg(number(sheet.lowest));
    for (const char* size : {"length", "width", "thickness"})
        rules.push_back({table, size,
                         numberWithin(size, QStringLiteral(">= 0"), sheet.highest) + " AND " + stockSize.arg(size),
                         StoredRowCheck::tr("0 or a number from %1 to %2")
                             .arg(shownNumber(sheet.lowest), shownNumber(sheet.highest))});
    rules.push_back(rangeRule(table, "cost_per_unit", EditLimits::kCost));
    rules.push_back({table, "material_texture_recommended_scale",
                     orUnwritten("material_texture_recommended_scale",
                                 finiteFrom("material_texture_recommended_scale", ">= 0")),
                     StoredRowCheck::tr("a finite number from 0")});
    for (const char* scale : {"material_texture_scale_x", "material_texture_scale_y"})
        rules.push_back(rangeRule(table, scale, EditLimits::kScale));
    // Stored as a percentage.
    rules.push_back(rangeRule(table, "material_texture_opacity", EditLimits::kOpacity));
    // 0 Solid Lumber, 1 Sheet Goods, 2 Other, 3 Objects.
    rules.push_back(wholeRule(table, "material_type", 0, 3));
    // Checked here only as a number. Whether the picture exists is asked in structureRules, which
    // MaterialsOnly leaves out.
    rules.push_back(wholeRule(table, "image_id"));
    for (const CodeColumn& code : kMaterialCodeColumns)
        rules.push_back(wholeRule(code.table, code.column, code.lowest, code.highest));
    rules.push_back(nameRule(table, "material_name"));
    for (const char* whole : {"is_color", "is_stock"})
        rules.push_back(wholeRule(kImagesTable, whole));
    return rules;
}

// Returns a reference into the static list, so callers may keep it or take its address. A name not
// in the list gives the first table instead of an error, so a misspelt one would put the rule on
// the wrong table.
const Table& itemTable(const char* name)
{
    for (const Table& table : kItemTables)
        if (QLatin1String(table.name) == QLatin1String(name))
            return table;
    return kItemTables[0];
}

// Works as itemTable does, with the wall table as the fallback.
const Table& partTable(const char* name)
{
    for (const PartTable& part : kPartTables)
        if (QLatin1String(part.table.name) == QLatin1String(name))
            return part.table;
    return kPartTables[0].table;
}

// How the rows of a project and of the library hang together: every link names a row that is
// there, an item has one parent that is not itself, an edge lies on a side of its board's
// outline, alone there, between control points that are there.
std::vector<Rule> structureRules()
{
    // References and not copies, because the loops below collect their addresses.
    const Table& assembly = itemTable("assembly");
    const Table& door = itemTable("door");
    const Table& drawer = itemTable("drawer");
    const Table& hardware = itemTable("hardware");
    const Table& board = itemTable("board");
    const Table& controlPoint = partTable("control_point");
    const Table& edge = partTable("edge");
    const Table& contouring = partTable("contouring");
    const Table& edging = partTable("edging");
    std::vector<Rule> rules{referenceRule(partTable("wall"), "project_id", kProjectTable),
                            referenceRule(assembly, "project_id", kProjectTable)};
    for (const Table* item : {&door, &drawer, &hardware, &board})
        rules.push_back(referenceRule(*item, "assembly_id", assembly));
    for (const Table* item : {&hardware, &board}) {
        rules.push_back(referenceRule(*item, "door_id", door));
        rules.push_back(referenceRule(*item, "drawer_id", drawer));
    }
    rules.push_back(referenceRule(board, "hardware_id", hardware));
    rules.push_back(referenceRule(board, "slanting_data_id", partTable("slanting_data")));
    rules.push_back(referenceRule(board, "material_id", kMaterialTable));
    // Only the links to containers are counted; parent_id is not among them.
    rules.push_back(oneParentRule(hardware, {"assembly_id", "door_id", "drawer_id"}));
    rules.push_back(oneParentRule(board, {"assembly_id", "door_id", "drawer_id", "hardware_id"}));
    for (const Table& item : kItemTables)
        rules.push_back(notItselfRule(item));
    // A file of materials alone carries its pictures apart from its rows.
    rules.push_back(referenceRule(kMaterialTable, "image_id", kImagesTable));
    const Table& nonslanted = partTable("nonslanted_control_point");
    rules.push_back(referenceRule(nonslanted, "slanting_data_id", partTable("slanting_data")));
    rules.push_back(referenceRule(nonslanted, "control_point_id", controlPoint));
    for (const Table* part : {&controlPoint, &edge, &partTable("surface")})
        rules.push_back(referenceRule(*part, "board_id", board));
    rules.push_back(referenceRule(edge, "edging_id", edging));
    rules.push_back(referenceRule(edge, "contouring_id", contouring));
    rules.push_back(referenceRule(edge, "joinery_id", partTable("joinery")));
    rules.push_back(referenceRule(edge, "start_point_id", controlPoint));
    rules.push_back(referenceRule(edge, "end_point_id", controlPoint));
    // The side has to exist before it can be shared: an edge with index 9 on a board of four sides
    // is told so, even if another edge has the same index.
    rules.push_back(edgeSideRule());
    rules.push_back(oneEdgeASideRule());
    const Table& hole = partTable("hole");
    rules.push_back(referenceRule(hole, "edge_id", edge));
    rules.push_back(referenceRule(hole, "contouring_id", contouring));
    rules.push_back(referenceRule(hole, "edging_id", edging));
    rules.push_back(referenceRule(hole, "surface_id", partTable("surface")));
    rules.push_back(referenceRule(edging, "material_id", kMaterialTable));
    rules.push_back(referenceRule(partTable("dimension_line"), "dimension_drawing_id", partTable("dimension_drawing")));
    return rules;
}

// A quote inside the name is doubled, so a"b becomes "a""b" and cannot end the identifier early.
// The copy is needed because replace works in place.
QString quotedIdentifier(const QString& name) { return '"' + QString(name).replace('"', "\"\"") + '"'; }

// NULL is tested before the type, since a null variant can still carry one. Bytes are named and
// not printed, and a text from the file is quoted so that its ends can be seen.
QString shown(const QVariant& value)
{
    if (value.isNull())
        return QStringLiteral("NULL");
    if (value.type() == QVariant::String)
        return QuotedText::quoted(value.toString(), QLatin1Char('\''));
    if (value.type() == QVariant::ByteArray)
        return QStringLiteral("a blob");
    return value.toString();
}

QString rowMessage(const Table& table, const QVariant& id, const QString& column, const QString& found)
{
    // All four values go into a single arg call on purpose. Chained calls would search the text
    // already filled in, and a stored value that contains "%4" would then be taken for a marker.
    return StoredRowCheck::tr("table \"%1\", row %2, column \"%3\": %4")
        .arg(QLatin1String(table.name), shown(id), column, found);
}

// The first row that breaks the rule, as a message; empty when none does.
// The first row of the table that breaks one of its rules, with the first rule it breaks, as a
// message; empty when none does. The table is read once for all its rules.
QString tableProblem(const QSqlDatabase& database, const std::vector<const Rule*>& rules)
{
    // Needs at least one rule, and all of them for the same table; problemIn groups them so.
    const Table& table = rules.front()->table;
    QStringList broken;
    QStringList which;
    // The conditions are used twice: joined by OR they find a bad row, and in the CASE they give
    // the position of the first one it breaks. If rules 1 and 2 of three are broken, the CASE
    // yields 1. A row that gets past the WHERE therefore always has a position. A condition must
    // hold no %1 style marker, or the second arg would fill it.
    for (std::size_t i = 0; i < rules.size(); ++i) {
        broken << QStringLiteral("NOT (%1)").arg(rules[i]->condition);
        which << QStringLiteral("WHEN NOT (%1) THEN %2").arg(rules[i]->condition).arg(i);
    }
    QSqlQuery query(database);
    const QString sql = QStringLiteral("SELECT %1, CASE %2 END FROM %3 WHERE %4 LIMIT 1")
                            .arg(quotedIdentifier(table.id), which.join(' '), quotedIdentifier(table.name),
                                 broken.join(" OR "));
    if (!query.exec(sql))
        return StoredRowCheck::tr("table \"%1\" cannot be read: %2")
            .arg(QLatin1String(table.name), QuotedText::reported(query.lastError().text()));
    if (!query.next())
        return QString();
    const QVariant id = query.value(0);
    const Rule& rule = *rules.at(query.value(1).toUInt());
    // The column to show depends on the rule broken, so it is read separately. The lookup relies
    // on idProblem having passed: a NULL id would match no row, and a shared one could bring up
    // the value of another row.
    QSqlQuery value(database);
    value.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                      .arg(quotedIdentifier(rule.column), quotedIdentifier(table.name), quotedIdentifier(table.id)));
    value.addBindValue(id);
    if (!value.exec() || !value.next())
        return StoredRowCheck::tr("table \"%1\" cannot be read: %2")
            .arg(QLatin1String(table.name), QuotedText::reported(value.lastError().text()));
    return rowMessage(table, id, rule.column,
                      StoredRowCheck::tr("%1, not %2").arg(shown(value.value(0)), rule.expected));
}

// Rows point at each other by id: a missing or shared one would join the wrong rows. The smallest
// such id is named, a missing one first. Shared ids are found by lookups on the id rather than by
// grouping the table, which would allocate for every row.
QString idProblem(const QSqlDatabase& database, const Table& table)
{
    const QString id = quotedIdentifier(table.id);
    const QString name = quotedIdentifier(table.name);
    QSqlQuery query(database);
    // The first half yields one NULL if some id is missing, the second the smallest shared id, and
    // the outer LIMIT keeps whichever comes first. SQLite allows no ORDER BY or LIMIT inside a
    // part of a UNION, hence the wrapping SELECT * FROM. The rowid keeps a row from matching
    // itself, so the tables need one. With ids 4, 4, 2, 2, 2 the answer is 2.
    const QString sql =
        QStringLiteral("SELECT * FROM (SELECT NULL FROM %2 WHERE %1 IS NULL LIMIT 1) UNION ALL SELECT * FROM "
                       "(SELECT row.%1 FROM %2 AS row WHERE EXISTS (SELECT 1 FROM %2 AS other WHERE other.%1 = row.%1 "
                       "AND other.rowid <> row.rowid) ORDER BY row.%1 LIMIT 1) LIMIT 1")
            .arg(id, name);
    if (!query.exec(sql))
        return StoredRowCheck::tr("table \"%1\" cannot be read: %2")
            .arg(QLatin1String(table.name), query.lastError().text());
    if (!query.next())
        return QString();
    const QVariant found = query.value(0);
    // A NULL can come only from the first half, as NULL ids never equal each other in the second.
    if (found.isNull())
        return rowMessage(table, found, table.id, StoredRowCheck::tr("no id"));
    // Counted only once a shared id is found, so a file in order does not pay for it.
    QSqlQuery count(database);
    count.prepare(QStringLiteral("SELECT count(*) FROM %2 WHERE %1 = ?").arg(id, name));
    count.addBindValue(found);
    if (!count.exec() || !count.next())
        return StoredRowCheck::tr("table \"%1\" cannot be read: %2")
            .arg(QLatin1String(table.name), count.lastError().text());
    return rowMessage(table, found, table.id, StoredRowCheck::tr("the id of %1 rows").arg(count.value(0).toInt()));
}


// The order decides which table's id problem is reported, as problemIn stops at the first.
std::vector<Table> checkedTables(StoredRowCheck::Tables tables)
{
    std::vector<Table> checked{kMaterialTable, kImagesTable};
    if (tables == StoredRowCheck::MaterialsOnly)
        return checked;
    checked.push_back(kProjectTable);
    for (const Table& table : kItemTables)
        checked.push_back(table);
    for (const PartTable& part : kPartTables)
        checked.push_back(part.table);
    return checked;
}

// Value rules go before link rules, so within a table a text in board.material_id is told "a whole
// number" and not that its row is absent.
std::vector<Rule> rulesOf(StoredRowCheck::Tables tables)
{
    std::vector<Rule> rules = materialRules();
    if (tables == StoredRowCheck::MaterialsOnly)
        return rules;
    for (Rule& rule : partRules())
        rules.push_back(rule);
    for (Rule& rule : structureRules())
        rules.push_back(rule);
    return rules;
}

// Tables whose numbers the program neither draws nor joins rows by: the shop's people and
// machines, the customers, the stock lists, and the report tables made anew before each report.
const char* const kUndrawnTables[] = {"machines",    "personnel",        "software_user",     "customer_info",
                                      "stock_suppliers", "materials_in_stock", "purchase_list", "optimized_layouts",
                                      "sqlite_sequence"};

} // namespace

namespace {

// The file's own tables and columns, as "table.column" and "table": a backup of an older version
// lacks what its upgrade adds with its defaults.
QSet<QString> columnsIn(const QSqlDatabase& database)
{
    // The bare table name is for the id check, the "table.column" form for the rules.
    QSet<QString> columns;
    QSqlQuery query(database);
    query.exec(QStringLiteral("SELECT m.name, c.name FROM sqlite_master AS m, pragma_table_info(m.name) AS c "
                              "WHERE m.type = 'table'"));
    while (query.next())
        columns << query.value(0).toString() << query.value(0).toString() + '.' + query.value(1).toString();
    return columns;
}

} // namespace

QString StoredRowCheck::problemIn(const QSqlDatabase& database, Tables tables)
{
    const QSet<QString> present = columnsIn(database);
    QString problem;
    // Ids of all tables are checked before any rule runs, since a link rule on one table looks up
    // ids in another.
    for (const Table& table : checkedTables(tables))
        if (problem.isEmpty() && present.contains(QLatin1String(table.name)))
            problem = idProblem(database, table);
    // The rules of a table together, in the order they are listed.
    const std::vector<Rule> rules = rulesOf(tables);
    // A list of pairs and not a map, to keep tables in the order their first rule is listed. The
    // groups point into rules, which must stay unchanged until the last query has run.
    std::vector<std::pair<QString, std::vector<const Rule*>>> byTable;
    for (const Rule& rule : rules) {
        const QString table = QLatin1String(rule.table.name);
        // A rule for a column the file lacks would make the whole query of its table fail, so it
        // is dropped here.
        if (!present.contains(table + '.' + rule.column))
            continue;
        auto group = std::find_if(byTable.begin(), byTable.end(), [&](const auto& g) { return g.first == table; });
        // insert may move the list's storage, so the iterator is taken anew from its result. The
        // rule is added right after, so no group stays empty.
        if (group == byTable.end())
            group = byTable.insert(byTable.end(), {table, {}});
        group->second.push_back(&rule);
    }
    // Once a problem is found the remaining tables are not queried.
    for (const auto& group : byTable)
        if (problem.isEmpty())
            problem = tableProblem(database, group.second);
    return problem;
}

QStringList StoredRowCheck::uncheckedColumns(const QSqlDatabase& database)
{
    // A column counts as checked if it is a table's id or the column a rule is filed under.
    // Columns that appear only inside a condition do not count, so each needs a rule of its own.
    QSet<QString> checked;
    for (const Table& table : checkedTables(Everything))
        checked << QLatin1String(table.name) + '.' + QLatin1String(table.id);
    for (const Rule& rule : rulesOf(Everything))
        checked << QLatin1String(rule.table.name) + '.' + rule.column;
    QSet<QString> undrawn;
    for (const char* table : kUndrawnTables)
        undrawn << QLatin1String(table);
    QStringList unchecked;
    QSqlQuery columns(database);
    // Picks number columns by their declared type: BIGINT matches INT and DECIMAL(10,2) matches
    // DEC, while a TEXT column is not listed. The result follows the order of the tables in the
    // schema and of the columns in each table.
    const QString sql = QStringLiteral(
        "SELECT m.name, c.name FROM sqlite_master AS m, pragma_table_info(m.name) AS c WHERE m.type = 'table' AND "
        "(upper(c.type) LIKE '%INT%' OR upper(c.type) LIKE '%REAL%' OR upper(c.type) LIKE '%FLOA%' OR "
        "upper(c.type) LIKE '%DOUB%' OR upper(c.type) LIKE '%DEC%' OR upper(c.type) LIKE '%NUM%' OR "
        "upper(c.type) LIKE '%BOOL%') ORDER BY m.rowid, c.cid");
    // The failure is returned as an entry of the list, so a caller does not take an unreadable
    // schema for one with nothing unchecked.
    if (!columns.exec(sql))
        return {tr("its tables cannot be read: %1").arg(columns.lastError().text())};
    while (columns.next()) {
        const QString table = columns.value(0).toString();
        const QString column = table + '.' + columns.value(1).toString();
        if (!undrawn.contains(table) && !checked.contains(column))
            unchecked << column;
    }
    return unchecked;
}
