#pragma once

#include "Repositories/TextureImageRow.h"

#include <string>

namespace dal
{
// A material with its texture picture's row, which is read along but never written with it.
struct MaterialRow
{
    int id = 0;
    std::string name;
    double recommendedScale = 0.0;
    double opacity = 0.0;
    int type = 0;
    double scaleX = 0.0;
    double scaleY = 0.0;
    double width = 0.0;
    double length = 0.0;
    double thickness = 0.0;
    int grainDirection = 0;
    int imageId = 0;
    double costPerUnit = 0.0;
    bool imperialUnits = false;
    TextureImageRow textureImage;
};
} // namespace dal
