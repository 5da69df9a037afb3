#include "commands/ActionDetails.h"

#include "Model/AttributeIdentifier.h"

namespace {

std::unique_ptr<ItemIdentifier> wholeCopy(const ItemIdentifier& identifier)
{
    switch (identifier.getType()) {
    case ItemIdentifier::eAttributeIdentifier:
        return std::make_unique<AttributeIdentifier>(&identifier);
    case ItemIdentifier::eFaceIdentifier:
        return std::make_unique<FaceIdentifier>(identifier);
    default:
        return std::make_unique<ItemIdentifier>(identifier);
    }
}

} // namespace

ActionDetails::ActionDetails(const ActionDetails& other)
{
    *this = other;
}

ActionDetails& ActionDetails::operator=(const ActionDetails& other)
{
    if (this == &other)
        return *this;
    itemKind = other.itemKind;
    undo = other.undo;
    actionType = other.actionType;
    geometryChanged = other.geometryChanged;
    selection = other.selection;
    m_identifier = other.m_identifier ? std::make_unique<ItemIdentifier>(*other.m_identifier) : nullptr;
    return *this;
}

ActionDetails::~ActionDetails() = default;

void ActionDetails::setIdentifier(const ItemIdentifier& identifier)
{
    m_identifier = wholeCopy(identifier);
}

const ItemIdentifier* ActionDetails::getIdentifier() const
{
    return m_identifier.get();
}

int ActionDetails::getDoUndoActionType() const
{
    switch (actionType) {
    case eInsertAction:
    case eCloneAction:
        return undo ? eDeleteAction : eInsertAction;
    case eDeleteAction:
        return undo ? eInsertAction : eDeleteAction;
    default:
        return actionType;
    }
}
