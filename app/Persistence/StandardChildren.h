#pragma once

#include "Model/EntityCollection.h"
#include "Model/IAssembly.h"
#include "Model/IBoard.h"
#include "Model/IDoor.h"
#include "Model/IDrawer.h"
#include "Model/IHardware.h"

// The library objects found below a project or customer, gathered for the deletion warning.
class StandardChildren
{
public:
    EntityCollection<IAssembly> assemblies;
    EntityCollection<IDoor> doors;
    EntityCollection<IDrawer> drawers;
    EntityCollection<IHardware> hardware;
    EntityCollection<IBoard> boards;
};
