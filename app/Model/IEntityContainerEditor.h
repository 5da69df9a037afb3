#pragma once

#include "Model/ItemIdentifier.h"

class IEntity;

// Adds and removes children of a container.
class IEntityContainerEditor
{
public:
    virtual ~IEntityContainerEditor() = default;
    // Takes ownership; id -1 picks the next free id. Returns the model id, or -1 when refused
    // (the refused child is destroyed).
    virtual int insertObject(IEntity* child, int id) = 0;
    // Moves the named child to the pending-deleted part.
    virtual void deleteObject(ItemIdentifier identifier) = 0;
    // Destroys a pending-deleted child for good.
    virtual void removeObjectFromDeleted(ItemIdentifier identifier) = 0;
};
