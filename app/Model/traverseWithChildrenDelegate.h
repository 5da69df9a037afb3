#pragma once

#include "Model/IEntity.h"
#include "Model/IEntityTraversal.h"

struct traverseWithChildrenDelegate
{
    ProjectTransferHelper* helper;
    bool flag;

    bool operator()(IEntity& entity) const
    {
        if (auto* traversal = dynamic_cast<IEntityTraversal*>(&entity))
            traversal->traverse(helper, flag);
        return true;
    }
};
