#pragma once

#include "Model/eElementChangeSource.h"

#include "Vec3.h"

#include <OgreAxisAlignedBox.h>

class CAssembly;
class CBoard;
class CDoor;
class CDrawer;
class CEdge;
class CHardware;
class CHole;
class CUpdateAssemblyCommand;
class CUpdateBoardCommand;
class CUpdateBoardDetailsCommand;
class CUpdateDoorCommand;
class CUpdateDrawerCommand;
class CUpdateHardwareCommand;
class CUpdateHoleCommand;
class IEntity;

// The common frame of the resize tools and the interactive transforms: positions relative to
// the assembly that holds an entity, and boxes of single-precision floats in the model's
// component order (height, width, depth), each built from a minimum corner and a size.
// Only reads the model; the update commands built here change it when they run.
namespace ResizeRoutines {

// True for an edge, a surface and a hole in either.
bool isBoardSubEntity(const IEntity* entity);
// Adds (subtracts) the coordinates of the entity and of its ancestors that place their
// children (boards, hardware, doors, drawers), up to the first assembly. An assembly sits at
// the origin of its own frame. A null entity leaves the position as it is.
void getAbsolutePosInAssembly(const IEntity* entity, geometry::Vec3& position);
void getLocalPosInBoard(const IEntity* entity, geometry::Vec3& position);
// getAbsolutePosInAssembly from the origin.
geometry::Vec3 assemblyPosition(const IEntity* entity);
// The finite box from the minimum corner to the minimum plus the size, in floats.
Ogre::AxisAlignedBox makeBox(const geometry::Vec3& minimum, const geometry::Vec3& size);

// Strict overlap: boxes that only touch do not overlap. False when either is null, true when
// either is infinite.
bool intersects(const Ogre::AxisAlignedBox& a, const Ogre::AxisAlignedBox& b);

// True when the edge runs back along its outline axis (direction quadrant 2 or 3).
bool isOnEdgeWithOppositeDirection(const CEdge* edge);
// The same for the edge that holds the hole; false for a surface hole.
bool isOnEdgeWithOppositeDirection(const CHole* hole);

// The box of the edge's joinery or contouring span (or of the whole edge) in the board's
// box frame; nothing is written without the edge or its board.
void toWorldCoordAndDims(const CEdge* edge, geometry::Vec3& position, geometry::Vec3& size, bool wholeEdge);
// The hole's box in its board's box frame (a round hole by its corner and a square footprint).
void toWorldCoordAndDims(const CHole* hole, geometry::Vec3& position, geometry::Vec3& size);
// The inverse for the same hole: stored coordinates and dimensions from a box. Along an edge
// that runs back the position is measured with the hole's current size. Nothing changes
// without the hole, its board or (in an edge) its edge.
void fromWorldCoordAndDims(const CHole* hole, geometry::Vec3& position, geometry::Vec3& size);

// The entity's unturned box in its parent's frame, from its coordinates to coordinates plus
// dimensions; a null entity gives the box from zero to zero.
Ogre::AxisAlignedBox getEntityBBoxRelativeToParent(const IEntity* entity);
// The whole edge in the assembly frame.
Ogre::AxisAlignedBox getEntityTotalBBox(const CEdge* edge);
// The box that holds the turned board, in the assembly frame.
Ogre::AxisAlignedBox getEntityTotalBBox(const CBoard* board);

// The entity's position and size moved by the offset and grown by the size change (null
// vectors count as zero). The first axis with a change decides: unless forced, an entity
// turned off that axis moves but keeps its size.
void applyStretchOffset(const IEntity* entity, const geometry::Vec3* offset, const geometry::Vec3* sizeChange,
                        geometry::Vec3& newPosition, geometry::Vec3& newSize, bool force);

// A new update command (owned by the caller) that moves the entity by the offset and changes
// its size, every size at least 0.1, keeping all other values of the entity. Instances:
// boards, doors, drawers, hardware and assemblies with their update commands, holes with
// CUpdateHoleCommand and edges with CUpdateBoardDetailsCommand (the span of the edge's
// contouring, else its joinery, moved and resized).
template <class Command, class Entity>
Command* createUpdateCommandBaseParams(eElementChangeSource source, Entity* entity, const geometry::Vec3* offset,
                                       const geometry::Vec3* sizeChange, bool force);
template <>
CUpdateBoardCommand* createUpdateCommandBaseParams<CUpdateBoardCommand, CBoard>(
        eElementChangeSource, CBoard*, const geometry::Vec3*, const geometry::Vec3*, bool);
template <>
CUpdateDoorCommand* createUpdateCommandBaseParams<CUpdateDoorCommand, CDoor>(
        eElementChangeSource, CDoor*, const geometry::Vec3*, const geometry::Vec3*, bool);
template <>
CUpdateDrawerCommand* createUpdateCommandBaseParams<CUpdateDrawerCommand, CDrawer>(
        eElementChangeSource, CDrawer*, const geometry::Vec3*, const geometry::Vec3*, bool);
template <>
CUpdateHardwareCommand* createUpdateCommandBaseParams<CUpdateHardwareCommand, CHardware>(
        eElementChangeSource, CHardware*, const geometry::Vec3*, const geometry::Vec3*, bool);
template <>
CUpdateAssemblyCommand* createUpdateCommandBaseParams<CUpdateAssemblyCommand, CAssembly>(
        eElementChangeSource, CAssembly*, const geometry::Vec3*, const geometry::Vec3*, bool);
template <>
CUpdateHoleCommand* createUpdateCommandBaseParams<CUpdateHoleCommand, CHole>(
        eElementChangeSource, CHole*, const geometry::Vec3*, const geometry::Vec3*, bool);
template <>
CUpdateBoardDetailsCommand* createUpdateCommandBaseParams<CUpdateBoardDetailsCommand, CEdge>(
        eElementChangeSource, CEdge*, const geometry::Vec3*, const geometry::Vec3*, bool);

// The same, null for a null entity; a board command of a board source also takes its own
// copy of the stretch point, which makes only the outline beyond it move.
template <class Command, class Entity>
Command* createUpdateCommand(eElementChangeSource source, Entity* entity, const geometry::Vec3* offset,
                             const geometry::Vec3* sizeChange, const geometry::Vec3* stretchPoint, bool force);

} // namespace ResizeRoutines
