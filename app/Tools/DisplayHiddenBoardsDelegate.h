#pragma once

class CNestedCommands;
class ICommand;
class IEntity;

// Walked over a container's subtree (forEachChild), appends to the nested command (not owned)
// one command per hidden board that shows it and changes nothing else. Without a nested
// command it does nothing; it never stops the walk.
class DisplayHiddenBoardsDelegate
{
public:
    explicit DisplayHiddenBoardsDelegate(CNestedCommands* nested) : m_nested(nested) {}

    bool operator()(IEntity& entity) const;

    // The board's update command with every current value but the hidden flag, which it clears;
    // null for anything but a board. Owned by the caller.
    static ICommand* getShowBoardCommand(IEntity& board);

private:
    CNestedCommands* m_nested;
};
