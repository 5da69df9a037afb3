#pragma once

#include <OgreVector.h>

// The values of one outline point as the shape panels show them: the location and the two
// tangent handles (positions, not offsets) with whether each is present.
class PointProperties
{
public:
    // Moves both tangent handles by the location's displacement, present or not.
    void updateLocation(const Ogre::Vector2& location);

    Ogre::Vector2 location{0.0f, 0.0f};
    Ogre::Vector2 tangent1{0.0f, 0.0f};
    Ogre::Vector2 tangent2{0.0f, 0.0f};
    bool hasTangent1 = false;
    bool hasTangent2 = false;
};
