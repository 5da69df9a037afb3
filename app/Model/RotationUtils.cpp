/*
 * Reads an entity's three angles to tell whether and about which axis it is turned, and computes
 * the box around a turned board. The box is built at the origin, turned there and then moved into
 * place, with model coordinates reordered for Ogre on the way.
 */
#include "Model/RotationUtils.h"

#include "Model/CBoard.h"
#include "Model/EntityGraphOperations.h"

#include <OgreMatrix3.h>
#include <OgreMatrix4.h>
#include <OgreQuaternion.h>

#include <cmath>

namespace RotationUtils {

namespace {

bool isTurn(double degrees)
{
    // The sign is dropped, so -30 is a turn as much as 30, while exactly 0.001 is not.
    return std::fabs(degrees) > kAngleTolerance;
}

Ogre::Vector3 toBoxFrame(const geometry::Vec3& v)
{
    // x and z trade places: a size of (600, 400, 18) becomes (18, 400, 600). Size and origin must
    // both pass through here to stay in the same frame.
    return {static_cast<float>(v.z), static_cast<float>(v.y), static_cast<float>(v.x)};
}

} // namespace

bool isRotated(const IEntity* entity)
{
    return entity
        && (isTurn(EntityGraphOperations::rotationAngleX(*entity))
            || isTurn(EntityGraphOperations::rotationAngleY(*entity))
            || isTurn(EntityGraphOperations::rotationAngleZ(*entity)));
}

bool isPerpendicularToDirection(const IEntity* entity, eDimensionNames dimension)
{
    if (!entity)
        return true;
    // Each angle belongs to the dimension it turns about.
    const bool turnedOffDepth = dimension != eDepth && isTurn(EntityGraphOperations::rotationAngleX(*entity));
    const bool turnedOffWidth = dimension != eWidth && isTurn(EntityGraphOperations::rotationAngleY(*entity));
    const bool turnedOffHeight = dimension != eHeight && isTurn(EntityGraphOperations::rotationAngleZ(*entity));
    // With only angle Y at 30, eWidth gives true, while eDepth and eHeight give false.
    return !turnedOffDepth && !turnedOffWidth && !turnedOffHeight;
}

bool isUsableBox(const geometry::Vec3& origin, const geometry::Vec3& size)
{
    // A side of zero passes; NaN and infinity do not.
    for (const double side : {size.x, size.y, size.z})
        if (!std::isfinite(side) || side < 0.0)
            return false;
    return std::isfinite(origin.x) && std::isfinite(origin.y) && std::isfinite(origin.z);
}

Ogre::AxisAlignedBox getAxisAlignedBox(const CBoard* board)
{
    geometry::Vec3 origin;
    geometry::Vec3 size;
    board->getActualAABB(origin, size);
    // Ogre asserts on a box whose corners are not in order.
    if (!isUsableBox(origin, size))
        return Ogre::AxisAlignedBox();
    // The box starts at zero because the turn is about the board's origin corner, not its centre.
    Ogre::AxisAlignedBox box(Ogre::Vector3::ZERO, toBoxFrame(size));
    Ogre::Quaternion turn = Ogre::Quaternion::IDENTITY;
    if (isRotated(board)) {
        Ogre::Matrix3 rotation;
        rotation.FromEulerAnglesZXY(Ogre::Degree(static_cast<float>(-board->getRotAngleZ())),
                                    Ogre::Degree(static_cast<float>(board->getRotAngleX())),
                                    Ogre::Degree(static_cast<float>(-board->getRotAngleY())));
        turn = Ogre::Quaternion(rotation);
    }
    // The transform turns first and then translates, and the result is again axis-aligned, so it
    // grows to enclose the turned corners.
    box.transform(Ogre::Affine3(toBoxFrame(origin), turn));
    return box;
}

} // namespace RotationUtils
