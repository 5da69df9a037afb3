/*
 * Picks a board's sheet extents and thickness out of its box, where x is height, y is width and z
 * is depth.
 */
#include "Model/Board2DDimensionBasedOn3D.h"

#include "Model/eDimensionNames.h"

std::pair<double, double> Board2DDimensionBasedOn3D::find2DDimOn3DDimAndGrainDir(
    int thicknessAxis, int grainAxis, const geometry::Vec3& size)
{
    const double h = size.x;
    const double w = size.y;
    const double d = size.z;
    switch (thicknessAxis) {
    // With depth as thickness, a box of 700 x 400 x 18 gives (700, 400) for grain along height;
    // another grain axis, even depth itself, gives (400, 700).
    case eDepth: return grainAxis == eHeight ? std::make_pair(h, w) : std::make_pair(w, h);
    case eWidth: return grainAxis == eDepth ? std::make_pair(d, h) : std::make_pair(h, d);
    case eHeight: return grainAxis == eDepth ? std::make_pair(d, w) : std::make_pair(w, d);
    default: return {0.0, 0.0};
    }
}

double Board2DDimensionBasedOn3D::findThickness(int thicknessAxis, const geometry::Vec3& size)
{
    switch (thicknessAxis) {
    case eHeight: return size.x;
    case eWidth: return size.y;
    default: return size.z;
    }
}
