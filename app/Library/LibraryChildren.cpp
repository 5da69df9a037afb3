#include "Library/LibraryChildren.h"

#include "CDatabaseServiceManager.h"
#include "DalContext.h"
#include "Persistence/EntityTreePersistence.h"

namespace {

template <class Load>
bool onConnection(Load load)
{
    DalContext* dal = CDatabaseServiceManager::context();
    if (!dal)
        return false;
    IDatabase& database = dal->database();
    if (!database.connect())
        return false;
    const bool loaded = load(database);
    database.disconnect();
    return loaded;
}

} // namespace

// A listing reads its kind's trees in one pass.
bool loadLibraryChildren(const std::vector<IEntity*>& entities)
{
    return onConnection(
        [&](IDatabase& database) { return EntityTreePersistence::loadChildren(entities, database, false); });
}

// One object reads its own tree alone, not the whole library's.
bool loadLibraryChildren(IEntity& entity)
{
    return onConnection(
        [&](IDatabase& database) { return EntityTreePersistence::loadChildren(entity, database, false); });
}
