#include "Persistence/StoredRows.h"

#include "DalContext.h"

namespace persistence {
namespace {

using Key = std::pair<int, int>;

// The id sets of the project's tree, each a subquery over the one above it; every "?" is
// the project id.
const QString kAssemblies =
    QStringLiteral("SELECT assembly_id FROM assembly WHERE assembly_standard = 0 AND project_id = ?");
const QString kDoors =
    QStringLiteral("SELECT door_id FROM door WHERE door_standard = 0 AND assembly_id IN (%1)").arg(kAssemblies);
const QString kDrawers =
    QStringLiteral("SELECT drawer_id FROM drawer WHERE drawer_standard = 0 AND assembly_id IN (%1)").arg(kAssemblies);
const QString kHardwareCondition =
    QStringLiteral("hardware_standard = 0 AND (assembly_id IN (%1) OR door_id IN (%2) OR drawer_id IN (%3))")
        .arg(kAssemblies, kDoors, kDrawers);
const QString kHardware = "SELECT hardware_id FROM hardware WHERE " + kHardwareCondition;
const QString kBoardCondition =
    QStringLiteral("board_standard = 0 AND (assembly_id IN (%1) OR door_id IN (%2) OR drawer_id IN (%3) "
                   "OR hardware_id IN (%4))")
        .arg(kAssemblies, kDoors, kDrawers, kHardware);
const QString kBoards = "SELECT board_id FROM board WHERE " + kBoardCondition;
const QString kOfBoards = "board_id IN (" + kBoards + ")";
const QString kSlantings = "SELECT slanting_data_id FROM board WHERE " + kBoardCondition;
const QString kHoleCondition = QStringLiteral("edge_id IN (SELECT edge_id FROM edge WHERE %1) "
                                              "OR surface_id IN (SELECT surface_id FROM surface WHERE %1)")
                                   .arg(kOfBoards);
const QString kDrawingCondition = QStringLiteral("dimension_drawing_common_0 = ?");

QVariantList projectValues(const QString& condition, int projectId)
{
    QVariantList values;
    for (int i = condition.count('?'); i > 0; --i)
        values << projectId;
    return values;
}

template <class Row, class Repository>
bool readOne(Repository& repository, IDatabase& database, int id, std::vector<Row>& rows)
{
    Row row;
    if (!repository.getById(database, id, row))
        return false;
    rows.push_back(row);
    return true;
}

template <class Row, class Groups, class Read>
bool takeOne(Groups& groups, int id, Row& row, Read read)
{
    std::vector<Row> rows = groups.take(Key(0, id), read);
    if (rows.empty())
        return false;
    row = rows.front();
    return true;
}

template <class Row>
auto byId()
{
    return [](const Row& row, auto add) { add(Key(0, row.id)); };
}

// A row names its parent in one column of several; it belongs to each parent it names.
auto addIfSet(eTable table, int id)
{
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
        if constexpr (std::is_same_v<Row, dal::BoardRow>)
            repository.getByHardwareId(database, id, projectObjects, rows);
        break;
    default: break;
    }
}

} // namespace

StoredRows::StoredRows(IDatabase& database, DalContext& dal)
    : m_database(database)
    , m_dal(dal)
{
}

template <class Repository, class Groups, class KeysOf>
bool StoredRows::readInto(Repository& repository, Groups& groups, const QString& condition, int projectId,
                          KeysOf keysOf)
{
    std::vector<typename Groups::RowType> rows;
    const bool read = repository.readWhere(m_database, condition, projectValues(condition, projectId), rows);
    groups.fill(rows, keysOf);
    if constexpr (std::is_same_v<typename Groups::RowType, dal::ControlPointRow>)
        m_controlPointsById.fill(rows, byId<dal::ControlPointRow>());
    return read;
}

template <class Visit>
bool StoredRows::forEachTable(Visit visit)
{
    const QString ofAssemblies = "assembly_id IN (" + kAssemblies + ")";
    const QString ofSlantings = "slanting_data_id IN (" + kSlantings + ")";
    const QString ofDrawings =
        "dimension_drawing_id IN (SELECT dimension_drawing_id FROM dimension_drawing WHERE " + kDrawingCondition + ")";
    const QString pointCondition = kOfBoards
        + " OR control_point_id IN (SELECT control_point_id FROM nonslanted_control_point WHERE " + ofSlantings + ")";
    const QString contouringCondition = "contouring_id IN (SELECT contouring_id FROM edge WHERE " + kOfBoards
        + ") OR contouring_id IN (SELECT contouring_id FROM hole WHERE " + kHoleCondition + ")";
    // Every table is read, also after one whose read failed.
    const bool containers =
        visit(m_dal.assemblies(), m_assemblies, "assembly_standard = 0 AND project_id = ?",
              [](const dal::AssemblyRow& row, auto add) { add(Key(eProjectTable, row.projectId)); })
        & visit(m_dal.walls(), m_walls, "project_id = ?",
                [](const dal::WallRow& row, auto add) { add(Key(eProjectTable, row.projectId)); })
        & visit(m_dal.doors(), m_doors, "door_standard = 0 AND " + ofAssemblies,
                [](const dal::DoorRow& row, auto add) { add(Key(eAssemblyTable, row.assemblyId)); })
        & visit(m_dal.drawers(), m_drawers, "drawer_standard = 0 AND " + ofAssemblies,
                [](const dal::DrawerRow& row, auto add) { add(Key(eAssemblyTable, row.assemblyId)); })
        & visit(m_dal.hardware(), m_hardware, kHardwareCondition, [](const dal::HardwareRow& row, auto add) {
              addIfSet(eAssemblyTable, row.assemblyId)(add);
              addIfSet(eDoorTable, row.doorId)(add);
              addIfSet(eDrawerTable, row.drawerId)(add);
          });
    const bool boards =
        visit(m_dal.boards(), m_boards, kBoardCondition, [](const dal::BoardRow& row, auto add) {
            addIfSet(eAssemblyTable, row.assemblyId)(add);
            addIfSet(eDoorTable, row.doorId)(add);
            addIfSet(eDrawerTable, row.drawerId)(add);
            addIfSet(eHardwareTable, row.hardwareId)(add);
        })
        & visit(m_dal.slantingData(), m_slantingData, ofSlantings, byId<dal::SlantingDataRow>())
        & visit(m_dal.nonslantedControlPoints(), m_nonslantedPoints, ofSlantings,
                [](const dal::NonslantedControlPointRow& row, auto add) {
                    add(Key(eSlantingDataTable, row.slantingDataId));
                })
        & visit(m_dal.controlPoints(), m_controlPoints, pointCondition,
                [](const dal::ControlPointRow& row, auto add) { addIfSet(eBoardTable, row.boardId)(add); })
        & visit(m_dal.edges(), m_edges, kOfBoards,
                [](const dal::EdgeRow& row, auto add) { add(Key(eBoardTable, row.boardId)); })
        & visit(m_dal.surfaces(), m_surfaces, kOfBoards,
                [](const dal::SurfaceRow& row, auto add) { add(Key(eBoardTable, row.boardId)); });
    const bool parts =
        visit(m_dal.holes(), m_holes, kHoleCondition, [](const dal::HoleRow& row, auto add) {
            addIfSet(eEdgeTable, row.edgeId)(add);
            addIfSet(eSurfaceTable, row.surfaceId)(add);
        })
        & visit(m_dal.contourings(), m_contourings, contouringCondition, byId<dal::ContouringRow>())
        & visit(m_dal.joineries(), m_joineries, "joinery_id IN (SELECT joinery_id FROM edge WHERE " + kOfBoards + ")",
                byId<dal::JoineryRow>())
        & visit(m_dal.edgings(), m_edgings, "edging_id IN (SELECT edging_id FROM edge WHERE " + kOfBoards + ")",
                byId<dal::EdgingRow>())
        & visit(m_dal.dimensionDrawings(), m_drawings, kDrawingCondition,
                [](const dal::DimensionDrawingRow& row, auto add) { add(OwnerKey(row.changeSource, row.owner)); })
        & visit(m_dal.dimensionLines(), m_lines, ofDrawings, [](const dal::DimensionLineRow& row, auto add) {
              add(Key(eDimensionDrawingTable, row.dimensionDrawingId));
          });
    return containers && boards && parts;
}

bool StoredRows::readProject(int projectId)
{
    return forEachTable([&](auto& repository, auto& groups, const QString& condition, auto keysOf) {
        return readInto(repository, groups, condition, projectId, keysOf);
    });
}

bool StoredRows::readStoredRows(int projectId)
{
    return forEachTable([&](auto& repository, auto& groups, const QString& condition, auto) {
        using Row = typename std::decay_t<decltype(groups)>::RowType;
        if constexpr (!keepsStoredRowsOf<Row>()) {
            return true;
        } else {
            std::vector<Row> rows;
            const bool read = repository.readWhere(m_database, condition, projectValues(condition, projectId), rows);
            auto& stored = std::get<ById<Row>>(m_stored);
            for (Row& row : rows)
                stored[row.id] = std::move(row);
            return read;
        }
    });
}

std::vector<dal::AssemblyRow> StoredRows::assembliesOfProject(int projectId)
{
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
    return m_hardware.take(Key(parentTable, parentId), [&](auto& rows) {
        readByContainer(m_dal.hardware(), m_database, parentTable, parentId, rows);
    });
}

std::vector<dal::BoardRow> StoredRows::boardsOf(eTable parentTable, int parentId)
{
    return m_boards.take(Key(parentTable, parentId), [&](auto& rows) {
        readByContainer(m_dal.boards(), m_database, parentTable, parentId, rows);
    });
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
    return takeOne(m_controlPointsById, id, row,
                   [&](auto& rows) { readOne(m_dal.controlPoints(), m_database, id, rows); });
}

std::optional<int> StoredRows::storedContouringOfHole(int holeId) const
{
    if (const dal::HoleRow* row = storedRow<dal::HoleRow>(holeId))
        return row->contouringId;
    return std::nullopt;
}

} // namespace persistence
