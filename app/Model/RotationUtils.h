#pragma once

#include "Model/eDimensionNames.h"
#include "Vec3.h"

#include <OgreAxisAlignedBox.h>

class CBoard;
class IEntity;

// Tests of an item's turns and the box of a turned board. Angle X turns about the depth axis,
// Y about the width axis and Z about the height axis; entities that cannot turn have none.
namespace RotationUtils {

// An angle counts as a turn above this magnitude, in degrees.
constexpr double kAngleTolerance = 0.001;

// True when any of the entity's angles is a turn.
bool isRotated(const IEntity* entity);
// True when the entity is turned about that dimension's axis only, or not at all.
bool isPerpendicularToDirection(const IEntity* entity, eDimensionNames dimension);
// The axis-aligned box that holds the turned board (its slanted box when slanted), in the
// order (depth, width, height); a null box when the board's size or place is unusable.
Ogre::AxisAlignedBox getAxisAlignedBox(const CBoard* board);
// A size with no negative or non-finite side at a finite place: the box an item can have.
bool isUsableBox(const geometry::Vec3& origin, const geometry::Vec3& size);

} // namespace RotationUtils
