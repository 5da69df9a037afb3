/*
 * Writes the SQL of the derived tables that the parts list and the edge banding report select
 * from; it builds text and runs nothing. The parts list is a UNION of board, hole and container
 * rows, which must all yield the same 37 columns in the same order, because SQL matches them by
 * position. The board rows come first, and their aliases name the columns for all. The helpers
 * return expressions that rely on the aliases of the joins around them: those of kOwnerJoins,
 * edge_attributes and face_attributes.
 */
#include "Reporting/CReportTableProvider.h"

#include <QStringList>

namespace reporting {
namespace {

// The owners of the board: its assembly, door, drawer and hardware, and the assemblies that
// hold them.
const char* kOwnerJoins =
    " LEFT JOIN assembly a0 ON a0.assembly_id = board.assembly_id"
    " LEFT JOIN door bd ON bd.door_id = board.door_id"
    " LEFT JOIN assembly abd ON abd.assembly_id = bd.assembly_id"
    " LEFT JOIN drawer bw ON bw.drawer_id = board.drawer_id"
    " LEFT JOIN assembly abw ON abw.assembly_id = bw.assembly_id"
    " LEFT JOIN hardware bh ON bh.hardware_id = board.hardware_id"
    " LEFT JOIN assembly abh ON abh.assembly_id = bh.assembly_id"
    " LEFT JOIN door bhd ON bhd.door_id = bh.door_id"
    " LEFT JOIN assembly abhd ON abhd.assembly_id = bhd.assembly_id"
    " LEFT JOIN drawer bhw ON bhw.drawer_id = bh.drawer_id"
    " LEFT JOIN assembly abhw ON abhw.assembly_id = bhw.assembly_id";

// Picks one column from the assembly that finally holds the board, trying the direct assembly
// first, then door, drawer and the three possible parents of a hardware. For a board whose
// hardware sits in a door, a0 finds nothing, board.door_id and board.drawer_id are NULL,
// bh.door_id is set, and the value comes from abhd. The second argument is SQL too, so a text
// needs its own quotes.
QString ownerCase(const QString& column, const QString& otherwise)
{
    return QString("CASE WHEN a0.%1 IS NOT NULL THEN a0.%1"
                   " WHEN board.door_id IS NOT NULL THEN abd.%1"
                   " WHEN board.drawer_id IS NOT NULL THEN abw.%1"
                   " WHEN bh.assembly_id IS NOT NULL THEN abh.%1"
                   " WHEN bh.door_id IS NOT NULL THEN abhd.%1"
                   " WHEN bh.drawer_id IS NOT NULL THEN abhw.%1"
                   " ELSE %2 END")
        .arg(column, otherwise);
}

// Assembly name, container1, container2 of the board.
QStringList ownerNames()
{
    // container1 is the outer holder and container2 the hardware inside it. A board of hardware H
    // in door D gives D and H; with H directly in the assembly it gives H and ''. Callers use the
    // list by index or joined as it is, so its order is fixed.
    return {ownerCase("assembly_assembly_name", "''"),
           "CASE WHEN board.door_id IS NOT NULL THEN bd.door_door_name"
           " WHEN board.drawer_id IS NOT NULL THEN bw.drawer_drawer_name"
           " WHEN bh.assembly_id IS NOT NULL THEN bh.hardware_hardware_name"
           " WHEN bh.door_id IS NOT NULL THEN bhd.door_door_name"
           " WHEN bh.drawer_id IS NOT NULL THEN bhw.drawer_drawer_name ELSE '' END",
           "CASE WHEN bh.door_id IS NOT NULL OR bh.drawer_id IS NOT NULL THEN bh.hardware_hardware_name"
           " ELSE '' END"};
}

// The three names are the board sizes to use for thickness directions 0, 1 and 2. The allowance is
// appended to each branch, where it continues the open THEN expression, so it must be empty or
// start with an operator and end with a blank.
QString sizeCase(const char* height, const char* width, const char* depth, const QString& allowance)
{
    return QString("CASE") + constructLWDetermineStr(0, height) + allowance + constructLWDetermineStr(1, width)
           + allowance + constructLWDetermineStr(2, depth) + allowance + "ELSE NULL END";
}

// Labels are matched to codes by their place in the list: with firstCode 1 the third label belongs
// to code 3. Inserting or reordering labels therefore renames stored codes. An unknown code gives
// NULL.
QString labelCase(const QString& value, const QStringList& labels, int firstCode)
{
    QString text = "CASE " + value;
    for (int i = 0; i < labels.size(); ++i)
        text += QString(" WHEN '%1' THEN '%2'").arg(firstCode + i).arg(labels[i]);
    return text + " ELSE NULL END";
}

// "_" and the value when it is present and not empty.
QString optionalPart(const QString& column)
{
    // In SQL, || with a NULL operand gives NULL, so a missing value has to become '' or it would
    // wipe out the whole text.
    return QString("CASE WHEN %1 IS NOT NULL AND %1 <> '' THEN '_' || %1 ELSE '' END").arg(column);
}

QString contouringText()
{
    // Type 1 with first dimension 3, the others empty, offset 0, length 10 and no flip reads
    // "Round Over_3_0_10". Offset and length are not guarded: a NULL in either makes the text
    // NULL.
    QString text = labelCase("c.contouring_contouring_type",
                             {"Round Over", "Cove", "Champer", "V Groove", "Bull Nose", "Roman", "RabbetCJ",
                              "DadoSlotCJ"},
                             1);
    for (int i = 0; i < 6; ++i)
        text += " || " + optionalPart(QString("c.contouring_dimension_%1").arg(i));
    return text + " || '_' || c.contouring_offset || '_' || c.contouring_lenght"
                  " || CASE WHEN c.contouring_is_flipped_x = 1 THEN '_flipped_X' ELSE '' END"
                  " || CASE WHEN c.contouring_is_flipped_y = 1 THEN '_flipped_Y' ELSE '' END";
}

QString joineryText()
{
    // Two labels appear twice because codes 10 and 11 share one, as do 12 and 13. Type 7 with
    // dimensions 5, '' and NULL, vertically centered, offset 0 and length 20, reads
    // "Dado_5_V_Centered_0_20".
    QString text = labelCase("j.joinery_joinery_type",
                             {"Butt", "Biscuit", "Mortise Tenon", "Tongue and Groove", "Miter", "Miter Flipped",
                              "Dado", "Through Dovetail", "Blind Dovetail", "Rabbet", "Rabbet", "Rabbet Flipped",
                              "Rabbet Flipped"},
                             1);
    // A missing first dimension leaves the whole text NULL.
    text += " || CASE WHEN j.joinery_dimension_0 IS NULL THEN NULL WHEN j.joinery_dimension_0 <> '' "
            "THEN '_' || j.joinery_dimension_0 ELSE '' END";
    text += " || " + optionalPart("j.joinery_dimension_1") + " || " + optionalPart("j.joinery_dimension_2");
    return text + " || CASE WHEN j.joinery_is_v_centered = 1 THEN '_V_Centered'"
                  " ELSE '_' || j.joinery_v_offset || '_' || j.joinery_heigth END"
                  " || '_' || j.joinery_offset || '_' || j.joinery_lenght";
}

QString edgeText()
{
    // The first match wins: banding material, then contouring, then joinery, then the number of
    // holes. The BETWEEN ranges equal the label lists of contouringText and joineryText, so a new
    // label needs a wider range here. An edge without holes has NULL in eh.holes, fails the
    // comparison and ends in ''.
    return "CASE WHEN em.material_name IS NOT NULL AND em.material_name <> '' THEN em.material_name"
           " WHEN c.contouring_contouring_type BETWEEN 1 AND 8 THEN " + contouringText() +
           " WHEN j.joinery_joinery_type BETWEEN 1 AND 13 THEN " + joineryText() +
           " WHEN eh.holes > 0 THEN 'Holes: ' || eh.holes ELSE '' END";
}

// Turns the edge rows of a board into one row with columns edge1 to edge4 for edge_index 0 to 3.
// For each column the other edges contribute '', and MAX keeps the real text because '' sorts
// before any other text.
QString edgeAttributes()
{
    const QString text = edgeText();
    const QString number =
        "CASE WHEN j.joinery_joinery_type <> 0 AND j.joinery_dimension_0 IS NOT NULL THEN j.joinery_dimension_0 "
        "ELSE 0 END";
    QStringList columns{"ed.board_id AS board_id"};
    for (int k = 0; k < 4; ++k)
        columns << QString("MAX(CASE WHEN ed.edge_index = %1 THEN %2 ELSE '' END) AS edge%3").arg(k).arg(text).arg(k + 1);
    // The same pivot for the first joinery dimension, with 0 instead of '' since boardRows adds
    // these values to the cut sizes.
    for (int k = 0; k < 4; ++k)
        columns << QString("MAX(CASE WHEN ed.edge_index = %1 THEN %2 ELSE 0 END) AS edge%3_value1")
                       .arg(k)
                       .arg(number)
                       .arg(k + 1);
    // Holes are counted in their own subquery, so an edge with several holes still joins as one
    // row.
    return "(SELECT " + columns.join(", ") +
           " FROM edge ed"
           " LEFT JOIN edging eg ON eg.edging_id = ed.edging_id"
           " LEFT JOIN material em ON em.material_id = eg.material_id"
           " LEFT JOIN contouring c ON c.contouring_id = ed.contouring_id"
           " LEFT JOIN joinery j ON j.joinery_id = ed.joinery_id"
           " LEFT JOIN (SELECT edge_id, COUNT(*) AS holes FROM hole WHERE edge_id IS NOT NULL GROUP BY edge_id) eh"
           " ON eh.edge_id = ed.edge_id"
           " GROUP BY ed.board_id) AS edge_attributes";
}

// Per drilled board: face A (the drilled face with the smallest id), face B (the largest when
// two or more faces are drilled) and both hole summaries, so the board stays one row.
QString faceAttributes()
{
    // The inner query fa finds the two faces per board, and the outer one counts hole by hole.
    // With 2 holes on surface 11 and 3 on surface 14, face_a is 11, face_b 14 and the texts are
    // "Holes: 2" and "Holes: 3". With one drilled face, face_b is NULL and surface_b reads "Holes:
    // 0"; holes on any third face count towards surface_b.
    return "(SELECT fs.board_id AS board_id, fa.face_a AS face_a, fa.face_b AS face_b,"
           " 'Holes: ' || SUM(CASE WHEN fs.surface_id = fa.face_a THEN 1 ELSE 0 END) AS surface_a,"
           " 'Holes: ' || SUM(CASE WHEN fs.surface_id = fa.face_a THEN 0 ELSE 1 END) AS surface_b"
           " FROM hole fh JOIN surface fs ON fs.surface_id = fh.surface_id"
           " JOIN (SELECT s2.board_id AS board_id, MIN(s2.surface_id) AS face_a,"
           " CASE WHEN COUNT(DISTINCT s2.surface_id) > 1 THEN MAX(s2.surface_id) END AS face_b"
           " FROM surface s2 JOIN hole h2 ON h2.surface_id = s2.surface_id GROUP BY s2.board_id) fa"
           " ON fa.board_id = fs.board_id"
           " GROUP BY fs.board_id) AS face_attributes";
}

QString boardRows()
{
    // Joinery on edges 1 and 3 lengthens the cut, on edges 2 and 4 it widens it. For direction 0,
    // a board of height 18, width 600 and depth 300 has part sizes 18, 300 and 600 (thickness,
    // width, length); a first dimension of 5 on both edge 1 and edge 3 makes cut_length 610.
    const QString lengthAllowance = "+ edge_attributes.edge1_value1 + edge_attributes.edge3_value1 ";
    const QString widthAllowance = "+ edge_attributes.edge2_value1 + edge_attributes.edge4_value1 ";
    QStringList columns{
        "board.board_id AS board_id",
        ownerNames()[0] + " AS assembly_assembly_name",
        ownerNames()[1] + " AS container1",
        ownerNames()[2] + " AS container2",
        "board.board_board_name AS board_board_name",
        "NULL AS hole_hole_name",
        "board.board_bottom AS bottom",
        "board.board_left AS left",
        "board.board_back AS front",
        "NULL AS container_width",
        "NULL AS container_height",
        "NULL AS container_depth",
        sizeCase("height", "width", "depth", "") + " AS part_thickness",
        sizeCase("depth", "depth", "height", "") + " AS part_width",
        sizeCase("width", "height", "width", "") + " AS part_length",
        sizeCase("height", "width", "depth", "") + " AS cut_thickness",
        sizeCase("depth", "depth", "height", widthAllowance) + " AS cut_width",
        sizeCase("width", "height", "width", lengthAllowance) + " AS cut_length",
        "NULL AS hole_depth",
        "NULL AS hole_width",
        "NULL AS hole_height",
        "NULL AS hole_diameter",
        "NULL AS hole_A",
        "NULL AS hole_B",
        labelCase("board.board_board_grain_direction", {"Height", "Width", "Depth", "Any"}, 0) +
            " AS board_board_grain_direction",
        labelCase("board.board_board_thickness_direction", {"Top-Bottom", "Left-Right", "Front-Back"}, 0) +
            " AS board_board_thickness_direction",
        "1 AS board_count",
        labelCase("m.material_type", {"Solid Lumber", "Sheet Goods", "Other", "Objects"}, 0) + " AS material_type",
        "m.material_name AS material_name",
        "edge_attributes.edge1 AS edge1",
        "edge_attributes.edge2 AS edge2",
        "edge_attributes.edge3 AS edge3",
        "edge_attributes.edge4 AS edge4",
        "face_attributes.surface_a AS surface_a",
        "face_attributes.surface_b AS surface_b",
        ownerCase("project_id", "0") + " AS project_id",
        "board.board_board_notes AS notes"};
    // Left joins keep boards that have no owner, edge or hole. Both attribute subqueries are
    // grouped by board, so they cannot multiply the board's row.
    return "SELECT " + columns.join(", ") + " FROM board" + kOwnerJoins +
           " LEFT JOIN material m ON m.material_id = board.material_id"
           " LEFT JOIN " + edgeAttributes() + " ON edge_attributes.board_id = board.board_id"
           " LEFT JOIN " + faceAttributes() + " ON face_attributes.board_id = board.board_id";
}

// F(X, p, q) of the hole position table: X - p for a rounded hole, X - p - q otherwise.
QString fromFar(const QString& size, const QString& p, const QString& q)
{
    // Measures from the opposite side of the board. With size 300, p = 40 and q = 20 the result is
    // 240, or 260 for a rounded hole.
    return QString("CASE WHEN h.hole_hole_rounded = 1 THEN board.board_%1 - h.hole_%2 ELSE board.board_%1 - h.hole_%2 - h.hole_%3 END")
        .arg(size, p, q);
}

// First position of a hole: surface holes depend on the thickness direction and the face, edge
// holes on the direction and the edge index. In direction 0, depth 300, bottom 40 and top 20 give
// 240 on face A when two faces are drilled, and 40 on face B. The special edges must stay above
// the general branch of their direction, since CASE takes the first match.
QString holeA()
{
    const QString t = "board.board_board_thickness_direction";
    return QString("CASE WHEN h.surface_id IS NOT NULL THEN CASE"
                   " WHEN %1 = '0' AND face_attributes.face_b IS NOT NULL AND h.surface_id = face_attributes.face_a THEN %2"
                   " WHEN %1 = '1' THEN h.hole_left ELSE h.hole_bottom END"
                   " ELSE CASE"
                   " WHEN %1 = '1' AND e.edge_index = 2 THEN %3"
                   " WHEN %1 = '1' THEN h.hole_left"
                   " WHEN %1 = '2' AND e.edge_index = 0 THEN %2"
                   " WHEN %1 = '2' AND e.edge_index = 1 THEN h.hole_left"
                   " WHEN %1 = '2' AND e.edge_index = 3 THEN %4"
                   " ELSE h.hole_bottom END END")
        .arg(t, fromFar("depth", "bottom", "top"), fromFar("height", "left", "right"), fromFar("width", "left", "right"));
}

// Second position of a hole, chosen by the same direction, face and edge tests as holeA. In
// direction 2, width 600, left 100 and right 20 give 480 on face B, or 500 for a rounded hole,
// while face A keeps 100.
QString holeB()
{
    const QString t = "board.board_board_thickness_direction";
    const QString faceA = "face_attributes.face_b IS NOT NULL AND h.surface_id = face_attributes.face_a";
    const QString faceB = "face_attributes.face_b IS NOT NULL AND h.surface_id = face_attributes.face_b";
    return QString("CASE WHEN h.surface_id IS NOT NULL THEN CASE"
                   " WHEN %1 = '1' AND %2 THEN CASE WHEN h.hole_hole_rounded = 1"
                   " THEN board.board_depth - h.hole_bottom - h.hole_top ELSE board.board_depth - h.hole_bottom END"
                   " WHEN %1 = '1' THEN h.hole_bottom"
                   " WHEN %1 = '2' AND %3 THEN %4"
                   " ELSE h.hole_left END"
                   " ELSE CASE"
                   " WHEN %1 = '1' AND e.edge_index = 2 THEN %5"
                   " WHEN %1 = '1' THEN h.hole_bottom"
                   " WHEN %1 = '2' AND e.edge_index = 1 THEN h.hole_bottom"
                   " WHEN %1 = '2' AND e.edge_index = 2 THEN %4"
                   " WHEN %1 = '2' AND e.edge_index = 3 THEN %6"
                   " ELSE h.hole_left END END")
        .arg(t, faceA, faceB, fromFar("width", "left", "right"), fromFar("width", "bottom", "top"),
             fromFar("depth", "bottom", "top"));
}

QString holeRows()
{
    // True where hole_top is to be listed as the width and hole_right as the height: for every
    // hole in direction 1, and in direction 2 for holes on edges 1 and 3. Rounded holes leave both
    // columns empty and show a diameter.
    const QString swapped = "(board.board_board_thickness_direction = '1' OR (h.edge_id IS NOT NULL AND "
                            "board.board_board_thickness_direction = '2' AND e.edge_index IN (1, 3)))";
    // These entries carry no aliases, so each must stand at the place of its column in boardRows;
    // a column added there needs an entry here and in containerRow.
    QStringList columns{
        "NULL",
        ownerNames().join(", "),
        "board.board_board_name",
        "h.hole_hole_name",
        "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL",
        "h.hole_depth",
        QString("CASE WHEN h.hole_hole_rounded = 1 THEN '' WHEN %1 THEN h.hole_top ELSE h.hole_right END").arg(swapped),
        QString("CASE WHEN h.hole_hole_rounded = 1 THEN '' WHEN %1 THEN h.hole_right ELSE h.hole_top END").arg(swapped),
        "CASE WHEN h.hole_hole_rounded = 1 THEN h.hole_diameter ELSE '' END",
        holeA(),
        holeB(),
        "NULL", "NULL", "NULL", "NULL", "NULL"};
    for (int k = 0; k < 4; ++k)
        columns << QString("CASE WHEN e.edge_index = %1 THEN 'X' ELSE '' END").arg(k);
    // A face is marked only when two or more faces of the board are drilled; with a single one
    // both columns stay empty.
    columns << "CASE WHEN face_attributes.face_b IS NOT NULL AND h.surface_id = face_attributes.face_a THEN 'X' ELSE '' END"
            << "CASE WHEN face_attributes.face_b IS NOT NULL AND h.surface_id = face_attributes.face_b THEN 'X' ELSE '' END"
            << ownerCase("project_id", "0") << "h.hole_notes";
    // A hole lies on an edge or on a surface, and COALESCE takes the board from whichever was
    // found. The owner joins refer to board, so they have to follow it.
    return "SELECT " + columns.join(", ") +
           " FROM hole h LEFT JOIN edge e ON e.edge_id = h.edge_id"
           " LEFT JOIN surface s ON s.surface_id = h.surface_id"
           " LEFT JOIN board ON board.board_id = COALESCE(e.board_id, s.board_id)" + kOwnerJoins +
           " LEFT JOIN " + faceAttributes() + " ON face_attributes.board_id = board.board_id";
}

// The row of a container whose columns are prefix_* of the table named alias in from.
QString containerRow(const QString& prefix, const QString& alias, const QString& names, const QString& notes,
                     const QString& from)
{
    // names must hold exactly three expressions (assembly, container1, container2), and from must
    // give the assembly the alias a, because the project id is read from it.
    QStringList columns{"NULL", names, "NULL", "NULL"};
    for (const char* column : {"bottom", "left", "back", "width", "height", "depth"})
        columns << QString("%1.%2_%3").arg(alias, prefix, column);
    // 12 columns come before this and 2 after, so 23 NULLs fill the row up to 37.
    for (int i = 0; i < 23; ++i)
        columns << "NULL";
    columns << "a.project_id" << notes;
    return "SELECT " + columns.join(", ") + " FROM " + from;
}

QStringList containerRows()
{
    // Hardware appears three times because it can hang on an assembly, a door or a drawer; the
    // inner joins let each SELECT take just the hardware with that kind of parent. In a door or
    // drawer, the parent is container1 and the hardware container2, as in ownerNames.
    return {
        containerRow("assembly", "a", "a.assembly_assembly_name, NULL, NULL", "a.assembly_assembly_notes",
                     "assembly a"),
        containerRow("door", "door", "a.assembly_assembly_name, door.door_door_name, NULL", "door.door_door_notes",
                     "door JOIN assembly a ON a.assembly_id = door.assembly_id"),
        containerRow("drawer", "drawer", "a.assembly_assembly_name, drawer.drawer_drawer_name, NULL", "drawer.drawer_drawer_notes",
                     "drawer JOIN assembly a ON a.assembly_id = drawer.assembly_id"),
        containerRow("hardware", "hardware", "a.assembly_assembly_name, hardware.hardware_hardware_name, NULL",
                     "hardware.hardware_hardware_notes",
                     "hardware JOIN assembly a ON a.assembly_id = hardware.assembly_id"),
        containerRow("hardware", "hardware", "a.assembly_assembly_name, d.door_door_name, hardware.hardware_hardware_name",
                     "d.door_door_notes",
                     "hardware JOIN door d ON d.door_id = hardware.door_id JOIN assembly a ON a.assembly_id = d.assembly_id"),
        containerRow("hardware", "hardware", "a.assembly_assembly_name, w.drawer_drawer_name, hardware.hardware_hardware_name",
                     "w.drawer_drawer_notes",
                     "hardware JOIN drawer w ON w.drawer_id = hardware.drawer_id JOIN assembly a ON a.assembly_id = w.assembly_id"),
    };
}

} // namespace

QString constructLWDetermineStr(int thicknessDirection, const QString& boardSize)
{
    // The text ends inside the THEN expression, after a blank, so that sizeCase can append an
    // allowance; the caller supplies CASE, ELSE and END.
    return QString(" WHEN board.board_board_thickness_direction = '%1' THEN board.board_%2 ")
        .arg(thicknessDirection)
        .arg(boardSize);
}

QString CReportTableProvider::constructPartsListReportFromClause()
{
    // boardRows must stay first, since a UNION takes its column names from the first SELECT. UNION
    // also drops equal rows: boards are told apart by board_id, while hole and container rows have
    // NULL there and merge when all other columns agree.
    QStringList sources{boardRows(), holeRows()};
    sources << containerRows();
    return "(" + sources.join(" UNION ").replace("board.board_", "board.board_") + ") AS parts_list";
}

QString CReportTableProvider::constructEdgeBandingReportFromClause()
{
    // DISTINCT is needed because the joins pair every door with every drawer of an assembly: with
    // 2 doors and 3 drawers, a board held directly by the assembly turns up at least 6 times. It
    // also folds edges of one board with the same banding into one row. The band height is the
    // board's size along its thickness direction. Edges without edging drop out, while edging
    // without a material stays with a NULL material_id, which buildStatement excludes when a
    // project is given.
    return "(SELECT DISTINCT CASE WHEN board.board_board_thickness_direction = '2' THEN board.board_depth"
           " WHEN board.board_board_thickness_direction = '1' THEN board.board_width ELSE board.board_height END"
           " AS band_height, 0 AS band_length, edging.edging_shortens_by AS band_thickness,"
           " material.material_name AS material_name, board.board_board_name AS board_board_name,"
           " assembly.project_id AS project_id, material.material_id AS material_id"
           " FROM assembly"
           " LEFT JOIN door ON door.assembly_id = assembly.assembly_id"
           " LEFT JOIN drawer ON drawer.assembly_id = assembly.assembly_id"
           " LEFT JOIN hardware ON hardware.assembly_id = assembly.assembly_id OR hardware.door_id = door.door_id"
           " OR hardware.drawer_id = drawer.drawer_id"
           " JOIN board ON board.assembly_id = assembly.assembly_id OR board.hardware_id = hardware.hardware_id"
           " OR board.door_id = door.door_id OR board.drawer_id = drawer.drawer_id"
           " JOIN edge ON edge.board_id = board.board_id"
           " JOIN edging ON edging.edging_id = edge.edging_id"
           " LEFT JOIN material ON material.material_id = edging.material_id) AS edge_banding";
}

} // namespace reporting
