#pragma once

#include "Vec3.h"

namespace geometry {

// The plane of all points p with dot(normal, p) + d = 0.
struct Plane3
{
    Vec3 normal;
    double d = 0.0;
};

} // namespace geometry
