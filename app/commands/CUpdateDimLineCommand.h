#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"
#include "commands/IDimensionCommand.h"

#include <memory>

class DimLineActionDetails;

// Changes how one dimension line of a drawing of the current container is drawn: its
// carry-over and preferred orientation. Do and Undo are the same exchange, and every record
// reads as a forward update.
class CUpdateDimLineCommand : public ICommand, public IDimensionCommand
{
public:
    CUpdateDimLineCommand();
    ~CUpdateDimLineCommand() override;

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

    std::vector<CActionInfo> valueExchange(IModel* model);

    int drawingId = -1;
    // The creator sets the line id and both values.
    int lineId = -1;
    double carryOver = 0.0;
    int preferredOrientation = 0;
    std::shared_ptr<DimLineActionDetails> details;
};
