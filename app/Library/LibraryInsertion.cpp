#include "Library/LibraryInsertion.h"

#include "Scene/GraphicsHolder.h"

#include "Model/CAssembly.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Model/CProject.h"
#include "Model/DimensionDrawingLookups.h"
#include "Model/EntityGraphOperations.h"
#include "Model/IModel.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CController.h"
#include "commands/CInsertObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/IUserPrompt.h"
#include "commands/Rounding.h"
#include "commands/VerificationMessageBox.h"

#include "Engine/OgreEngine.h"
#include "Object.h"
#include "Views/OgreView.h"

#include <QCoreApplication>

#include <memory>

namespace {

using Kind = render::OgreEngine::ObjectType;

const QString kBoardSuffix = QStringLiteral("Board");
// The controller may grow the container rather than refuse what does not fit.
constexpr int kGrowingGroup = 1;

QString tr(const char* text)
{
    return QCoreApplication::translate("LibraryDialog", text);
}

bool isBoard(const QString& kind)
{
    return kind.endsWith(kBoardSuffix);
}

// Doors and drawers go only into assemblies; boards and hardware also into the fronts; boards
// also into hardware.
bool mayReceive(int renderKind, const QString& kind)
{
    switch (renderKind) {
    case Kind::OT_ASSEMBLY: return true;
    case Kind::OT_DOOR:
    case Kind::OT_DRAWER: return isBoard(kind) || kind == QLatin1String("Hardware");
    case Kind::OT_HARDWARE: return isBoard(kind);
    default: return false;
    }
}

// The item type the kind becomes in a container of that item type; eInvalidItem when it does
// not go there.
eElementChangeSource insertedType(const QString& kind, int container)
{
    if (kind == QLatin1String("Door"))
        return container == eAssemblyItem ? eDoorInAssembly : eInvalidItem;
    if (kind == QLatin1String("Drawer"))
        return container == eAssemblyItem ? eDrawerInAssembly : eInvalidItem;
    if (kind == QLatin1String("Hardware")) {
        switch (container) {
        case eAssemblyItem: return eHardwareInAssembly;
        case eDoorInAssembly: return eHardwareInDoor;
        case eDrawerInAssembly: return eHardwareInDrawer;
        default: return eInvalidItem;
        }
    }
    if (isBoard(kind)) {
        switch (container) {
        case eAssemblyItem: return eBoardInAssembly;
        case eDoorInAssembly: return eBoardInDoor;
        case eDrawerInAssembly: return eBoardInDrawer;
        case eHardwareInAssembly: return eBoardInHardware;
        case eHardwareInDoor: return eBoardInHardwareInDoor;
        case eHardwareInDrawer: return eBoardInHardwareInDrawer;
        default: return eInvalidItem;
        }
    }
    return eInvalidItem;
}

// A new entity of the inserted kind, sized to a third of the container; boards keep their
// default size, since a third of a cabinet is no board thickness.
std::unique_ptr<IEntity> newPrototype(eElementChangeSource type, const render::Object& container)
{
    std::unique_ptr<IEntity> entity;
    switch (type) {
    case eDoorInAssembly: entity = std::make_unique<CDoor>(); break;
    case eDrawerInAssembly: entity = std::make_unique<CDrawer>(); break;
    case eHardwareInAssembly:
    case eHardwareInDoor:
    case eHardwareInDrawer: entity = std::make_unique<CHardware>(); break;
    default: return nullptr;
    }
    // The render size in the model's axes.
    const Ogre::Vector3 size = container.getDimensions();
    entity->setDimensions({Rounding::UnitRound(size.z / 3.0), Rounding::UnitRound(size.x / 3.0),
                           Rounding::UnitRound(size.y / 3.0)});
    return entity;
}

template <class Item>
void appendShown(const GraphicsHolder& registry, const Item* item, std::vector<render::Object*>& objects)
{
    ItemIdentifier id;
    if (item && EntityGraphOperations::buildIdentifier(*item, id)) {
        if (render::Object* object = registry.getItem<render::Object>(id))
            objects.push_back(object);
    }
}

} // namespace

LibraryInsertion::LibraryInsertion(GraphicsHolder& registry, IUserPrompt& prompt)
    : m_registry(registry), m_prompt(prompt)
{
}

bool LibraryInsertion::dimensionDrawingOpen(IModel& model)
{
    const CDimensionDrawingMixinCollection* drawings = getDrawingCollection(&model);
    return render::OgreView::openedDimensioningModes() > 0 || (drawings && drawings->hasOpenDrawing());
}

std::vector<render::Object*> LibraryInsertion::levelCandidates(IModel& model) const
{
    std::vector<render::Object*> objects;
    CProject* project = model.getCurrentProject();
    CAssembly* assembly = model.getCurrentAssembly();
    int id = -1;
    switch (model.getCurrentLevel()) {
    case eProjectLevel:
        for (int n = 0; project && n < project->getAssembliesCount(); ++n)
            appendShown(m_registry, project->getAssemblyByNumber(n, id), objects);
        break;
    case eAssemblyLevel: appendShown(m_registry, assembly, objects); break;
    case eDoorLevel: appendShown(m_registry, assembly ? assembly->getCurrentDoor(id) : nullptr, objects); break;
    case eDrawerLevel: appendShown(m_registry, assembly ? assembly->getCurrentDrawer(id) : nullptr, objects); break;
    case eHardwareInAssemblyLevel:
        appendShown(m_registry, assembly ? assembly->getCurrentHardware(id) : nullptr, objects);
        break;
    default: break;
    }
    return objects;
}

LibraryInsertion::Containers LibraryInsertion::containersFor(IModel& model,
                                                             const std::vector<render::Object*>& candidates,
                                                             const QString& kind) const
{
    Containers containers;
    for (render::Object* object : candidates) {
        ItemIdentifier id;
        IEntity* found = object && m_registry.getItem(object, id) ? model.getEntityFromId(id) : nullptr;
        if (found && mayReceive(object->getType(), kind)) {
            containers.names << QString::fromStdString(found->getName());
            containers.ids.push_back(id);
        }
    }
    return containers;
}

ItemIdentifier LibraryInsertion::pick(const Containers& containers) const
{
    if (containers.ids.size() == 1)
        return containers.ids.front();
    if (containers.ids.empty())
        return ItemIdentifier();
    const int chosen = m_prompt.choose(tr("Pick container to insert"), tr("Available containers are listed below."),
                                       containers.names, false);
    if (chosen < 0 || chosen >= static_cast<int>(containers.ids.size()))
        return ItemIdentifier();
    return containers.ids[static_cast<std::size_t>(chosen)];
}

bool LibraryInsertion::insert(const QString& kind, IEntity* entity, const std::vector<render::Object*>& candidates)
{
    IModel* model = GET_CONTROLLER()->accessModel();
    if (!model || !model->getCurrentProject() || dimensionDrawingOpen(*model))
        return false;
    const std::string name = entity && entity->getStandard() ? entity->getName() : std::string();
    if (entity)
        entity->setCoordinates({0.0, 0.0, 0.0});
    if (kind == QLatin1String("Assembly"))
        return insertAssembly(*model, name, entity);
    const ItemIdentifier container = pick(containersFor(*model, candidates, kind));
    return container.type != eInvalidItem && insertIntoContainer(kind, name, entity, container);
}

bool LibraryInsertion::insertAssembly(IModel& model, const std::string& name, IEntity* entity)
{
    if (model.getCurrentLevel() != eProjectLevel) {
        ItemIdentifier room(eProjectItem, {});
        if (CAssembly* assembly = model.getCurrentAssembly(); assembly && assembly->getIdentifier(&room))
            room.convert2ParentIdent();
        GET_CONTROLLER()->executeCommand(CChangeCurrentLevelCommand::create(eProjectLevel, room, false), nullptr);
    }
    if (entity) {
        const geometry::Vec3 room = model.getCurrentProject()->getProjectDimension();
        const geometry::Vec3& size = entity->getDimensions();
        entity->setCoordinates({(room.x - size.x) / 2.0, (room.y - size.y) / 2.0, (room.z - size.z) / 2.0});
    }
    return run(new CInsertObjectCommand(eAssemblyItem, name, entity, ItemIdentifier(), true));
}

bool LibraryInsertion::insertIntoContainer(const QString& kind, const std::string& name, IEntity* entity,
                                           const ItemIdentifier& container)
{
    const eElementChangeSource type = insertedType(kind, container.type);
    const auto* shown = m_registry.getItem<render::Object>(container);
    if (type == eInvalidItem || !shown)
        return false;
    // The command copies the prototype; one made here goes when the insertion ends.
    std::unique_ptr<IEntity> made;
    if (!entity) {
        made = newPrototype(type, *shown);
        entity = made.get();
    }
    return run(new CInsertObjectCommand(type, name, entity, container, true));
}

bool LibraryInsertion::run(ICommand* insert)
{
    auto* group = new CNestedCommands;
    group->setAutoResizeMarker(kGrowingGroup);
    group->pushCommand(insert);
    std::list<std::string> messages;
    if (GET_CONTROLLER()->executeCommand(group, &messages))
        return true;
    VerificationMessageBox::show(m_prompt, messages);
    return false;
}
