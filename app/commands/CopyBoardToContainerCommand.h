#pragma once

#include "commands/CNestedCommands.h"

#include "Model/ItemIdentifier.h"

#include <memory>

class CInsertObjectCommand;

// Puts a copy of an existing board into another container; the copy keeps the board's name,
// numbered ("Top_1") when the container already has a board of that name.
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
