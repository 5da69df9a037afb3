/*
 * Deletes each visited entity through its persistence interface and returns a failed delete to the
 * walk as false.
 */
#pragma once

#include "Model/IEntity.h"
#include "Model/IEntityPersistence.h"

struct DeleteWithChildrenDelegate
{
    IDatabase* database;

    bool operator()(IEntity& entity) const
    {
        auto* persistence = dynamic_cast<IEntityPersistence*>(&entity);
        /* An entity without persistence counts as done, so it does not end the walk. */
        return !persistence || persistence->deleteWithChildren(database);
    }
};
