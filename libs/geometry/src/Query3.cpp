#include "Query3.h"

#include <cmath>

namespace geometry {

namespace {

constexpr double kParallel = 0.001;
constexpr double kPlaneDistance = 0.001;
constexpr double kAngleSum = 0.001;
constexpr double kVertexProduct = 0.000001;
constexpr double kTwoPi = 6.283185307179586;

} // namespace

bool isOnSameSide(const Vec3& p1, const Vec3& p2, const Vec3& a, const Vec3& b)
{
    const Vec3 e = b - a;
    return dot(cross(e, p1 - a), cross(e, p2 - a)) >= 0.0;
}

Vec3 rotateY(const Vec3& v, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {v.x * c - v.z * s, v.y, v.x * s + v.z * c};
}

bool intersectLinePlane(const Vec3& p, const Vec3& dir, const Plane3& plane, Vec3& out)
{
    const double denom = dot(plane.normal, dir);
    if (std::fabs(denom) < kParallel) {
        out = p;
        return false;
    }
    const double t = -(dot(plane.normal, p) + plane.d) / denom;
    out = p + dir * t;
    return true;
}

int containsPointRegion(const Vec3& p, const std::vector<Vec3>& polygon)
{
    const std::size_t n = polygon.size();
    if (n == 0)
        return -1;
    double sum = 0.0;
    for (std::size_t i = 1; i <= n; ++i) {
        const Vec3 a = polygon[i - 1] - p;
        const Vec3 b = polygon[i % n] - p;
        const double product = length(a) * length(b);
        if (product <= kVertexProduct)
            return 0;
        // Not clamped: a rounding overflow gives NaN, which reads as outside.
        sum += std::acos(dot(a, b) / product);
    }
    return std::fabs(sum - kTwoPi) < kAngleSum ? 1 : -1;
}

int intersectRayRegion(const Vec3& origin, const Vec3& dir, const std::vector<Vec3>& polygon, Vec3& out)
{
    if (polygon.size() < 3)
        return -1;
    const Vec3& p0 = polygon[0];
    const Vec3 n = normalized(cross(polygon[1] - p0, polygon[2] - p0));
    const double dist = dot(n, origin - p0);
    if (std::fabs(dist) < kPlaneDistance)
        return -1;
    const double s = -dist * dot(n, normalized(dir));
    out = origin + dir * s;
    return containsPointRegion(out, polygon);
}

bool intersectSegmentTriangle(const Vec3& s0, const Vec3& s1, const Vec3& a, const Vec3& b, const Vec3& c,
                              double tolerance)
{
    return intersectSegmentTriangle(s0, s1, a, b, c, normalized(cross(b - a, c - a)), tolerance);
}

bool intersectSegmentTriangle(const Vec3& s0, const Vec3& s1, const Vec3& a, const Vec3& b, const Vec3& c,
                              const Vec3& n, double tolerance)
{
    const double d0 = dot(n, s0 - a);
    const double d1 = dot(n, s1 - a);
    if (d0 * d1 >= tolerance)
        return false;
    if (std::fabs(d0 - d1) <= tolerance)
        return false;
    // Where the segment crosses the triangle's plane.
    const Vec3 p = s0 + (s1 - s0) * (d0 / (d0 - d1));
    return isOnSameSide(p, c, a, b) && isOnSameSide(p, b, a, c) && isOnSameSide(p, a, b, c);
}

} // namespace geometry
