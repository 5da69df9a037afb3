#pragma once

#include <list>
#include <memory>
#include <vector>

class ICommand;

// The commands applied so far, the position that parts the undo list from the redo tail, and
// the command counter. Owns every command in it. The counter goes up by one for each command
// committed and each redo, down by one for each undo; clearing keeps it, so differences of it
// taken by the tools stay meaningful.
class CommandHistory
{
public:
    CommandHistory();
    CommandHistory(const CommandHistory&) = delete;
    CommandHistory& operator=(const CommandHistory&) = delete;
    ~CommandHistory();

    // Books a command that was applied: the redo tail is destroyed and the command kept when it
    // is undoable. A command that is not kept is handed back, for the caller to destroy once the
    // change is announced.
    std::unique_ptr<ICommand> commit(std::unique_ptr<ICommand> command);

    // The command the next undo reverses; null when there is none.
    ICommand* lastApplied() const;
    // The command the next redo applies again; null when there is none.
    ICommand* nextToRedo() const;
    // Books an undo of lastApplied(); with dropRedo the redo tail it leaves is destroyed.
    void steppedBack(bool dropRedo);
    // Books a redo of nextToRedo().
    void steppedForward();

    // At most n applied commands, the most recent first; they stay in the history.
    std::vector<ICommand*> recentlyApplied(int n) const;
    // Destroys the redo tail, then takes out at most n of the last commands, the most recent
    // first. The counter does not move: append puts them back as one entry.
    std::vector<std::unique_ptr<ICommand>> takeLast(int n);
    // Adds an entry made of commands the history already counted.
    void append(std::unique_ptr<ICommand> command);

    // Destroys every command; the counter stays.
    void clear();

    int size() const;
    int undoCount() const;
    // How many applied commands, from the most recent down, have an id of at least the given
    // one; the count stops at the first older command.
    int appliedFrom(int firstCommandId) const;
    // The id of the last applied command; -1 when there is none.
    int currentCommandId() const;
    int counter() const;

private:
    void dropRedoTail();

    using Entries = std::list<std::unique_ptr<ICommand>>;

    Entries m_entries;
    Entries::iterator m_redoPosition;
    int m_counter = -1;
};
