#include "Persistence/PersistenceJournal.h"

void PersistenceJournal::onRollback(std::function<void()> undo) { m_undo.push_back(std::move(undo)); }

void PersistenceJournal::onCommit(std::function<void()> action) { m_commitActions.push_back(std::move(action)); }

void PersistenceJournal::addMessage(const std::string& message) { m_messages.push_back(message); }

void PersistenceJournal::commit()
{
    m_undo.clear();
    // An action may destroy entities that an earlier one still needed, never the reverse:
    // a container registers the drop of its pending children after their own actions.
    std::vector<std::function<void()>> actions;
    actions.swap(m_commitActions);
    for (const auto& action : actions)
        action();
}

void PersistenceJournal::rollback()
{
    for (auto undo = m_undo.rbegin(); undo != m_undo.rend(); ++undo)
        (*undo)();
    m_undo.clear();
    m_commitActions.clear();
}
