#include "Library/LibraryChildren.h"

#include "CDatabaseServiceManager.h"
#include "DalContext.h"
#include "Persistence/EntityTreePersistence.h"

bool loadLibraryChildren(const std::vector<IEntity*>& entities)
{
    DalContext* dal = CDatabaseServiceManager::context();
    if (!dal)
        return false;
    IDatabase& database = dal->database();
    if (!database.connect())
        return false;
    bool loaded = true;
    for (IEntity* entity : entities)
        loaded = entity && EntityTreePersistence::loadChildren(*entity, database, false) && loaded;
    database.disconnect();
    return loaded;
}

bool loadLibraryChildren(IEntity& entity)
{
    return loadLibraryChildren(std::vector<IEntity*>{&entity});
}
