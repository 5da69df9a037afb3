#include "Query2.h"

#include <algorithm>
#include <cmath>

namespace geometry {

namespace {

constexpr double kParallel = 0.001;
constexpr double kSegmentParallel = 0.0001;
constexpr double kSlack = 0.001;
constexpr double kSnapSquared = 0.000001;
constexpr double kBoundary = 0.001;

// Parameters t (first line) and u (second line) of the crossing; false when parallel.
bool crossingParameters(const Vec2& a1, const Vec2& a2, const Vec2& b1, const Vec2& b2,
                        double parallelTolerance, double& t, double& u)
{
    const Vec2 d = a2 - a1;
    const Vec2 e = b2 - b1;
    const Vec2 w = a1 - b1;
    const double denom = e.y * d.x - d.y * e.x;
    if (std::fabs(denom) < parallelTolerance)
        return false;
    t = (e.x * w.y - e.y * w.x) / denom;
    u = (d.x * w.y - d.y * w.x) / denom;
    return true;
}

template <typename Accept>
bool intersectWith(const Vec2& a1, const Vec2& a2, const Vec2& b1, const Vec2& b2, Vec2& out,
                   Accept accept)
{
    double t = 0.0;
    double u = 0.0;
    if (!crossingParameters(a1, a2, b1, b2, kParallel, t, u) || !accept(t, u)) {
        out = a1;
        return false;
    }
    out = a1 + (a2 - a1) * t;
    return true;
}

bool farFrom(const Vec2& p, const Vec2& end) { return squaredLength(p - end) > kSnapSquared; }

} // namespace

bool intersectSegmentSegment(const Vec2& a1, const Vec2& a2, const Vec2& b1, const Vec2& b2, Vec2& out)
{
    double t = 0.0;
    double u = 0.0;
    if (!crossingParameters(a1, a2, b1, b2, kSegmentParallel, t, u) || t < -kSlack || t > 1.0 + kSlack
        || u < -kSlack || u > 1.0 + kSlack) {
        out = a1;
        return false;
    }
    out = a1 + (a2 - a1) * t;
    if (t < 0.0 && farFrom(out, a1))
        return false;
    if (t > 1.0 && farFrom(out, a2))
        return false;
    if (u < 0.0 && farFrom(out, b1))
        return false;
    if (u > 1.0 && farFrom(out, b2))
        return false;
    return true;
}

bool intersectLineSegment(const Vec2& a1, const Vec2& a2, const Vec2& b1, const Vec2& b2, Vec2& out)
{
    return intersectWith(a1, a2, b1, b2, out, [](double, double u) { return u >= 0.0 && u <= 1.0; });
}

bool intersectRayRay(const Vec2& a1, const Vec2& a2, const Vec2& b1, const Vec2& b2, Vec2& out)
{
    return intersectWith(a1, a2, b1, b2, out, [](double t, double u) { return t >= 0.0 && u >= 0.0; });
}

bool intersectRaySegment(const Vec2& a1, const Vec2& a2, const Vec2& b1, const Vec2& b2, Vec2& out)
{
    return intersectWith(a1, a2, b1, b2, out,
                         [](double t, double u) { return t >= 0.0 && u >= 0.0 && u <= 1.0; });
}

bool intersectLineRay(const Vec2& a1, const Vec2& a2, const Vec2& b1, const Vec2& b2, Vec2& out)
{
    return intersectWith(a1, a2, b1, b2, out, [](double, double u) { return u >= 0.0; });
}

bool intersectLineLine(const Vec2& a1, const Vec2& a2, const Vec2& b1, const Vec2& b2, Vec2& out)
{
    return intersectWith(a1, a2, b1, b2, out, [](double, double) { return true; });
}

double distancePointLine(const Vec2& p, const Vec2& a, const Vec2& b, Vec2& foot)
{
    const Vec2 n = normalized(b - a);
    foot = a + n * dot(p - a, n);
    return length(foot - p);
}

bool isOnLine(const Vec2& p, const Vec2& a, const Vec2& b, double tolerance)
{
    Vec2 foot;
    return tolerance >= distancePointLine(p, a, b, foot);
}

bool isOnSegment(const Vec2& p, const Vec2& a, const Vec2& b, double tolerance)
{
    const double len = length(b - a);
    const Vec2 n = normalized(b - a);
    const double s = dot(p - a, n);
    if (s < -kBoundary || s > len + kBoundary)
        return false;
    return length(p - (a + n * s)) <= tolerance;
}

int containsPointRegion(const Vec2& p, const std::vector<Vec2>& polygon)
{
    const int n = static_cast<int>(polygon.size());
    if (n <= 0)
        return -1;
    if (isOnSegment(p, polygon[0], polygon[n - 1], kBoundary))
        return 0;
    bool inside = false;
    for (int k = 0, j = n - 1; k < n; j = k++) {
        const Vec2& pj = polygon[j];
        const Vec2& pk = polygon[k];
        if (pk.y <= p.y && p.y < pj.y) {
            if ((pj.x - pk.x) * (p.y - pk.y) > (p.x - pk.x) * (pj.y - pk.y))
                inside = !inside;
        } else if (pj.y <= p.y && p.y < pk.y) {
            if ((p.x - pk.x) * (pj.y - pk.y) > (pj.x - pk.x) * (p.y - pk.y))
                inside = !inside;
        }
        if (k < n - 1 && isOnSegment(p, polygon[k + 1], pk, kBoundary))
            return 0;
    }
    return inside ? 1 : -1;
}

double orientedArea(const Vec2& a, const Vec2& b, const Vec2& c)
{
    return 0.5 * ((c.y - a.y) * (b.x - a.x) - (b.y - a.y) * (c.x - a.x));
}

double signedArea(const std::vector<Vec2>& polygon)
{
    const std::size_t n = polygon.size();
    double sum = 0.0;
    for (std::size_t i = 1; i <= n; ++i) {
        const Vec2& prev = polygon[i - 1];
        const Vec2& cur = polygon[i % n];
        sum += prev.x * cur.y - cur.x * prev.y;
    }
    return 0.5 * sum;
}

bool edgesIntersect(const std::vector<Vec2>& a, const std::vector<Vec2>& b)
{
    const std::size_t na = a.size();
    const std::size_t nb = b.size();
    Vec2 out;
    for (std::size_t i = 0; i < na; ++i) {
        for (std::size_t j = 0; j < nb; ++j) {
            if (intersectSegmentSegment(a[i], a[(i + 1) % na], b[j], b[(j + 1) % nb], out))
                return true;
        }
    }
    return false;
}

double angleBetween(const Vec2& a, const Vec2& b)
{
    const double q = dot(a, b) / std::max(0.000001, length(a) * length(b));
    return std::acos(std::clamp(q, -1.0, 1.0));
}

Vec2 rotate(const Vec2& v, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace geometry
