#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

#include "Model/ItemIdentifier.h"

#include <memory>

class ActionDetails;
class CNestedCommands;
class IEntity;

// Moves an assembly, board, door, drawer or hardware item to its container's pending
// deletions; undo puts it back under the same model id.
class CDeleteObjectCommand : public ICommand
{
public:
    explicit CDeleteObjectCommand(const ItemIdentifier& identifier);
    ~CDeleteObjectCommand() override;

    // The deletion, followed by a move to the level at which such an item is edited.
    static CNestedCommands* create(const ItemIdentifier& identifier);

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

private:
    void prepareActionDetails(bool undo);
    IEntity* restore(IModel& model, IEntity& container);

    std::shared_ptr<ActionDetails> m_details;
    ItemIdentifier m_identifier;
    eElementChangeSource m_changeSource;
    std::unique_ptr<IEntity> m_snapshot;
};
