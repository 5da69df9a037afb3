#pragma once

#include "Model/ItemIdentifier.h"

// The identifier of an item's copy before it exists: the item's own id replaced by -1.
inline ItemIdentifier unplacedCopyOf(const ItemIdentifier& item)
{
    ItemIdentifier copy(item);
    if (!copy.ids.empty())
        copy.ids.back() = -1;
    return copy;
}
