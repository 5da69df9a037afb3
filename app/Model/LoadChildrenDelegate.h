/*
 * Asks one entity to load its children and returns its answer; entities without IEntityPersistence
 * count as success.
 */
#pragma once

#include "Model/IEntity.h"
#include "Model/IEntityPersistence.h"

struct LoadChildrenDelegate
{
    IDatabase* database;
    bool flag;

    bool operator()(IEntity& entity) const
    {
        auto* persistence = dynamic_cast<IEntityPersistence*>(&entity);
        return !persistence || persistence->loadChildren(database, flag);
    }
};
