/*
 * Swaps the container's dimensions with the size held in the command, so one routine serves Do,
 * Undo and redo. The held size flips at every swap, so Do and Undo must alternate; the undo
 * argument only labels the record.
 */
#include "commands/CResizeContainerCommand.h"

#include "commands/ActionDetails.h"
#include "Model/IModel.h"

#include "Model/IEntity.h"

CResizeContainerCommand::CResizeContainerCommand(const ItemIdentifier& container, const geometry::Vec3& size)
    : m_container(container), m_size(size)
{
}

std::vector<CActionInfo> CResizeContainerCommand::Do(IModel* model)
{
    return exchange(model, false);
}

std::vector<CActionInfo> CResizeContainerCommand::Undo(IModel* model)
{
    return exchange(model, true);
}

eElementChangeSource CResizeContainerCommand::getChangeSource() const
{
    return static_cast<eElementChangeSource>(m_container.type);
}

std::vector<CActionInfo> CResizeContainerCommand::exchange(IModel* model, bool undo)
{
    IEntity* container = model->getEntityFromId(m_container);
    if (!container)
        return {};
    // Read before the new size is set: going from 600 to 800, m_size holds 800 before Do and 600
    // after it, ready for Undo.
    const geometry::Vec3 previous = container->getDimensions();
    container->setDimensions(m_size);
    m_size = previous;
    m_details = std::make_shared<ActionDetails>();
    m_details->actionType = ActionDetails::eUpdateAction;
    m_details->undo = undo;
    m_details->setIdentifier(m_container);
    return {CActionInfo(container->getType(), m_details)};
}
