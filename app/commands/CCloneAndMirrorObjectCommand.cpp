#include "commands/CCloneAndMirrorObjectCommand.h"

#include "commands/ActionDetails.h"
#include "commands/CloneTarget.h"
#include "commands/UniqueObjectName.h"

#include "Model/EntityGraphOperations.h"
#include "Model/IModel.h"

CCloneAndMirrorObjectCommand::CCloneAndMirrorObjectCommand(const ItemIdentifier& item)
    : m_copyIdentifier(unplacedCopyOf(item)), m_itemIdentifier(item)
{
}

CCloneAndMirrorObjectCommand* CCloneAndMirrorObjectCommand::create(const ItemIdentifier& item)
{
    return new CCloneAndMirrorObjectCommand(item);
}

bool CCloneAndMirrorObjectCommand::isPlaced() const
{
    return !m_copyIdentifier.ids.empty() && m_copyIdentifier.ids.back() >= 0;
}

// A redo puts the fresh copy back under the first copy's id, so that later commands that
// name the copy still find it.
std::vector<CActionInfo> CCloneAndMirrorObjectCommand::Do(IModel* model)
{
    const IEntity* source = model->getEntityFromId(m_itemIdentifier);
    IEntity* container = helpers::containerOf(*model, m_copyIdentifier);
    IEntity* copy = source && container ? EntityGraphOperations::clone(*source, true, false) : nullptr;
    if (!copy)
        return {};
    // The reflection needs the container's extent.
    copy->setParent(container);
    EntityGraphOperations::mirror(*copy, eWidth);
    const int keptId = isPlaced() ? m_copyIdentifier.ids.back() : -1;
    if (keptId >= 0)
        EntityGraphOperations::removeFromDeleted(*container, m_copyIdentifier);
    if (EntityGraphOperations::insert(*container, copy, keptId) < 0)
        return {};
    EntityGraphOperations::buildIdentifier(*copy, m_copyIdentifier);
    helpers::makeUniqueNameFor(*model, m_copyIdentifier, std::string());
    model->setCurrentItemIdentifier(m_copyIdentifier);
    prepareActionDetails(false);
    return {CActionInfo(getChangeSource(), m_details)};
}

std::vector<CActionInfo> CCloneAndMirrorObjectCommand::Undo(IModel* model)
{
    if (!isPlaced())
        return {};
    if (IEntity* container = helpers::containerOf(*model, m_copyIdentifier))
        EntityGraphOperations::remove(*container, m_copyIdentifier);
    model->setCurrentItemIdentifier(m_itemIdentifier);
    prepareActionDetails(true);
    return {CActionInfo(getChangeSource(), m_details)};
}

eElementChangeSource CCloneAndMirrorObjectCommand::getChangeSource() const
{
    return static_cast<eElementChangeSource>(m_copyIdentifier.type);
}

void CCloneAndMirrorObjectCommand::prepareActionDetails(bool undo)
{
    m_details = std::make_shared<ActionDetails>();
    m_details->actionType = ActionDetails::eCloneAction;
    m_details->undo = undo;
    m_details->setIdentifier(m_copyIdentifier);
}
