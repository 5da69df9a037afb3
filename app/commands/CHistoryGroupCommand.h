#pragma once

#include "commands/CNestedCommands.h"

// Commands taken from the history as one step, pushed newest first. Undo reverses them
// newest first; Do re-applies them oldest first, in the order they were first applied, so
// that commands building on one another come back right.
class CHistoryGroupCommand : public CNestedCommands
{
public:
    // A borrowing group leaves its children to the history they still belong to.
    explicit CHistoryGroupCommand(bool ownsChildren);
    ~CHistoryGroupCommand() override;

    std::vector<CActionInfo> Do(IModel* model) override;
    // The child that ran last.
    eElementChangeSource getChangeSource() const override;

private:
    bool m_ownsChildren;
};
