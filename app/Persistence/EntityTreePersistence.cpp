#include "Persistence/EntityTreePersistence.h"

#include "CDatabaseServiceManager.h"
#include "Persistence/KindPersistence.h"
#include "Persistence/PersistenceJournal.h"
#include "Persistence/StoredRows.h"
#include "Persistence/TreeOperations.h"

namespace EntityTreePersistence {
namespace {

template <class Work>
bool withSession(IDatabase& database, PersistenceJournal& journal, Work work)
{
    DalContext* dal = CDatabaseServiceManager::context();
    if (!dal)
        return false;
    persistence::StoredRows rows(database, *dal);
    std::vector<CDimensionLine*> lines;
    persistence::TreeSession session{database, *dal, journal, rows, lines};
    return work(session);
}

template <class Work>
bool settledAtOnce(IDatabase& database, Work work)
{
    PersistenceJournal journal;
    const bool done = withSession(database, journal, work);
    if (done)
        journal.commit();
    else
        journal.rollback();
    return done;
}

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
        return persistence::tree::save(entity, session, parentId, parentTable)
            && persistence::kinds::writeLines(session, entity);
    });
}

bool loadChildren(IEntity& entity, IDatabase& database, bool announce, PersistenceJournal& journal)
{
    const bool loaded = withSession(database, journal, [&](persistence::TreeSession& session) {
        return persistence::tree::load(entity, session, announce);
    });
    journal.commit();
    return loaded;
}

bool deleteWithChildren(IEntity& entity, IDatabase& database, PersistenceJournal& journal)
{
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
