/*
 * Hides or shows boards during a visit and shares the set of hidden ones with its caller, so the
 * showing pass must get the same set that the hiding pass filled.
 */
#include "MainView/HideChildrenBoardsDelegate.h"

#include "Model/CBoard.h"

HideChildrenBoardsDelegate::HideChildrenBoardsDelegate(bool hidden, std::set<const IEntity*>& hiddenBoards)
    : m_hidden(hidden)
    , m_hiddenBoards(hiddenBoards)
{
}

bool HideChildrenBoardsDelegate::operator()(IEntity& entity) const
{
    auto* board = dynamic_cast<CBoard*>(&entity);
    if (!board)
        return true;
    if (m_hidden && !board->isHidden()) {
        board->setHidden(true);
        m_hiddenBoards.insert(board);
    } else if (!m_hidden && m_hiddenBoards.erase(board) > 0) {
        board->setHidden(false);
    }
    return true;
}
