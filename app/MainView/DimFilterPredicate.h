#pragma once

#include "commands/ICommandSelectionPredicate.h"

// Accepts the dimension commands of one view (drawings, lines and the view's mode) for a
// selective undo, and remembers whether a mode command was among them.
class DimFilterPredicate : public ICommandSelectionPredicate
{
public:
    explicit DimFilterPredicate(int view) : m_view(view) {}

    bool operator()(ICommand* command) override;
    bool acceptedModeCommand() const { return m_acceptedModeCommand; }

private:
    int m_view;
    bool m_acceptedModeCommand = false;
};
