#include "MaterialEx.h"

#include <cmath>

namespace render {

Ogre::Vector2 MaterialEx::textureCoordinate(const Ogre::Vector2& point) const
{
    const float c = std::cos(rotation);
    const float s = std::sin(rotation);
    const Ogre::Vector2 d = point - offset;
    const Ogre::Vector2 turned(d.x * c - d.y * s, d.x * s + d.y * c);
    return (turned + offset) / scale;
}

} // namespace render
