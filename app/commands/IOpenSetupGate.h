#pragma once

#include "commands/CActionInfo.h"

#include <vector>

// A tool setup of the dock that holds what the user set ends when a command turns the dock to
// another item (a pick in the tree, a view or a breadcrumb). The controller runs every command,
// and before it announces one whose records end such a setup, it takes the change back and lets
// the gate ask: the user adds what the setup holds, drops it or goes back to it. The workspace
// installs the one gate; without a gate every command goes on.
class IOpenSetupGate
{
public:
    // Whether announcing the records would end a setup that holds what the user set.
    virtual bool endsHeldSetup(const std::vector<CActionInfo>& records) const = 0;
    // Asks for what the shown setups hold; true when it was added or dropped and the command may
    // run, false when the user goes back to the setup (or adding it was refused).
    virtual bool takeHeldSetups() = 0;

protected:
    ~IOpenSetupGate() = default;
};
