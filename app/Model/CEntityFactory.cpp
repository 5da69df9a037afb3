#include "Model/CEntityFactory.h"

#include "Model/CProject.h"

IEntity* CEntityFactory::createEntity(eElementChangeSource itemType)
{
    switch (itemType) {
    case eProjectItem: return new CProject;
    case eAssemblyItem: return new CAssembly;
    case eBoardInAssembly:
    case eBoardInDoor:
    case eBoardInDrawer:
    case eBoardInHardware:
    case eBoardInHardwareInDoor:
    case eBoardInHardwareInDrawer: return new CBoard;
    case eHardwareInAssembly:
    case eHardwareInDoor:
    case eHardwareInDrawer: return new CHardware;
    case eDoorInAssembly: return new CDoor;
    case eDrawerInAssembly: return new CDrawer;
    case eEdge: return new CEdge;
    case eSurface: return new CSurface;
    default: return nullptr;
    }
}
