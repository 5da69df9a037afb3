/*
 * Turns a sagitta limit into a chord angle, then rounds the chord count up so that equal steps end
 * exactly on the arc's end.
 */
#include "ArcStep.h"

#include <algorithm>
#include <cmath>

namespace geometry {

namespace {
constexpr double kMaxSegments = 4096.0;
}

double arcStep(double angle, double radius, double tolerance)
{
    if (!std::isfinite(angle) || !std::isfinite(radius) || !std::isfinite(tolerance) || angle == 0.0
        || radius <= 0.0 || tolerance <= 0.0)
        return angle;
    // Capping tolerance at radius keeps acos in its domain and a at most pi.
    const double a = 2.0 * std::acos(1.0 - std::min(tolerance, radius) / radius);
    // A tiny tolerance/radius ratio rounds a to 0.
    if (!(a > 0.0) || !std::isfinite(a))
        return angle / kMaxSegments;
    const double n = std::ceil(std::fabs(angle) / a);
    if (!std::isfinite(n) || n < 1.0)
        return angle;
    if (n > kMaxSegments)
        return angle / kMaxSegments;
    return angle / n;
}

} // namespace geometry
