#pragma once

class ICommand;

// Chooses which commands of the undo list a selective undo reverses.
class ICommandSelectionPredicate
{
public:
    virtual bool operator()(ICommand* command) = 0;

protected:
    ~ICommandSelectionPredicate() = default;
};
