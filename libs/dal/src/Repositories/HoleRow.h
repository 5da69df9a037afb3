#pragma once

#include <string>

namespace dal
{
// The size goes to top, right and depth (front repeats the depth), the position to bottom, left, back.
struct HoleRow
{
    int id = 0;
    int holeType = 0;
    int edgeId = 0;
    std::string name;
    double diameter = 0.0;
    double depth = 0.0;
    double top = 0.0;
    double right = 0.0;
    double front = 0.0;
    double bottom = 0.0;
    double left = 0.0;
    double back = 0.0;
    int contouringId = 0;
    int edgingId = 0;
    int surfaceId = 0;
    int units = 0;
    double depthValue = 0.0;
    double angle = 0.0;
    int orientation = 0;
    int surfaces = 0;
    std::string notes;
};
} // namespace dal
