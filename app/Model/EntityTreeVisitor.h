#pragma once

#include "Model/IEntity.h"

// Runs the caller's visitor on an entity and then on all its descendants; never stops a walk.
struct EntityTreeVisitor
{
    const EntityVisitor& visitor;

    bool operator()(IEntity& entity) const
    {
        visitor(entity);
        entity.forEachChild(visitor);
        return true;
    }
};
