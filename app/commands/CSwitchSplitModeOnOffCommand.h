#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

// Switches the split mode of the current project.
// Each run swaps the stored value with the project's, so undo is the same exchange.
class CSwitchSplitModeOnOffCommand : public ICommand
{
public:
    explicit CSwitchSplitModeOnOffCommand(bool on);
    static CSwitchSplitModeOnOffCommand* create(bool on);

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

private:
    std::vector<CActionInfo> exchange(IModel* model);

    bool m_value;
};
