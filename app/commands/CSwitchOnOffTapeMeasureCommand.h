#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

// Shows or hides the tape measure of the current project. Each run swaps the stored value
// with the project's, so undo is the same exchange.
class CSwitchOnOffTapeMeasureCommand : public ICommand
{
public:
    explicit CSwitchOnOffTapeMeasureCommand(bool on);
    static CSwitchOnOffTapeMeasureCommand* create(bool on);

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

private:
    std::vector<CActionInfo> exchange(IModel* model);

    bool m_value;
};
