#pragma once

#include "commands/CNestedCommands.h"

#include "Model/ItemIdentifier.h"

#include <memory>

class CInsertObjectCommand;

// Puts a copy of an existing board into another container; the copy is named after its
// model id, like any board added without a name.
class CopyBoardToContainerCommand : public CNestedCommands
{
public:
    CopyBoardToContainerCommand(const ItemIdentifier& board, const ItemIdentifier& container);
    ~CopyBoardToContainerCommand() override;

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;
    // It adds a board, so listeners are asked first although it has no children.
    bool editModel() override;

private:
    ItemIdentifier m_board;
    ItemIdentifier m_container;
    std::unique_ptr<CInsertObjectCommand> m_insert;
};
