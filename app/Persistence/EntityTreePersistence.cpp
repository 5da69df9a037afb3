/*
 * Runs load, save, delete and purge for one entity's subtree by handing persistence::tree a
 * TreeSession that bundles the database, the row context, a journal, the stored rows and a queue
 * of dimension lines. Overloads without a journal create one for the single call and settle it
 * from the result; overloads that take a journal leave its outcome to the caller, except the load,
 * which commits it. The list overload also shares one bulk read per kind among library objects.
 * Without a database context each operation returns false before any tree work starts.
 */
#include "Persistence/EntityTreePersistence.h"

#include "CDatabaseServiceManager.h"
#include "Model/IEntity.h"
#include "Persistence/KindPersistence.h"
#include "Persistence/PersistenceJournal.h"
#include "Persistence/StoredRows.h"
#include "Persistence/TreeOperations.h"

#include <map>
#include <memory>
#include <set>
#include <utility>

namespace EntityTreePersistence {
namespace {

// The line queue lives only as long as this call. Work that queues lines must therefore also write
// them inside the same callable, since a later session starts with an empty queue.
template <class Work>
bool withSession(IDatabase& database, DalContext& dal, PersistenceJournal& journal, persistence::StoredRows& rows,
                 Work work)
{
    std::vector<CDimensionLine*> lines;
    persistence::TreeSession session{database, dal, journal, rows, lines};
    return work(session);
}

template <class Work>
bool withSession(IDatabase& database, PersistenceJournal& journal, Work work)
{
    DalContext* dal = CDatabaseServiceManager::context();
    // With no context the work is not run at all, so false here means that nothing was read or
    // written.
    if (!dal)
        return false;
    // These rows start without a library read; only LibraryTrees fills a set in bulk before a
    // session uses it.
    persistence::StoredRows rows(database, *dal);
    return withSession(database, *dal, journal, rows, work);
}

// Ends the journal one way or the other and passes the result through, so a caller can settle and
// return in one expression. The rollback concerns the model only: the database transaction belongs
// to the caller.
bool settled(PersistenceJournal& journal, bool done)
{
    if (done)
        journal.commit();
    else
        journal.rollback();
    return done;
}

template <class Work>
bool settledAtOnce(IDatabase& database, Work work)
{
    PersistenceJournal journal;
    // The work finishes before settled is entered, so the journal is complete when it is committed
    // or rolled back. A missing context arrives here as false as well.
    return settled(journal, withSession(database, journal, work));
}

// Bulk rows serve only a stored top-level library object: it has a standard mark, a non-zero id
// and no parent, and its table is one of the five listed. A board inside an assembly fails the
// parent test and is read by itself.
bool isLibraryRoot(const IEntity& entity)
{
    switch (entity.getTable()) {
    case eAssemblyTable:
    case eDoorTable:
    case eDrawerTable:
    case eHardwareTable:
    case eBoardTable: return entity.getStandard() != 0 && entity.getId() != 0 && !entity.getParent();
    default: return false;
    }
}

// The rows of every library tree of one kind, read once when first asked for; null when the
// read failed, so that its entities are read one by one.
class LibraryTrees
{
public:
    LibraryTrees(IDatabase& database, DalContext& dal)
        : m_database(database)
        , m_dal(dal)
    {
    }

    persistence::StoredRows* of(eTable table)
    {
        auto found = m_trees.find(table);
        if (found == m_trees.end()) {
            auto rows = std::make_unique<persistence::StoredRows>(m_database, m_dal);
            // A failed read is cached as null too, so a broken read is tried once per table and
            // not again for each entity of that kind.
            if (!rows->readLibrary(table))
                rows.reset();
            found = m_trees.emplace(table, std::move(rows)).first;
        }
        // The map keeps ownership. The pointer stays good while this object lives, even when other
        // tables are added later.
        return found->second.get();
    }

private:
    IDatabase& m_database;
    DalContext& m_dal;
    std::map<eTable, std::unique_ptr<persistence::StoredRows>> m_trees;
};

} // namespace

bool appendStandardChildren(IEntity& entity, IDatabase& database, StandardChildren& children)
{
    return settledAtOnce(database, [&](persistence::TreeSession& session) {
        return persistence::tree::appendStandard(entity, session, children);
    });
}

bool loadChildren(IEntity& entity, IDatabase& database, bool announce)
{
    return settledAtOnce(database, [&](persistence::TreeSession& session) {
        return persistence::tree::load(entity, session, announce);
    });
}

// A library object listed twice takes the bulk rows once: they are handed out once.
bool loadChildren(const std::vector<IEntity*>& entities, IDatabase& database, bool announce)
{
    DalContext* dal = CDatabaseServiceManager::context();
    if (!dal)
        return false;
    LibraryTrees trees(database, *dal);
    // The table is part of the key because ids are only told apart within a table: door 7 and
    // drawer 7 are two different roots.
    std::set<std::pair<eTable, int>> loadedRoots;
    bool loaded = true;
    for (IEntity* entity : entities) {
        // A null entry makes the final result false but does not stop the entities after it from
        // loading.
        if (!entity) {
            loaded = false;
            continue;
        }
        persistence::StoredRows* rows = nullptr;
        // The emplace runs only for library roots, and its second member is false for a repeat.
        // For assembly 7 listed twice, the first pass takes the bulk rows and the second leaves
        // rows null and reads the database individually.
        if (isLibraryRoot(*entity) && loadedRoots.emplace(entity->getTable(), entity->getId()).second)
            rows = trees.of(entity->getTable());
        if (!rows) {
            // The load stands before && so that it runs even after an earlier failure; with the
            // operands swapped, one failure would skip the remaining entities.
            loaded = loadChildren(*entity, database, announce) && loaded;
            continue;
        }
        // Each entity gets its own journal, so a failed load rolls back its own model changes and
        // leaves those of its neighbours in place.
        PersistenceJournal journal;
        loaded = settled(journal, withSession(database, *dal, journal, *rows, [&](persistence::TreeSession& session) {
                     return persistence::tree::load(*entity, session, announce);
                 }))
            && loaded;
    }
    return loaded;
}

bool deleteWithChildren(IEntity& entity, IDatabase& database)
{
    return settledAtOnce(database, [&](persistence::TreeSession& session) {
        return persistence::tree::remove(entity, session);
    });
}

// A failed purge keeps the pending children: the caller's rollback brings their rows back, and
// dropping them would leave those rows under a live parent, to come back at the next load.
bool removeFromDeletedWithChildren(IEntity& entity, IDatabase& database)
{
    return settledAtOnce(database, [&](persistence::TreeSession& session) {
        return persistence::tree::purge(entity, session);
    });
}

bool saveWithChildren(IEntity& entity, IDatabase& database, int parentId, eTable parentTable)
{
    return settledAtOnce(database, [&](persistence::TreeSession& session) {
        // A failed save short-circuits, so no lines are written for a half-saved tree. Both steps
        // share the session because the first fills the queue that the second empties.
        return persistence::tree::save(entity, session, parentId, parentTable)
            && persistence::kinds::writeLines(session, entity);
    });
}

bool loadChildren(IEntity& entity, IDatabase& database, bool announce, PersistenceJournal& journal)
{
    const bool loaded = withSession(database, journal, [&](persistence::TreeSession& session) {
        return persistence::tree::load(entity, session, announce);
    });
    // The commit does not depend on the load's result, which is returned separately. The other
    // overloads that take a journal neither commit nor roll it back.
    journal.commit();
    return loaded;
}

bool deleteWithChildren(IEntity& entity, IDatabase& database, PersistenceJournal& journal)
{
    // The journal stays open on success and on failure alike, so the caller has to settle it when
    // its own transaction ends.
    return withSession(database, journal, [&](persistence::TreeSession& session) {
        return persistence::tree::remove(entity, session);
    });
}

bool removeFromDeletedWithChildren(IEntity& entity, IDatabase& database, PersistenceJournal& journal)
{
    return withSession(database, journal, [&](persistence::TreeSession& session) {
        return persistence::tree::purge(entity, session);
    });
}

bool saveWithChildren(IEntity& entity, IDatabase& database, int parentId, eTable parentTable,
                      PersistenceJournal& journal)
{
    return withSession(database, journal, [&](persistence::TreeSession& session) {
        return persistence::tree::save(entity, session, parentId, parentTable)
            && persistence::kinds::writeLines(session, entity);
    });
}

} // namespace EntityTreePersistence
