#pragma once

#include <cstdint>

// The database table of an entity kind, passed down as the parent's table when saving.
// 11, 18 and 20 belong to no kind.
enum eTable : std::int32_t
{
    eNoTable = 0,
    eSoftwareUserTable = 1,
    ePersonnelTable = 2,
    eMachinesTable = 3,
    eCustomerInfoTable = 4,
    eProjectTable = 5,
    eAssemblyTable = 6,
    eDoorTable = 7,
    eDrawerTable = 8,
    eHardwareTable = 9,
    eBoardTable = 10,
    eMaterialTable = 12,
    eEdgeTable = 13,
    eControlPointTable = 14,
    eEdgingTable = 15,
    eContouringTable = 16,
    eJoineryTable = 16,
    eSurfaceTable = 17,
    eHoleTable = 19,
    eNonslantedControlPointTable = 21,
    eSlantingDataTable = 22,
    eWallTable = 23,
    eDimensionLineTable = 24,
    eDimensionDrawingTable = 25
};
