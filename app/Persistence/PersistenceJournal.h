#pragma once

#include <functional>
#include <string>
#include <vector>

// What one save or delete did to the model, held back until the transaction's outcome is
// known: a commit drops the pending deletions that were sent, a rollback takes back the ids
// that the rolled-back inserts handed out, so the model matches the database either way.
class PersistenceJournal
{
public:
    PersistenceJournal() = default;
    PersistenceJournal(const PersistenceJournal&) = delete;
    PersistenceJournal& operator=(const PersistenceJournal&) = delete;

    // Puts back what a write changed in memory (an id handed out, a foreign key set), run
    // newest first on rollback.
    void onRollback(std::function<void()> undo);
    // Run in the order given once the transaction is committed.
    void onCommit(std::function<void()> action);
    void addMessage(const std::string& message);

    void commit();
    void rollback();

    // Texts for the user about what could not be stored.
    const std::vector<std::string>& messages() const { return m_messages; }

private:
    std::vector<std::function<void()>> m_undo;
    std::vector<std::function<void()>> m_commitActions;
    std::vector<std::string> m_messages;
};
