#pragma once

#include "Views/ViewCamera.h"

#include <OgreAxisAlignedBox.h>
#include <OgreRay.h>

#include <array>

namespace render {

// The box a camera frames: for an entity its own box placed by its parent node, for a render
// object the world box of its scene node (children included).
struct TargetBounds
{
    // The box in the world: size and the camera-inside test.
    Ogre::AxisAlignedBox world;
    // The box before placing: the entity's own box, the object's world box.
    Ogre::AxisAlignedBox untransformed;
    // The eight corners of the untransformed box, placed in the world.
    std::array<Ogre::Vector3, 8> corners;
    // False when there is nothing to frame: no target, no node, an empty, infinite or not
    // finite box.
    bool usable = false;

    static TargetBounds of(const void* target, ViewCamera::TargetType type);
};

} // namespace render
