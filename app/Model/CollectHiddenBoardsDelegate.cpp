#include "Model/CollectHiddenBoardsDelegate.h"

#include "Model/CBoard.h"

bool CollectHiddenBoardsDelegate::operator()(IEntity& entity) const
{
    if (const auto* board = dynamic_cast<const CBoard*>(&entity); board && board->isHidden())
        m_boards.push_back(board);
    return true;
}
