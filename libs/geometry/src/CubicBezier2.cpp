/*
 * Evaluates the curve and its derivatives directly from the four control points, with nothing
 * cached, so changed points take effect at the next call. Tangent, normal, curvature and arc
 * length all build on firstDerivative.
 */
#include "CubicBezier2.h"

#include <cmath>

namespace geometry {

namespace {
// Must stay even: Simpson's rule takes the intervals in pairs.
constexpr int kSimpsonIntervals = 512;
}

CubicBezier2::CubicBezier2(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d)
    : p0(a), p1(b), p2(c), p3(d)
{
}

CubicBezier2::CubicBezier2(const std::array<Vec2, 4>& points)
    : CubicBezier2(points[0], points[1], points[2], points[3])
{
}

Vec2 CubicBezier2::position(double t) const
{
    const double s = 1.0 - t;
    return s * s * s * p0 + 3.0 * s * s * t * p1 + 3.0 * s * t * t * p2 + t * t * t * p3;
}

Vec2 CubicBezier2::firstDerivative(double t) const
{
    const double s = 1.0 - t;
    return 3.0 * s * s * (p1 - p0) + 6.0 * s * t * (p2 - p1) + 3.0 * t * t * (p3 - p2);
}

Vec2 CubicBezier2::secondDerivative(double t) const
{
    return 6.0 * (1.0 - t) * (p2 - 2.0 * p1 + p0) + 6.0 * t * (p3 - 2.0 * p2 + p1);
}

Vec2 CubicBezier2::tangent(double t) const
{
    const Vec2 d = firstDerivative(t);
    // Qualified because the member length(a, b) hides the free function.
    const double len = geometry::length(d);
    return len == 0.0 ? Vec2{} : d * (1.0 / len);
}

Vec2 CubicBezier2::normal(double t) const
{
    const Vec2 tan = tangent(t);
    return {tan.y, -tan.x};
}

double CubicBezier2::curvature(double t) const
{
    const Vec2 d = firstDerivative(t);
    const Vec2 e = secondDerivative(t);
    const double d2 = squaredLength(d);
    // Compares the squared speed, so speeds below 1e-6 already count as vanishing, whereas
    // tangent() tests for exactly 0.
    if (d2 < 1e-12)
        return 0.0;
    return cross(d, e) / std::pow(d2, 1.5);
}

double CubicBezier2::length(double a, double b) const
{
    const double h = (b - a) / kSimpsonIntervals;
    double sum = geometry::length(firstDerivative(a)) + geometry::length(firstDerivative(b));
    // Inner samples weigh 4, 2, ..., 4 and both ends 1; for b < a, h is negative, which gives the
    // result its sign.
    for (int i = 1; i < kSimpsonIntervals; ++i)
        sum += (i % 2 == 1 ? 4.0 : 2.0) * geometry::length(firstDerivative(a + i * h));
    return h / 3.0 * sum;
}

} // namespace geometry
