/*
 * Writes one key into the auxiliary data of the listed boards and keeps a full copy of the map
 * each had before, from which undo restores. Do and Undo look the boards up anew by identifier, so
 * no board pointer is held between runs.
 */
#include "commands/CMarkBoardsCommand.h"

#include "Model/CBoard.h"
#include "Model/IModel.h"

namespace {

CBoard* boardOf(IModel* model, const ItemIdentifier& identifier)
{
    return model ? dynamic_cast<CBoard*>(model->getEntityFromId(identifier)) : nullptr;
}

} // namespace

CMarkBoardsCommand::CMarkBoardsCommand(std::vector<ItemIdentifier> boards, QString key, QVariant value)
    : m_boards(std::move(boards)), m_key(std::move(key)), m_value(std::move(value))
{
}

std::vector<CActionInfo> CMarkBoardsCommand::Do(IModel* model)
{
    // A redo saves the boards' data afresh, so the entries of the run before must go first.
    m_earlier.clear();
    for (const ItemIdentifier& identifier : m_boards) {
        CBoard* board = boardOf(model, identifier);
        if (!board)
            continue;
        m_earlier.push_back({identifier, board->getAuxiliaryData()});
        AuxiliaryDataMap marked = board->getAuxiliaryData();
        marked[m_key] = m_value;
        board->setAuxiliaryData(std::move(marked));
    }
    return {};
}

std::vector<CActionInfo> CMarkBoardsCommand::Undo(IModel* model)
{
    for (Earlier& earlier : m_earlier)
        if (CBoard* board = boardOf(model, earlier.board))
            board->setAuxiliaryData(AuxiliaryDataMap(earlier.data));
    return {};
}

eElementChangeSource CMarkBoardsCommand::getChangeSource() const
{
    return eInvalidItem;
}
