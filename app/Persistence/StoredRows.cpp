/*
 * Loads the object tree of a project, or the library trees of one root table, with a single query
 * per table, and serves the rows by parent or by id. The conditions are composed first as nested
 * SQL text in TreeQueries; forEachTable then walks the tables in a fixed order and hands each
 * condition to a visitor. One visitor files rows in groups under parent keys, the other keeps them
 * by id in m_stored. During the walk note() records in m_named which kinds of records the rows
 * refer to, and later tables narrow their conditions by it, so the order of the tables matters.
 * The accessors ask a group for one key and pass along a query for just that key.
 */
#include "Persistence/StoredRows.h"

#include "DalContext.h"

namespace persistence {

// The id sets and row conditions of one tree read, each id set a subquery over the ones above
// it. A container set holds the read's roots of its table, if any, and the project objects
// below the sets above it. Conditions left empty name tables the read leaves out.
struct TreeQueries
{
    // The fields named Condition are WHERE clauses that select the rows to read. The plural ones
    // beside them are whole SELECT statements of ids, meant to stand inside IN (...). With library
    // roots the two differ: the ids include the roots, the condition does not.
    QString assemblyCondition;
    QString wallCondition;
    QString drawingCondition;
    QString assemblies;
    QString doorCondition;
    QString doors;
    QString drawerCondition;
    QString drawers;
    QString hardwareCondition;
    QString hardware;
    QString boardCondition;
    QString boards;
    // The read's roots are in the sets of their table, but their rows are not read.
    eTable rootTable = eNoTable;
};

namespace {

using Key = std::pair<int, int>;

// Stands in for an id set with no members. "assembly_id IN (SELECT NULL WHERE 0)" is false for
// every row, so the conditions built around it stay valid SQL and the assembly term selects
// nothing.
const QString kNoIds = QStringLiteral("SELECT NULL WHERE 0");
// Selects no row without reading the table.
const QString kNothing = QStringLiteral("0");

// The name serves as table name and as column prefix: "door" gives door_id and door_standard. Any
// value outside the four named cases is taken for the board table, so callers must pass one of the
// five container tables.
QString tableName(eTable table)
{
    switch (table) {
    case eAssemblyTable: return QStringLiteral("assembly");
    case eDoorTable: return QStringLiteral("door");
    case eDrawerTable: return QStringLiteral("drawer");
    case eHardwareTable: return QStringLiteral("hardware");
    default: return QStringLiteral("board");
    }
}

// For eDoorTable and "door_standard = 0" this gives "SELECT door_id FROM door WHERE door_standard
// = 0". Both arguments go into one arg() call, so nothing inside the condition is itself taken for
// a place marker.
QString idsWhere(eTable table, const QString& condition)
{
    const QString name = tableName(table);
    return QStringLiteral("SELECT %1_id FROM %1 WHERE %2").arg(name, condition);
}

// The library objects of the table: rows whose standard is not 0.
QString libraryIds(eTable table)
{
    return idsWhere(table, tableName(table) + "_standard <> 0");
}

// The set's own rows below its parents, with the read's roots when they are of its table.
QString idsWithRoots(eTable table, const QString& condition, eTable rootTable)
{
    // The two halves cannot overlap: the conditions passed in ask for a standard of 0, the library
    // ids for one other than 0.
    const QString below = idsWhere(table, condition);
    return table == rootTable ? below + " UNION " + libraryIds(table) : below;
}

// Fills the sets below the assemblies.
TreeQueries belowAssemblies(TreeQueries queries, eTable rootTable)
{
    // Each set embeds the text of the sets it depends on, so doors and drawers must be complete
    // before hardware, and hardware before boards.
    const QString ofAssemblies = "assembly_id IN (" + queries.assemblies + ")";
    queries.doorCondition = "door_standard = 0 AND " + ofAssemblies;
    queries.doors = idsWithRoots(eDoorTable, queries.doorCondition, rootTable);
    queries.drawerCondition = "drawer_standard = 0 AND " + ofAssemblies;
    queries.drawers = idsWithRoots(eDrawerTable, queries.drawerCondition, rootTable);
    // The parentheses around the OR terms are needed because AND binds tighter. Without them a
    // library item with a matching door_id or drawer_id would pass despite its standard.
    queries.hardwareCondition = QStringLiteral("hardware_standard = 0 AND (%1 OR door_id IN (%2) OR drawer_id IN (%3))")
                                    .arg(ofAssemblies, queries.doors, queries.drawers);
    queries.hardware = idsWithRoots(eHardwareTable, queries.hardwareCondition, rootTable);
    // The assemblies subquery ends up in this text six times: once directly, once through doors,
    // once through drawers and three times through hardware.
    queries.boardCondition = QStringLiteral("board_standard = 0 AND (%1 OR door_id IN (%2) OR drawer_id IN (%3) "
                                            "OR hardware_id IN (%4))")
                                 .arg(ofAssemblies, queries.doors, queries.drawers, queries.hardware);
    queries.boards = idsWithRoots(eBoardTable, queries.boardCondition, rootTable);
    return queries;
}

// The board set when no door, drawer or hardware item is in it: only assemblies hold boards.
TreeQueries boardsOfAssembliesOnly(TreeQueries queries)
{
    // Replaces the board condition and the board set together, as both are used later. The roots
    // are added again from queries.rootTable, so a read of library boards keeps its root boards in
    // the set.
    queries.boardCondition = "board_standard = 0 AND assembly_id IN (" + queries.assemblies + ")";
    queries.boards = idsWithRoots(eBoardTable, queries.boardCondition, queries.rootTable);
    return queries;
}

// Every "?" is the project id.
TreeQueries projectQueries()
{
    // The root table is eNoTable, so no library ids join any set and the tree holds project
    // objects alone.
    TreeQueries queries;
    queries.assemblyCondition = QStringLiteral("assembly_standard = 0 AND project_id = ?");
    queries.wallCondition = QStringLiteral("project_id = ?");
    queries.drawingCondition = QStringLiteral("dimension_drawing_common_0 = ?");
    queries.assemblies = idsWhere(eAssemblyTable, queries.assemblyCondition);
    return belowAssemblies(queries, eNoTable);
}

// The roots' own rows are not read. A drawing of a tree whose root has no parent names the
// root's id first.
TreeQueries libraryQueries(eTable rootTable)
{
    // The assembly and wall conditions stay empty, which leaves both tables out of the read.
    TreeQueries queries;
    queries.drawingCondition = "dimension_drawing_common_0 IN (" + libraryIds(rootTable) + ")";
    // When the roots are doors, drawers, hardware or boards, no assembly belongs to the tree. The
    // "assembly_id IN" terms then select nothing, and the objects below are found through the
    // roots' own ids.
    queries.assemblies = rootTable == eAssemblyTable ? libraryIds(eAssemblyTable) : kNoIds;
    queries.rootTable = rootTable;
    return belowAssemblies(queries, rootTable);
}

// Binds one value per "?" because the assemblies subquery is repeated inside the nested sets. The
// full board condition of a project has six, so the id is listed six times. Library conditions
// have none and get an empty list. Every question mark in the text counts, so a condition must not
// contain one for another purpose.
QVariantList projectValues(const QString& condition, int projectId)
{
    QVariantList values;
    for (int i = condition.count('?'); i > 0; --i)
        values << projectId;
    return values;
}

// Appends the row only when the repository delivers it; otherwise rows is left as it was, which
// takeOne sees as an empty result.
template <class Row, class Repository>
bool readOne(Repository& repository, IDatabase& database, int id, std::vector<Row>& rows)
{
    Row row;
    if (!repository.getById(database, id, row))
        return false;
    rows.push_back(row);
    return true;
}

// For records looked up by their own id instead of by a parent. Their key has 0 in place of a
// table, exactly as byId files them; the two must stay in step. Returns false and leaves row
// untouched when there is nothing under the id, so a record that is missing and one that could not
// be read look the same to the caller.
template <class Row, class Groups, class Read>
bool takeOne(Groups& groups, int id, Row& row, Read read)
{
    std::vector<Row> rows = groups.take(Key(0, id), read);
    if (rows.empty())
        return false;
    row = rows.front();
    return true;
}

// Row appears only in the lambda, so it can't be deduced and callers have to name it.
template <class Row>
auto byId()
{
    return [](const Row& row, auto add) { add(Key(0, row.id)); };
}

// A row names its parent in one column of several; it belongs to each parent it names.
auto addIfSet(eTable table, int id)
{
    // An id of 0 means no parent in that column. A hole with edgeId 0 and surfaceId 7 is filed
    // only under (eSurfaceTable, 7).
    return [table, id](auto add) {
        if (id)
            add(Key(table, id));
    };
}

// The project objects (not library ones) under one container, by the container's table.
template <class Repository, class Row>
void readByContainer(Repository& repository, IDatabase& database, eTable table, int id, std::vector<Row>& rows)
{
    const dal::StandardFilter projectObjects{};
    switch (table) {
    case eAssemblyTable: repository.getByAssemblyId(database, id, projectObjects, rows); break;
    case eDoorTable: repository.getByDoorId(database, id, projectObjects, rows); break;
    case eDrawerTable: repository.getByDrawerId(database, id, projectObjects, rows); break;
    case eHardwareTable:
        // Among the two row types read here only boards can lie in a hardware item. The
        // compile-time test drops the call for hardware rows, whose repository then needs no
        // getByHardwareId; asking for hardware under hardware adds no rows.
        if constexpr (std::is_same_v<Row, dal::BoardRow>)
            repository.getByHardwareId(database, id, projectObjects, rows);
        break;
    default: break;
    }
}

} // namespace

StoredRows::StoredRows(IDatabase& database, DalContext& dal) : m_database(database), m_dal(dal) {}

// Reads one table's share of the tree and files it in its group. The steps have a fixed order:
// note() and the copy by id both need the rows, and the last step moves them away.
template <class Repository, class Groups, class KeysOf>
bool StoredRows::readInto(Repository& repository, Groups& groups, const QString& condition, int projectId,
                          KeysOf keysOf)
{
    std::vector<typename Groups::RowType> rows;
    const bool read = repository.readWhere(m_database, condition, projectValues(condition, projectId), rows);
    note(rows, read);
    // Only the nonslanted points of slanted boards ask for a point by its id.
    if constexpr (std::is_same_v<typename Groups::RowType, dal::ControlPointRow>) {
        // Passes a copy, because the same rows are moved into the group by board just below.
        if (m_named.slanting)
            m_controlPointsById.fill(std::vector<dal::ControlPointRow>(rows), byId<dal::ControlPointRow>());
    }
    groups.fill(std::move(rows), keysOf);
    return read;
}

// A table without a condition is left out of the read.
template <class Visit>
bool StoredRows::forEachTable(const TreeQueries& queries, Visit visit)
{
    // A table that is left out counts as read, so it does not turn the overall result to false.
    const auto table = [&visit](auto& repository, auto& groups, const QString& condition, auto keysOf) {
        return condition.isEmpty() || visit(repository, groups, condition, keysOf);
    };
    // Every table is read, also after one whose read failed; a table of records that no row
    // read before it names is asked for nothing.
    m_named = Named{};
    // The rows of library root boards are not read, so note() never sees their slanting links. The
    // flag is therefore set beforehand, or the slanting data of the roots would be missed.
    m_named.slanting = queries.rootTable == eBoardTable;
    // Gives "0" and not an empty condition: an empty one would skip the visitor, while "0" still
    // runs it and lets it file an empty result.
    const auto named = [](bool any, const QString& condition) { return any ? condition : kNothing; };
    bool read = table(m_dal.assemblies(), m_assemblies, queries.assemblyCondition,
                      [](const dal::AssemblyRow& row, auto add) { add(Key(eProjectTable, row.projectId)); });
    // The &= always evaluates its right side, so the read goes on after a failure; && would stop
    // at the first failed table.
    read &= table(m_dal.walls(), m_walls, queries.wallCondition,
                  [](const dal::WallRow& row, auto add) { add(Key(eProjectTable, row.projectId)); });
    read &= table(m_dal.doors(), m_doors, queries.doorCondition,
                  [](const dal::DoorRow& row, auto add) { add(Key(eAssemblyTable, row.assemblyId)); });
    read &= table(m_dal.drawers(), m_drawers, queries.drawerCondition,
                  [](const dal::DrawerRow& row, auto add) { add(Key(eAssemblyTable, row.assemblyId)); });
    read &= table(m_dal.hardware(), m_hardware, queries.hardwareCondition, [](const dal::HardwareRow& row, auto add) {
        addIfSet(eAssemblyTable, row.assemblyId)(add);
        addIfSet(eDoorTable, row.doorId)(add);
        addIfSet(eDrawerTable, row.drawerId)(add);
    });
    // The sets of doors, drawers and hardware items hold just the rows read (roots aside): when
    // none was read, their terms of the board set select nothing and the set is read without them.
    const bool frontRoots =
        queries.rootTable == eDoorTable || queries.rootTable == eDrawerTable || queries.rootTable == eHardwareTable;
    // Decided only now, because the door, drawer and hardware reads above set m_named.fronts.
    // Library roots of those tables count as well, though their rows were not read. In a project
    // the short form holds the assemblies subquery once instead of six times. The conditional
    // yields a temporary, which the const reference keeps alive to the end of the function.
    const TreeQueries& tree = m_named.fronts || frontRoots ? queries : boardsOfAssembliesOnly(queries);
    // The set includes library root boards, so their edges, surfaces and points are read even
    // though the boards' own rows are not.
    const QString ofBoards = "board_id IN (" + tree.boards + ")";
    const QString ofSlantings = "slanting_data_id IN (SELECT slanting_data_id FROM board WHERE " + ofBoards + ")";
    // A hole is reached through its edge or its surface, not through a board column, so the board
    // condition is filled in twice, once for each path.
    const QString holeCondition = QStringLiteral("edge_id IN (SELECT edge_id FROM edge WHERE %1) "
                                                 "OR surface_id IN (SELECT surface_id FROM surface WHERE %1)")
                                      .arg(ofBoards);
    const QString ofDrawings = "dimension_drawing_id IN (SELECT dimension_drawing_id FROM dimension_drawing WHERE "
                               + tree.drawingCondition + ")";
    const QString pointCondition =
        ofBoards + " OR control_point_id IN (SELECT control_point_id FROM nonslanted_control_point WHERE " + ofSlantings
        + ")";
    const QString contouringCondition = "contouring_id IN (SELECT contouring_id FROM edge WHERE " + ofBoards
                                        + ") OR contouring_id IN (SELECT contouring_id FROM hole WHERE " + holeCondition
                                        + ")";
    read &= table(m_dal.boards(), m_boards, tree.boardCondition, [](const dal::BoardRow& row, auto add) {
        addIfSet(eAssemblyTable, row.assemblyId)(add);
        addIfSet(eDoorTable, row.doorId)(add);
        addIfSet(eDrawerTable, row.drawerId)(add);
        addIfSet(eHardwareTable, row.hardwareId)(add);
    });
    // Must follow the boards, whose slantingDataId values decide whether this condition is more
    // than "0".
    read &=
        table(m_dal.slantingData(), m_slantingData, named(m_named.slanting, ofSlantings), byId<dal::SlantingDataRow>());
    read &= table(
        m_dal.nonslantedControlPoints(), m_nonslantedPoints, named(m_named.slanting, ofSlantings),
        [](const dal::NonslantedControlPointRow& row, auto add) { add(Key(eSlantingDataTable, row.slantingDataId)); });
    // With slanting in play the read also takes in points named by nonslanted points. One with
    // boardId 0 is filed under no board and is found only through the group by id that readInto
    // fills.
    read &= table(m_dal.controlPoints(), m_controlPoints, m_named.slanting ? pointCondition : ofBoards,
                  [](const dal::ControlPointRow& row, auto add) { addIfSet(eBoardTable, row.boardId)(add); });
    read &= table(m_dal.edges(), m_edges, ofBoards,
                  [](const dal::EdgeRow& row, auto add) { add(Key(eBoardTable, row.boardId)); });
    read &= table(m_dal.surfaces(), m_surfaces, ofBoards,
                  [](const dal::SurfaceRow& row, auto add) { add(Key(eBoardTable, row.boardId)); });
    read &= table(m_dal.holes(), m_holes, holeCondition, [](const dal::HoleRow& row, auto add) {
        addIfSet(eEdgeTable, row.edgeId)(add);
        addIfSet(eSurfaceTable, row.surfaceId)(add);
    });
    // Must follow both edges and holes, since either can name a contouring.
    read &= table(m_dal.contourings(), m_contourings, named(m_named.contouring, contouringCondition),
                  byId<dal::ContouringRow>());
    // Joineries and edgings are named by edges alone, so the edge read settles both flags.
    read &= table(m_dal.joineries(), m_joineries,
                  named(m_named.joinery, "joinery_id IN (SELECT joinery_id FROM edge WHERE " + ofBoards + ")"),
                  byId<dal::JoineryRow>());
    read &= table(m_dal.edgings(), m_edgings,
                  named(m_named.edging, "edging_id IN (SELECT edging_id FROM edge WHERE " + ofBoards + ")"),
                  byId<dal::EdgingRow>());
    // Drawings are filed under their change source and the whole list of owner ids, the same key
    // that drawingsOf builds.
    read &= table(m_dal.dimensionDrawings(), m_drawings, queries.drawingCondition,
                  [](const dal::DimensionDrawingRow& row, auto add) { add(OwnerKey(row.changeSource, row.owner)); });
    read &= table(m_dal.dimensionLines(), m_lines, ofDrawings, [](const dal::DimensionLineRow& row, auto add) {
        add(Key(eDimensionDrawingTable, row.dimensionDrawingId));
    });
    return read;
}

// Gathers from the rows just read what the later tables have to supply. Flags are only ever raised
// within one walk; forEachTable clears them at its start. Row types without a branch here change
// nothing after a successful read.
template <class Row>
void StoredRows::note(const std::vector<Row>& rows, bool read)
{
    // A link of 0 names no record. Edges with joineryId 0, 0 and 4 raise the joinery flag; edges
    // with only zeros leave it down, and the joinery table is then asked for nothing.
    const auto any = [&rows](int Row::*link) {
        return std::any_of(rows.begin(), rows.end(), [link](const Row& row) { return row.*link != 0; });
    };
    // After a failed read the rows may name more than those read.
    if (!read)
        m_named = Named{true, true, true, true, true};
    else if constexpr (
        std::is_same_v<Row,
                       dal::DoorRow> || std::is_same_v<Row, dal::DrawerRow> || std::is_same_v<Row, dal::HardwareRow>)
        m_named.fronts |= !rows.empty();
    else if constexpr (std::is_same_v<Row, dal::BoardRow>)
        m_named.slanting |= any(&dal::BoardRow::slantingDataId);
    else if constexpr (std::is_same_v<Row, dal::EdgeRow>) {
        // Uses |= because holes add to the same flag later: holes without a contouring must not
        // clear what an edge has set.
        m_named.contouring |= any(&dal::EdgeRow::contouringId);
        m_named.joinery |= any(&dal::EdgeRow::joineryId);
        m_named.edging |= any(&dal::EdgeRow::edgingId);
    } else if constexpr (std::is_same_v<Row, dal::HoleRow>)
        m_named.contouring |= any(&dal::HoleRow::contouringId);
}

// False when the read of any table failed; the remaining tables have still been read and filed.
bool StoredRows::readProject(int projectId)
{
    return forEachTable(projectQueries(), [&](auto& repository, auto& groups, const QString& condition, auto keysOf) {
        return readInto(repository, groups, condition, projectId, keysOf);
    });
}

// Takes the same walk as readProject but leaves the groups alone: rows go into m_stored by id,
// where storedRow looks them up.
bool StoredRows::readStoredRows(int projectId)
{
    return forEachTable(projectQueries(), [&](auto& repository, auto& groups, const QString& condition, auto) {
        using Row = typename std::decay_t<decltype(groups)>::RowType;
        // Types that are not kept are neither read nor noted. A kept type whose condition hangs on
        // a flag therefore needs the types that raise it to be kept too: contourings, for example,
        // need edges and holes.
        if constexpr (!keepsStoredRowsOf<Row>()) {
            return true;
        } else {
            std::vector<Row> rows;
            const bool read = repository.readWhere(m_database, condition, projectValues(condition, projectId), rows);
            note(rows, read);
            // One map per row type, picked by its type. The map is not cleared here: a row with an
            // id already present replaces the old one, and other entries stay.
            auto& stored = std::get<ById<Row>>(m_stored);
            for (Row& row : rows)
                stored[row.id] = std::move(row);
            return read;
        }
    });
}

bool StoredRows::readLibrary(eTable rootTable)
{
    return forEachTable(libraryQueries(rootTable),
                        [&](auto& repository, auto& groups, const QString& condition, auto keysOf) {
                            // The project id 0 is never bound, as library conditions contain no
                            // "?".
                            return readInto(repository, groups, condition, 0, keysOf);
                        });
}

std::vector<dal::AssemblyRow> StoredRows::assembliesOfProject(int projectId)
{
    // The key must match the one forEachTable files assemblies under, and the query passed along
    // must select the same rows for that parent. The same holds for each accessor below.
    return m_assemblies.take(Key(eProjectTable, projectId), [&](auto& rows) {
        m_dal.assemblies().getByProjectId(m_database, projectId, dal::StandardFilter{}, rows);
    });
}

std::vector<dal::WallRow> StoredRows::wallsOfProject(int projectId)
{
    return m_walls.take(Key(eProjectTable, projectId),
                        [&](auto& rows) { m_dal.walls().getByProjectId(m_database, projectId, rows); });
}

std::vector<dal::DoorRow> StoredRows::doorsOfAssembly(int assemblyId)
{
    return m_doors.take(Key(eAssemblyTable, assemblyId), [&](auto& rows) {
        m_dal.doors().getByAssemblyId(m_database, assemblyId, dal::StandardFilter{}, rows);
    });
}

std::vector<dal::DrawerRow> StoredRows::drawersOfAssembly(int assemblyId)
{
    return m_drawers.take(Key(eAssemblyTable, assemblyId), [&](auto& rows) {
        m_dal.drawers().getByAssemblyId(m_database, assemblyId, dal::StandardFilter{}, rows);
    });
}

std::vector<dal::HardwareRow> StoredRows::hardwareOf(eTable parentTable, int parentId)
{
    // The parent may be an assembly, a door or a drawer. For other tables the query passed along
    // adds no rows.
    return m_hardware.take(Key(parentTable, parentId), [&](auto& rows) {
        readByContainer(m_dal.hardware(), m_database, parentTable, parentId, rows);
    });
}

std::vector<dal::BoardRow> StoredRows::boardsOf(eTable parentTable, int parentId)
{
    return m_boards.take(Key(parentTable, parentId),
                         [&](auto& rows) { readByContainer(m_dal.boards(), m_database, parentTable, parentId, rows); });
}

std::vector<dal::EdgeRow> StoredRows::edgesOfBoard(int boardId)
{
    return m_edges.take(Key(eBoardTable, boardId),
                        [&](auto& rows) { m_dal.edges().getByBoardId(m_database, boardId, rows); });
}

std::vector<dal::SurfaceRow> StoredRows::surfacesOfBoard(int boardId)
{
    return m_surfaces.take(Key(eBoardTable, boardId),
                           [&](auto& rows) { m_dal.surfaces().getByBoardId(m_database, boardId, rows); });
}

std::vector<dal::ControlPointRow> StoredRows::controlPointsOfBoard(int boardId)
{
    return m_controlPoints.take(Key(eBoardTable, boardId),
                                [&](auto& rows) { m_dal.controlPoints().getByBoardId(m_database, boardId, rows); });
}

std::vector<dal::HoleRow> StoredRows::holesOf(eTable parentTable, int parentId)
{
    // Only edges and surfaces hold holes; with another parent table no query is run and rows stays
    // as it is.
    return m_holes.take(Key(parentTable, parentId), [&](auto& rows) {
        if (parentTable == eEdgeTable)
            m_dal.holes().getByEdgeId(m_database, parentId, rows);
        else if (parentTable == eSurfaceTable)
            m_dal.holes().getBySurfaceId(m_database, parentId, rows);
    });
}

std::vector<dal::NonslantedControlPointRow> StoredRows::nonslantedPointsOf(int slantingDataId)
{
    return m_nonslantedPoints.take(Key(eSlantingDataTable, slantingDataId), [&](auto& rows) {
        m_dal.nonslantedControlPoints().getBySlantingDataId(m_database, slantingDataId, rows);
    });
}

std::vector<dal::DimensionLineRow> StoredRows::linesOfDrawing(int drawingId)
{
    return m_lines.take(Key(eDimensionDrawingTable, drawingId), [&](auto& rows) {
        m_dal.dimensionLines().getByDimensionDrawingId(m_database, drawingId, rows);
    });
}

std::vector<dal::DimensionDrawingRow> StoredRows::drawingsOf(int changeSource, const std::vector<int>& owner,
                                                             bool& read)
{
    // Set beforehand because the lambda assigns it only if the group calls it. It tells a failed
    // query from an owner that simply has no drawings.
    read = true;
    return m_drawings.take(OwnerKey(changeSource, owner), [&](auto& rows) {
        read = m_dal.dimensionDrawings().getByIdentifier(m_database, changeSource, owner, rows);
    });
}

bool StoredRows::slantingData(int id, dal::SlantingDataRow& row)
{
    return takeOne(m_slantingData, id, row, [&](auto& rows) { readOne(m_dal.slantingData(), m_database, id, rows); });
}

bool StoredRows::contouring(int id, dal::ContouringRow& row)
{
    return takeOne(m_contourings, id, row, [&](auto& rows) { readOne(m_dal.contourings(), m_database, id, rows); });
}

bool StoredRows::joinery(int id, dal::JoineryRow& row)
{
    return takeOne(m_joineries, id, row, [&](auto& rows) { readOne(m_dal.joineries(), m_database, id, rows); });
}

bool StoredRows::edging(int id, dal::EdgingRow& row)
{
    return takeOne(m_edgings, id, row, [&](auto& rows) { readOne(m_dal.edgings(), m_database, id, rows); });
}

bool StoredRows::controlPoint(int id, dal::ControlPointRow& row)
{
    // This group is filled only when the walk found slanting in play, and it holds the same rows
    // as the group by board, keyed by the point's own id.
    return takeOne(m_controlPointsById, id, row,
                   [&](auto& rows) { readOne(m_dal.controlPoints(), m_database, id, rows); });
}

// Tells two cases apart: no value means the hole is not among the rows kept by readStoredRows,
// while a value of 0 means it is there and names no contouring.
std::optional<int> StoredRows::storedContouringOfHole(int holeId) const
{
    if (const dal::HoleRow* row = storedRow<dal::HoleRow>(holeId))
        return row->contouringId;
    return std::nullopt;
}

} // namespace persistence
