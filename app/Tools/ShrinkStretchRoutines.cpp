/*
 * Lengthens or shortens a container along one axis at a cutting plane, by building one nested
 * command for the container and its contents. The contents are first sorted, with their boxes,
 * into entities that lie in the plane, stretch, shift or are kept; named boards can then be moved
 * to the kept ones, and a shrink can be tested for collisions before its command is built. All
 * steps work from the boxes measured at sorting time, so the groups must be made afresh once the
 * model has changed. A stretch takes a positive amount, a shrink a negative one.
 */
#include "Tools/ShrinkStretchRoutines.h"

#include "Tools/CollectEntitiesWithBBoxesInAssemblyDelegate.h"
#include "Tools/ResizeRoutines.h"

#include "commands/CNestedCommands.h"
#include "commands/CUpdateAssemblyCommand.h"
#include "commands/CUpdateBoardCommand.h"
#include "commands/CUpdateBoardDetailsCommand.h"
#include "commands/CUpdateDoorCommand.h"
#include "commands/CUpdateDrawerCommand.h"
#include "commands/CUpdateHardwareCommand.h"
#include "commands/CUpdateHoleCommand.h"

#include "Model/BoardPlaneAxes.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CEdge.h"
#include "Model/CHardware.h"
#include "Model/CHole.h"
#include "Model/CProject.h"
#include "Model/ItemIdentifier.h"
#include "Model/RotationUtils.h"

#include <algorithm>
#include <cmath>

namespace ShrinkStretchRoutines {

namespace {

using Box = Ogre::AxisAlignedBox;

// A finite box between two corners; a far corner below the near one on an axis gives an
// empty extent there.
Box between(const Ogre::Vector3& low, Ogre::Vector3 high)
{
    // Ogre expects the low corner not to exceed the high one. With low 10 and high 8 on an axis,
    // high is raised to 10 and the extent is 0.
    high.makeCeil(low);
    return Box(low, high);
}

bool isHardware(int type)
{
    return type == eHardwareInAssembly || type == eHardwareInDoor || type == eHardwareInDrawer;
}

bool isHole(int type)
{
    return type == eHoleInEdge || type == eHoleInSurface;
}

// The board that holds an edge (its parent) or a hole (its grandparent).
const CBoard* boardOf(const IEntity& entity)
{
    // The result is null when the chain of parents is too short or does not lead to a board.
    const IEntity* parent = entity.getParent();
    if (entity.getType() == eEdge)
        return dynamic_cast<const CBoard*>(parent);
    return parent ? dynamic_cast<const CBoard*>(parent->getParent()) : nullptr;
}

// Null for a surface hole, which the callers take to mean that there is no edge to test.
const CEdge* edgeOf(const IEntity& hole)
{
    return hole.getType() == eHoleInEdge ? dynamic_cast<const CEdge*>(hole.getParent()) : nullptr;
}

bool isOpposite(const IEntity& entity)
{
    if (entity.getType() == eEdge)
        return ResizeRoutines::isOnEdgeWithOppositeDirection(dynamic_cast<const CEdge*>(&entity));
    return ResizeRoutines::isOnEdgeWithOppositeDirection(dynamic_cast<const CHole*>(&entity));
}

// What the grouping of board sub-entities needs of the plane.
struct Tests
{
    // Held by reference, so the plane must outlive this object. The boxes are worked out once and
    // serve for each entity sorted.
    const StretchPlane& plane;
    Box planeBox;
    Box crossBox;
    Box beyondBox;

    bool thicknessAlongAxis(const IEntity& entity) const
    {
        // Such a board has its thickness, not its length, along the axis, so the grouping keeps
        // its edges and holes as they are.
        const CBoard* board = boardOf(entity);
        return board && board->getBoardThicknessDirection() == plane.orientation;
    }

    // Ogre's own box test counts touching boxes; the strict one does not.
    bool nearPlane(const CEdge& edge) const
    {
        // An edge is near if its box meets or touches the plane box. Failing that, it is still
        // near if its board really cuts the plane and the edge meets the wider cross box, as when
        // it lies level with the plane but beside it.
        const Box whole = ResizeRoutines::getEntityTotalBBox(&edge);
        if (whole.intersects(planeBox))
            return true;
        return ResizeRoutines::intersects(ResizeRoutines::getEntityTotalBBox(edge.parentBoard()), planeBox) &&
               whole.intersects(crossBox);
    }

    // A hole in an edge far from the plane stays; one near it goes as a surface hole would.
    bool edgeHoleFollowsSurfaceRule(const IEntity& hole) const
    {
        const CEdge* edge = edgeOf(hole);
        return !edge || nearPlane(*edge);
    }
};

// The tests run in the order contained, crossing, beyond, and the first match wins. Before is what
// is left, so it also takes in a box that lies to the side of the plane's cross-section.
enum class Position
{
    Contained,
    Crossing,
    Beyond,
    Before
};

// Containment is tested first, since a box inside the plane could also count as crossing it. With
// a plane of no thickness at 300, and boxes that share its cross-section, 100 to 500 stretches,
// 300 to 500 shifts and 0 to 300 is kept, because touching does not count as crossing.
EntityWithBBoxList* groupOfItem(const Tests& t, const Box& box, EntityGroups& groups)
{
    if (t.planeBox.contains(box))
        return &groups.plane;
    if (ResizeRoutines::intersects(box, t.planeBox))
        return &groups.stretch;
    if (ResizeRoutines::intersects(box, t.beyondBox))
        return &groups.shift;
    return &groups.kept;
}

// Edges and holes not flagged as rounded can change length with the board. A rounded hole in a
// surface, or in an edge that meets the plane, moves or stays as a whole: it shifts if it is
// opposite and is kept if not. In an edge clear of the plane it joins the stretch group.
EntityWithBBoxList* crossingSubEntity(const Tests& t, const IEntity& entity, EntityGroups& groups)
{
    if (t.thicknessAlongAxis(entity))
        return &groups.kept;
    if (entity.getType() == eEdge)
        return &groups.stretch;
    const auto* hole = dynamic_cast<const CHole*>(&entity);
    if (!hole || !hole->getHoleRounded())
        return &groups.stretch;
    const CEdge* edge = edgeOf(entity);
    if (!edge || ResizeRoutines::getEntityTotalBBox(edge).intersects(t.planeBox))
        return isOpposite(entity) ? &groups.shift : &groups.kept;
    return &groups.stretch;
}

// Beyond or before the plane. Beyond, an entity moves unless it runs back or the block moves;
// before, only one that runs back moves, and not with the block.
EntityWithBBoxList* outsideSubEntity(const Tests& t, const IEntity& entity, bool beyond, EntityGroups& groups)
{
    const int type = entity.getType();
    // The type test on the left is what makes the static_cast valid, so it must stay first.
    if (type == eEdge && !t.nearPlane(static_cast<const CEdge&>(entity)))
        return &groups.kept;
    if (type == eHoleInEdge && !t.edgeHoleFollowsSurfaceRule(entity))
        return &groups.kept;
    if (t.thicknessAlongAxis(entity))
        return &groups.kept;
    const bool opposite = isOpposite(entity);
    // With batchMove set, both branches give false and the part is kept on either side of the
    // plane.
    const bool moves = beyond ? !opposite && !t.plane.batchMove : opposite && !t.plane.batchMove;
    return moves ? &groups.shift : &groups.kept;
}

// Uses the same box tests as groupOfItem, but the position alone does not settle the group:
// thickness direction, edge direction and hole shape decide too.
EntityWithBBoxList* groupOfSubEntity(const Tests& t, const IEntity& entity, const Box& box, EntityGroups& groups)
{
    Position position = Position::Before;
    if (t.planeBox.contains(box))
        position = Position::Contained;
    else if (ResizeRoutines::intersects(box, t.planeBox))
        position = Position::Crossing;
    else if (ResizeRoutines::intersects(box, t.beyondBox))
        position = Position::Beyond;

    switch (position) {
    case Position::Contained:
        // Only a hole in an opposite edge shifts out of the plane; the rest stay in the plane
        // group.
        return entity.getType() == eHoleInEdge && isOpposite(entity) ? &groups.shift : &groups.plane;
    case Position::Crossing: return crossingSubEntity(t, entity, groups);
    case Position::Beyond: return outsideSubEntity(t, entity, true, groups);
    case Position::Before: return outsideSubEntity(t, entity, false, groups);
    }
    return &groups.kept;
}

// The container must have a parent; both callers make sure of this by asking limitedByParent
// first. A project gives its size through its own dimension, not through getDimensions.
double parentSizeAlong(const IEntity& container, eDimensionNames axis)
{
    const IEntity* parent = container.getParent();
    if (const auto* project = dynamic_cast<const CProject*>(parent))
        return BoardPlaneAxes::at(project->getProjectDimension(), axis);
    return BoardPlaneAxes::at(parent->getDimensions(), axis);
}

// A rotated container does not line up with its parent's axes, so its extent cannot be compared
// with the parent's size and no limit applies.
bool limitedByParent(const IEntity& container)
{
    return container.getParent() && !RotationUtils::isRotated(&container);
}

geometry::Vec3 along(eDimensionNames axis, double value)
{
    geometry::Vec3 v;
    BoardPlaneAxes::at(v, axis) = value;
    return v;
}

// Walks the whole chain of parents, not just the nearest one. An entity under a moved ancestor is
// carried along, so its own command would move it twice: a shift of 50 would become 100.
bool hasAncestorIn(const EntityWithBBoxList& group, const IEntity& entity)
{
    for (const IEntity* e = entity.getParent(); e; e = e->getParent())
        if (EntityWithBBoxUtils::contains(group, e))
            return true;
    return false;
}

// The largest far side along the axis, plus the addition, of the group's entries that the filter
// lets through; the current value when none is larger.
template <class Filter>
float farthest(const EntityWithBBoxList& group, eDimensionNames axis, Filter take, float addition, float current)
{
    // Calls can be chained by passing the last result as current. Far sides of 400 and 650 with an
    // addition of 50 give 700, unless current is larger.
    for (const EntityWithBBox& entry : group)
        if (take(*entry.first))
            current = std::max(current, entry.second.getMaximum()[axis] + addition);
    return current;
}

template <class Command, class Entity>
ICommand* updateOf(eElementChangeSource source, IEntity* entity, const geometry::Vec3& offset,
                   const geometry::Vec3& sizeChange, const geometry::Vec3* stretchPoint, bool force)
{
    return ResizeRoutines::createUpdateCommand<Command, Entity>(source, dynamic_cast<Entity*>(entity), &offset,
                                                               &sizeChange, stretchPoint, force);
}

// Chooses the command class by entity type and returns null for a type it does not know. Only
// boards are given the stretch point; for the others it is dropped.
ICommand* commandFor(IEntity* entity, const geometry::Vec3& offset, const geometry::Vec3& sizeChange,
                     const geometry::Vec3* stretchPoint, bool force)
{
    const auto type = static_cast<eElementChangeSource>(entity->getType());
    if (type == eAssemblyItem)
        return updateOf<CUpdateAssemblyCommand, CAssembly>(type, entity, offset, sizeChange, nullptr, force);
    if (ItemIdentifier::isBoardType(type))
        return updateOf<CUpdateBoardCommand, CBoard>(type, entity, offset, sizeChange, stretchPoint, force);
    if (isHardware(type))
        return updateOf<CUpdateHardwareCommand, CHardware>(type, entity, offset, sizeChange, nullptr, force);
    if (type == eDoorInAssembly)
        return updateOf<CUpdateDoorCommand, CDoor>(type, entity, offset, sizeChange, nullptr, force);
    if (type == eDrawerInAssembly)
        return updateOf<CUpdateDrawerCommand, CDrawer>(type, entity, offset, sizeChange, nullptr, force);
    if (type == eEdge)
        return updateOf<CUpdateBoardDetailsCommand, CEdge>(type, entity, offset, sizeChange, nullptr, force);
    if (isHole(type))
        return updateOf<CUpdateHoleCommand, CHole>(type, entity, offset, sizeChange, nullptr, force);
    return nullptr;
}

// The same types that commandFor handles, except assemblies.
bool isShiftable(int type)
{
    return ItemIdentifier::isBoardType(type) || isHardware(type) || type == eDoorInAssembly ||
           type == eDrawerInAssembly || type == eEdge || isHole(type);
}

bool notSubEntity(const IEntity& entity)
{
    return !ResizeRoutines::isBoardSubEntity(&entity);
}

// Lets a caller read null as nothing to do, instead of receiving a command without children.
std::unique_ptr<CNestedCommands> unlessEmpty(std::unique_ptr<CNestedCommands> nested)
{
    return nested->children().empty() ? nullptr : std::move(nested);
}

// The band of |amount| just beyond the plane that a shrink takes out.
struct Band
{
    // The far side of the plane; the end lies |amount| further along the axis.
    double start;
    double end;
};

// Slack for comparing box sides, so that rounding does not turn two touching boxes into
// overlapping ones.
constexpr double kTouch = 1e-4;

// The amount is negative here, so subtracting it moves the end outwards: a plane ending at 300 and
// an amount of -50 give a band from 300 to 350.
Band shrinkBand(const StretchPlane& plane, double amount)
{
    const double start = planeBox(plane).getMaximum()[plane.orientation];
    return {start, start - amount};
}

// The move and the change of length along the axis of one entry of the shift group.
struct Shift
{
    // The near side moves by offset and the far side by offset plus sizeChange. In shrinkShiftOf
    // the two add up to the full amount, whether the entry is trimmed or not.
    double offset;
    double sizeChange;
};

// An entity beyond the plane that begins inside the band and reaches past it loses its part in the
// band and meets the plane, instead of sliding over what stands before the plane (two doors
// meeting at the plane); any other slides by the amount. A board whose thickness lies along the
// axis keeps its thickness and slides. One wholly in the band is refused (shrinkRefusal).
Shift shrinkShiftOf(const StretchPlane& plane, const EntityWithBBox& entry, double amount)
{
    const eDimensionNames o = plane.orientation;
    const Band band = shrinkBand(plane, amount);
    const double low = std::max<double>(entry.second.getMinimum()[o], band.start);
    const double high = entry.second.getMaximum()[o];
    const auto* board = dynamic_cast<const CBoard*>(entry.first);
    // With a band from 300 to 350, a door from 320 to 700 is trimmed: offset -20 and size change
    // -30 put it at 300 to 650. One from 400 to 700 starts past the band and slides by -50 to 350
    // to 650. Edges, holes and batch moves are not trimmed.
    const bool trimmed = !plane.batchMove && notSubEntity(*entry.first) && low < band.end - kTouch &&
                         high > band.end + kTouch && !(board && board->getBoardThicknessDirection() == o);
    const double offset = trimmed ? band.start - entry.second.getMinimum()[o] : amount;
    return {offset, trimmed ? amount - offset : 0.0};
}

// Applying the shrink, predicting the places and refusing it all go through this test, so they
// agree on what moves. Keep it that way, or the refusal would judge a different result.
bool movesInShrink(const EntityWithBBoxList& group, const IEntity& entity)
{
    return !hasAncestorIn(group, entity) && isShiftable(entity.getType());
}

// The boards of a front that lost its part in the band lose it too, so that it still holds them.
void shortenBoardsOf(CNestedCommands* nested, const IEntity& front, const EntityWithBBoxList& group, eDimensionNames o,
                     double sizeChange)
{
    // These boards got no command of their own in applyShrinkShifts, as their front is in the same
    // group. They need no offset, since the front's move carries them; only the length has to
    // follow.
    for (const EntityWithBBox& entry : group)
        if (entry.first->getParent() == &front && ItemIdentifier::isBoardType(entry.first->getType()))
            nested->pushCommand(commandFor(entry.first, {}, along(o, sizeChange), nullptr, false));
}

void applyShrinkShifts(CNestedCommands* nested, const StretchPlane& plane, const EntityWithBBoxList& group,
                       double amount)
{
    const eDimensionNames o = plane.orientation;
    for (const EntityWithBBox& entry : group) {
        if (!movesInShrink(group, *entry.first))
            continue;
        const Shift shift = shrinkShiftOf(plane, entry, amount);
        nested->pushCommand(commandFor(entry.first, along(o, shift.offset), along(o, shift.sizeChange), nullptr, false));
        // An exact comparison is enough, because an entry that only slides gets the literal 0.0.
        if (shift.sizeChange != 0.0)
            shortenBoardsOf(nested, *entry.first, group, o, shift.sizeChange);
    }
}

// An item of the container itself (not a part of one of its items) with its box before and after.
struct Placed
{
    const IEntity* entity;
    Box before;
    Box after;
};

// Boxes overlap only if they do so on all three axes by more than kTouch; one axis that separates
// them settles it. Boxes from 0 to 300 and from 300 to 600 merely touch and do not count.
bool overlaps(const Box& a, const Box& b)
{
    for (int axis = 0; axis < 3; ++axis)
        if (a.getMinimum()[axis] >= b.getMaximum()[axis] - kTouch || b.getMinimum()[axis] >= a.getMaximum()[axis] - kTouch)
            return false;
    return true;
}

Box movedAlong(const Box& box, int axis, double offset, double sizeChange)
{
    Ogre::Vector3 low = box.getMinimum();
    Ogre::Vector3 high = box.getMaximum();
    low[axis] += static_cast<float>(offset);
    // The far side takes both changes: 320 to 700 with offset -20 and size change -30 becomes 300
    // to 650. If the box loses more than its length, between leaves it with no extent on that
    // axis.
    high[axis] += static_cast<float>(offset + sizeChange);
    return between(low, high);
}

// Where the shrink puts each item of the container; a stretched one loses the amount at its far end.
std::vector<Placed> placesAfterShrink(const StretchPlane& plane, const EntityGroups& groups, double amount)
{
    std::vector<Placed> placed;
    const auto own = [&plane](const IEntity& entity) { return entity.getParent() == plane.container; };
    for (const EntityWithBBox& entry : groups.shift)
        if (own(*entry.first) && movesInShrink(groups.shift, *entry.first)) {
            // The same calculation as for the commands, so the predicted place is the one the
            // command asks for.
            const Shift shift = shrinkShiftOf(plane, entry, amount);
            placed.push_back({entry.first, entry.second,
                              movedAlong(entry.second, plane.orientation, shift.offset, shift.sizeChange)});
        }
    // In a batch move buildShrinkCommand leaves the stretch group alone, so the box after equals
    // the box before.
    for (const EntityWithBBox& entry : groups.stretch)
        if (own(*entry.first))
            placed.push_back({entry.first, entry.second,
                              plane.batchMove ? entry.second
                                              : movedAlong(entry.second, plane.orientation, 0.0, amount)});
    // Entries that do not move are listed too, since a shifted item may run into them.
    for (const EntityWithBBoxList* group : {&groups.kept, &groups.plane})
        for (const EntityWithBBox& entry : *group)
            if (own(*entry.first))
                placed.push_back({entry.first, entry.second, entry.second});
    return placed;
}

std::string quoted(const IEntity& entity)
{
    return "\"" + entity.getName() + "\"";
}

} // namespace

// An empty string means that nothing speaks against the shrink. It has to be asked with the same
// groups and amount that buildShrinkCommand will get, as that method does not ask by itself.
std::string shrinkRefusal(const StretchPlane& plane, const EntityGroups& groups, double amount)
{
    const eDimensionNames o = plane.orientation;
    const Band band = shrinkBand(plane, amount);
    // With a band from 300 to 350, an item from 310 to 340 has nowhere to go and is refused, while
    // one from 310 to 400 still has a part past the band and passes this test.
    for (const EntityWithBBox& entry : groups.shift)
        if (entry.first->getParent() == plane.container && movesInShrink(groups.shift, *entry.first)
            && entry.second.getMinimum()[o] >= band.start - kTouch && entry.second.getMaximum()[o] <= band.end + kTouch)
            return quoted(*entry.first) + " lies wholly in the part the shrink takes out; shrink by less or move it "
                                          "out of the way first.";
    const std::vector<Placed> placed = placesAfterShrink(plane, groups, amount);
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            if (overlaps(placed[i].after, placed[j].after) && !overlaps(placed[i].before, placed[j].before))
                return "The shrink would put " + quoted(*placed[i].entity) + " over " + quoted(*placed[j].entity)
                    + "; shrink by less or move them apart first.";
    return std::string();
}


Ogre::AxisAlignedBox planeBox(const StretchPlane& plane)
{
    // planePosition counts from the container's corner, so the container's position is added to
    // bring the box into the space of the entity boxes.
    const Ogre::Vector3 low = plane.containerPosition + plane.planePosition;
    return between(low, low + plane.planeSize);
}

// Along the axis it covers the same stretch as the plane; on the other two axes it runs from 0
// over the container's whole size.
Ogre::AxisAlignedBox crossBox(const StretchPlane& plane)
{
    const int o = plane.orientation;
    Ogre::Vector3 low = Ogre::Vector3::ZERO;
    low[o] = plane.containerPosition[o] + plane.planePosition[o];
    Ogre::Vector3 extent = plane.containerSize;
    extent[o] = plane.planeSize[o];
    return between(low, low + extent);
}

// Keeps the plane's cross-section and runs from its far side to the container's far end. With the
// container at 100, a size of 800 and a plane of no thickness at 300, that is 400 to 900. A plane
// past the end gives an empty extent.
Ogre::AxisAlignedBox beyondBox(const StretchPlane& plane)
{
    const int o = plane.orientation;
    Ogre::Vector3 low = plane.containerPosition + plane.planePosition;
    low[o] += plane.planeSize[o];
    Ogre::Vector3 high = plane.containerPosition + plane.planePosition + plane.planeSize;
    high[o] = plane.containerPosition[o] + plane.containerSize[o];
    return between(low, high);
}

EntityGroups getGroupedEntitiesInAssembly(const StretchPlane& plane)
{
    EntityWithBBoxList collected;
    plane.container->forEachChild(CollectEntitiesWithBBoxesInAssemblyDelegate(collected));
    // The values are matched to the fields of Tests by position, so the order of the boxes must
    // follow the declaration.
    const Tests tests{plane, planeBox(plane), crossBox(plane), beyondBox(plane)};
    EntityGroups groups;
    // Each entry lands in exactly one group, and entries keep the order in which they were
    // collected.
    for (const EntityWithBBox& entry : collected) {
        EntityWithBBoxList* group = ResizeRoutines::isBoardSubEntity(entry.first)
                                        ? groupOfSubEntity(tests, *entry.first, entry.second, groups)
                                        : groupOfItem(tests, entry.second, groups);
        group->push_back(entry);
    }
    return groups;
}

// Returns null for no entity, and for edges and holes, which get their commands only through the
// group routines. The update is forced only when the entity is the container itself.
ICommand* createCommand(IEntity* entity, const geometry::Vec3& offset, const geometry::Vec3& sizeChange,
                        const IEntity* container)
{
    const int type = entity ? entity->getType() : eInvalidItem;
    if (type == eEdge || isHole(type))
        return nullptr;
    return entity ? commandFor(entity, offset, sizeChange, nullptr, entity == container) : nullptr;
}

void ApplyStretchCommands(CNestedCommands* nested, const EntityWithBBoxList& group, double amount,
                          eDimensionNames axis, const Ogre::Vector3& planePosition)
{
    if (!nested)
        return;
    // Only the size changes, without an offset. A negative amount shortens, so stretch and shrink
    // both use this routine.
    const geometry::Vec3 sizeChange = along(axis, amount);
    for (auto entry = group.rbegin(); entry != group.rend(); ++entry) {
        IEntity* entity = entry->first;
        // Built anew for each entry, because the conversion below rewrites the point in place for
        // that entry's parent.
        geometry::Vec3 point{planePosition.x, planePosition.y, planePosition.z};
        ResizeRoutines::getLocalPosInBoard(entity->getParent(), point);
        // A plane that starts before the parent's corner gives negative coordinates; these are
        // raised to 0, so -20 becomes 0.
        point = {std::max(point.x, 0.0), std::max(point.y, 0.0), std::max(point.z, 0.0)};
        nested->pushCommand(commandFor(entity, {}, sizeChange, &point, false));
    }
}

void ApplyShiftCommands(CNestedCommands* nested, const EntityWithBBoxList& group, double amount,
                        eDimensionNames axis)
{
    if (!nested)
        return;
    const geometry::Vec3 offset = along(axis, amount);
    for (const EntityWithBBox& entry : group) {
        // Skips what a moved ancestor already carries along, and types that cannot be shifted.
        if (hasAncestorIn(group, *entry.first) || !isShiftable(entry.first->getType()))
            continue;
        nested->pushCommand(commandFor(entry.first, offset, {}, nullptr, false));
    }
}

// Cuts a growth down to what the parent has room for; without a limiting parent the amount comes
// back unchanged. The result is negative if the container already reaches past the parent's far
// side, so callers must be ready for that.
double roomInParent(const StretchPlane& plane, double amount, bool lowerEnd)
{
    const IEntity& container = *plane.container;
    if (!limitedByParent(container))
        return amount;
    const eDimensionNames o = plane.orientation;
    const double c = BoardPlaneAxes::at(container.getCoordinates(), o);
    const double d = BoardPlaneAxes::at(container.getDimensions(), o);
    // Growing at the lower end can use only the distance to the parent's origin: at coordinate
    // 120, a wish for 200 becomes 120.
    if (lowerEnd)
        return std::min(amount, c);
    const double parentSize = parentSizeAlong(container, o);
    // At coordinate 100 with size 800 in a parent of 1000, a wish for 200 becomes 100.
    return c + d + amount > parentSize ? parentSize - c - d : amount;
}

// To be called after the grouping and before a command is built. Boards are matched by name, so
// each board that bears a listed name is held back; the plane group is not touched.
void keepBoards(EntityGroups& groups, const std::vector<std::string>& boardNames)
{
    const auto listed = [&boardNames](const IEntity* entity) {
        const auto* board = dynamic_cast<const CBoard*>(entity);
        return board && std::find(boardNames.begin(), boardNames.end(), board->getName()) != boardNames.end();
    };
    const auto ofListedBoard = [&listed](const EntityWithBBox& entry) {
        const IEntity& entity = *entry.first;
        // A board's edges and holes stay with it, or they would move on a board that does not.
        // boardOf is asked only for these, as it relies on their place in the tree.
        return listed(&entity) || (ResizeRoutines::isBoardSubEntity(&entity) && listed(boardOf(entity)));
    };
    for (EntityWithBBoxList* group : {&groups.stretch, &groups.shift}) {
        // The entries to keep are gathered at the end while both parts hold their order. They must
        // be copied to kept before the erase removes them.
        const auto moved = std::stable_partition(group->begin(), group->end(),
                                                 [&](const EntityWithBBox& e) { return !ofListedBoard(e); });
        groups.kept.insert(groups.kept.end(), moved, group->end());
        group->erase(moved, group->end());
    }
}

std::unique_ptr<CNestedCommands> buildStretchCommand(const StretchPlane& plane, const EntityGroups& groups,
                                                     double amount, bool lowerEnd)
{
    const eDimensionNames o = plane.orientation;
    const float end = plane.containerPosition[o] + plane.containerSize[o];
    const auto all = [](const IEntity&) { return true; };
    const auto notHole = [](const IEntity& entity) { return !isHole(entity.getType()); };
    const float stretched = static_cast<float>(amount);
    // Minus infinity stands for no entry yet, which tells an empty group from one that reaches to
    // 0.
    float reach = farthest(groups.shift, o, all, stretched, -Ogre::Math::POS_INFINITY);
    // In a batch move the stretch group does not grow, so it has no say in how far the contents
    // will reach.
    if (!plane.batchMove)
        reach = farthest(groups.stretch, o, notHole, stretched, reach);
    double farEnd = std::isinf(reach) ? 0.0 : reach;

    double newEnd = farEnd;
    if (limitedByParent(*plane.container)) {
        // When a handle is dragged and the contents would still end inside the container, the
        // container's own new size is tested against the parent instead.
        if (plane.handleDrag && end >= farEnd)
            farEnd = plane.containerSize[o] + amount;
        const double parentSize = parentSizeAlong(*plane.container, o);
        newEnd = farEnd;
        if (farEnd > parentSize) {
            // What sticks out of the parent is taken off the amount: a far end of 1040 in a parent
            // of 1000 turns 100 into 60. If nothing is left, there is no command.
            amount -= farEnd - parentSize;
            if (amount <= 0.0)
                return nullptr;
            newEnd = parentSize;
        }
    }

    auto nested = std::make_unique<CNestedCommands>();
    double growth = newEnd - end;
    // The container grows by at least the amount, even if its contents end well inside it. With an
    // end at 900 and an amount of 50, contents that will reach 850 still give 50, and contents
    // that will reach 970 give 70.
    if (amount > 0.0 && amount > growth)
        growth = amount;
    // Pushed ahead of the contents, so that there is room before they grow into it. At the lower
    // end the container also moves back by the growth, which leaves its far end in place.
    if (growth > 0.0)
        nested->pushCommand(createCommand(plane.container, along(o, lowerEnd ? -growth : 0.0), along(o, growth),
                                          plane.container));
    if (!plane.batchMove)
        ApplyStretchCommands(nested.get(), groups.stretch, amount, o, plane.planePosition);
    ApplyShiftCommands(nested.get(), groups.shift, amount, o);
    return unlessEmpty(std::move(nested));
}

std::unique_ptr<CNestedCommands> buildShrinkCommand(const StretchPlane& plane, const EntityGroups& groups,
                                                    double amount, bool lowerEnd, bool resizeContainer)
{
    const eDimensionNames o = plane.orientation;
    // The furthest point the contents will reach after the shrink, below which the container is
    // not to be cut. It stays 0 if nothing shifts or stretches, and then only the amount limits
    // the cut.
    float lowest = 0.0f;
    if (resizeContainer && (!groups.shift.empty() || !groups.stretch.empty())) {
        const float shrunk = static_cast<float>(amount);
        float reach = -Ogre::Math::POS_INFINITY;
        reach = farthest(groups.shift, o, notSubEntity, shrunk, reach);
        reach = farthest(groups.stretch, o, notSubEntity, plane.batchMove ? 0.0f : shrunk, reach);
        // Entries that do not move are counted where they are, so a kept item near the far end
        // holds the container open.
        reach = farthest(groups.kept, o, notSubEntity, 0.0f, reach);
        reach = farthest(groups.plane, o, notSubEntity, 0.0f, reach);
        lowest = std::isinf(reach) ? 0.0f : reach;
    }

    auto nested = std::make_unique<CNestedCommands>();
    // The contents go first and the container last, the reverse of buildStretchCommand, so that
    // they have drawn in before the space around them does.
    applyShrinkShifts(nested.get(), plane, groups.shift, amount);
    if (!plane.batchMove)
        ApplyStretchCommands(nested.get(), groups.stretch, amount, o, plane.planePosition);
    const double end = plane.containerPosition[o] + plane.containerSize[o];
    // With an end at 900 and an amount of -50, contents that will reach 850 allow the full 50,
    // while a kept item that ends at 880 allows only 20.
    const double shrink = std::min(std::fabs(end - lowest), std::fabs(amount));
    // At the lower end the container moves forward by what it loses, so its far end stays in
    // place. Without resizeContainer only the contents change.
    if (shrink > 0.0 && resizeContainer)
        nested->pushCommand(createCommand(plane.container, along(o, lowerEnd ? shrink : 0.0), along(o, -shrink),
                                          plane.container));
    return unlessEmpty(std::move(nested));
}

} // namespace ShrinkStretchRoutines
