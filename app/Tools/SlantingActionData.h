#pragma once

#include "ContourPoint.h"

#include <OgreAxisAlignedBox.h>

#include <array>
#include <vector>

// One step of the slanting editor, as it shows it on the render board: enough to write the
// step into the model board and to replay it backwards or forwards on the render side.
struct SlantingActionData
{
    // What the user chose for the slanted side.
    struct Settings
    {
        int side = 0;
        bool arcSlanting = false;
        bool trimEdges = false;
        bool trimOppositeDirection = false;
        float verticalOffset = 0.0f;
        float horizontalOffset = 0.0f;
    };

    // The new settings also carry a third value that only the editor reads back.
    struct NewSettings : Settings
    {
        float thirdOffset = 0.0f;
    };

    std::vector<render::ContourPoint> contourBefore;
    std::vector<render::ContourPoint> unslantedContour;
    std::vector<render::ContourPoint> slantedContour;
    // Render axes (x width, y height, z depth).
    std::array<float, 3> positionBefore{0.0f, 0.0f, 0.0f};
    std::array<float, 3> sizeAfter{0.0f, 0.0f, 0.0f};
    Settings previousSettings;
    NewSettings newSettings;
    Ogre::AxisAlignedBox boxAfter;
};
