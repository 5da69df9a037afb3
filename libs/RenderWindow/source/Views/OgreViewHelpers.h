#pragma once

#include <OgreMatrix4.h>
#include <OgreVector.h>

namespace render {

class OgreView;

// Points of the scene turned into pixels of a view, through the matrices of its target.
namespace OgreViewHelpers {

// Projection (render-system depth) × view of the view's camera × the full transform of the
// target's scene node; without a target or node, the view-projection matrix alone.
Ogre::Matrix4 getMVP(const OgreView* view);
Ogre::Vector2 projectToScreen(const Ogre::Vector3& point, const OgreView* view);
// Pixels of the view's viewport, x from the left edge and y from the bottom edge. A board
// target takes the point in its outline frame first.
Ogre::Vector2 projectToScreen(const Ogre::Vector3& point, const OgreView* view, const Ogre::Matrix4& mvp);

} // namespace OgreViewHelpers

} // namespace render
