/*
 * Clones one item and can take the clone back. Do makes a fresh deep copy, shifts and names it
 * while it is still outside the model, then inserts it and keeps the id it was given. Undo removes
 * that copy but keeps the id, so that a redo can insert a new copy under the same one. Both set
 * the current item and describe the change in m_details, which the returned record carries.
 */
#include "commands/CCloneObjectCommand.h"

#include "commands/ActionDetails.h"
#include "commands/CloneTarget.h"
#include "commands/UniqueObjectName.h"

#include "Model/CBoard.h"
#include "Model/EntityGraphOperations.h"
#include "Model/IModel.h"

CCloneObjectCommand::CCloneObjectCommand(const ItemIdentifier& item)
    : m_copyIdentifier(unplacedCopyOf(item)), m_itemIdentifier(item)
{
}

CCloneObjectCommand* CCloneObjectCommand::create(const ItemIdentifier& item, geometry::Vec3* direction,
                                                 QString name, double distance, int number)
{
    auto* command = new CCloneObjectCommand(item);
    if (direction) {
        command->m_direction = *direction;
        command->m_distance = distance;
        command->m_number = number;
        command->m_name = std::move(name);
        command->m_hasDirection = true;
    }
    return command;
}

void CCloneObjectCommand::placeAndName(IEntity& copy) const
{
    // Do calls this on a new clone each time, so the shift does not add up over redos. A copy at
    // (5, 0, 0) with direction (0, 1, 0) and distance 20 lands at (5, 20, 0).
    const geometry::Vec3 shift = m_direction * m_distance;
    if (auto* board = dynamic_cast<CBoard*>(&copy)) {
        geometry::Vec3 origin;
        geometry::Vec3 size;
        board->getAABB(origin, size);
        board->setAABB(origin + shift, size, eNoDimension, 0.0, nullptr, nullptr);
    } else {
        copy.setCoordinates(copy.getCoordinates() + shift);
    }
    // With number 2 and an empty m_name, a copy called Shelf becomes "Shelf 2".
    if (m_number >= 0) {
        const std::string base = m_name.isEmpty() ? copy.getName() : m_name.toStdString();
        copy.setName(base + " " + std::to_string(m_number));
    }
    if (!m_hasDirection)
        copy.setIsUnchangedClone(true);
}

std::vector<CActionInfo> CCloneObjectCommand::Do(IModel* model)
{
    const IEntity* source = model->getEntityFromId(m_itemIdentifier);
    IEntity* container = helpers::containerOf(*model, m_copyIdentifier);
    IEntity* copy = source && container ? EntityGraphOperations::clone(*source, true, false) : nullptr;
    if (!copy)
        return {};
    placeAndName(*copy);
    // An id from an earlier run means a redo: the removed copy's entry leaves the deleted ones
    // first, then the insert asks for the same id.
    if (m_copyId >= 0)
        EntityGraphOperations::removeFromDeleted(*container, m_copyIdentifier);
    const int id = EntityGraphOperations::insert(*container, copy, m_copyId);
    if (id < 0)
        return {};
    m_copyId = id;
    EntityGraphOperations::buildIdentifier(*copy, m_copyIdentifier);
    helpers::makeUniqueNameFor(*model, m_copyIdentifier, std::string());
    model->setCurrentItemIdentifier(m_copyIdentifier);
    prepareActionDetails(false);
    return {CActionInfo(getChangeSource(), m_details)};
}

std::vector<CActionInfo> CCloneObjectCommand::Undo(IModel* model)
{
    // No Do has inserted a copy, for instance because the source was missing, so there is nothing
    // to take back.
    if (m_copyId < 0)
        return {};
    if (IEntity* container = helpers::containerOf(*model, m_copyIdentifier))
        EntityGraphOperations::remove(*container, m_copyIdentifier);
    model->setCurrentItemIdentifier(m_itemIdentifier);
    prepareActionDetails(true);
    return {CActionInfo(getChangeSource(), m_details)};
}

eElementChangeSource CCloneObjectCommand::getChangeSource() const
{
    return static_cast<eElementChangeSource>(m_copyIdentifier.type);
}

void CCloneObjectCommand::prepareActionDetails(bool undo)
{
    m_details = std::make_shared<ActionDetails>();
    m_details->actionType = ActionDetails::eCloneAction;
    m_details->undo = undo;
    m_details->setIdentifier(m_copyIdentifier);
}
