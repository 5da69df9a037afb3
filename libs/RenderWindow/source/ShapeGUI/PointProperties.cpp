/*
 * Shifts a point together with its tangent handles, keeping their offsets from it.
 */
#include "ShapeGUI/PointProperties.h"

void PointProperties::updateLocation(const Ogre::Vector2& newLocation)
{
    // Must be taken before location is overwritten.
    const Ogre::Vector2 displacement = newLocation - location;
    location = newLocation;
    tangent1 += displacement;
    tangent2 += displacement;
}
