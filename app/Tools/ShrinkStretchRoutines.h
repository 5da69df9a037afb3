#pragma once

#include "Tools/EntityWithBBox.h"

#include "Model/eDimensionNames.h"

#include "Vec3.h"

#include <OgreVector.h>

#include <memory>
#include <string>
#include <vector>

class CNestedCommands;
class ICommand;
class IEntity;

// The working half of the shrink and stretch tool: the contents of a container sorted by
// their boxes against the stretch plane, and the one nested command that stretches, shrinks or
// batch-moves them along the plane's orientation. Only reads the model; the commands change it
// when the controller runs them. Boxes are in the assembly frame, in floats, components in the
// model's order (height, width, depth).
namespace ShrinkStretchRoutines {

// The container and its plane as the tool holds them.
struct StretchPlane
{
    // The container's subtree is grouped; not owned, never null for the calls below.
    IEntity* container = nullptr;
    eDimensionNames orientation = eWidth;
    // The container's position in its assembly frame and its size.
    Ogre::Vector3 containerPosition = Ogre::Vector3::ZERO;
    Ogre::Vector3 containerSize = Ogre::Vector3::ZERO;
    // The plane's minimum corner and size in the container's frame.
    Ogre::Vector3 planePosition = Ogre::Vector3::ZERO;
    Ogre::Vector3 planeSize = Ogre::Vector3::ZERO;
    // Nothing is stretched: the entities beyond the plane move as a block.
    bool batchMove = false;
    // A handle drag of the container is being processed.
    bool handleDrag = false;
};

// kept: not affected; shift: beyond the plane, moved; plane: inside the plane box, left as
// they are; stretch: across the plane, lengthened or shortened.
struct EntityGroups
{
    EntityWithBBoxList kept;
    EntityWithBBoxList shift;
    EntityWithBBoxList plane;
    EntityWithBBoxList stretch;
};

// The plane itself, the slab at the plane across the container's frame, and the plane's
// cross-section swept from its far face to the container's far end.
Ogre::AxisAlignedBox planeBox(const StretchPlane& plane);
Ogre::AxisAlignedBox crossBox(const StretchPlane& plane);
Ogre::AxisAlignedBox beyondBox(const StretchPlane& plane);

// Every collected entity of the container's subtree in at most one group, in collection order.
EntityGroups getGroupedEntitiesInAssembly(const StretchPlane& plane);

// The entity's update command moving it by the offset and changing its size (forced when the
// entity is the container); null for a kind without one. Owned by the caller.
ICommand* createCommand(IEntity* entity, const geometry::Vec3& offset, const geometry::Vec3& sizeChange,
                        const IEntity* container);
// Appends, last entry first, the commands that change each entity's length along the axis by
// the amount; boards stretch only their outline beyond the plane position.
void ApplyStretchCommands(CNestedCommands* nested, const EntityWithBBoxList& group, double amount,
                          eDimensionNames axis, const Ogre::Vector3& planePosition);
// Appends, first entry first, the commands that move each entity along the axis by the
// amount; entities inside another entry of the group move with it.
void ApplyShiftCommands(CNestedCommands* nested, const EntityWithBBoxList& group, double amount,
                        eDimensionNames axis);

// The stretch amount the container's parent has room for: cut to the room before the
// container (lower end) or after it. A rotated or parentless container is not limited.
double roomInParent(const StretchPlane& plane, double amount, bool lowerEnd);
// Moves the listed boards, with their edges and holes, from the stretch and shift groups to the
// kept group.
void keepBoards(EntityGroups& groups, const std::vector<std::string>& boardNames);

// Why a shrink by a negative amount cannot be made, naming the item: one that lies wholly in the
// band it takes out, or two items of the container that it would put over each other. Empty when
// it can be made.
std::string shrinkRefusal(const StretchPlane& plane, const EntityGroups& groups, double amount);

// The nested command of a stretch by a positive amount (already cut to the parent's room), or
// null when the parent's far end leaves nothing or nothing would change. Owned by the caller.
std::unique_ptr<CNestedCommands> buildStretchCommand(const StretchPlane& plane, const EntityGroups& groups,
                                                     double amount, bool lowerEnd);
// The same for a shrink by a negative amount; the container shrinks only with resizeContainer.
std::unique_ptr<CNestedCommands> buildShrinkCommand(const StretchPlane& plane, const EntityGroups& groups,
                                                    double amount, bool lowerEnd, bool resizeContainer);

} // namespace ShrinkStretchRoutines
