#pragma once

#include "Views/DimensionLabel.h"

#include <OgreAxisAlignedBox.h>

namespace render::SelectionDimensionLayout {

// Where one selected object stands, in scene axes (x right, y up, z depth) of its parent.
struct Placement
{
    // Ogre's vectors start unset.
    Ogre::Vector3 nearCorner = Ogre::Vector3::ZERO;    // P
    Ogre::Vector3 farCorner = Ogre::Vector3::ZERO;     // Q
    Ogre::Vector3 absoluteShift = Ogre::Vector3::ZERO; // O: zero unless the view shows absolute coordinates
    bool rotated = false;
};

// Pixels the second line of a dimension stands off the first.
constexpr float kSecondLineGap = 20.0f;

// The vertical then the horizontal dimension of an orthographic view type (2 to 7), points in
// scene coordinates; a rotated object gets one line each and no text.
std::vector<DimensionInfo> build(int viewType, const Placement& placement, bool imperial);

// Moves the second line of a projected dimension (view pixels, y from the bottom) off the first.
void shiftSecondLine(DimensionInfo& info, int viewType);

// The bounding box of the projected points, z = 0.
Ogre::AxisAlignedBox labelBox(const DimensionInfo& info);

} // namespace render::SelectionDimensionLayout
