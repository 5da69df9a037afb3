#pragma once

#include "Object.h"

#include <OgreMath.h>

#include <algorithm>

// The placement rules the scene routines share for every kind of render object.
namespace ScenePlacement {

// Render sizes never reach zero: the engine cannot build an empty box.
constexpr double kMinimumSize = 1e-6;

inline float atLeastMinimum(double value)
{
    return static_cast<float>(std::max(value, kMinimumSize));
}

// The model's angles in degrees about Z, Y and X as the render orientation (-Z, -Y, +X).
template <class M>
void applyOrientation(const M& entity, render::Object& object)
{
    const float toRadians = Ogre::Math::fDeg2Rad;
    object.setOrientation(-static_cast<float>(entity.getRotAngleZ()) * toRadians,
                          -static_cast<float>(entity.getRotAngleY()) * toRadians,
                          static_cast<float>(entity.getRotAngleX()) * toRadians);
}

} // namespace ScenePlacement
