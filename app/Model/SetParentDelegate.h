/*
 * Gives an entity the stored parent; the result is always true.
 */
#pragma once

#include "Model/IEntity.h"

struct SetParentDelegate
{
    IEntity* parent;

    bool operator()(IEntity& entity) const
    {
        entity.setParent(parent);
        return true;
    }
};
