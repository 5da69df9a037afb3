#include "Persistence/Mappers/BoardMapper.h"
#include "Persistence/Mappers/ContainerMappers.h"

#include "CDatabaseServiceManager.h"
#include "Persistence/EntityTreePersistence.h"
#include "Persistence/LibraryKind.h"
#include "Persistence/StandardLibrary.h"

#include <QtGlobal>
#include <QString>

#include <memory>
#include <optional>
#include <set>

namespace persistence {
namespace {

constexpr int kMadeHere = 2;
constexpr int kExtraMark = 4;

dal::StandardFilter filterFor(bool standard) { return dal::StandardFilter{standard ? 1 : 0, 0}; }

// The filter of a flag code of the by-flag readers; none for a code they do not know.
std::optional<dal::StandardFilter> filterForFlag(int flagCode)
{
    switch (flagCode) {
    case -5: return dal::StandardFilter{3, 4};
    case -1: return dal::StandardFilter{1, 0};
    case 0: return dal::StandardFilter{0, 0};
    case 1: return dal::StandardFilter{2, 1};
    case 2: return dal::StandardFilter{2, 2};
    case 4: return dal::StandardFilter{2, 4};
    default: qWarning("Flag isn't supported"); return std::nullopt;
    }
}

// With deferred given, each entity's preview image is left empty and its stored bytes go there.
template <class Interface, class Read>
bool readInto(EntityCollection<Interface>& items, Read read, EncodedPreviews* deferred = nullptr)
{
    using Kind = LibraryKind<Interface>;
    DalContext* dal = CDatabaseServiceManager::context();
    if (!dal)
        return false;
    std::vector<typename Kind::Row> rows;
    const bool done = read(*dal, rows);
    for (auto& row : rows) {
        auto entity = std::make_unique<typename Kind::Entity>();
        QByteArray preview;
        if (deferred)
            preview.swap(row.previewImage);
        applyRow(row, *entity);
        if (deferred && !preview.isEmpty())
            (*deferred)[entity.get()] = preview;
        items.insert(std::move(entity), -1);
    }
    return done;
}

template <class Interface>
bool readByFilter(IDatabase& database, const dal::StandardFilter& filter, EntityCollection<Interface>& items,
                  bool withChildren, EncodedPreviews* deferred = nullptr)
{
    const bool read = readInto(
        items,
        [&](DalContext& dal, auto& rows) {
            return LibraryKind<Interface>::repository(dal).getByStandard(database, filter, rows);
        },
        deferred);
    if (withChildren) {
        for (const auto& entry : items.liveElements())
            EntityTreePersistence::loadChildren(*entry.second, database, false);
    }
    return read;
}

// Runs on the context's database, connected for the call.
template <class Work>
bool onContextDatabase(Work work)
{
    DalContext* dal = CDatabaseServiceManager::context();
    if (!dal)
        return false;
    IDatabase& database = dal->database();
    struct Disconnect
    {
        IDatabase& database;
        ~Disconnect() { database.disconnect(); }
    } disconnectAtEnd{database};
    database.connect();
    return work(database);
}

template <class Interface>
bool readByFilterOnContext(const dal::StandardFilter& filter, EntityCollection<Interface>& items, bool withChildren,
                           EncodedPreviews* deferred = nullptr)
{
    return onContextDatabase(
        [&](IDatabase& database) { return readByFilter(database, filter, items, withChildren, deferred); });
}

template <class Interface, class Repository>
bool readByParent(IDatabase& database, int parentId, bool standard, EntityCollection<Interface>& items,
                  bool (Repository::*read)(IDatabase&, int, const dal::StandardFilter&,
                                           std::vector<typename LibraryKind<Interface>::Row>&))
{
    return readInto(items, [&](DalContext& dal, auto& rows) {
        return (LibraryKind<Interface>::repository(dal).*read)(database, parentId, filterFor(standard), rows);
    });
}

template <class Interface>
bool nameIsFree(const std::string& name)
{
    EntityCollection<Interface> items;
    readByFilterOnContext(filterFor(true), items, false);
    for (const auto& entry : items.liveElements()) {
        if (entry.second->getName() == name)
            return false;
    }
    return true;
}

template <class Interface>
void uniqueName(Interface& item)
{
    EntityCollection<Interface> items;
    readByFilterOnContext(filterFor(true), items, false);
    std::set<std::string> taken;
    for (const auto& entry : items.liveElements())
        taken.insert(entry.second->getName());
    for (int n = 1;; ++n) {
        const std::string candidate = item.getName() + "_Standard_" + std::to_string(n);
        if (!taken.count(candidate)) {
            item.setName(candidate);
            return;
        }
    }
}

// Shared steps of making a library object; clearOwners empties the kind's own container ids.
template <class Interface, class ClearOwners>
bool storeAsStandard(Interface& item, bool mark, eTable treeTable, ClearOwners clearOwners)
{
    DalContext* dal = CDatabaseServiceManager::context();
    if (!dal)
        return false;
    item.setStandard(kMadeHere + (mark ? kExtraMark : 0));
    item.setParentId(0);
    item.setModelId(-1);
    item.setParent(nullptr);
    clearOwners(item);
    auto row = toRow(item);
    row.id = 0;
    if (!LibraryKind<Interface>::repository(*dal).save(row))
        return false;
    applyRow(row, item);
    return onContextDatabase(
        [&](IDatabase& database) { return EntityTreePersistence::saveWithChildren(item, database, 0, treeTable); });
}

} // namespace

#define PV_LOAD_BY_STANDARD(Interface)                                                                               \
    bool loadByStandard(IDatabase& database, bool standard, EntityCollection<Interface>& items, bool withChildren)   \
    {                                                                                                                \
        return readByFilter(database, filterFor(standard), items, withChildren);                                     \
    }                                                                                                                \
    bool loadByStandard(bool standard, EntityCollection<Interface>& items, bool withChildren)                        \
    {                                                                                                                \
        return readByFilterOnContext(filterFor(standard), items, withChildren);                                      \
    }                                                                                                                \
    bool loadByStandardFlag(int flagCode, EntityCollection<Interface>& items, bool withChildren)                     \
    {                                                                                                                \
        const std::optional<dal::StandardFilter> filter = filterForFlag(flagCode);                                   \
        return filter && readByFilterOnContext(*filter, items, withChildren);                                        \
    }                                                                                                                \
    bool loadByStandardFlag(int flagCode, EntityCollection<Interface>& items, bool withChildren,                     \
                            EncodedPreviews& previews)                                                               \
    {                                                                                                                \
        const std::optional<dal::StandardFilter> filter = filterForFlag(flagCode);                                   \
        return filter && readByFilterOnContext(*filter, items, withChildren, &previews);                             \
    }

PV_LOAD_BY_STANDARD(IAssembly)
PV_LOAD_BY_STANDARD(IBoard)
PV_LOAD_BY_STANDARD(IDoor)
PV_LOAD_BY_STANDARD(IDrawer)
PV_LOAD_BY_STANDARD(IHardware)
#undef PV_LOAD_BY_STANDARD

bool loadBoardsByAssembly(IDatabase& database, int parentId, bool standard, EntityCollection<IBoard>& boards)
{
    return readByParent(database, parentId, standard, boards, &dal::BoardRepository::getByAssemblyId);
}

bool loadBoardsByDoor(IDatabase& database, int parentId, bool standard, EntityCollection<IBoard>& boards)
{
    return readByParent(database, parentId, standard, boards, &dal::BoardRepository::getByDoorId);
}

bool loadBoardsByDrawer(IDatabase& database, int parentId, bool standard, EntityCollection<IBoard>& boards)
{
    return readByParent(database, parentId, standard, boards, &dal::BoardRepository::getByDrawerId);
}

bool loadBoardsByHardware(IDatabase& database, int parentId, bool standard, EntityCollection<IBoard>& boards)
{
    return readByParent(database, parentId, standard, boards, &dal::BoardRepository::getByHardwareId);
}

bool loadDoorsByAssembly(IDatabase& database, int parentId, bool standard, EntityCollection<IDoor>& doors)
{
    return readByParent(database, parentId, standard, doors, &dal::DoorRepository::getByAssemblyId);
}

bool loadDrawersByAssembly(IDatabase& database, int parentId, bool standard, EntityCollection<IDrawer>& drawers)
{
    return readByParent(database, parentId, standard, drawers, &dal::DrawerRepository::getByAssemblyId);
}

bool loadHardwareByAssembly(IDatabase& database, int parentId, bool standard, EntityCollection<IHardware>& items)
{
    return readByParent(database, parentId, standard, items, &dal::HardwareRepository::getByAssemblyId);
}

bool loadHardwareByDoor(IDatabase& database, int parentId, bool standard, EntityCollection<IHardware>& items)
{
    return readByParent(database, parentId, standard, items, &dal::HardwareRepository::getByDoorId);
}

bool loadHardwareByDrawer(IDatabase& database, int parentId, bool standard, EntityCollection<IHardware>& items)
{
    return readByParent(database, parentId, standard, items, &dal::HardwareRepository::getByDrawerId);
}

bool loadAssembliesByProject(IDatabase& database, int projectId, EntityCollection<IAssembly>& assemblies)
{
    return readInto(assemblies, [&](DalContext& dal, auto& rows) {
        return dal.assemblies().getByProjectId(database, projectId, rows);
    });
}

bool loadStandardAssembliesByProject(IDatabase& database, int projectId, EntityCollection<IAssembly>& assemblies)
{
    return readInto(assemblies, [&](DalContext& dal, auto& rows) {
        return dal.assemblies().getByProjectId(database, projectId, filterFor(true), rows);
    });
}

bool loadProjectAssemblies(IDatabase& database, int projectId, EntityCollection<IAssembly>& assemblies)
{
    return readInto(assemblies, [&](DalContext& dal, auto& rows) {
        return dal.assemblies().getByProjectId(database, projectId, filterFor(false), rows);
    });
}

bool makeStandard(IAssembly& assembly, bool mark)
{
    return storeAsStandard(assembly, mark, eProjectTable, [](IAssembly&) {});
}

bool makeStandard(IBoard& board, bool mark)
{
    return storeAsStandard(board, mark, eBoardTable, [](IBoard& item) {
        item.setAssemblyId(0);
        item.setDoorId(0);
        item.setDrawerId(0);
        item.setHardwareId(0);
    });
}

bool makeStandard(IDoor& door, bool mark)
{
    return storeAsStandard(door, mark, eAssemblyTable, [](IDoor& item) { item.setAssemblyId(0); });
}

bool makeStandard(IDrawer& drawer, bool mark)
{
    return storeAsStandard(drawer, mark, eAssemblyTable, [](IDrawer& item) { item.setAssemblyId(0); });
}

bool makeStandard(IHardware& hardware, bool mark)
{
    return storeAsStandard(hardware, mark, eAssemblyTable, [](IHardware& item) {
        item.setAssemblyId(0);
        item.setDoorId(0);
        item.setDrawerId(0);
    });
}

void makeUniqueStandardName(IBoard& board) { uniqueName(board); }
void makeUniqueStandardName(IDoor& door) { uniqueName(door); }
void makeUniqueStandardName(IDrawer& drawer) { uniqueName(drawer); }
void makeUniqueStandardName(IHardware& hardware) { uniqueName(hardware); }

bool isStandardAssemblyNameUnique(const std::string& name) { return nameIsFree<IAssembly>(name); }
bool isStandardBoardNameUnique(const std::string& name) { return nameIsFree<IBoard>(name); }
bool isStandardDoorNameUnique(const std::string& name) { return nameIsFree<IDoor>(name); }
bool isStandardDrawerNameUnique(const std::string& name) { return nameIsFree<IDrawer>(name); }
bool isStandardHardwareNameUnique(const std::string& name) { return nameIsFree<IHardware>(name); }

// In one transaction: a deletion refused halfway leaves the object whole, children included.
bool deleteWithChildren(IEntity& entity)
{
    return onContextDatabase([&](IDatabase& database) {
        if (!database.beginTransaction())
            return false;
        if (EntityTreePersistence::deleteWithChildren(entity, database) && database.commitTransaction())
            return true;
        database.rollbackTransaction();
        return false;
    });
}

} // namespace persistence
