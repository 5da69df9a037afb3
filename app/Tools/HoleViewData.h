#pragma once

#include <OgreVector.h>

// What the views need to add or update the render hole of a model hole. Positions and sizes
// are in the order the render board takes them: (x1, x0, x2) and (d1, d0, d2).
struct HoleViewData
{
    Ogre::Vector3 position{0.0f, 0.0f, 0.0f};
    Ogre::Vector3 size{0.0f, 0.0f, 0.0f};
    double diameter = 0.0;
    double depth = 0.0;
    float angle = 0.0f;
    bool angledWallFlipped = false;
    // Drawn as a valid or an invalid hole.
    bool positionValid = true;
    bool round = false;
    int orientation = 0;
    bool oval = false;
    // The parent edge's direction quadrant (0 to 3); 0 for surface holes or when not asked for.
    int edgeQuadrant = 0;
};
