#pragma once

// Text typed into a panel or a sheet and not taken yet stands before every command a user runs.
// The controller asks the gate before it runs a command; the workspace installs the one gate,
// which takes the text as Return takes it or names it and lets the user choose. Without a gate
// every command runs as asked.
class IPendingEditsGate
{
public:
    // True when the command may run: nothing was typed, it was taken, or the user dropped it.
    // False when the user goes back to the field: the command is not run.
    virtual bool mayRunCommand() = 0;

protected:
    ~IPendingEditsGate() = default;
};
