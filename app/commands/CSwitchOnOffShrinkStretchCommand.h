#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

// Switches the shrink/stretch tool of the current project together with its batch-move
// flag. Each run swaps both stored values with the project's.
class CSwitchOnOffShrinkStretchCommand : public ICommand
{
public:
    CSwitchOnOffShrinkStretchCommand(bool on, bool batchMove);
    static CSwitchOnOffShrinkStretchCommand* create(bool on, bool batchMove);

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

private:
    std::vector<CActionInfo> exchange(IModel* model);

    bool m_mode;
    bool m_batchMove;
};
