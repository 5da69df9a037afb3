/*
 * Removes an item from its container and brings it back, either as the very instance that was set
 * aside or as a copy of a snapshot. Do and Undo both find the container through the stored
 * identifier, then set the model's current item and report the action. In create the deletion is
 * paired with a change of level where one is needed.
 */
#include "commands/CDeleteObjectCommand.h"

#include "commands/ActionDetails.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/IController.h"
#include "commands/UniqueObjectName.h"

#include "Model/EntityGraphOperations.h"
#include "Model/IModel.h"

CDeleteObjectCommand::CDeleteObjectCommand(const ItemIdentifier& identifier)
    : m_identifier(identifier), m_changeSource(static_cast<eElementChangeSource>(identifier.type))
{
    // The snapshot is taken at construction, not in Do, so the command must be built while the
    // item is still in the controller's model. Otherwise it stays null and Undo restores nothing.
    if (const IEntity* item = GET_CONTROLLER()->accessModel()->getEntityFromId(m_identifier))
        m_snapshot.reset(EntityGraphOperations::clone(*item, true, true));
}

CDeleteObjectCommand::~CDeleteObjectCommand() = default;

CNestedCommands* CDeleteObjectCommand::create(const ItemIdentifier& identifier)
{
    auto* nested = new CNestedCommands;
    nested->pushCommand(new CDeleteObjectCommand(identifier));
    const eHierarchyLevelType level = ItemIdentifier::getHierarchLevelFromId(identifier);
    // The level is compared when the command is built, so no level change is added if the model is
    // already there. The parent is worked out on a copy, leaving the identifier untouched.
    if (level != eInvalidLevel && level != GET_CONTROLLER()->accessModel()->getCurrentLevel()) {
        ItemIdentifier parent(identifier);
        parent.convert2ParentIdent();
        nested->pushCommand(CChangeCurrentLevelCommand::create(level, parent, false));
    }
    return nested;
}

std::vector<CActionInfo> CDeleteObjectCommand::Do(IModel* model)
{
    if (IEntity* container = helpers::containerOf(*model, m_identifier))
        EntityGraphOperations::remove(*container, m_identifier);
    model->setCurrentItem(nullptr);
    prepareActionDetails(false);
    return {CActionInfo(m_changeSource, m_details)};
}

std::vector<CActionInfo> CDeleteObjectCommand::Undo(IModel* model)
{
    IEntity* container = helpers::containerOf(*model, m_identifier);
    if (container && m_snapshot) {
        // The identifier is rebuilt from the restored item, so the selection below and a later Do
        // refer to the item as it now stands.
        if (IEntity* restored = restore(*model, *container))
            EntityGraphOperations::buildIdentifier(*restored, m_identifier);
    }
    model->setCurrentItemIdentifier(m_identifier);
    prepareActionDetails(true);
    return {CActionInfo(m_changeSource, m_details)};
}

// The saved instance that Do set aside comes back itself, so deletions made inside it
// before it was deleted still reach the database; otherwise a copy of the snapshot without
// database ids is inserted, to be stored anew.
IEntity* CDeleteObjectCommand::restore(IModel& model, IEntity& container)
{
    const int id = m_identifier.ids.empty() ? -1 : m_identifier.ids.back();
    IEntity* restored = nullptr;
    if (helpers::isSavedPendingDeletion(model, m_identifier)) {
        helpers::withLevelHelper(m_identifier.type, [&](const auto& helper) {
            using Parent = typename std::decay_t<decltype(helper)>::ParentType;
            // Each level's helper works on its own parent class, so the container is cast to that
            // class first. If the cast fails, restored stays null and the snapshot path takes
            // over.
            if (auto* parent = dynamic_cast<Parent*>(&container))
                restored = helper.restoreFromDeleted(*parent, id);
        });
        if (restored)
            return restored;
    }
    // Clears a leftover pending entry before the copy goes in under the same id.
    EntityGraphOperations::removeFromDeleted(container, m_identifier);
    IEntity* copy = EntityGraphOperations::clone(*m_snapshot, true, false);
    if (!copy)
        return nullptr;
    return EntityGraphOperations::insert(container, copy, id) >= 0 ? copy : nullptr;
}

eElementChangeSource CDeleteObjectCommand::getChangeSource() const { return m_changeSource; }

void CDeleteObjectCommand::prepareActionDetails(bool undo)
{
    m_details = std::make_shared<ActionDetails>();
    m_details->actionType = ActionDetails::eDeleteAction;
    m_details->undo = undo;
    m_details->setIdentifier(m_identifier);
}
