#include "Persistence/PersistenceJournal.h"

#include "Model/IEntity.h"

void PersistenceJournal::recordInsert(IEntity& entity) { m_inserted.push_back(&entity); }

void PersistenceJournal::onCommit(std::function<void()> action) { m_commitActions.push_back(std::move(action)); }

void PersistenceJournal::addMessage(const std::string& message) { m_messages.push_back(message); }

void PersistenceJournal::commit()
{
    m_inserted.clear();
    // An action may destroy entities that an earlier one still needed, never the reverse:
    // a container registers the drop of its pending children after their own actions.
    std::vector<std::function<void()>> actions;
    actions.swap(m_commitActions);
    for (const auto& action : actions)
        action();
}

void PersistenceJournal::rollback()
{
    for (IEntity* entity : m_inserted)
        entity->setId(0);
    m_inserted.clear();
    m_commitActions.clear();
}
