#pragma once

#include <OgreMaterial.h>
#include <OgreVector.h>

namespace render {

// Placement of a material on a board face or edge.
struct MaterialEx
{
    Ogre::MaterialPtr material;
    Ogre::Vector2 offset{0.0f, 0.0f};
    Ogre::Vector2 scale{1.0f, 1.0f};
    float rotation = 0.0f; // radians, counter-clockwise about the offset point

    // Texture coordinate of a point projected onto the placement.
    Ogre::Vector2 textureCoordinate(const Ogre::Vector2& point) const;
};

} // namespace render
