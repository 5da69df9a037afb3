/*
 * Maps a library interface at compile time to its entity class, its row type and the repository in
 * a DalContext. Generic code written against LibraryKind can thus serve assemblies, boards, doors,
 * drawers and hardware without a switch.
 */
#pragma once

#include "DalContext.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"

// For each kind that can be a library object: its entity class, row and repository.
namespace persistence {

// Left undefined on purpose of the lookup: an interface without a specialization fails to compile.
// The key is the interface, such as IAssembly, and not the class CAssembly.
template <class Interface>
struct LibraryKind;

template <>
struct LibraryKind<IAssembly>
{
    using Entity = CAssembly;
    using Row = dal::AssemblyRow;
    // Nothing is created here; the repository is reached through the context passed in.
    static dal::AssemblyRepository& repository(DalContext& dal) { return dal.assemblies(); }
};

template <>
struct LibraryKind<IBoard>
{
    using Entity = CBoard;
    using Row = dal::BoardRow;
    static dal::BoardRepository& repository(DalContext& dal) { return dal.boards(); }
};

template <>
struct LibraryKind<IDoor>
{
    using Entity = CDoor;
    using Row = dal::DoorRow;
    static dal::DoorRepository& repository(DalContext& dal) { return dal.doors(); }
};

template <>
struct LibraryKind<IDrawer>
{
    using Entity = CDrawer;
    using Row = dal::DrawerRow;
    static dal::DrawerRepository& repository(DalContext& dal) { return dal.drawers(); }
};

template <>
struct LibraryKind<IHardware>
{
    using Entity = CHardware;
    using Row = dal::HardwareRow;
    static dal::HardwareRepository& repository(DalContext& dal) { return dal.hardware(); }
};

} // namespace persistence
