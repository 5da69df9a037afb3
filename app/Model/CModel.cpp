/*
 * Keeps one project tree and answers which assembly, door, drawer, hardware item or board is being
 * worked on. The selection holds identifiers, not pointers, and getCurrentItem resolves a single
 * selected one against the present project at each call. Selecting also runs updateCurrentChain,
 * which marks the ancestors as current in their collections; the getters then follow those marks
 * downwards, with the level choosing the branch. Loading first swaps in an empty customer and
 * project, lets the store fill them, and then rebuilds m_materials, whose raw pointers lead into
 * m_textures.
 */
#include "Model/CModel.h"

#include "Model/AttributeIdentifier.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CCustomerInfo.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CGraphicalOptions.h"
#include "Model/CHardware.h"
#include "Model/CMaterial.h"
#include "Model/CProject.h"
#include "Model/EntityGraphOperations.h"
#include "Model/EntityLookup.h"
#include "Model/FaceIdentifier.h"
#include "Model/ModelEnvironment.h"
#include "Model/ModelStore.h"
#include "Engine/OgreEngine.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>

#include <algorithm>

namespace {

// updateCurrentChain accepts the types from the first to the last of these, so it depends on the
// order of the enum.
constexpr int kFirstItemType = eAssemblyItem;
constexpr int kLastItemType = eBoardInHardwareInDrawer;

// The project is the one type that getEntityFromId accepts without ids, so the type alone makes a
// complete identifier.
ItemIdentifier projectContainer()
{
    ItemIdentifier container;
    container.type = eProjectItem;
    return container;
}

// Clearing the flag in the destructor covers the early returns of the load methods as well as a
// thrown exception. It does not nest: an inner instance would clear the flag while the outer load
// still runs.
struct LoadFlag
{
    CModel& model;
    explicit LoadFlag(CModel& m) : model(m) { model.setInitialLoadStarted(true); }
    ~LoadFlag() { model.setInitialLoadStarted(false); }
};

ModelLoadResult noStore()
{
    ModelLoadResult result;
    result.message = QCoreApplication::translate("CModel", "No database is open.").toStdString();
    return result;
}

} // namespace

CModel::CModel()
    : m_graphicalOptions(std::make_unique<CGraphicalOptions>())
    , m_currentContainer(projectContainer())
{
    resetFilters();
}

CModel::~CModel() = default;

CCustomerInfo* CModel::getCurrentCustomerInfo() const { return m_customer.get(); }
CProject* CModel::getCurrentProject() const { return m_project.get(); }

void CModel::setCurrentProject(CProject* project)
{
    // Resetting the pointer to the project it already holds would delete that project and keep a
    // dangling pointer. A different project is taken over and the old one is freed.
    if (project != m_project.get())
        m_project.reset(project);
}

void CModel::setCurrentCustomerInfo(std::unique_ptr<CCustomerInfo> customer)
{
    m_customer = std::move(customer);
}

eHierarchyLevelType CModel::getCurrentLevel() const { return m_currentLevel; }
void CModel::setCurrentLevel(const eHierarchyLevelType& level) { m_currentLevel = level; }
CGraphicalOptions* CModel::getGraphicalOptions() const { return m_graphicalOptions.get(); }
const IModel::IdToMaterialMap& CModel::getMaterials() const { return m_materials; }
EntityCollection<IMaterial>& CModel::getTextures() { return m_textures; }

// The material stays owned by m_textures, so the pointer is good only until the textures are next
// cleared. An unknown id gives null.
CMaterial* CModel::getTexture(int id) const
{
    const auto found = m_materials.find(id);
    return found == m_materials.end() ? nullptr : found->second;
}

CAssembly* CModel::getCurrentAssembly() const
{
    if (!m_project)
        return nullptr;
    // The collection getters report the id through a reference; here and in the getters below it
    // is needed for the call but not used afterwards.
    int id = -1;
    return m_project->getCurrentAssembly(id);
}

CBoard* CModel::getCurrentBoardInAssembly() const
{
    CAssembly* assembly = getCurrentAssembly();
    int id = -1;
    return assembly ? assembly->getCurrentBoard(id) : nullptr;
}

CDoor* CModel::getCurrentDoor() const
{
    // The assembly may well have a current door, but it counts only at these two levels. At the
    // levels of hardware in a door the result is null, and getCurrentHardware therefore asks the
    // assembly for the door itself.
    if (m_currentLevel != eDoorLevel && m_currentLevel != eBoardInDoorLevel)
        return nullptr;
    CAssembly* assembly = getCurrentAssembly();
    int id = -1;
    return assembly ? assembly->getCurrentDoor(id) : nullptr;
}

CDrawer* CModel::getCurrentDrawer() const
{
    if (m_currentLevel != eDrawerLevel && m_currentLevel != eBoardInDrawerLevel)
        return nullptr;
    CAssembly* assembly = getCurrentAssembly();
    int id = -1;
    return assembly ? assembly->getCurrentDrawer(id) : nullptr;
}

CHardware* CModel::getCurrentHardware() const
{
    CAssembly* assembly = getCurrentAssembly();
    if (!assembly)
        return nullptr;
    int id = -1;
    // The level tells which owner to ask: the current door, the current drawer or the assembly
    // itself. At the remaining levels there is no current hardware, whatever the collections have
    // marked.
    switch (m_currentLevel) {
    case eHardwareInDoorLevel:
    case eBoardInHardwareInDoorLevel:
        if (CDoor* door = assembly->getCurrentDoor(id))
            return door->getCurrentHardware(id);
        return nullptr;
    case eHardwareInDrawerLevel:
    case eBoardInHardwareInDrawerLevel:
        if (CDrawer* drawer = assembly->getCurrentDrawer(id))
            return drawer->getCurrentHardware(id);
        return nullptr;
    case eHardwareInAssemblyLevel:
    case eBoardInHardwareLevel: return assembly->getCurrentHardware(id);
    default: return nullptr;
    }
}

CBoard* CModel::getCurrentBoard() const
{
    CAssembly* assembly = getCurrentAssembly();
    if (!assembly)
        return nullptr;
    int id = -1;
    switch (m_currentLevel) {
    // At project level too the answer is the current board of the current assembly.
    case eProjectLevel:
    case eAssemblyLevel:
    case eBoardInAssemblyLevel: return assembly->getCurrentBoard(id);
    case eDoorLevel:
    case eBoardInDoorLevel: {
        CDoor* door = assembly->getCurrentDoor(id);
        return door ? door->getCurrentBoard(id) : nullptr;
    }
    case eDrawerLevel:
    case eBoardInDrawerLevel: {
        CDrawer* drawer = assembly->getCurrentDrawer(id);
        return drawer ? drawer->getCurrentBoard(id) : nullptr;
    }
    case eHardwareInAssemblyLevel:
    case eBoardInHardwareLevel: {
        CHardware* hardware = assembly->getCurrentHardware(id);
        return hardware ? hardware->getCurrentBoard(id) : nullptr;
    }
    case eHardwareInDoorLevel:
    case eBoardInHardwareInDoorLevel:
    case eHardwareInDrawerLevel:
    case eBoardInHardwareInDrawerLevel: {
        // A board that is the single selected item takes precedence here; otherwise the current
        // board of the current hardware is used. With several items selected getCurrentItem gives
        // null, the cast stays null and the second way applies.
        if (auto* board = dynamic_cast<CBoard*>(getCurrentItem()))
            return board;
        CHardware* hardware = getCurrentHardware();
        return hardware ? hardware->getCurrentBoard(id) : nullptr;
    }
    default: return nullptr;
    }
}

void CModel::forEach(const EntityVisitor& visitor)
{
    if (!m_project)
        return;
    visitor(*m_project);
    m_project->forEachChild(visitor);
}

SHFilter* CModel::getFilterByType(eSpreadsheetType type) const
{
    const auto found = m_filters.find(type);
    return found == m_filters.end() ? nullptr : found->second.get();
}

bool CModel::getInitialLoadStarted() const { return m_initialLoadStarted; }
void CModel::setInitialLoadStarted(bool started) { m_initialLoadStarted = started; }

ItemIdentifier CModel::getCurrentItemIdentifier() const
{
    ItemIdentifier identifier;
    if (IEntity* item = getCurrentItem())
        EntityGraphOperations::buildIdentifier(*item, identifier);
    return identifier;
}

std::vector<ItemIdentifier> CModel::getCurrentSelection() const { return m_currentSelection; }
IEntity* CModel::getCurrentContainerEntity() const { return getEntityFromId(m_currentContainer); }
ItemIdentifier CModel::getCurrentContainer() const { return m_currentContainer; }
void CModel::setCurrentContainer(const ItemIdentifier& container) { m_currentContainer = container; }

void CModel::setCurrentItemIdentifier(const ItemIdentifier& identifier)
{
    setCurrentSelection({identifier});
    updateCurrentChain(identifier);
}

// Stores the usable identifiers without duplicates, in the order of their first appearance. For A,
// B, A the selection becomes A, B, while the chain follows the last entry given, which is A. An
// empty list clears the selection and leaves the chain as it was.
void CModel::setCurrentSelection(const std::vector<ItemIdentifier>& selection)
{
    m_currentSelection.clear();
    for (const ItemIdentifier& identifier : selection) {
        const ItemIdentifier item(identifier);
        if (item.type == eInvalidItem || (item.ids.empty() && item.type != eProjectItem))
            continue;
        if (std::find(m_currentSelection.begin(), m_currentSelection.end(), item) == m_currentSelection.end())
            m_currentSelection.push_back(item);
    }
    if (!selection.empty())
        updateCurrentChain(selection.back());
}

IEntity* CModel::getCurrentItem() const
{
    // Several selected items have no single current one, so the result is null just as for an
    // empty selection.
    return m_currentSelection.size() == 1 ? getEntityFromId(m_currentSelection.front()) : nullptr;
}

void CModel::setCurrentItem(IEntity* entity)
{
    // Null empties the selection but leaves the current marks in the tree, so getCurrentAssembly
    // can still return an assembly afterwards.
    if (!entity) {
        m_currentSelection.clear();
        return;
    }
    ItemIdentifier identifier;
    EntityGraphOperations::buildIdentifier(*entity, identifier);
    updateCurrentChain(identifier);
    setCurrentItemIdentifier(identifier);
}

IEntity* CModel::getEntityFromId(const ItemIdentifier& identifier) const
{
    if (identifier.type == eInvalidItem || (identifier.ids.empty() && identifier.type != eProjectItem))
        return nullptr;
    // The cast needs the object to be a real AttributeIdentifier whenever getType() says so, so
    // such identifiers must arrive by reference and not as a copied base. A face identifier is
    // built anew from the base.
    switch (identifier.getType()) {
    case ItemIdentifier::eAttributeIdentifier:
        return getAttributeEntityFromId(static_cast<const AttributeIdentifier&>(identifier));
    case ItemIdentifier::eFaceIdentifier: return getFaceEntityFromId(FaceIdentifier(identifier));
    default: return getItemEntityFromId(identifier);
    }
}

IEntity* CModel::getItemEntityFromId(const ItemIdentifier& identifier) const
{
    return EntityLookup(m_project.get()).item(identifier);
}

IEntity* CModel::getFaceEntityFromId(const FaceIdentifier& identifier) const
{
    IEntity* item = getItemEntityFromId(identifier);
    if (!item) {
        qDebug() << "Error: In function getFaceEntityFromId, call getItemEntityFromId() returned NULL.";
        return nullptr;
    }
    return EntityLookup::faceOf(item, identifier);
}

// Resolution goes in steps, from item to face to hole, and the first step that fails logs a
// message and gives null.
IEntity* CModel::getAttributeEntityFromId(const AttributeIdentifier& identifier) const
{
    IEntity* face = getFaceEntityFromId(identifier);
    if (!face) {
        qDebug() << "Error: In function getAttributeEntityFromId, call getFaceEntityFromId() returned NULL.";
        return nullptr;
    }
    return EntityLookup::holeOf(face, identifier);
}

eUnits CModel::getCurrentUnits() const { return m_project ? m_project->getUnits() : eUnits(eUnits::eImperial); }

// The old filter objects are freed, so a pointer taken from getFilterByType must be fetched again
// after this, and thus after a load.
void CModel::resetFilters()
{
    for (const eSpreadsheetType type : {eGeneralSpreadsheet, eLevelSpreadsheet, eObjectSpreadsheet})
        m_filters[type] = std::make_unique<SHFilter>();
}

const std::vector<std::string>& CModel::getSaveMessages() const { return m_saveMessages; }

// Marks the path from the project down to the identified entity as current, so that the getters
// agree with the selection. The editing level is not touched. A path that cannot be resolved stops
// the work, in some cases after part of it has been marked.
void CModel::updateCurrentChain(const ItemIdentifier& identifier)
{
    if (!m_project)
        return;
    const std::vector<int>& ids = identifier.ids;
    const int type = identifier.type;
    // The project identifier has no ids and ends here, so selecting the project keeps the current
    // assembly.
    if (type < kFirstItemType || type > kLastItemType || ids.empty())
        return;
    auto parentOf = [this](const ItemIdentifier& child) {
        // convert2ParentIdent changes the identifier it is called on, so the caller's one is
        // copied first.
        ItemIdentifier parent(child);
        parent.convert2ParentIdent();
        return std::make_pair(parent, getEntityFromId(parent));
    };
    switch (type) {
    case eBoardInAssembly:
    case eHardwareInAssembly:
    case eDoorInAssembly:
    case eDrawerInAssembly: {
        auto* assembly = dynamic_cast<CAssembly*>(parentOf(identifier).second);
        if (!assembly)
            return;
        assembly->setCurrentObject(identifier);
        break;
    }
    case eBoardInDoor:
    case eHardwareInDoor:
    case eBoardInDrawer:
    case eHardwareInDrawer:
    case eBoardInHardware: {
        const auto [containerId, container] = parentOf(identifier);
        // An item two steps below the assembly needs two marks: the item in its container, and the
        // container in the assembly. containerId is kept for the second.
        auto* assembly = dynamic_cast<CAssembly*>(parentOf(containerId).second);
        if (auto* door = dynamic_cast<CDoor*>(container))
            door->setCurrentObject(identifier);
        else if (auto* drawer = dynamic_cast<CDrawer*>(container))
            drawer->setCurrentObject(identifier);
        else if (auto* hardware = dynamic_cast<CHardware*>(container))
            hardware->setCurrentObject(identifier);
        else
            return;
        if (!assembly)
            return;
        assembly->setCurrentObject(containerId);
        break;
    }
    case eBoardInHardwareInDoor:
    case eBoardInHardwareInDrawer: {
        // The ids run assembly, door or drawer, hardware, board. For a board in hardware in a door
        // with ids 2, 5, 3, 9, assembly 2, door 5, hardware 3 and board 9 become current in turn.
        if (ids.size() < 4)
            return;
        CAssembly* assembly = m_project->getAssemblyByID(ids[0]);
        if (!assembly)
            return;
        // The assembly is marked before the door or drawer is looked up, so it becomes current
        // even when the deeper ids lead nowhere.
        m_project->assemblies().setCurrentId(ids[0]);
        CHardware* hardware = nullptr;
        if (type == eBoardInHardwareInDoor) {
            CDoor* door = assembly->getDoorByID(ids[1]);
            if (!door)
                return;
            assembly->doors().setCurrentId(ids[1]);
            hardware = door->getHardwareByID(ids[2]);
            if (hardware)
                door->hardwareItems().setCurrentId(ids[2]);
        } else {
            CDrawer* drawer = assembly->getDrawerByID(ids[1]);
            if (!drawer)
                return;
            assembly->drawers().setCurrentId(ids[1]);
            hardware = drawer->getHardwareByID(ids[2]);
            if (hardware)
                drawer->hardwareItems().setCurrentId(ids[2]);
        }
        if (hardware)
            hardware->boards().setCurrentId(ids[3]);
        return;
    }
    default: break;
    }
    // Reached by an assembly identifier directly and by the shallower cases once their own marks
    // are set. In each of them the first id is the assembly's.
    m_project->assemblies().setCurrentId(ids[0]);
}

// Frees the previous objects, so pointers to the old customer, project, tree or graphical options
// must not be kept across a load.
void CModel::replaceCustomerAndProject()
{
    m_customer = std::make_unique<CCustomerInfo>();
    m_project = std::make_unique<CProject>();
    m_graphicalOptions = std::make_unique<CGraphicalOptions>();
}

// Has to run after each change to m_textures, because the map holds bare pointers to its elements.
// For duplicate ids emplace keeps the first material met.
void CModel::fillMaterialMap()
{
    m_materials.clear();
    for (const auto& entry : m_textures.liveElements()) {
        auto* material = dynamic_cast<CMaterial*>(entry.second.get());
        if (material)
            m_materials.emplace(material->getId(), material);
    }
}

void CModel::selectLoadedAssembly()
{
    if (CAssembly* assembly = getCurrentAssembly())
        setCurrentItemIdentifier(ItemIdentifier(assembly->modelId(), eAssemblyItem));
}


// The customer id is ignored; the project id alone picks what is loaded. The old project is gone
// before the store is asked for, so a failed load leaves an empty one.
ModelLoadResult CModel::load(int, int projectId)
{
    LoadFlag loading(*this);
    replaceCustomerAndProject();
    resetFilters();
    IModelStore* store = ModelStore::current();
    if (!store)
        return noStore();
    if (render::OgreEngine* engine = render::OgreEngine::instance())
        engine->removeMaterialsAndTextures();
    m_textures.clear();
    const ModelLoadResult result = store->loadProject(projectId, *m_customer, *m_project, m_textures);
    // A refused project leaves nothing of its tree in the model, so no view draws a row of it.
    if (!result.loaded())
        replaceCustomerAndProject();
    // Needed after a refused load too: m_textures was cleared above, and the map would otherwise
    // still point at the freed materials.
    fillMaterialMap();
    selectLoadedAssembly();
    if (result.loaded())
        ModelEnvironment::startWorkTime(m_project->getTimeSpent());
    return result;
}

// Like load, but from a given database and without starting the work time. A missing store or
// database gives false after the old project has already been replaced.
bool CModel::load_from_db(CDatabase* database, int customerId, int projectId, bool suppressTextures)
{
    LoadFlag loading(*this);
    replaceCustomerAndProject();
    resetFilters();
    IModelStore* store = ModelStore::current();
    if (!store || !database)
        return false;
    // With suppressTextures the present materials stay, and the store is told through the negated
    // flag not to load any.
    if (!suppressTextures)
        m_textures.clear();
    const ModelLoadResult result = store->loadProjectFrom(*database, customerId, projectId, !suppressTextures,
                                                          *m_customer, *m_project, m_textures);
    if (!result.loaded())
        replaceCustomerAndProject();
    fillMaterialMap();
    selectLoadedAssembly();
    return result.loaded();
}

bool CModel::save()
{
    // Cleared before the checks, so messages of an earlier save do not survive a save that returns
    // false at once.
    m_saveMessages.clear();
    IModelStore* store = ModelStore::current();
    if (!m_project || !store)
        return false;
    // The store takes the customer by reference, so one must exist even if none was ever set.
    if (!m_customer)
        m_customer = std::make_unique<CCustomerInfo>();
    // Both times are written into the project before the store sees it, so they are part of what
    // is saved. Without a running work time the spent time keeps its earlier value.
    if (const std::optional<QDateTime> spent = ModelEnvironment::workTime())
        m_project->setTimeSpent(*spent);
    m_project->setLastActivityTimestamp(QDateTime::currentDateTime());
    return store->saveProject(*m_customer, *m_project, m_saveMessages);
}

bool CModel::save_to_db(CDatabase* database, ProjectTransferHelper* helper, bool flag)
{
    IModelStore* store = ModelStore::current();
    if (!m_project || !database || !helper || !store)
        return false;
    if (!m_customer)
        m_customer = std::make_unique<CCustomerInfo>();
    return store->saveTransferredProject(*database, *m_customer, *m_project, *helper, flag);
}

void CModel::loadTextures()
{
    IModelStore* store = ModelStore::current();
    // Without a store the present materials are kept, since clearing starts only after this test.
    if (!store)
        return;
    m_textures.clear();
    store->loadMaterials(m_textures);
    fillMaterialMap();
}

void CModel::loadTextures(CDatabase* database)
{
    IModelStore* store = ModelStore::current();
    if (!store || !database)
        return;
    m_textures.clear();
    store->loadMaterials(*database, m_textures);
    fillMaterialMap();
}

bool CModel::removeFromDeletedWithChildren(IEntity* entity)
{
    IModelStore* store = ModelStore::current();
    return entity && store && store->removeFromDeletedWithChildren(*entity);
}
