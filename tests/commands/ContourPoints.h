#pragma once

// Outline points as the shape and slanting editors hand them over.

#include "ContourPoint.h"

#include <cstdint>

inline render::ContourPoint contourPoint(float x, float y, std::uint32_t flags = 0, Ogre::Vector2 t1 = {0, 0},
                                         Ogre::Vector2 t2 = {0, 0})
{
    render::ContourPoint point(Ogre::Vector2(x, y));
    point.flags = flags;
    point.tangent1 = t1;
    point.tangent2 = t2;
    return point;
}
