/*
 * Keeps a board's identifier and a colour, and passes both to a shared exchange function; Do and
 * Undo differ only in the undo flag.
 */
#include "commands/CUpdateBoardColorCommand.h"

#include "commands/BoardColorExchange.h"

#include "Model/CBoard.h"

// Starts from the board's present colour. The board is read at once and must not be null.
CUpdateBoardColorCommand::CUpdateBoardColorCommand(const CBoard* board) : m_color(board->getColor())
{
    board->getIdentifier(&m_identifier);
}

std::vector<CActionInfo> CUpdateBoardColorCommand::Do(IModel* model)
{
    return exchangeBoardColor(model, m_identifier, m_color, false, getChangeSource(), m_details);
}

std::vector<CActionInfo> CUpdateBoardColorCommand::Undo(IModel* model)
{
    return exchangeBoardColor(model, m_identifier, m_color, true, getChangeSource(), m_details);
}

eElementChangeSource CUpdateBoardColorCommand::getChangeSource() const
{
    return m_changeSource;
}
