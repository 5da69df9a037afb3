#pragma once

#include "Model/IEntity.h"
#include "Model/IEntityPersistence.h"

struct AppendStandardChildrenDelegate
{
    IDatabase* database;
    StandardChildren* children;

    bool operator()(IEntity& entity) const
    {
        auto* persistence = dynamic_cast<IEntityPersistence*>(&entity);
        return !persistence || persistence->appendStandardChildren(database, children);
    }
};
