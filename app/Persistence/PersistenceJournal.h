#pragma once

#include <functional>
#include <string>
#include <vector>

class IEntity;

// What one save or delete did to the model, held back until the transaction's outcome is
// known: a commit drops the pending deletions that were sent, a rollback takes back the ids
// that the rolled-back inserts handed out, so the model matches the database either way.
class PersistenceJournal
{
public:
    PersistenceJournal() = default;
    PersistenceJournal(const PersistenceJournal&) = delete;
    PersistenceJournal& operator=(const PersistenceJournal&) = delete;

    // The entity had id 0 and was just inserted.
    void recordInsert(IEntity& entity);
    // Run in the order given once the transaction is committed.
    void onCommit(std::function<void()> action);
    void addMessage(const std::string& message);

    void commit();
    void rollback();

    // Texts for the user about what could not be stored.
    const std::vector<std::string>& messages() const { return m_messages; }

private:
    std::vector<IEntity*> m_inserted;
    std::vector<std::function<void()>> m_commitActions;
    std::vector<std::string> m_messages;
};
