#pragma once

#include "Vec2.h"

#include <array>

namespace geometry {

// Cubic Bezier curve from p0 (t = 0) to p3 (t = 1).
class CubicBezier2
{
public:
    CubicBezier2(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3);
    explicit CubicBezier2(const std::array<Vec2, 4>& points);

    Vec2 position(double t) const;
    Vec2 firstDerivative(double t) const;
    Vec2 secondDerivative(double t) const;
    // Unit tangent; (0, 0) where the derivative vanishes.
    Vec2 tangent(double t) const;
    // The unit tangent turned clockwise by a right angle; (0, 0) where the derivative vanishes.
    Vec2 normal(double t) const;
    // Positive where the curve turns counter-clockwise; 0 where the derivative vanishes.
    double curvature(double t) const;
    // Arc length from a to b (negative for b < a), composite Simpson over 512 intervals.
    double length(double a, double b) const;

    Vec2 p0;
    Vec2 p1;
    Vec2 p2;
    Vec2 p3;
};

} // namespace geometry
