#pragma once

#include "Vec3.h"

#include <utility>

// The sheet size (length, width) of a board from its 3D box.
class Board2DDimensionBasedOn3D
{
public:
    // The length runs along the grain axis when that is one of the two sheet axes; thickness
    // axis 3 (none) gives (0, 0).
    static std::pair<double, double> find2DDimOn3DDimAndGrainDir(int thicknessAxis, int grainAxis,
                                                                 const geometry::Vec3& size);
    // Height for axis 0, width for 1, depth for 2 and any other value.
    static double findThickness(int thicknessAxis, const geometry::Vec3& size);
};
