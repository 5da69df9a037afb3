#include "Obb2.h"

#include <cmath>

namespace geometry {

bool intersects(const Obb2& a, const Obb2& b)
{
    const Vec2 d = b.center - a.center;
    const double c00 = std::fabs(dot(a.axis0, b.axis0));
    const double c01 = std::fabs(dot(a.axis0, b.axis1));
    const double c10 = std::fabs(dot(a.axis1, b.axis0));
    const double c11 = std::fabs(dot(a.axis1, b.axis1));

    if (std::fabs(dot(a.axis0, d)) > a.extent0 + b.extent0 * c00 + b.extent1 * c01)
        return false;
    if (std::fabs(dot(a.axis1, d)) > a.extent1 + b.extent0 * c10 + b.extent1 * c11)
        return false;
    if (std::fabs(dot(b.axis0, d)) > b.extent0 + a.extent0 * c00 + a.extent1 * c10)
        return false;
    if (std::fabs(dot(b.axis1, d)) > b.extent1 + a.extent0 * c01 + a.extent1 * c11)
        return false;
    return true;
}

} // namespace geometry
