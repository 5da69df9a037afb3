/*
 * Computes pivot points of a turned box and builds the update command that gives an item new
 * angles and, if needed, a new origin. The model stores coordinates and sizes as height, width,
 * depth, while the Ogre vectors here hold width, depth, height, so values are reordered on the way
 * in and back on the way out. The setupRotation overloads reduce a named pivot or a box corner to
 * a point, and the point version does the work. An item that cannot turn yields null, which passes
 * unchanged through the helpers.
 */
#include "MainView/RotationCommands.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Model/EntityGraphOperations.h"
#include "Model/ItemIdentifier.h"
#include "Tools/ResizeRoutines.h"

#include "commands/CNestedCommands.h"
#include "commands/CUpdateAssemblyCommand.h"
#include "commands/CUpdateBoardCommand.h"
#include "commands/CUpdateDoorCommand.h"
#include "commands/CUpdateDrawerCommand.h"
#include "commands/CUpdateHardwareCommand.h"

#include <limits>

namespace RotationUtils {

namespace {

// Angles in degrees, as rotationOf takes them.
struct Angles
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

Angles anglesOf(const IEntity& entity)
{
    return {EntityGraphOperations::rotationAngleX(entity), EntityGraphOperations::rotationAngleY(entity),
            EntityGraphOperations::rotationAngleZ(entity)};
}

// NaN is unequal even to itself, so a caller has to test a component with isnan and not with ==.
Ogre::Vector3 notAPoint()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    return {nan, nan, nan};
}

Ogre::Vector3 originOf(const IEntity& entity)
{
    const geometry::Vec3& c = entity.getCoordinates();
    // Indices 1, 2, 0 of the model: coordinates (720, 100, 300) become the point (100, 300, 720).
    return {static_cast<float>(c.y), static_cast<float>(c.z), static_cast<float>(c.x)};
}

// The kind's update command carrying every current value of the item, with the new angles
// and, when given, a new position.
template <class Command, class Entity>
ICommand* turnedCommand(IEntity* entity, const Angles& angles, const geometry::Vec3* position)
{
    auto* item = dynamic_cast<Entity*>(entity);
    // The type code chose the class, but the object may still be of another one; then the result
    // is null, as for a kind that cannot turn.
    if (!item)
        return nullptr;
    Command* command = ResizeRoutines::createUpdateCommand<Command, Entity>(entity->getType(), item, nullptr, nullptr,
                                                                            nullptr, false);
    // The command already holds the item's current angles, so these have to be written after it is
    // created.
    command->rotAngleX = angles.x;
    command->rotAngleY = angles.y;
    command->rotAngleZ = angles.z;
    // Without a position the command keeps the item's current coordinates.
    if (position)
        command->coordinates = *position;
    return command;
}

ICommand* turnedItemCommand(IEntity* entity, const Angles& angles, const geometry::Vec3* position)
{
    switch (entity->getType()) {
    case eAssemblyItem:
        return turnedCommand<CUpdateAssemblyCommand, CAssembly>(entity, angles, position);
    case eHardwareInAssembly:
    case eHardwareInDoor:
    case eHardwareInDrawer:
        return turnedCommand<CUpdateHardwareCommand, CHardware>(entity, angles, position);
    case eDoorInAssembly:
        return turnedCommand<CUpdateDoorCommand, CDoor>(entity, angles, position);
    case eDrawerInAssembly:
        return turnedCommand<CUpdateDrawerCommand, CDrawer>(entity, angles, position);
    // Board kinds are recognised by a test and not listed one by one. Any kind left over gives
    // null.
    default:
        return ItemIdentifier::isBoardType(entity->getType())
                ? turnedCommand<CUpdateBoardCommand, CBoard>(entity, angles, position)
                : nullptr;
    }
}

// The controller may grow the container so that the turned item fits.
CNestedCommands* retryable(ICommand* command)
{
    // Keeps a null from being wrapped, so that callers can tell "cannot turn" from a real command
    // by the pointer alone.
    if (!command)
        return nullptr;
    auto* nested = new CNestedCommands;
    nested->pushCommand(command);
    nested->setAutoResizeMarker(1);
    return nested;
}

} // namespace

CNestedCommands* createRotationCommand(IEntity* entity, double angleX, double angleY, double angleZ)
{
    return entity ? retryable(turnedItemCommand(entity, {angleX, angleY, angleZ}, nullptr)) : nullptr;
}

Ogre::Quaternion rotationOf(double angleX, double angleY, double angleZ)
{
    const auto degrees = [](double angle) { return Ogre::Degree(static_cast<float>(angle)); };
    // A quaternion product applies its rightmost factor first: X about the depth axis, then Y
    // about the width axis, then Z about the height axis. Changing the order changes the result
    // once two angles are not zero. Z = 90 alone turns the width direction onto the depth
    // direction; X = 90 alone turns it onto the height direction, because of the minus sign.
    return Ogre::Quaternion(degrees(angleZ), Ogre::Vector3::UNIT_Z) * Ogre::Quaternion(degrees(angleY), Ogre::Vector3::UNIT_X)
         * Ogre::Quaternion(degrees(-angleX), Ogre::Vector3::UNIT_Y);
}

Ogre::Vector3 findPivotPointCoordinates(const IEntity* entity, int pivot)
{
    // Shares of width, depth and height from the origin corner, by pivot.
    static const float kShares[9][3] = {{0.5f, 0.5f, 0.5f}, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1},
                                        {0, 1, 0},          {1, 1, 0}, {0, 1, 1}, {1, 1, 1}};
    if (!entity || pivot < 0 || pivot > 8)
        return notAPoint();
    const Angles angles = anglesOf(*entity);
    const Ogre::Quaternion turn = rotationOf(angles.x, angles.y, angles.z);
    const geometry::Vec3& size = entity->getDimensions();
    const float* share = kShares[pivot];
    // Starts at the origin corner and walks along the turned edges. For an unturned item at 0 with
    // height 720, width 600 and depth 300, pivot 4 has the shares (1, 0, 1) and gives (600, 0,
    // 720), and the centre gives (300, 150, 360).
    return originOf(*entity) + turn * Ogre::Vector3::UNIT_X * static_cast<float>(size.y * share[0])
         + turn * Ogre::Vector3::UNIT_Y * static_cast<float>(size.z * share[1])
         + turn * Ogre::Vector3::UNIT_Z * static_cast<float>(size.x * share[2]);
}

Ogre::Vector3 findCornerCoordinates(const IEntity* entity, int corner)
{
    // Pivot of each box corner, by Ogre::AxisAlignedBox::CornerEnum.
    static const int kPivots[8] = {eOrigin,          eHeightCorner,      eWidthHeightCorner, eWidthCorner,
                                   eFarCorner, eDepthHeightCorner, eDepthCorner,       eWidthDepthCorner};
    if (corner < 0 || corner > 7)
        return notAPoint();
    // Corner 4, for example, maps to pivot 8, the far corner. A null entity is not tested here,
    // since the called function answers it with NaN.
    return findPivotPointCoordinates(entity, kPivots[corner]);
}

Ogre::Vector3 rotateAroundPoint(const Ogre::Vector3& point, const Ogre::Vector3& pivot, const Ogre::Quaternion& turn)
{
    // The point is taken relative to the pivot, turned, and put back. With the pivot at 0 and a
    // turn of 90 degrees about Z, (100, 0, 0) goes to (0, 100, 0); a point equal to the pivot
    // stays put.
    return pivot + turn * (point - pivot);
}

CNestedCommands* setupRotation(IEntity* entity, const Ogre::Vector3& pivot, const Ogre::Vector3& angles, bool absolute)
{
    if (!entity)
        return nullptr;
    const Angles current = anglesOf(*entity);
    const Angles given{angles.x, angles.y, angles.z};
    // Two sets of angles are needed: the turn moves the origin, the result is stored in the item.
    // With Z now at 30 and 90 given, absolute means a turn of 60 and a result of 90; as an
    // increment it means a turn of 90 and a result of 120.
    const Angles turn = absolute ? Angles{given.x - current.x, given.y - current.y, given.z - current.z} : given;
    const Angles result = absolute ? given : Angles{current.x + given.x, current.y + given.y, current.z + given.z};
    const Ogre::Vector3 moved = rotateAroundPoint(originOf(*entity), pivot, rotationOf(turn.x, turn.y, turn.z));
    // Back to the model's order, the inverse of originOf: the point (100, 300, 720) becomes (720,
    // 100, 300).
    const geometry::Vec3 position{moved.z, moved.x, moved.y};
    return retryable(turnedItemCommand(entity, result, &position));
}

CNestedCommands* setupRotation(IEntity* entity, PivotPoint pivot, const Ogre::Vector3& angles, bool absolute)
{
    // The pivot is found from the item's present angles and position, before the turn.
    return entity ? setupRotation(entity, findPivotPointCoordinates(entity, pivot), angles, absolute) : nullptr;
}

CNestedCommands* setupRotation(IEntity* entity, Ogre::AxisAlignedBox::CornerEnum corner, const Ogre::Vector3& angles,
                               bool absolute)
{
    return entity ? setupRotation(entity, findCornerCoordinates(entity, corner), angles, absolute) : nullptr;
}

} // namespace RotationUtils
