#pragma once

#include "commands/IPendingEditsGate.h"

// The door every command of the controller passes: the text typed into a panel or a sheet is
// taken first, or named so that the user goes back to it or drops it. A panel's or a sheet's
// own edit (its Return, its Tab, a field left) passes without asking: it is that text.
class PendingEditsGate : public IPendingEditsGate
{
public:
    bool mayRunCommand() override;
};
