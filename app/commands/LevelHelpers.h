#pragma once

#include "commands/CModelHelper.h"

// The level helpers: one child kind in one container kind, named after the item type.
namespace helpers {

class CAssemblyHelper : public CModelHelper<CProject, CAssembly, eAssemblyItem> {};
class CBoardInAssemblyHelper : public CModelHelper<CAssembly, CBoard, eBoardInAssembly> {};
class CHardwareInAssemblyHelper : public CModelHelper<CAssembly, CHardware, eHardwareInAssembly> {};
class CDoorHelper : public CModelHelper<CAssembly, CDoor, eDoorInAssembly> {};
class CDrawerHelper : public CModelHelper<CAssembly, CDrawer, eDrawerInAssembly> {};
class CBoardInDoorHelper : public CModelHelper<CDoor, CBoard, eBoardInDoor> {};
class CBoardInDrawerHelper : public CModelHelper<CDrawer, CBoard, eBoardInDrawer> {};
class CHardwareInDoorHelper : public CModelHelper<CDoor, CHardware, eHardwareInDoor> {};
class CHardwareInDrawerHelper : public CModelHelper<CDrawer, CHardware, eHardwareInDrawer> {};
template <int ItemType>
class CBoardInHardwareHelper : public CModelHelper<CHardware, CBoard, ItemType> {};

// Calls f with a helper object for the item type; false for a type without one.
template <class F>
bool withLevelHelper(int itemType, F&& f)
{
    switch (itemType) {
    case eAssemblyItem: f(CAssemblyHelper()); return true;
    case eBoardInAssembly: f(CBoardInAssemblyHelper()); return true;
    case eHardwareInAssembly: f(CHardwareInAssemblyHelper()); return true;
    case eDoorInAssembly: f(CDoorHelper()); return true;
    case eDrawerInAssembly: f(CDrawerHelper()); return true;
    case eBoardInDoor: f(CBoardInDoorHelper()); return true;
    case eBoardInDrawer: f(CBoardInDrawerHelper()); return true;
    case eHardwareInDoor: f(CHardwareInDoorHelper()); return true;
    case eHardwareInDrawer: f(CHardwareInDrawerHelper()); return true;
    case eBoardInHardware: f(CBoardInHardwareHelper<eBoardInHardware>()); return true;
    case eBoardInHardwareInDoor: f(CBoardInHardwareHelper<eBoardInHardwareInDoor>()); return true;
    case eBoardInHardwareInDrawer: f(CBoardInHardwareHelper<eBoardInHardwareInDrawer>()); return true;
    default: return false;
    }
}

} // namespace helpers
