/*
 * Converts boxes between the frames of holes, edges, boards and assemblies, and turns a stretch
 * (an offset and a size change) into an update command that has yet to run. createUpdateCommand is
 * the way in: the specialisation for the entity works out the new values, then a board command may
 * take the stretch point. Placed items go through placedItemCommand and applyStretchOffset. Holes
 * are taken to the board's box frame, changed there and taken back, so the two conversions must
 * stay exact opposites. Edges have just the span of their contouring or joinery changed.
 */
#include "Tools/ResizeRoutines.h"

#include "Model/RotationUtils.h"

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

#include <algorithm>
#include <cmath>
#include <memory>

namespace ResizeRoutines {

namespace {

// No size a built command gives is smaller.
constexpr double kMinimumSize = 0.1;
// A profile span shorter than this may shrink to nothing; a longer one keeps this much.
constexpr double kShortSpan = 0.001;
constexpr double kMinimumSpan = 0.2;

double& at(geometry::Vec3& v, int axis) { return BoardPlaneAxes::at(v, axis); }
double at(const geometry::Vec3& v, int axis) { return BoardPlaneAxes::at(v, axis); }

// Relies on the order of the enumeration: a type added between these two enumerators counts as
// placing its children, one added outside them does not.
bool placesChildren(int type)
{
    return type >= eBoardInAssembly && type <= eBoardInHardwareInDrawer;
}

geometry::Vec3 orZero(const geometry::Vec3* v)
{
    return v ? *v : geometry::Vec3{};
}

geometry::Vec3 atLeast(const geometry::Vec3& v, double minimum)
{
    return {std::max(v.x, minimum), std::max(v.y, minimum), std::max(v.z, minimum)};
}

// Null for a surface hole, a null hole or a parent that is not a CEdge, so callers use the result
// itself as the test for an edge hole.
const CEdge* edgeOf(const CHole* hole)
{
    return hole && hole->getType() == eHoleInEdge ? dynamic_cast<const CEdge*>(hole->getParent()) : nullptr;
}

// The hole's parent is the edge or surface it is cut in, and the parent of that is the board, so
// the walk goes two levels up. Null if either level is missing or the upper one is not a board.
const CBoard* boardOf(const CHole* hole)
{
    const IEntity* face = hole ? hole->getParent() : nullptr;
    return face ? dynamic_cast<const CBoard*>(face->getParent()) : nullptr;
}

// Where an edge hole lies in the outline plane, by the edge's direction quadrant: the
// position along the edge is measured back from the far end for quadrants 2 and 3, and the
// depth back from the start point's coordinate across the edge for quadrants 1 and 2.
struct EdgeFrame
{
    // Single precision, so positions measured back from the far end carry float rounding.
    float length = 0.0f;
    int quadrant = 0;
    // Both start coordinates stay zero when the edge has no start point.
    float startX = 0.0f;
    float startY = 0.0f;

    explicit EdgeFrame(const CEdge& edge)
        : length(static_cast<float>(geometry::length(edge.getDirection()))), quadrant(edge.getDirectionQuadrant())
    {
        if (const CControlPoint* start = edge.startPoint()) {
            startX = static_cast<float>(start->getLocationX());
            startY = static_cast<float>(start->getLocationY());
        }
    }
    bool runsBack() const { return quadrant == 2 || quadrant == 3; }
    bool alongX() const { return quadrant == 0 || quadrant == 2; }
};

// In the hole's own frame x runs across the board's thickness, y along the edge and z into the
// board. Take an edge of length 500 in quadrant 2 that starts at y = 300: a hole at y = 100, 40
// long and 30 deep, gets along = 500 - 100 - 40 = 360, so its box starts at (360, 270) in the
// outline plane and measures 40 by 30. The stored z is dropped, even when the thickness axis is
// not valid and nothing else changes.
void edgeHoleToBoxFrame(const EdgeFrame& edge, int t, geometry::Vec3& pos, geometry::Vec3& dims)
{
    const BoardPlaneAxes plane = BoardPlaneAxes::of(t);
    pos.z = 0.0;
    if (!plane.valid())
        return;
    // Copies, because the writes below overwrite components that are still to be read.
    const geometry::Vec3 p = pos;
    const geometry::Vec3 s = dims;
    const double along = edge.runsBack() ? edge.length - p.y - s.y : p.y;
    double x = 0.0;
    double y = 0.0;
    // Quadrants 0 and 3 leave the coordinate across the edge at zero: there the hole reaches from
    // zero towards larger values.
    switch (edge.quadrant) {
    case 0: x = along; break;
    case 1: x = edge.startX - s.z; y = along; break;
    case 2: x = along; y = edge.startY - s.z; break;
    default: y = along; break;
    }
    at(pos, t) = p.x;
    at(dims, t) = s.x;
    at(pos, plane.x) = x;
    at(pos, plane.y) = y;
    at(dims, plane.x) = edge.alongX() ? s.y : s.z;
    at(dims, plane.y) = edge.alongX() ? s.z : s.y;
}

// Undoes edgeHoleToBoxFrame, with z coming back as zero. On an edge that runs back, currentAlong
// is subtracted and not the size in the box: with length 500 and a hole 40 long at box position
// 360, a box grown to 60 still gives 500 - 360 - 40 = 100. The stored position stays put and the
// growth goes to the end farther along the edge.
void edgeHoleFromBoxFrame(const EdgeFrame& edge, int t, double currentAlong, geometry::Vec3& pos,
                          geometry::Vec3& dims)
{
    const BoardPlaneAxes plane = BoardPlaneAxes::of(t);
    if (!plane.valid())
        return;
    const geometry::Vec3 p = pos;
    const geometry::Vec3 s = dims;
    const double along = edge.alongX() ? at(p, plane.x) : at(p, plane.y);
    pos = {at(p, t), edge.runsBack() ? edge.length - along - currentAlong : along, 0.0};
    dims = {at(s, t), edge.alongX() ? at(s, plane.x) : at(s, plane.y), edge.alongX() ? at(s, plane.y) : at(s, plane.x)};
}

// Brings the hole's depth, its z, onto the thickness axis t. For eWidth (1, 2, 3) becomes (2, 3,
// 1), with the depth in the middle; for an axis other than eHeight and eWidth the depth is in
// place already.
void surfaceHoleToBoxFrame(int t, geometry::Vec3& v)
{
    if (t == eHeight)
        std::swap(v.x, v.z);
    else if (t == eWidth)
        v = {v.y, v.z, v.x};
}

// The swap undoes itself, but the turn for eWidth needs its opposite: (2, 3, 1) goes back to (1,
// 2, 3). Change both functions together.
void surfaceHoleFromBoxFrame(int t, geometry::Vec3& v)
{
    if (t == eHeight)
        std::swap(v.x, v.z);
    else if (t == eWidth)
        v = {v.z, v.x, v.y};
}

// The span of the edge's contouring, else of its joinery (offset and length along the edge).
template <class Attribute>
void stretchSpan(Attribute& span, double offsetChange, double lengthChange)
{
    // The floor goes by the length before the change: a span of 50 changed by -60 ends at 0.2,
    // while an empty one may stay at zero.
    const double floor = span.getLenght() < kShortSpan ? 0.0 : kMinimumSpan;
    // Offset and length are limited separately: an offset of 5 moved by -8 stops at 0, and the
    // length still takes its whole change.
    span.setOffset(std::max(0.0, span.getOffset() + offsetChange));
    span.setLenght(std::max(floor, span.getLenght() + lengthChange));
}

// The kind's update command, capturing every current value of the item.
CUpdateBoardCommand* captured(CBoard* board) { return new CUpdateBoardCommand(board); }
CUpdateDoorCommand* captured(CDoor* door) { return new CUpdateDoorCommand(door); }
CUpdateDrawerCommand* captured(CDrawer* drawer) { return new CUpdateDrawerCommand(drawer); }
CUpdateHardwareCommand* captured(CHardware* hardware)
{
    return new CUpdateHardwareCommand(hardware, hardware->getType());
}
// Identified by the first id of the assembly's identifier, or by its model id when the identifier
// holds none.
CUpdateAssemblyCommand* captured(CAssembly* assembly)
{
    ItemIdentifier identifier;
    assembly->getIdentifier(&identifier);
    return new CUpdateAssemblyCommand(assembly, identifier.ids.empty() ? assembly->modelId() : identifier.ids[0]);
}

template <class Command>
void setSource(Command& command, eElementChangeSource source)
{
    command.changeSource = source;
}
// Overload resolution prefers this non-template for assembly commands, so the change source is
// ignored for them.
void setSource(CUpdateAssemblyCommand&, eElementChangeSource) {}

// Preferred over the template below for board commands. A stretch point that comes with a source
// of another type is ignored.
void complete(CUpdateBoardCommand& command, eElementChangeSource source, const geometry::Vec3* stretchPoint)
{
    if (stretchPoint && ItemIdentifier::isBoardType(source))
        command.stretchPoint = *stretchPoint;
}
template <class Command>
void complete(Command&, eElementChangeSource, const geometry::Vec3*)
{
}

// The entity must not be null. captured and setSource have to stay declared above this template:
// unqualified lookup finds the overloads known at this point, and argument-dependent lookup
// searches the global namespace of the entity and command classes, not this one.
template <class Command, class Entity>
Command* placedItemCommand(eElementChangeSource source, Entity* entity, const geometry::Vec3* offset,
                           const geometry::Vec3* sizeChange, bool force)
{
    geometry::Vec3 position;
    geometry::Vec3 size;
    applyStretchOffset(entity, offset, sizeChange, position, size, force);
    // Capturing comes first, as it fills in the item's present values; the new position and size
    // then replace two of them.
    Command* command = captured(entity);
    setSource(*command, source);
    command->coordinates = position;
    // Just the size is limited: an item of 50 changed by -80 gets 0.1, while its position still
    // moves by the whole offset.
    command->dimensions = atLeast(size, kMinimumSize);
    return command;
}

} // namespace

bool isBoardSubEntity(const IEntity* entity)
{
    if (!entity)
        return false;
    const int type = entity->getType();
    return type == eEdge || type == eSurface || type == eHoleInEdge || type == eHoleInSurface;
}

void getAbsolutePosInAssembly(const IEntity* entity, geometry::Vec3& position)
{
    // The entity itself counts whatever its type; further up, ancestors that fail placesChildren
    // are passed over but the walk goes on through them. An item at (0, 100, 0) in hardware at
    // (50, 0, 0) adds (50, 100, 0). The sum goes on top of the position passed in, which is not
    // reset.
    for (const IEntity* e = entity; e && e->getType() != eAssemblyItem; e = e->getParent()) {
        if (e == entity || placesChildren(e->getType()))
            position = position + e->getCoordinates();
    }
}

void getLocalPosInBoard(const IEntity* entity, geometry::Vec3& position)
{
    position = position - assemblyPosition(entity);
}

geometry::Vec3 assemblyPosition(const IEntity* entity)
{
    geometry::Vec3 position;
    getAbsolutePosInAssembly(entity, position);
    return position;
}

Ogre::AxisAlignedBox makeBox(const geometry::Vec3& minimum, const geometry::Vec3& size)
{
    const Ogre::Vector3 low(static_cast<float>(minimum.x), static_cast<float>(minimum.y),
                            static_cast<float>(minimum.z));
    const Ogre::Vector3 extent(static_cast<float>(size.x), static_cast<float>(size.y), static_cast<float>(size.z));
    // The sum is made after both parts are narrowed to float, so the maximum can differ in its
    // last digits from the sum in doubles.
    return Ogre::AxisAlignedBox(low, low + extent);
}

bool intersects(const Ogre::AxisAlignedBox& a, const Ogre::AxisAlignedBox& b)
{
    // These states are settled before the corners are read, since the corners of a null or
    // infinite box do not describe its extent. Null is tested first, so a null box does not
    // overlap even an infinite one.
    if (a.isNull() || b.isNull())
        return false;
    if (a.isInfinite() || b.isInfinite())
        return true;
    const Ogre::Vector3& aMin = a.getMinimum();
    const Ogre::Vector3& aMax = a.getMaximum();
    const Ogre::Vector3& bMin = b.getMinimum();
    const Ogre::Vector3& bMax = b.getMaximum();
    for (int i = 0; i < 3; ++i) {
        // Equality counts as apart: 0 to 18 and 18 to 36 do not overlap. A flat box from 5 to 5
        // overlaps 0 to 10, yet not another flat box at 5.
        if (bMin[i] >= aMax[i] || aMin[i] >= bMax[i])
            return false;
    }
    return true;
}

bool isOnEdgeWithOppositeDirection(const CEdge* edge)
{
    return edge && EdgeFrame(*edge).runsBack();
}

bool isOnEdgeWithOppositeDirection(const CHole* hole)
{
    return isOnEdgeWithOppositeDirection(edgeOf(hole));
}

void toWorldCoordAndDims(const CEdge* edge, geometry::Vec3& position, geometry::Vec3& size, bool wholeEdge)
{
    const CBoard* board = edge ? edge->parentBoard() : nullptr;
    if (!board)
        return;
    const int t = board->getBoardThicknessDirection();
    const BoardPlaneAxes plane = BoardPlaneAxes::of(t);
    if (!plane.valid())
        return;
    const geometry::Vec2 direction = edge->getDirection();
    double offset = 0.0;
    double length = 0.0;
    // Contouring is asked before joinery, as in the edge's update command, so the box belongs to
    // the span that a stretch changes. With neither, offset and length stay zero and the box
    // shrinks to the start point, as high as the board is thick.
    if (wholeEdge) {
        length = geometry::length(direction);
    } else if (edge->hasContouring()) {
        offset = edge->contouring()->getOffset();
        length = edge->contouring()->getLenght();
    } else if (edge->hasJoinery()) {
        offset = edge->joinery()->getOffset();
        length = edge->joinery()->getLenght();
    }
    const Ogre::Vector2 d(static_cast<float>(direction.x), static_cast<float>(direction.y));
    // An edge of no length keeps a zero direction, so A and B both fall on the start point.
    const Ogre::Vector2 u = d.length() > 0.0f ? d.normalisedCopy() : d;
    const CControlPoint* start = edge->startPoint();
    const Ogre::Vector2 S = start ? Ogre::Vector2(static_cast<float>(start->getLocationX()),
                                                  static_cast<float>(start->getLocationY()))
                                  : Ogre::Vector2::ZERO;
    const Ogre::Vector2 A = S + static_cast<float>(offset) * u;
    const Ogre::Vector2 B = A + static_cast<float>(length) * u;
    // The outline may run towards smaller coordinates, so the lower corner is picked per axis.
    // From (600, 400) along -x, a span with offset 100 and length 50 has A = (500, 400) and B =
    // (450, 400): the box starts at (450, 400) and measures 50 by 0.
    const Ogre::Vector2 low(std::min(A.x, B.x), std::min(A.y, B.y));
    const Ogre::Vector2 extent(std::fabs(B.x - A.x), std::fabs(B.y - A.y));
    at(position, plane.x) = low.x;
    at(position, plane.y) = low.y;
    at(position, t) = 0.0;
    at(size, plane.x) = extent.x;
    at(size, plane.y) = extent.y;
    at(size, t) = board->getBoardSize(static_cast<eDimensionNames>(t));
}

void toWorldCoordAndDims(const CHole* hole, geometry::Vec3& position, geometry::Vec3& size)
{
    if (!hole)
        return;
    position = hole->getCoordinates();
    size = hole->getDimensions();
    // A round hole is stored by its centre. The step to the corner has to come before the change
    // of frame, while x and y are still the hole's own axes in its face: a hole at (100, 60) with
    // diameter 8 gets the corner (96, 56).
    if (hole->getHoleRounded()) {
        const double radius = hole->getDiameter() / 2.0;
        position.x -= radius;
        position.y -= radius;
        size.x = size.y = std::max(size.x, size.y);
    }
    const CBoard* board = boardOf(hole);
    // Without a board the caller still gets position and size, in the hole's own frame.
    if (!board)
        return;
    const int t = board->getBoardThicknessDirection();
    if (hole->getType() == eHoleInSurface) {
        surfaceHoleToBoxFrame(t, position);
        surfaceHoleToBoxFrame(t, size);
    } else if (const CEdge* edge = edgeOf(hole)) {
        edgeHoleToBoxFrame(EdgeFrame(*edge), t, position, size);
    }
}

void fromWorldCoordAndDims(const CHole* hole, geometry::Vec3& position, geometry::Vec3& size)
{
    const CBoard* board = boardOf(hole);
    if (!board)
        return;
    const int t = board->getBoardThicknessDirection();
    const bool round = hole->getHoleRounded();
    // The steps of toWorldCoordAndDims in reverse order: first back to the hole's own axes, then
    // from corner to centre.
    if (hole->getType() == eHoleInSurface) {
        surfaceHoleFromBoxFrame(t, position);
        surfaceHoleFromBoxFrame(t, size);
    } else if (const CEdge* edge = edgeOf(hole)) {
        // Read from the hole and not from the box, because the box may have been resized since it
        // was made. A round hole reaches one diameter along its edge.
        const double currentAlong = round ? hole->getDiameter() : hole->getDimensions().y;
        edgeHoleFromBoxFrame(EdgeFrame(*edge), t, currentAlong, position, size);
    } else {
        return;
    }
    if (round) {
        const double radius = hole->getDiameter() / 2.0;
        position.x += radius;
        position.y += radius;
    }
}

Ogre::AxisAlignedBox getEntityBBoxRelativeToParent(const IEntity* entity)
{
    if (!entity)
        return makeBox({}, {});
    return makeBox(entity->getCoordinates(), entity->getDimensions());
}

Ogre::AxisAlignedBox getEntityTotalBBox(const CEdge* edge)
{
    if (!edge)
        return makeBox({}, {});
    geometry::Vec3 position;
    geometry::Vec3 size;
    toWorldCoordAndDims(edge, position, size, true);
    return makeBox(position + assemblyPosition(edge), size);
}

// The corner from getAABB is taken as lying in the parent's frame, so the sum starts at the
// parent; starting at the board would add its own coordinates as well. A board without a parent
// adds nothing. The turned box has its components in the opposite order to the model's, so x and z
// are exchanged.
Ogre::AxisAlignedBox getEntityTotalBBox(const CBoard* board)
{
    if (!board)
        return makeBox({}, {});
    geometry::Vec3 origin;
    geometry::Vec3 size;
    board->getAABB(origin, size);
    const Ogre::Vector3 turned = RotationUtils::getAxisAlignedBox(board).getSize();
    return makeBox(origin + assemblyPosition(board->getParent()), {turned.z, turned.y, turned.x});
}

void applyStretchOffset(const IEntity* entity, const geometry::Vec3* offset, const geometry::Vec3* sizeChange,
                        geometry::Vec3& newPosition, geometry::Vec3& newSize, bool force)
{
    if (!entity)
        return;
    newPosition = entity->getCoordinates();
    newSize = entity->getDimensions();
    const geometry::Vec3 shift = orZero(offset);
    const geometry::Vec3 growth = orZero(sizeChange);
    int axis = -1;
    // The first axis, in component order, where either vector is not exactly zero. An offset of
    // (5, 0, 0) with a growth of (0, 20, 0) gives axis 0, although the growth is along axis 1.
    for (int i = 0; i < 3 && axis < 0; ++i) {
        if (at(shift, i) != 0.0 || at(growth, i) != 0.0)
            axis = i;
    }
    // With no change the outputs already hold the present position and size.
    if (axis < 0)
        return;
    newPosition = newPosition + shift;
    // One test decides for the whole growth vector, and the shift above is applied whatever its
    // result. With force the test is not made.
    if (force || RotationUtils::isPerpendicularToDirection(entity, static_cast<eDimensionNames>(axis)))
        newSize = newSize + growth;
}

template <>
CUpdateBoardCommand* createUpdateCommandBaseParams<CUpdateBoardCommand, CBoard>(
        eElementChangeSource source, CBoard* entity, const geometry::Vec3* offset, const geometry::Vec3* sizeChange,
        bool force)
{
    return placedItemCommand<CUpdateBoardCommand>(source, entity, offset, sizeChange, force);
}

template <>
CUpdateDoorCommand* createUpdateCommandBaseParams<CUpdateDoorCommand, CDoor>(
        eElementChangeSource source, CDoor* entity, const geometry::Vec3* offset, const geometry::Vec3* sizeChange,
        bool force)
{
    return placedItemCommand<CUpdateDoorCommand>(source, entity, offset, sizeChange, force);
}

template <>
CUpdateDrawerCommand* createUpdateCommandBaseParams<CUpdateDrawerCommand, CDrawer>(
        eElementChangeSource source, CDrawer* entity, const geometry::Vec3* offset, const geometry::Vec3* sizeChange,
        bool force)
{
    return placedItemCommand<CUpdateDrawerCommand>(source, entity, offset, sizeChange, force);
}

template <>
CUpdateHardwareCommand* createUpdateCommandBaseParams<CUpdateHardwareCommand, CHardware>(
        eElementChangeSource source, CHardware* entity, const geometry::Vec3* offset,
        const geometry::Vec3* sizeChange, bool force)
{
    return placedItemCommand<CUpdateHardwareCommand>(source, entity, offset, sizeChange, force);
}

template <>
CUpdateAssemblyCommand* createUpdateCommandBaseParams<CUpdateAssemblyCommand, CAssembly>(
        eElementChangeSource source, CAssembly* entity, const geometry::Vec3* offset,
        const geometry::Vec3* sizeChange, bool force)
{
    return placedItemCommand<CUpdateAssemblyCommand>(source, entity, offset, sizeChange, force);
}

// Offset and size change come in board axes, so they are added in the box frame, and the way back
// sorts them onto the hole's position, footprint and depth. Source and force have no effect on
// holes.
template <>
CUpdateHoleCommand* createUpdateCommandBaseParams<CUpdateHoleCommand, CHole>(
        eElementChangeSource, CHole* entity, const geometry::Vec3* offset, const geometry::Vec3* sizeChange, bool)
{
    geometry::Vec3 shift = orZero(offset);
    // Along an edge that runs back, the box frame and the hole frame point opposite ways.
    if (isOnEdgeWithOppositeDirection(entity))
        shift = -shift;
    geometry::Vec3 position;
    geometry::Vec3 size;
    // On a quadrant 2 edge of length 500, a hole at 100 that is 40 long has box position 360. An
    // offset of 10 along the edge, negated above, makes it 350, and the way back gives 500 - 350 -
    // 40 = 110: the hole moves on by 10 in the edge's own direction.
    toWorldCoordAndDims(entity, position, size);
    position = position + shift;
    size = size + orZero(sizeChange);
    fromWorldCoordAndDims(entity, position, size);

    // The new values go into a clone, so the model's hole stays as it is while the command is
    // built.
    auto* copy = static_cast<CHole*>(entity->clone(true, true));
    AttributeIdentifier identifier;
    entity->getIdentifier(&identifier);
    copy->setCoordinates(position);
    geometry::Vec3 dims = copy->getDimensions();
    // A round hole keeps its footprint and diameter: a size change across its face has no effect,
    // one along its depth does.
    if (!entity->getHoleRounded()) {
        dims.x = std::max(size.x, kMinimumSize);
        dims.y = std::max(size.y, kMinimumSize);
    }
    dims.z = size.z;
    copy->setDimensions(dims);
    copy->setDepthVal(std::max(size.z, kMinimumSize));
    return CUpdateHoleCommand::create(identifier, copy);
}

template <>
CUpdateBoardDetailsCommand* createUpdateCommandBaseParams<CUpdateBoardDetailsCommand, CEdge>(
        eElementChangeSource, CEdge* entity, const geometry::Vec3* offset, const geometry::Vec3* sizeChange, bool)
{
    CBoard* board = entity->parentBoard();
    const int index = entity->getIndex();
    // The command addresses the edge by the id in the board's edge order, not by its index. An
    // edge without a board, or with an index outside that order, gets -1.
    const bool listed = board && index >= 0 && index < board->edgeOrderCount();
    const int edgeId = listed ? board->edgeOrder()[index].first : -1;
    auto* command = new CUpdateBoardDetailsCommand(false, edgeId);
    // Only the stretched span is exchanged: the edge's other attributes stay as they are.
    command->m_edgings.erase(edgeId);
    const geometry::Vec3 shift = orZero(offset);
    const geometry::Vec3 growth = orZero(sizeChange);
    // The span has one dimension, so the components are added up whichever axis the edge runs
    // along, and their signs count in the edge's own direction. A span with offset 20 and length
    // 300, shifted by (0, 5, 0) and grown by (0, -5, 0), becomes 25 and 295.
    const double offsetChange = shift.x + shift.y + shift.z;
    const double lengthChange = growth.x + growth.y + growth.z;
    // By kind: an empty profile record beside a tenon must not take the tenon's stretch.
    if (entity->hasContouring()) {
        command->m_joineries.erase(edgeId);
        command->m_contouring = *entity->contouring();
        stretchSpan(command->m_contouring, offsetChange, lengthChange);
    } else if (entity->hasJoinery()) {
        command->m_contourings.erase(edgeId);
        command->m_joinery = *entity->joinery();
        stretchSpan(command->m_joinery, offsetChange, lengthChange);
    } else {
        // With nothing to stretch, the edge is taken out of both collections and the offset and
        // size change go unused.
        command->m_contourings.erase(edgeId);
        command->m_joineries.erase(edgeId);
    }
    if (board) {
        // The command also carries these values of the whole board; they are filled from the board
        // so that a stretched edge leaves them unchanged.
        board->getIdentifier(&command->m_identifier);
        command->m_name = board->getName();
        command->m_notes = board->getBoardNotes();
        command->m_fractional = board->isFractional();
        command->m_fractionConverted = board->isFractionConverted();
    }
    return command;
}

template <class Command, class Entity>
Command* createUpdateCommand(eElementChangeSource source, Entity* entity, const geometry::Vec3* offset,
                             const geometry::Vec3* sizeChange, const geometry::Vec3* stretchPoint, bool force)
{
    if (!entity)
        return nullptr;
    // The specialisations read the entity without a test of their own, so the null check has to
    // come first.
    Command* command = createUpdateCommandBaseParams<Command, Entity>(source, entity, offset, sizeChange, force);
    complete(*command, source, stretchPoint);
    return command;
}

// The template's body is in this source file, so other files can link just to the pairs
// instantiated here. A new kind of entity needs its own specialisation, declared in the header,
// and a line in this list.
template CUpdateBoardCommand* createUpdateCommand<CUpdateBoardCommand, CBoard>(
        eElementChangeSource, CBoard*, const geometry::Vec3*, const geometry::Vec3*, const geometry::Vec3*, bool);
template CUpdateDoorCommand* createUpdateCommand<CUpdateDoorCommand, CDoor>(
        eElementChangeSource, CDoor*, const geometry::Vec3*, const geometry::Vec3*, const geometry::Vec3*, bool);
template CUpdateDrawerCommand* createUpdateCommand<CUpdateDrawerCommand, CDrawer>(
        eElementChangeSource, CDrawer*, const geometry::Vec3*, const geometry::Vec3*, const geometry::Vec3*, bool);
template CUpdateHardwareCommand* createUpdateCommand<CUpdateHardwareCommand, CHardware>(
        eElementChangeSource, CHardware*, const geometry::Vec3*, const geometry::Vec3*, const geometry::Vec3*, bool);
template CUpdateAssemblyCommand* createUpdateCommand<CUpdateAssemblyCommand, CAssembly>(
        eElementChangeSource, CAssembly*, const geometry::Vec3*, const geometry::Vec3*, const geometry::Vec3*, bool);
template CUpdateHoleCommand* createUpdateCommand<CUpdateHoleCommand, CHole>(
        eElementChangeSource, CHole*, const geometry::Vec3*, const geometry::Vec3*, const geometry::Vec3*, bool);
template CUpdateBoardDetailsCommand* createUpdateCommand<CUpdateBoardDetailsCommand, CEdge>(
        eElementChangeSource, CEdge*, const geometry::Vec3*, const geometry::Vec3*, const geometry::Vec3*, bool);

} // namespace ResizeRoutines
