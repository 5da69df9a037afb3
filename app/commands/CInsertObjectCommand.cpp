/*
 * Creates an entity, inserts it into a target or the current container, names it and makes it the
 * current item. The factories wrap the insert in a nested command whose first step sets the
 * selection or level, because an insert without a target depends on what is current. Do records
 * the new item's identifier, its model id and the previously current item; Undo and later redos
 * rely on all three.
 */
#include "commands/CInsertObjectCommand.h"

#include "commands/ActionDetails.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"
#include "commands/IController.h"
#include "commands/UniqueObjectName.h"

#include "Model/CEntityFactory.h"
#include "Model/EntityGraphOperations.h"
#include "Model/IModel.h"

namespace {

bool takesTarget(const ItemIdentifier& target)
{
    // A project target counts even with an empty id path; other types need at least one id.
    return (target.type != eInvalidItem && !target.ids.empty()) || target.type == eProjectItem;
}

// Returns whether the entity is a T, not whether its flag changed, so the caller can stop at the
// first matching type.
template <class T>
bool setFractionalIf(IEntity& entity, bool fractional)
{
    auto* item = dynamic_cast<T*>(&entity);
    if (item)
        item->setFractional(fractional);
    return item != nullptr;
}

void setFractional(IEntity& entity, bool fractional)
{
    setFractionalIf<CAssembly>(entity, fractional) || setFractionalIf<CBoard>(entity, fractional)
        || setFractionalIf<CDoor>(entity, fractional) || setFractionalIf<CDrawer>(entity, fractional)
        || setFractionalIf<CHardware>(entity, fractional);
}

eHierarchyLevelType levelOfContainer(eElementChangeSource itemType)
{
    // Only items inside a door, a drawer or a piece of hardware have a level here; for other types
    // eInvalidLevel tells firstStep that no level change applies.
    switch (itemType) {
    case eBoardInDoor:
    case eHardwareInDoor: return eDoorLevel;
    case eBoardInDrawer:
    case eHardwareInDrawer: return eDrawerLevel;
    case eBoardInHardware: return eHardwareInAssemblyLevel;
    case eBoardInHardwareInDoor: return eHardwareInDoorLevel;
    case eBoardInHardwareInDrawer: return eHardwareInDrawerLevel;
    default: return eInvalidLevel;
    }
}

ICommand* selectCurrentItem()
{
    IModel* model = GET_CONTROLLER()->accessModel();
    ItemIdentifier current;
    // The current item is read when the command is built, not when it runs. Without one, the
    // identifier stays in its default state.
    if (IEntity* item = model->getCurrentItem())
        EntityGraphOperations::buildIdentifier(*item, current);
    return CSelectItemsCommand::create(current, false);
}

} // namespace

CInsertObjectCommand::CInsertObjectCommand(eElementChangeSource itemType, std::string name, IEntity* prototype,
                                           const ItemIdentifier& target, bool clearStandard)
    : m_name(std::move(name)), m_itemType(itemType)
{
    // An unusable target leaves m_target at its default, which sends the insert to the current
    // container.
    if (takesTarget(target))
        m_target = target;
    // Cloned so that later changes to the caller's entity do not reach this command.
    if (prototype)
        m_prototype.reset(EntityGraphOperations::clone(*prototype, true, false));
    if (m_prototype && clearStandard)
        m_prototype->setStandard(0);
}

CInsertObjectCommand::~CInsertObjectCommand() = default;

ICommand* CInsertObjectCommand::firstStep(eElementChangeSource itemType, const ItemIdentifier& target)
{
    const eHierarchyLevelType level = levelOfContainer(itemType);
    // The range test relies on the order of the enum values: types from eAssemblyItem through
    // eDrawerInAssembly select the current item, and other types without a level get no first
    // step.
    if (level == eInvalidLevel)
        return itemType >= eAssemblyItem && itemType <= eDrawerInAssembly ? selectCurrentItem() : nullptr;
    return CChangeCurrentLevelCommand::create(level, takesTarget(target) ? target : ItemIdentifier(), true);
}

CNestedCommands* CInsertObjectCommand::create(eElementChangeSource itemType, const std::string& name,
                                              IEntity* prototype, const ItemIdentifier& target)
{
    auto* nested = new CNestedCommands;
    nested->pushCommand(firstStep(itemType, target));
    nested->pushCommand(new CInsertObjectCommand(itemType, name, prototype, target, false));
    return nested;
}

CNestedCommands* CInsertObjectCommand::create(eElementChangeSource itemType, const std::string& name,
                                              const ItemIdentifier& target, const Configurator& configurator)
{
    auto* nested = new CNestedCommands;
    nested->pushCommand(firstStep(itemType, target));
    auto* insert = new CInsertObjectCommand(itemType, name, nullptr, target, false);
    // The configurator is stored, not called, here; it runs on the new entity in every Do, so
    // whatever it captures must stay valid for redos.
    insert->setConfigurator(configurator);
    nested->pushCommand(insert);
    return nested;
}

CNestedCommands* CInsertObjectCommand::createInCurrent(eElementChangeSource itemType, const std::string& name,
                                                       IEntity* prototype)
{
    auto* nested = new CNestedCommands;
    // No lower bound is needed, since the public template admits no type below eAssemblyItem.
    if (itemType <= eDrawerInAssembly)
        nested->pushCommand(selectCurrentItem());
    nested->pushCommand(new CInsertObjectCommand(itemType, name, prototype, ItemIdentifier(), false));
    return nested;
}

void CInsertObjectCommand::setConfigurator(const Configurator& configurator) { m_configurator = configurator; }

ItemIdentifier CInsertObjectCommand::getNewItemIdentifier() const { return m_newItem; }

IEntity* CInsertObjectCommand::makeEntity(IModel& model) const
{
    // Each call makes a new entity, which the caller owns until it is inserted.
    IEntity* entity = m_prototype ? EntityGraphOperations::clone(*m_prototype, true, false)
                                  : CEntityFactory::createEntity(m_itemType);
    if (!entity)
        return nullptr;
    if (m_configurator)
        m_configurator(entity);
    // The flag follows the units in force at the time of the run and overrides what the prototype
    // or configurator set. Coming after the configurator, it also reaches children added there.
    const bool fractional = model.getCurrentUnits() == eUnits::eImperial;
    setFractional(*entity, fractional);
    entity->forEachChild([fractional](IEntity& child) {
        setFractional(child, fractional);
        return true;
    });
    return entity;
}

std::vector<CActionInfo> CInsertObjectCommand::Do(IModel* model)
{
    IEntity* entity = makeEntity(*model);
    IEntity* container = m_target.type != eInvalidItem ? model->getEntityFromId(m_target)
                                                       : model->getCurrentContainerEntity();
    if (!entity || !container) {
        // Either pointer may be the null one; deleting a null entity does nothing.
        delete entity;
        return {};
    }
    // On a redo, the item removed by Undo still has a set-aside entry under this id, which is
    // cleared before the id is used again.
    if (m_modelId >= 0)
        EntityGraphOperations::removeFromDeleted(*container, m_newItem);
    if (EntityGraphOperations::insert(*container, entity, m_modelId) < 0)
        return {};
    // Built after the insert, because the path ends in the model id that the entity gets there.
    ItemIdentifier inserted;
    if (!EntityGraphOperations::buildIdentifier(*entity, inserted) || inserted.ids.empty())
        return {};
    m_newItem = inserted;
    m_modelId = m_newItem.ids.back();
    EntityGraphOperations::generateUniqueName(*entity, m_modelId);
    // The name found is kept, so a redo starts from it and not from the name first requested.
    m_name = helpers::makeUniqueNameFor(*model, m_newItem, m_name);
    // Must be read before the next line replaces the current item, or Undo would have nothing to
    // go back to.
    m_previousCurrent = model->getCurrentItemIdentifier();
    model->setCurrentItemIdentifier(m_newItem);
    prepareActionDetails(false);
    return {CActionInfo(m_itemType, m_details)};
}

std::vector<CActionInfo> CInsertObjectCommand::Undo(IModel* model)
{
    // A Do that inserted nothing left nothing to take back, nor a current item to restore.
    if (m_newItem.ids.empty())
        return {};
    // m_newItem is kept after the removal, as the record below and the next Do still need it.
    if (IEntity* container = helpers::containerOf(*model, m_newItem))
        EntityGraphOperations::remove(*container, m_newItem);
    model->setCurrentItemIdentifier(m_previousCurrent);
    prepareActionDetails(true);
    return {CActionInfo(m_itemType, m_details)};
}

eElementChangeSource CInsertObjectCommand::getChangeSource() const { return m_itemType; }

void CInsertObjectCommand::prepareActionDetails(bool undo)
{
    // A fresh object for each run, so that an undo does not flip the flag in the record that Do
    // returned.
    m_details = std::make_shared<ActionDetails>();
    m_details->actionType = ActionDetails::eInsertAction;
    m_details->undo = undo;
    m_details->setIdentifier(m_newItem);
}
