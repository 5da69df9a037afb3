/*
 * Checks a joinery against the edge chosen by index, or leaves the choice of edge to
 * JoineryRecords when the index is negative.
 */
#include "AbstractJoinerySetupPage.h"

#include "JoineryRecords.h"

#include "Model/CBoard.h"
#include "Model/IModel.h"
#include "commands/CController.h"

bool AbstractJoinerySetupPage::checkWithinContainer(const CJoinery& joinery, QString& message) const
{
    if (m_checkedEdge < 0)
        return JoineryRecords::checkWithinContainer(joinery, message);
    IModel* model = CController::getController()->accessModel();
    // Without a model or current board, both pointers passed on are null.
    CBoard* board = model ? model->getCurrentBoard() : nullptr;
    return JoineryRecords::checkWithinContainer(board, board ? board->getEdgeByIndex(m_checkedEdge) : nullptr,
                                                joinery, message);
}
