// Drops, double clicks and the outline and slanting editors' results become commands.
#include "MainView/OgreForm.h"

#include "Scene/GraphicsHolder.h"
#include "MainView/OgreViewLayout.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Model/CProject.h"
#include "Model/IModel.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CChangeShapeCommand.h"
#include "commands/CController.h"
#include "commands/CInsertObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"
#include "commands/CSlantCommand.h"
#include "commands/Rounding.h"

#include "Assembly.h"
#include "Project.h"
#include "Views/ISlantingEditor.h"
#include "Views/OgreView.h"

namespace {

using Kind = render::OgreEngine::ObjectType;

struct Candidates
{
    QStringList names;
    std::vector<ItemIdentifier> ids;
};

const QString kBoardSuffix = QStringLiteral("Board");

bool mayReceive(int kind, const QString& text)
{
    const bool board = text.endsWith(kBoardSuffix);
    switch (kind) {
    case Kind::OT_ASSEMBLY: return true;
    case Kind::OT_DOOR:
    case Kind::OT_DRAWER: return board || text == QLatin1String("Hardware");
    case Kind::OT_HARDWARE: return board;
    default: return false;
    }
}

// The item type a kind of drop inserts into a container of that item type; eInvalidItem
// when it does not go there.
eElementChangeSource insertedType(const QString& text, int container)
{
    if (text == QLatin1String("Door"))
        return eDoorInAssembly;
    if (text == QLatin1String("Drawer"))
        return eDrawerInAssembly;
    if (text == QLatin1String("Hardware")) {
        switch (container) {
        case eAssemblyItem: return eHardwareInAssembly;
        case eDoorInAssembly: return eHardwareInDoor;
        case eDrawerInAssembly: return eHardwareInDrawer;
        default: return eInvalidItem;
        }
    }
    if (text.endsWith(kBoardSuffix)) {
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
std::unique_ptr<IEntity> newPrototype(eElementChangeSource type, const geometry::Vec3& size)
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
    entity->setDimensions(size);
    return entity;
}

// A third of the container's render size, back in the model's axes.
geometry::Vec3 thirdOf(const render::Object& container)
{
    const Ogre::Vector3 size = container.getDimensions();
    return {Rounding::UnitRound(size.z / 3.0), Rounding::UnitRound(size.x / 3.0), Rounding::UnitRound(size.y / 3.0)};
}

CNestedCommands* growingGroup(ICommand* insert)
{
    auto* nested = new CNestedCommands;
    nested->setAutoResizeMarker(1);
    nested->pushCommand(insert);
    return nested;
}

int choose(const QString& title, const QString& text, const Candidates& candidates, bool fitRows)
{
    if (candidates.ids.size() == 1)
        return 0;
    return CController::getController()->prompt().choose(title, text, candidates.names, fitRows);
}

} // namespace

bool OgreForm::anyDimensionDrawingOpen() const
{
    return render::OgreView::openedDimensioningModes() > 0;
}

void OgreForm::onDragResult(std::vector<render::Object*> hits, const QString& kind, IEntity* entity)
{
    IModel* model = controllerModel();
    if (!model || !model->getCurrentProject() || anyDimensionDrawingOpen())
        return;
    const std::string name = entity && entity->getStandard() ? entity->getName() : std::string();
    if (entity)
        entity->setCoordinates({0.0, 0.0, 0.0});
    if (kind == QLatin1String("Assembly")) {
        dropAssembly(model, name, entity);
        return;
    }
    CProject* project = model->getCurrentProject();
    if (hits.empty() && model->getCurrentLevel() == eProjectLevel && kind.endsWith(kBoardSuffix)) {
        for (int n = 0; n < project->getAssembliesCount(); ++n) {
            int id = -1;
            if (project->getAssemblyByNumber(n, id))
                hits.push_back(m_registry->getItem<render::Assembly>(ItemIdentifier(id, eAssemblyItem)));
        }
    }
    Candidates candidates;
    for (render::Object* hit : hits) {
        ItemIdentifier id;
        IEntity* found = hit && m_registry->getItem(hit, id) ? model->getEntityFromId(id) : nullptr;
        if (found && mayReceive(hit->getType(), kind)) {
            candidates.names << QString::fromStdString(found->getName());
            candidates.ids.push_back(id);
        }
    }
    if (candidates.ids.empty())
        return;
    const int chosen = choose(tr("Pick container to insert"), tr("Available containers are listed below."),
                              candidates, false);
    if (chosen >= 0 && chosen < static_cast<int>(candidates.ids.size()))
        insertIntoContainer(kind, name, entity, candidates.ids[static_cast<std::size_t>(chosen)]);
}

void OgreForm::dropAssembly(IModel* model, const std::string& name, IEntity* entity)
{
    IController* controller = GET_CONTROLLER();
    if (model->getCurrentLevel() != eProjectLevel) {
        ItemIdentifier room(eProjectItem, {});
        if (CAssembly* assembly = model->getCurrentAssembly(); assembly && assembly->getIdentifier(&room))
            room.convert2ParentIdent();
        controller->executeCommand(CChangeCurrentLevelCommand::create(eProjectLevel, room, false), nullptr);
    }
    if (entity) {
        const geometry::Vec3 room = model->getCurrentProject()->getProjectDimension();
        const geometry::Vec3& size = entity->getDimensions();
        entity->setCoordinates({(room.x - size.x) / 2.0, (room.y - size.y) / 2.0, (room.z - size.z) / 2.0});
    }
    controller->executeCommand(
        growingGroup(new CInsertObjectCommand(eAssemblyItem, name, entity, ItemIdentifier(), true)), nullptr);
}

void OgreForm::insertIntoContainer(const QString& kind, const std::string& name, IEntity* entity,
                                   const ItemIdentifier& container)
{
    const eElementChangeSource type = insertedType(kind, container.type);
    auto* view = m_registry->getItem<render::Object>(container);
    if (type == eInvalidItem || !view)
        return;
    // The command copies the prototype; one made here goes when the drop ends.
    std::unique_ptr<IEntity> made;
    if (!entity) {
        made = newPrototype(type, thirdOf(*view));
        entity = made.get();
    }
    GET_CONTROLLER()->executeCommand(growingGroup(new CInsertObjectCommand(type, name, entity, container, true)),
                                     nullptr);
}

void OgreForm::onHierarchyPickerResult(std::vector<render::Object*> objects)
{
    IModel* model = controllerModel();
    if (!model || !model->getCurrentProject() || anyDimensionDrawingOpen())
        return;
    Candidates candidates;
    const auto offer = [&](render::Object* object) {
        ItemIdentifier id;
        if (!object || object->getType() == Kind::OT_PROJECT || !m_registry->getItem(object, id))
            return;
        if (IEntity* entity = model->getEntityFromId(id)) {
            candidates.names << QString::fromStdString(entity->getName());
            candidates.ids.push_back(id);
        }
    };
    if (objects.size() == 1) {
        for (render::Object* object = objects.front(); object; object = object->getParent())
            offer(object);
        if (candidates.ids.size() > 1) {
            candidates.names.removeFirst();
            candidates.ids.erase(candidates.ids.begin());
        }
    } else {
        for (render::Object* object : objects) {
            if (object && object->getType() != Kind::OT_ASSEMBLY)
                offer(object);
        }
    }
    if (candidates.ids.empty())
        return;
    const int chosen =
        choose(tr("Pick item to focus on"), tr("Available objects are listed below."), candidates, true);
    if (chosen < 0 || chosen >= static_cast<int>(candidates.ids.size()))
        return;
    const ItemIdentifier& id = candidates.ids[static_cast<std::size_t>(chosen)];
    auto* nested = new CNestedCommands;
    nested->pushCommand(CSelectItemsCommand::create(std::vector<ItemIdentifier>{id}, false));
    nested->pushCommand(
        CChangeCurrentLevelCommand::create(ItemIdentifier::getHierarchLevelFromContainerId(id), id, false));
    GET_CONTROLLER()->executeCommand(nested, nullptr);
}

void OgreForm::onShapeChanged(const std::vector<render::BoardActionData>& edits)
{
    const bool restore = edits.size() == 1 && edits.front().kind == render::BoardActionData::eRestoreBoard &&
                         m_surfaceEditCopy;
    CBoard* saved = restore ? static_cast<CBoard*>(m_surfaceEditCopy->clone(true, false)) : nullptr;
    // A restore is an ordinary step: the edits before it stay undoable, so it must be too.
    CChangeShapeCommand* command = CChangeShapeCommand::create(controllerModel(), edits, saved);
    std::list<std::string> messages;
    if (!GET_CONTROLLER()->executeCommand(command, &messages))
        emit undoShapeChanged(edits, messages.empty() ? std::string() : messages.front());
}

void OgreForm::onSlantingChanged(const render::SlantingActionData& step)
{
    std::list<std::string> messages;
    if (GET_CONTROLLER()->executeCommand(CSlantCommand::create(step), &messages))
        return;
    // The views must not keep a slant the model refused.
    if (render::ISlantingEditor* editor = m_layout->getCurrentSlantingEditor()) {
        std::string text;
        for (const std::string& message : messages)
            text += (text.empty() ? "" : "\n") + message;
        editor->refuseSlant(text);
    }
}
