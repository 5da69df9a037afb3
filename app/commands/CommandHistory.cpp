#include "commands/CommandHistory.h"

#include "commands/ICommand.h"

#include <iterator>

CommandHistory::CommandHistory() : m_redoPosition(m_entries.end()) {}

CommandHistory::~CommandHistory() = default;

std::unique_ptr<ICommand> CommandHistory::commit(std::unique_ptr<ICommand> command)
{
    dropRedoTail();
    ++m_counter;
    if (!command->isUndoable())
        return command;
    m_entries.push_back(std::move(command));
    m_redoPosition = m_entries.end();
    return nullptr;
}

ICommand* CommandHistory::lastApplied() const
{
    if (m_redoPosition == m_entries.begin())
        return nullptr;
    return std::prev(Entries::const_iterator(m_redoPosition))->get();
}

ICommand* CommandHistory::nextToRedo() const
{
    return m_redoPosition == m_entries.end() ? nullptr : m_redoPosition->get();
}

void CommandHistory::steppedBack(bool dropRedo)
{
    --m_redoPosition;
    --m_counter;
    if (dropRedo)
        dropRedoTail();
}

void CommandHistory::steppedForward()
{
    ++m_redoPosition;
    ++m_counter;
}

std::vector<ICommand*> CommandHistory::recentlyApplied(int n) const
{
    std::vector<ICommand*> commands;
    for (auto it = Entries::const_iterator(m_redoPosition);
         it != m_entries.begin() && static_cast<int>(commands.size()) < n;)
        commands.push_back((--it)->get());
    return commands;
}

std::vector<std::unique_ptr<ICommand>> CommandHistory::takeLast(int n)
{
    dropRedoTail();
    std::vector<std::unique_ptr<ICommand>> taken;
    while (static_cast<int>(taken.size()) < n && !m_entries.empty()) {
        taken.push_back(std::move(m_entries.back()));
        m_entries.pop_back();
    }
    m_redoPosition = m_entries.end();
    return taken;
}

void CommandHistory::append(std::unique_ptr<ICommand> command)
{
    dropRedoTail();
    m_entries.push_back(std::move(command));
    m_redoPosition = m_entries.end();
}

void CommandHistory::dropRedoTail()
{
    m_redoPosition = m_entries.erase(m_redoPosition, m_entries.end());
}

void CommandHistory::clear()
{
    m_entries.clear();
    m_redoPosition = m_entries.end();
}

int CommandHistory::size() const
{
    return static_cast<int>(m_entries.size());
}

int CommandHistory::undoCount() const
{
    return static_cast<int>(std::distance(m_entries.begin(), Entries::const_iterator(m_redoPosition)));
}

int CommandHistory::appliedFrom(int firstCommandId) const
{
    int count = 0;
    for (auto it = Entries::const_iterator(m_redoPosition);
         it != m_entries.begin() && (*std::prev(it))->getCommandId() >= firstCommandId; --it)
        ++count;
    return count;
}

int CommandHistory::currentCommandId() const
{
    const ICommand* command = lastApplied();
    return command ? command->getCommandId() : -1;
}

int CommandHistory::counter() const
{
    return m_counter;
}
