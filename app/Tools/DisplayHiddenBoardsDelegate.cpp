#include "Tools/DisplayHiddenBoardsDelegate.h"

#include "Tools/ResizeRoutines.h"

#include "commands/CNestedCommands.h"
#include "commands/CUpdateBoardCommand.h"

#include "Model/CBoard.h"

bool DisplayHiddenBoardsDelegate::operator()(IEntity& entity) const
{
    const auto* board = dynamic_cast<const CBoard*>(&entity);
    if (m_nested && board && board->isHidden())
        m_nested->pushCommand(getShowBoardCommand(entity));
    return true;
}

ICommand* DisplayHiddenBoardsDelegate::getShowBoardCommand(IEntity& board)
{
    auto* entity = dynamic_cast<CBoard*>(&board);
    if (!entity)
        return nullptr;
    CUpdateBoardCommand* command = ResizeRoutines::createUpdateCommand<CUpdateBoardCommand, CBoard>(
            entity->getType(), entity, nullptr, nullptr, nullptr, false);
    command->hidden = false;
    return command;
}
