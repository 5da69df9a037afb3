#pragma once

#include "Model/eElementChangeSource.h"

class IEntity;

// Makes the empty entity that the insert command places for an item type.
class CEntityFactory
{
public:
    // A new entity that the caller owns; null for a type that names no insertable item.
    static IEntity* createEntity(eElementChangeSource itemType);
};
