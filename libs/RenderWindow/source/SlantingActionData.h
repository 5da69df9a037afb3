#pragma once

#include "ContourPoint.h"

#include <OgreAxisAlignedBox.h>
#include <OgreVector.h>

#include <vector>

namespace render {

// A slant of a render board: which outline side, how, and by how much (lengths in the
// project's units). The perpendicular offset is stored and counted as a slant but moves
// nothing.
struct SlantParameters
{
    int side = 0;
    bool arc = false;
    bool trimEdges = false;
    bool trimOpposite = false;
    float vertical = 0.0f;
    float horizontal = 0.0f;
    float perpendicular = 0.0f;
};

// One slant step of a render board, filled by the board as it slants: enough to take the
// step back or make it again on the render side and to write it into the model board.
// Dimensions are board space (width, thickness, length), positions the object's.
struct SlantingActionData
{
    std::vector<ContourPoint> pointsBefore;
    Ogre::Vector3 dimensionsBefore = Ogre::Vector3::ZERO;
    Ogre::Vector3 positionBefore = Ogre::Vector3::ZERO;
    Ogre::Vector3 unslantedDimensions = Ogre::Vector3::ZERO;
    std::vector<ContourPoint> unslantedPoints;
    std::vector<ContourPoint> pointsAfter;
    Ogre::Vector3 dimensionsAfter = Ogre::Vector3::ZERO;
    Ogre::Vector3 positionAfter = Ogre::Vector3::ZERO;
    SlantParameters parametersBefore;
    SlantParameters parametersAfter;
    // The slanted board's box after the step, in the frame of Board::getBoundingBox(true).
    Ogre::AxisAlignedBox boxAfter;
};

} // namespace render
