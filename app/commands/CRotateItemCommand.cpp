/*
 * Turns an item once and from then on moves it between two snapshots, taken just before and just
 * after that turn. ValueExchange offers the item to one template per supported type, and the work
 * is done where the cast succeeds. A snapshot is copied into the live item rather than put in its
 * place, so pointers to the item itself stay valid.
 */
#include "commands/CRotateItemCommand.h"

#include "commands/ActionDetails.h"
#include "commands/CollectionStateCarry.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Model/IModel.h"

CRotateItemCommand::CRotateItemCommand(eElementChangeSource itemType, const ItemIdentifier& item,
                                       eRotationAngles angle, bool boardFlag)
    : m_boardFlag(ItemIdentifier::isBoardType(itemType) && boardFlag), m_item(item), m_changeSource(itemType),
      m_angle(angle)
{
}

CRotateItemCommand::~CRotateItemCommand() = default;

CRotateItemCommand* CRotateItemCommand::create(eElementChangeSource itemType, const ItemIdentifier& item,
                                               eRotationAngles angle, bool boardFlag)
{
    return new CRotateItemCommand(itemType, item, angle, boardFlag);
}

std::vector<CActionInfo> CRotateItemCommand::Do(IModel* model) { return ValueExchange(model, false); }

std::vector<CActionInfo> CRotateItemCommand::Undo(IModel* model) { return ValueExchange(model, true); }

eElementChangeSource CRotateItemCommand::getChangeSource() const { return m_changeSource; }

std::vector<CActionInfo> CRotateItemCommand::ValueExchange(IModel* model, bool undo)
{
    m_details = std::make_shared<ActionDetails>();
    IEntity* item = model->getEntityFromId(m_item);
    // A missing item is null and fails each of these casts, so nothing is turned, but the record
    // is still returned.
    PerformRotation<CAssembly>(item, undo);
    PerformRotation<CHardware>(item, undo);
    PerformRotation<CDoor>(item, undo);
    PerformRotation<CDrawer>(item, undo);
    PerformRotation<CBoard>(item, undo);
    m_details->itemKind = m_changeSource;
    m_details->actionType = ActionDetails::eUpdateAction;
    m_details->undo = undo;
    m_details->setIdentifier(m_item);
    return {CActionInfo(m_changeSource, m_details)};
}

template <class T>
void CRotateItemCommand::PerformRotation(IEntity* item, bool undo)
{
    auto* typed = dynamic_cast<T*>(item);
    if (!typed)
        return;
    if (undo) {
        if (m_stateBefore)
            restoreState(*typed, *m_stateBefore);
        return;
    }
    if (m_stateAfter) {
        restoreState(*typed, *m_stateAfter);
        return;
    }
    // Reached by the first Do only, since a redo finds m_stateAfter and returns above. The first
    // snapshot must precede the turn, or undo would have nothing to go back to.
    m_stateBefore.reset(CloneState(*typed));
    turn(*typed);
    m_stateAfter.reset(CloneState(*typed));
}

template <class T>
T* CRotateItemCommand::CloneState(const T& item)
{
    T* state = dynamic_cast<T*>(item.cloneEntity(true, true));
    if (state)
        copyCurrentElements(item, *state);
    return state;
}

// The copy brings children without the deletions pending inside the item or its current
// elements, the snapshot's detached model id and parent, and the database ids of the time it
// was taken; the item's own are put back.
template <class T>
void CRotateItemCommand::restoreState(T& item, const IEntity& state)
{
    const auto* source = dynamic_cast<const T*>(&state);
    // A copy of the item as it is now holds what the copy from the snapshot would overwrite: the
    // pending deletions move out to it and back again, and the stored ids are read from it. Both
    // pointers are checked before the item is changed.
    std::unique_ptr<IEntity> pending(item.cloneEntity(true, true));
    if (!source || !pending)
        return;
    carryPendingDeletions(item, *pending);
    const int modelId = item.modelId();
    IEntity* parent = item.getParent();
    item.copyFromEntity(source, true, true);
    item.setModelId(modelId);
    item.setParent(parent);
    carryStoredIds(*pending, item);
    carryPendingDeletions(*pending, item);
    copyCurrentElements(*source, item);
}

template <class T>
void CRotateItemCommand::turn(T& item) const
{
    item.Rotate(m_angle);
}

// On an equal match a plain member function wins over the template, so boards come here, where the
// flag is passed on too.
void CRotateItemCommand::turn(CBoard& board) const { board.Rotate(m_angle, m_boardFlag); }
