#pragma once

#include <QString>

// A tool setup of the dock that may hold what the user set in it and has not added yet (a hole
// typed, a joint or an edge profile chosen). Every way out of the project asks it first: the user
// adds what it holds, drops it or goes back to it.
class IOpenSetup
{
public:
    // Whether the user set anything since the setup started.
    virtual bool holdsUserValues() const = 0;
    // What it holds, in a sentence for the question ("The hole "Hole 1" is not added yet.").
    virtual QString heldText() const = 0;
    // The caption of the button that adds what it holds ("Add the Hole").
    virtual QString addCaption() const = 0;
    // Why what it holds cannot be added as it stands; empty when it can.
    virtual QString addRefusal() const = 0;
    // Adds what it holds as its Save does and ends the setup; false, the setup left open, when
    // that was refused (the refusal has been shown).
    virtual bool addHeld() = 0;
    // Ends the setup as its Cancel does.
    virtual void dropHeld() = 0;

protected:
    ~IOpenSetup() = default;
};
