#pragma once

#include "Model/eTable.h"

class IDatabase;
class StandardChildren;

// Loads, saves and deletes an entity's subtree.
class IEntityPersistence
{
public:
    virtual ~IEntityPersistence() = default;
    virtual bool appendStandardChildren(IDatabase* database, StandardChildren* children) = 0;
    virtual bool loadChildren(IDatabase* database, bool flag) = 0;
    virtual bool deleteWithChildren(IDatabase* database) = 0;
    virtual bool saveWithChildren(IDatabase* database, int parentId, eTable parentTable) = 0;
};
