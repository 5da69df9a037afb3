/*
 * Saves one entity with its children under the given parent id and table; entities without
 * IEntityPersistence count as saved.
 */
#pragma once

#include "Model/IEntity.h"
#include "Model/IEntityPersistence.h"

struct SaveWithChildrenDelegate
{
    IDatabase* database;
    int parentId;
    eTable parentTable;

    bool operator()(IEntity& entity) const
    {
        auto* persistence = dynamic_cast<IEntityPersistence*>(&entity);
        return !persistence || persistence->saveWithChildren(database, parentId, parentTable);
    }
};
