#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"
#include "commands/IDimensionCommand.h"

#include <memory>
#include <string>

class ActionDetails;

// Renames a dimension drawing of the current container. Do and Undo are the same exchange,
// and every record reads as a forward update.
class CUpdateDimDrawingCommand : public ICommand, public IDimensionCommand
{
public:
    CUpdateDimDrawingCommand();
    ~CUpdateDimDrawingCommand() override;

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

    std::vector<CActionInfo> valueExchange(IModel* model);

    int drawingId = -1;
    std::string name;
    std::shared_ptr<ActionDetails> details;
};
