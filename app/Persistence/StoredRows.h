#pragma once

#include "IDatabase.h"
#include "Model/eTable.h"
#include "Repositories/AssemblyRow.h"
#include "Repositories/BoardRow.h"
#include "Repositories/ContouringRow.h"
#include "Repositories/ControlPointRow.h"
#include "Repositories/DimensionDrawingRow.h"
#include "Repositories/DimensionLineRow.h"
#include "Repositories/DoorRow.h"
#include "Repositories/DrawerRow.h"
#include "Repositories/EdgeRow.h"
#include "Repositories/EdgingRow.h"
#include "Repositories/HardwareRow.h"
#include "Repositories/HoleRow.h"
#include "Repositories/JoineryRow.h"
#include "Repositories/NonslantedControlPointRow.h"
#include "Repositories/SlantingDataRow.h"
#include "Repositories/SurfaceRow.h"
#include "Repositories/WallRow.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

class DalContext;

namespace persistence {

struct TreeQueries;

// The rows of one key (a parent, or a row's own id), grouped once, in the order of their ids
// as a read of the key alone gives them; a group is handed out once, since every entity of a
// tree loads its children once.
template <class Row, class Key = std::pair<int, int>>
class RowGroups
{
public:
    using RowType = Row;

    bool filled() const { return m_filled; }

    // Takes the rows over: a row of one key moves into its group, one of several keys is
    // copied into all groups but the last.
    template <class KeysOf>
    void fill(std::vector<Row>&& rows, KeysOf keysOf)
    {
        m_filled = true;
        std::vector<Key> keys;
        for (Row& row : rows) {
            keys.clear();
            keysOf(row, [&keys](const Key& key) { keys.push_back(key); });
            for (std::size_t k = 0; k + 1 < keys.size(); ++k)
                m_groups[keys[k]].push_back(row);
            if (!keys.empty())
                m_groups[keys.back()].push_back(std::move(row));
        }
        for (auto& group : m_groups) {
            std::stable_sort(group.second.begin(), group.second.end(),
                             [](const Row& a, const Row& b) { return a.id < b.id; });
        }
    }

    // Without a fill for the whole tree the read asks the database for this key alone.
    template <class Read>
    std::vector<Row> take(const Key& key, Read read)
    {
        std::vector<Row> rows;
        if (!m_filled) {
            read(rows);
            return rows;
        }
        const auto found = m_groups.find(key);
        if (found != m_groups.end()) {
            rows = std::move(found->second);
            m_groups.erase(found);
        }
        return rows;
    }

private:
    bool m_filled = false;
    std::map<Key, std::vector<Row>> m_groups;
};

// Where a load finds its rows. After readProject every table of the project's tree has been
// read with one statement and the rows are handed out from memory, and after readLibrary
// those of the library objects' trees; before them (a row deleted from the database) every
// ask is a statement of its own. Library objects (standard not 0) are never among a tree's
// children.
class StoredRows
{
    template <class Row>
    using ById = std::map<int, Row>;
    using StoredTables =
        std::tuple<ById<dal::AssemblyRow>, ById<dal::WallRow>, ById<dal::DoorRow>, ById<dal::DrawerRow>,
                   ById<dal::HardwareRow>, ById<dal::BoardRow>, ById<dal::SlantingDataRow>,
                   ById<dal::NonslantedControlPointRow>, ById<dal::ControlPointRow>, ById<dal::EdgeRow>,
                   ById<dal::SurfaceRow>, ById<dal::HoleRow>, ById<dal::ContouringRow>, ById<dal::JoineryRow>,
                   ById<dal::EdgingRow>>;
    template <class Row, class... Rows>
    static constexpr bool keptIn(std::tuple<ById<Rows>...>*)
    {
        return (std::is_same_v<Row, Rows> || ...);
    }

public:
    StoredRows(IDatabase& database, DalContext& dal);

    // False when a read failed; the rows read are kept, the rest stays unread.
    bool readProject(int projectId);
    // The trees below every library object of the table (an assembly, door, drawer, hardware or
    // board table), for roots without a parent; the roots' own rows are not read. False as above.
    bool readLibrary(eTable rootTable);

    std::vector<dal::AssemblyRow> assembliesOfProject(int projectId);
    std::vector<dal::WallRow> wallsOfProject(int projectId);
    std::vector<dal::DoorRow> doorsOfAssembly(int assemblyId);
    std::vector<dal::DrawerRow> drawersOfAssembly(int assemblyId);
    // The parent table is that of an assembly, door or drawer.
    std::vector<dal::HardwareRow> hardwareOf(eTable parentTable, int parentId);
    // The parent table is that of an assembly, door, drawer or hardware item.
    std::vector<dal::BoardRow> boardsOf(eTable parentTable, int parentId);
    std::vector<dal::EdgeRow> edgesOfBoard(int boardId);
    std::vector<dal::SurfaceRow> surfacesOfBoard(int boardId);
    std::vector<dal::ControlPointRow> controlPointsOfBoard(int boardId);
    // The parent table is that of an edge or a surface.
    std::vector<dal::HoleRow> holesOf(eTable parentTable, int parentId);
    std::vector<dal::NonslantedControlPointRow> nonslantedPointsOf(int slantingDataId);
    std::vector<dal::DimensionLineRow> linesOfDrawing(int drawingId);
    // The drawings whose owner is exactly this identifier of database ids.
    std::vector<dal::DimensionDrawingRow> drawingsOf(int changeSource, const std::vector<int>& owner, bool& read);

    // Single owned records by their id; false when there is no such row.
    bool slantingData(int id, dal::SlantingDataRow& row);
    bool contouring(int id, dal::ContouringRow& row);
    bool joinery(int id, dal::JoineryRow& row);
    bool edging(int id, dal::EdgingRow& row);
    bool controlPoint(int id, dal::ControlPointRow& row);

    // For a save: every stored row of the project's tree by its id, read with one statement a
    // table before anything is written, so that a row saved as it is stored needs no statement.
    // Dimension drawings and lines are saved through rules of their own and are not kept.
    bool readStoredRows(int projectId);
    template <class Row>
    static constexpr bool keepsStoredRowsOf()
    {
        return keptIn<Row>(static_cast<StoredTables*>(nullptr));
    }
    // The row as stored when the save began; null for a row the read did not cover (of another
    // tree, inserted since, or before the read).
    template <class Row>
    const Row* storedRow(int id) const
    {
        const auto& stored = std::get<ById<Row>>(m_stored);
        const auto found = stored.find(id);
        return found == stored.end() ? nullptr : &found->second;
    }
    // The contouring the stored hole names.
    std::optional<int> storedContouringOfHole(int holeId) const;

private:
    using OwnerKey = std::pair<int, std::vector<int>>;

    // Reads the rows of one table of the tree and groups them by the keys each row gives.
    template <class Repository, class Groups, class KeysOf>
    bool readInto(Repository& repository, Groups& groups, const QString& condition, int projectId, KeysOf keysOf);
    // Calls the visit with each table's repository, its groups, the condition that selects the
    // tree's rows and the keys a row is grouped by; false when a visit was.
    template <class Visit>
    bool forEachTable(const TreeQueries& queries, Visit visit);

    // Whether the rows read so far name records of these tables, read by their ids.
    struct Named
    {
        bool slanting = false;
        bool contouring = false;
        bool joinery = false;
        bool edging = false;
        // Doors, drawers or hardware items: rows that hold boards beside the assemblies.
        bool fronts = false;
    };
    template <class Row>
    void note(const std::vector<Row>& rows, bool read);

    IDatabase& m_database;
    DalContext& m_dal;
    Named m_named;
    RowGroups<dal::AssemblyRow> m_assemblies;
    RowGroups<dal::WallRow> m_walls;
    RowGroups<dal::DoorRow> m_doors;
    RowGroups<dal::DrawerRow> m_drawers;
    RowGroups<dal::HardwareRow> m_hardware;
    RowGroups<dal::BoardRow> m_boards;
    RowGroups<dal::EdgeRow> m_edges;
    RowGroups<dal::SurfaceRow> m_surfaces;
    RowGroups<dal::ControlPointRow> m_controlPoints;
    RowGroups<dal::ControlPointRow> m_controlPointsById;
    RowGroups<dal::HoleRow> m_holes;
    RowGroups<dal::NonslantedControlPointRow> m_nonslantedPoints;
    RowGroups<dal::DimensionLineRow> m_lines;
    RowGroups<dal::DimensionDrawingRow, OwnerKey> m_drawings;
    RowGroups<dal::SlantingDataRow> m_slantingData;
    RowGroups<dal::ContouringRow> m_contourings;
    RowGroups<dal::JoineryRow> m_joineries;
    RowGroups<dal::EdgingRow> m_edgings;
    StoredTables m_stored;
};

} // namespace persistence
