#include "commands/BoardColorExchange.h"

#include "commands/ActionDetails.h"

#include "Model/CBoard.h"
#include "Model/IModel.h"

std::vector<CActionInfo> exchangeBoardColor(IModel* model, const ItemIdentifier& board, QColor& color, bool undo,
                                            eElementChangeSource source, std::shared_ptr<ActionDetails>& details)
{
    details = std::make_shared<ActionDetails>();
    if (auto* found = dynamic_cast<CBoard*>(model->getEntityFromId(board))) {
        found->setIsUnchangedClone(false);
        const QColor previous = found->getColor();
        const bool changed = previous != color;
        found->setColor(color);
        color = previous;
        details->setIdentifier(board);
        details->actionType = ActionDetails::eUpdateAction;
        details->undo = undo;
        details->geometryChanged = changed;
    }
    return {CActionInfo(source, details)};
}
