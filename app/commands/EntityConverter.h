#pragma once

#include "Model/ItemIdentifier.h"

// Turns a hardware item of an assembly into a new assembly of the project, as one undoable
// step; the hardware item stays where it is.
class EntityConverter
{
public:
    // True when the controller executed the conversion; the outcome is shown to the user.
    static bool convertItemToAssembly(const ItemIdentifier& identifier);
};
