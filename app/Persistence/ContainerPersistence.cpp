/*
 * Stores, loads, deletes and purges the containers of a project tree: projects, assemblies, doors,
 * drawers, hardware and walls. The functions for one kind handle its own row and pass its
 * collections to the tree walks, which take care of the children. Saving follows a fixed order:
 * pending removals, the parent id, the container's row, then the live children, which need the id
 * of that row. Loading clears the collections, inserts children from rows, then sets parents
 * before the children load their own contents. Doors and drawers share one set of templates, told
 * apart by a small FrontKind value.
 */
#include "Persistence/Mappers/BoardMapper.h"
#include "Persistence/Mappers/ContainerMappers.h"
#include "Persistence/Mappers/ProjectMapper.h"

#include "DalContext.h"
#include "Model/CAssembly.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Model/CProject.h"
#include "Model/CWall.h"
#include "Persistence/DimensionDrawingLoader.h"
#include "Persistence/KindPersistence.h"
#include "Persistence/LibraryKind.h"
#include "Persistence/StoredRows.h"
#include "Persistence/StandardChildren.h"
#include "Persistence/StandardLibrary.h"
#include "Persistence/TreeWalks.h"

namespace persistence::kinds {
namespace {

// The fold over && works through the collections from left to right and stops at the first
// failure, so later collections are then left untouched. The argument order is therefore the order
// of the deletes.
template <class... Collections>
bool removePendingOf(TreeSession& session, IEntity& owner, Collections&... collections)
{
    return (tree::removePending(collections, owner, session) && ...);
}

// Children are written under the given parent id and table, so the owner's row must be stored
// before this call. It stops at the first collection that fails.
template <class... Collections>
bool saveLiveOf(TreeSession& session, int parentId, eTable table, Collections&... collections)
{
    return (tree::saveLive(collections, session, parentId, table) && ...);
}

// Takes the children's rows out ahead of the owner's own row, which the callers delete only when
// this returns true.
template <class... Collections>
bool removeAllOf(TreeSession& session, IEntity& owner, Collections&... collections)
{
    return (tree::removeAll(collections, owner, session) && ...);
}

// A stored board reads its outline from its rows: the default one would only be cleared. A
// slanted board keeps it, which it still holds when its slant cannot be read.
template <class Interface, class Row>
std::unique_ptr<typename LibraryKind<Interface>::Entity> newChild(const Row& row)
{
    // Decided at compile time, because only board rows need to have a slantingDataId. A board row
    // with 0 there starts without an outline; one with 7 is built with the default outline.
    if constexpr (std::is_same_v<Interface, IBoard>) {
        if (row.slantingDataId == 0)
            return CBoard::withoutOutline();
    }
    return std::make_unique<typename LibraryKind<Interface>::Entity>();
}

// One child per stored row, each at the next free model id.
template <class Interface, class Row>
void insertRows(const std::vector<Row>& rows, EntityCollection<Interface>& children)
{
    for (const Row& row : rows) {
        auto child = newChild<Interface>(row);
        // The row is applied before the insert, so the collection receives a child that already
        // has its stored values.
        applyRow(row, *child);
        children.insert(std::move(child), -1);
    }
}

template <class... Collections>
void clearAll(Collections&... collections)
{
    (collections.clear(), ...);
}

// Parents are set in all the collections before the first child loads, so a child can reach its
// parent, and its siblings theirs, during its own load.
template <class... Collections>
void adoptAndLoad(IEntity& parent, TreeSession& session, bool announce, Collections&... collections)
{
    (tree::setParentOfEach(collections, &parent), ...);
    (tree::loadEach(collections, session, announce), ...);
}

// Goes down one level: the standard children below each live child are added to the same
// StandardChildren. Children marked as deleted are not visited.
template <class... Collections>
void appendStandardOfEach(TreeSession& session, StandardChildren& children, Collections&... collections)
{
    auto walk = [&](auto& collection) {
        for (const auto& entry : collection.liveElements())
            tree::appendStandard(*entry.second, session, children);
    };
    (walk(collections), ...);
}

// Boards without a live edge stay out of the model; their rows stay where they are.
void filterOutChildren(CAssembly& assembly)
{
    // Ids are collected first and deleted in a second loop, so the live elements do not change
    // while they are being walked.
    std::vector<int> empty;
    for (const auto& entry : assembly.boards().liveElements()) {
        auto* board = dynamic_cast<CBoard*>(entry.second.get());
        if (board && board->edges().size() == 0)
            empty.push_back(entry.first);
    }
    for (const int id : empty)
        assembly.boards().deleteElem(id);
    // Forgets the removals just made. Left in the collection, they would be taken as pending by
    // the next save or purge, and the rows of these boards would be deleted.
    assembly.boards().clearSavedDeleted();
}

} // namespace

// The last parameter has no name because an assembly takes its parent id as a project id, whatever
// the table.
bool save(CAssembly& assembly, TreeSession& session, int parentId, eTable)
{
    if (!removePendingOf(session, assembly, assembly.boards(), assembly.doors(), assembly.drawers(),
                         assembly.hardwareItems(), assembly.dimensionDrawings()))
        return false;
    assembly.setProjectId(parentId);
    if (!tree::storeRow(session.dal.assemblies(), assembly, session))
        return false;
    return saveLiveOf(session, assembly.getId(), eAssemblyTable, assembly.boards(), assembly.doors(),
                      assembly.drawers(), assembly.hardwareItems(), assembly.dimensionDrawings());
}

// The collections are emptied even when the id is 0, so an assembly that was never stored ends up
// without children and still counts as loaded.
bool load(CAssembly& assembly, TreeSession& session, bool announce)
{
    clearAll(assembly.boards(), assembly.doors(), assembly.drawers(), assembly.hardwareItems(),
             assembly.dimensionDrawings());
    const int id = assembly.getId();
    if (id == 0)
        return true;
    insertRows(session.rows.boardsOf(eAssemblyTable, id), assembly.boards());
    insertRows(session.rows.doorsOfAssembly(id), assembly.doors());
    insertRows(session.rows.drawersOfAssembly(id), assembly.drawers());
    insertRows(session.rows.hardwareOf(eAssemblyTable, id), assembly.hardwareItems());
    loadDimensionDrawings(session.rows, assembly, assembly.dimensionDrawings());
    adoptAndLoad(assembly, session, announce, assembly.boards(), assembly.doors(), assembly.drawers(),
                 assembly.hardwareItems(), assembly.dimensionDrawings());
    // Must follow adoptAndLoad: the boards get their edges there, and before it a board without an
    // outline would look empty and be dropped.
    filterOutChildren(assembly);
    return true;
}

// With id 0 there is no row to delete, so this succeeds without touching the children.
bool remove(CAssembly& assembly, TreeSession& session)
{
    if (assembly.getId() == 0)
        return true;
    if (!removeAllOf(session, assembly, assembly.boards(), assembly.doors(), assembly.drawers(),
                     assembly.hardwareItems(), assembly.dimensionDrawings()))
        return false;
    return session.dal.assemblies().deleteById(session.database, assembly.getId());
}

// Reads the standard children that name this assembly, then asks its live children for theirs, so
// the lists gather the whole branch. Nothing is inserted into the assembly itself.
bool appendStandard(CAssembly& assembly, TreeSession& session, StandardChildren& children)
{
    const int id = assembly.getId();
    if (id == 0)
        return true;
    loadBoardsByAssembly(session.database, id, true, children.boards);
    loadDoorsByAssembly(session.database, id, true, children.doors);
    loadDrawersByAssembly(session.database, id, true, children.drawers);
    loadHardwareByAssembly(session.database, id, true, children.hardware);
    appendStandardOfEach(session, children, assembly.boards(), assembly.doors(), assembly.drawers(),
                         assembly.hardwareItems());
    return true;
}

// Carries out the pending removals that save would start with, but writes no row of the assembly
// or its live children.
bool purge(CAssembly& assembly, TreeSession& session)
{
    return removePendingOf(session, assembly, assembly.boards(), assembly.doors(), assembly.drawers(),
                           assembly.hardwareItems(), assembly.dimensionDrawings());
}

namespace {

// Doors and drawers differ only in their table, repository and readers.
template <class Repository, class ReadBoards, class ReadHardware>
struct FrontKind
{
    eTable table;
    // A reference to the repository in the session's DalContext, so a FrontKind must not outlive
    // that context. The functions here build one for a single call.
    Repository& repository;
    ReadBoards readBoards;
    ReadHardware readHardware;
};

// Expects a front with boards, hardware and dimension drawings. The assembly id is set before
// storeRow so that it is part of the row, and the front's own id is read after it, when a new
// front has one.
template <class Front, class Kind>
bool saveFront(Front& front, TreeSession& session, int parentId, const Kind& kind)
{
    if (!removePendingOf(session, front, front.boards(), front.hardwareItems(), front.dimensionDrawings()))
        return false;
    front.setAssemblyId(parentId);
    if (!tree::storeRow(kind.repository, front, session))
        return false;
    return saveLiveOf(session, front.getId(), kind.table, front.boards(), front.hardwareItems(),
                      front.dimensionDrawings());
}

template <class Front, class Kind>
bool loadFront(Front& front, TreeSession& session, bool announce, const Kind& kind)
{
    clearAll(front.boards(), front.hardwareItems(), front.dimensionDrawings());
    if (front.getId() == 0)
        return true;
    // The table is passed along with the id because boards and hardware are looked up by both:
    // door 5 and drawer 5 are different owners.
    insertRows(session.rows.boardsOf(kind.table, front.getId()), front.boards());
    insertRows(session.rows.hardwareOf(kind.table, front.getId()), front.hardwareItems());
    loadDimensionDrawings(session.rows, front, front.dimensionDrawings());
    adoptAndLoad(front, session, announce, front.boards(), front.hardwareItems(), front.dimensionDrawings());
    return true;
}

// Removes the children first and the front's row last. A front with id 0 succeeds at once.
template <class Front, class Kind>
bool removeFront(Front& front, TreeSession& session, const Kind& kind)
{
    if (front.getId() == 0)
        return true;
    if (!removeAllOf(session, front, front.boards(), front.hardwareItems(), front.dimensionDrawings()))
        return false;
    return kind.repository.deleteById(session.database, front.getId());
}

template <class Front, class Kind>
bool appendFront(Front& front, TreeSession& session, StandardChildren& children, const Kind& kind)
{
    if (front.getId() == 0)
        return true;
    // The readers are called through the pointers in the kind, which is how the same code reads by
    // door id or by drawer id.
    kind.readBoards(session.database, front.getId(), true, children.boards);
    kind.readHardware(session.database, front.getId(), true, children.hardware);
    appendStandardOfEach(session, children, front.boards(), front.hardwareItems());
    return true;
}

// Taking the address with decltype requires that loadBoardsByDoor and loadHardwareByDoor are not
// overloaded; a second overload would make these expressions ambiguous.
auto doorKind(TreeSession& session)
{
    return FrontKind<dal::DoorRepository, decltype(&loadBoardsByDoor), decltype(&loadHardwareByDoor)>{
        eDoorTable, session.dal.doors(), &loadBoardsByDoor, &loadHardwareByDoor};
}

auto drawerKind(TreeSession& session)
{
    return FrontKind<dal::DrawerRepository, decltype(&loadBoardsByDrawer), decltype(&loadHardwareByDrawer)>{
        eDrawerTable, session.dal.drawers(), &loadBoardsByDrawer, &loadHardwareByDrawer};
}

} // namespace

bool save(CDoor& door, TreeSession& session, int parentId, eTable)
{
    return saveFront(door, session, parentId, doorKind(session));
}

bool load(CDoor& door, TreeSession& session, bool announce) { return loadFront(door, session, announce, doorKind(session)); }
bool remove(CDoor& door, TreeSession& session) { return removeFront(door, session, doorKind(session)); }

bool appendStandard(CDoor& door, TreeSession& session, StandardChildren& children)
{
    return appendFront(door, session, children, doorKind(session));
}

bool purge(CDoor& door, TreeSession& session)
{
    return removePendingOf(session, door, door.boards(), door.hardwareItems(), door.dimensionDrawings());
}

bool save(CDrawer& drawer, TreeSession& session, int parentId, eTable)
{
    return saveFront(drawer, session, parentId, drawerKind(session));
}

bool load(CDrawer& drawer, TreeSession& session, bool announce)
{
    return loadFront(drawer, session, announce, drawerKind(session));
}

bool remove(CDrawer& drawer, TreeSession& session) { return removeFront(drawer, session, drawerKind(session)); }

bool appendStandard(CDrawer& drawer, TreeSession& session, StandardChildren& children)
{
    return appendFront(drawer, session, children, drawerKind(session));
}

bool purge(CDrawer& drawer, TreeSession& session)
{
    return removePendingOf(session, drawer, drawer.boards(), drawer.hardwareItems(), drawer.dimensionDrawings());
}

// Hardware can sit in a drawer, a door or an assembly, and the table decides which id receives the
// parent id. With another table the ids are left as they are.
bool save(CHardware& hardware, TreeSession& session, int parentId, eTable parentTable)
{
    if (!removePendingOf(session, hardware, hardware.boards(), hardware.dimensionDrawings()))
        return false;
    if (parentTable == eDrawerTable)
        hardware.setDrawerId(parentId);
    else if (parentTable == eDoorTable)
        hardware.setDoorId(parentId);
    else if (parentTable == eAssemblyTable)
        hardware.setAssemblyId(parentId);
    if (!tree::storeRow(session.dal.hardware(), hardware, session))
        return false;
    return saveLiveOf(session, hardware.getId(), eHardwareTable, hardware.boards(), hardware.dimensionDrawings());
}

// Hardware holds boards and dimension drawings, but no further hardware, so its part of the tree
// ends with the boards.
bool load(CHardware& hardware, TreeSession& session, bool announce)
{
    clearAll(hardware.boards(), hardware.dimensionDrawings());
    if (hardware.getId() == 0)
        return true;
    insertRows(session.rows.boardsOf(eHardwareTable, hardware.getId()), hardware.boards());
    loadDimensionDrawings(session.rows, hardware, hardware.dimensionDrawings());
    adoptAndLoad(hardware, session, announce, hardware.boards(), hardware.dimensionDrawings());
    return true;
}

bool remove(CHardware& hardware, TreeSession& session)
{
    if (hardware.getId() == 0)
        return true;
    if (!removeAllOf(session, hardware, hardware.boards(), hardware.dimensionDrawings()))
        return false;
    return session.dal.hardware().deleteById(session.database, hardware.getId());
}

// Only the boards are asked for standard children of their own.
bool appendStandard(CHardware& hardware, TreeSession& session, StandardChildren& children)
{
    if (hardware.getId() == 0)
        return true;
    loadBoardsByHardware(session.database, hardware.getId(), true, children.boards);
    appendStandardOfEach(session, children, hardware.boards());
    return true;
}

bool purge(CHardware& hardware, TreeSession& session)
{
    return removePendingOf(session, hardware, hardware.boards(), hardware.dimensionDrawings());
}

// The project row carries its own customer id: the parent id plays no part.
bool save(CProject& project, TreeSession& session, int, eTable)
{
    if (!removePendingOf(session, project, project.assemblies(), project.walls(), project.dimensionDrawings()))
        return false;
    if (!tree::storeRow(session.dal.projects(), project, session))
        return false;
    // Comes after storeRow, when a new project has its id, and before the children are saved. If
    // the stored rows cannot be read, the save fails here with no live child written.
    if (!session.rows.readStoredRows(project.getId()))
        return false;
    return saveLiveOf(session, project.getId(), eProjectTable, project.assemblies(), project.walls(),
                      project.dimensionDrawings());
}

// Library assemblies that name the project are not part of its tree: loading them would make
// the next save or a project delete treat them as the project's own.
bool load(CProject& project, TreeSession& session, bool announce)
{
    clearAll(project.assemblies(), project.walls(), project.dimensionDrawings());
    if (project.getId() == 0)
        return true;
    // Comes before the lookups below, which take the project's rows from the same row reader.
    session.rows.readProject(project.getId());
    insertRows(session.rows.assembliesOfProject(project.getId()), project.assemblies());
    // Walls have their own loop because insertRows creates its children through LibraryKind.
    for (const dal::WallRow& row : session.rows.wallsOfProject(project.getId())) {
        auto wall = std::make_unique<CWall>();
        applyRow(row, *wall);
        project.walls().insert(std::move(wall), -1);
    }
    loadDimensionDrawings(session.rows, project, project.dimensionDrawings());
    adoptAndLoad(project, session, announce, project.assemblies(), project.walls(), project.dimensionDrawings());
    // Runs last, when assemblies, walls and drawings are in place and loaded, so that line ends
    // can be matched with objects from the whole project.
    resolveLineEnds(project, session);
    return true;
}

bool remove(CProject& project, TreeSession& session)
{
    if (project.getId() == 0)
        return true;
    if (!removeAllOf(session, project, project.assemblies(), project.walls(), project.dimensionDrawings()))
        return false;
    return session.dal.projects().deleteById(session.database, project.getId());
}

// Standard assemblies that name the project are returned in the separate list and kept out of
// project.assemblies(). Walls are not walked.
bool appendStandard(CProject& project, TreeSession& session, StandardChildren& children)
{
    if (project.getId() == 0)
        return true;
    loadStandardAssembliesByProject(session.database, project.getId(), children.assemblies);
    appendStandardOfEach(session, children, project.assemblies());
    return true;
}

// A wall saves no children here, so setting the project id and storing the row is the whole job.
bool save(CWall& wall, TreeSession& session, int parentId, eTable)
{
    wall.setProjectId(parentId);
    return tree::storeRow(session.dal.walls(), wall, session);
}

bool remove(CWall& wall, TreeSession& session)
{
    // For id 0 the || returns true before the repository is asked.
    return wall.getId() == 0 || session.dal.walls().deleteById(session.database, wall.getId());
}

} // namespace persistence::kinds
