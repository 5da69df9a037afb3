#pragma once

#include "Model/EntityCollection.h"
#include "Persistence/PersistenceJournal.h"
#include "Persistence/StoredRows.h"
#include "Persistence/TreeOperations.h"

#include <memory>

// Walks over one child collection; each stops at the first false. The row mappers must be
// declared before this header is included.
namespace persistence::tree {

// A deleted child is detached from its owner; while its rows are deleted it hangs below the
// owner again, so that the drawings of its discarded children are found by their full path.
struct OwnerDuringRemoval
{
    IEntity& child;
    IEntity* before;
    OwnerDuringRemoval(IEntity& deleted, IEntity& owner) : child(deleted), before(deleted.getParent())
    {
        child.setParent(&owner);
    }
    ~OwnerDuringRemoval() { child.setParent(before); }
};

// Sends the deletes of the saved pending-deleted and the discarded children of the owner;
// they leave memory when the transaction commits.
template <class T>
bool removePending(EntityCollection<T>& children, IEntity& owner, TreeSession& session)
{
    for (const auto& entry : children.savedDeletedElements()) {
        const OwnerDuringRemoval attached(*entry.second, owner);
        if (!remove(*entry.second, session))
            return false;
    }
    for (const int id : children.discardedDatabaseIds()) {
        if (!removeStored<T>(id, owner, session))
            return false;
    }
    session.journal.onCommit([&children] {
        children.clearSavedDeleted();
        children.clearDiscardedDatabaseIds();
    });
    return true;
}

template <class T>
bool saveLive(EntityCollection<T>& children, TreeSession& session, int parentId, eTable parentTable)
{
    for (const auto& entry : children.liveElements()) {
        if (!save(*entry.second, session, parentId, parentTable))
            return false;
    }
    return true;
}

// Live children, saved pending-deleted and discarded ones; the collection empties on commit.
template <class T>
bool removeAll(EntityCollection<T>& children, IEntity& owner, TreeSession& session)
{
    for (const auto& entry : children.liveElements()) {
        if (!remove(*entry.second, session))
            return false;
    }
    if (!removePending(children, owner, session))
        return false;
    session.journal.onCommit([&children] { children.clear(); });
    return true;
}

// A child that fails to load does not stop its siblings' loads: each child holds what is
// stored for it, so a later save writes over its own rows instead of adding new ones.
template <class T>
void loadEach(EntityCollection<T>& children, TreeSession& session, bool announce)
{
    for (const auto& entry : children.liveElements())
        load(*entry.second, session, announce);
}

template <class T>
void setParentOfEach(EntityCollection<T>& children, IEntity* parent)
{
    for (const auto& entry : children.liveElements())
        entry.second->setParent(parent);
}

// Saves the row of the entity through the repository and copies it back.
template <class Repository, class Entity>
bool storeRow(Repository& repository, Entity& entity, TreeSession& session)
{
    auto row = toRow(entity);
    using Row = decltype(row);
    // A row that would store what is stored already needs no statement.
    if constexpr (StoredRows::keepsStoredRowsOf<Row>()) {
        const Row* stored = row.id ? session.rows.storedRow<Row>(row.id) : nullptr;
        if (stored && repository.unchanged(*stored, row))
            return true;
    }
    if (!repository.save(session.database, row))
        return false;
    applyRow(row, entity);
    return true;
}

// What the entity's row holds before a save, put back if the transaction rolls back: the id
// an insert handed out and the foreign keys the save filled go with it.
template <class Entity>
void rememberRow(Entity& entity, TreeSession& session)
{
    session.journal.onRollback([&entity, before = toRow(entity)] { applyRow(before, entity); });
}

} // namespace persistence::tree
