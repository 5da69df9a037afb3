#pragma once

#include <OgreAxisAlignedBox.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

class CNestedCommands;
class IEntity;

// Pivots of an item's turned box and the commands that give an item new rotation angles.
// Points are in the pivot frame: x = width, y = depth, z = height (coordinate indices 1, 2, 0).
namespace RotationUtils {

// Offsets from the origin corner along the item's turned width (W), depth (D) and height (H).
enum PivotPoint
{
    eCentre = 0,
    eOrigin = 1,
    eWidthCorner = 2, // W
    eHeightCorner = 3, // H
    eWidthHeightCorner = 4, // W + H
    eDepthCorner = 5, // D
    eWidthDepthCorner = 6, // W + D
    eDepthHeightCorner = 7, // D + H
    eFarCorner = 8 // W + D + H
};

// A new command (owned by the caller) that sets the item's angles and keeps its position, so
// that it turns about its origin corner; null for a null entity or a kind that cannot turn.
CNestedCommands* createRotationCommand(IEntity* entity, double angleX, double angleY, double angleZ);

// The item's turn in the pivot frame.
Ogre::Quaternion rotationOf(double angleX, double angleY, double angleZ);
// NaN in every component for a null entity or a pivot outside 0..8.
Ogre::Vector3 findPivotPointCoordinates(const IEntity* entity, int pivot);
// NaN in every component for a corner outside 0..7.
Ogre::Vector3 findCornerCoordinates(const IEntity* entity, int corner);
Ogre::Vector3 rotateAroundPoint(const Ogre::Vector3& point, const Ogre::Vector3& pivot, const Ogre::Quaternion& turn);

// A new command that turns the item about the pivot, so that the pivot stays in place. The
// angles (X, Y, Z) are the new angles when absolute, else increments; they are not wrapped.
// Null for a null entity or a kind that cannot turn.
CNestedCommands* setupRotation(IEntity* entity, const Ogre::Vector3& pivot, const Ogre::Vector3& angles, bool absolute);
CNestedCommands* setupRotation(IEntity* entity, PivotPoint pivot, const Ogre::Vector3& angles, bool absolute);
CNestedCommands* setupRotation(IEntity* entity, Ogre::AxisAlignedBox::CornerEnum corner, const Ogre::Vector3& angles,
                               bool absolute);

} // namespace RotationUtils
