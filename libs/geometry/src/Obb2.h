#pragma once

#include "Vec2.h"

namespace geometry {

// Oriented 2D box: unit axes and the half lengths along them.
struct Obb2
{
    Vec2 center;
    Vec2 axis0;
    Vec2 axis1;
    double extent0 = 0.0;
    double extent1 = 0.0;
};

// Separating-axis test; boxes that only touch intersect.
bool intersects(const Obb2& a, const Obb2& b);

} // namespace geometry
