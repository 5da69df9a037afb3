#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

// Switches the explode mode of the current assembly and says so in the status line.
class CToggleExplodeModeCommand : public ICommand
{
public:
    explicit CToggleExplodeModeCommand(bool on);
    static CToggleExplodeModeCommand* create(bool on);

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

private:
    bool m_targetMode;
    bool m_previousMode = false;
};
