#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

// Runs a command backwards: Do undoes it, Undo does it again. The wrapped command is
// borrowed, never destroyed here.
class CNegateWrapperCommand : public ICommand
{
public:
    explicit CNegateWrapperCommand(ICommand* wrapped);

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

private:
    ICommand* m_wrapped;
};
