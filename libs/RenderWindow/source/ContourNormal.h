#pragma once

#include <OgreVector.h>

namespace render {

// The normals of the two edges at a contour point; (0, 0) means not computed yet.
struct ContourNormal
{
    Ogre::Vector2 outgoing{0.0f, 0.0f};
    Ogre::Vector2 incoming{0.0f, 0.0f};
};

} // namespace render
