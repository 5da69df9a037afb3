/*
 * Evaluates a cubic Bezier curve for parameters from 0 to 1 and narrows the results to float
 * vectors. The constructor turns the curve's length into one parameter step, which sets the
 * spacing of both the nearest-sample search and the sampling walk. The walk keeps its position in
 * current between calls, and nothing here rewinds it.
 */
#include "CurveWrapper.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace geometry {

namespace {

constexpr float kStepLength = 0.07f;
// Below this the float parameter stops advancing near 1 and the walks would never end; it only
// matters for curves longer than about 70000 units.
constexpr float kMinStep = 1e-6f;

Vec2 toVec2(const Ogre::Vector2& v) { return {v.x, v.y}; }
Ogre::Vector2 toOgre(const Vec2& v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

float walkStep(float length)
{
    // A length of 7 gives a step of 0.01; zero length gives infinity, so the walk yields just the
    // start and the end. NaN must not get through: no comparison with it holds, and the walk would
    // never report its end.
    const float step = kStepLength / length;
    if (std::isnan(step))
        return std::numeric_limits<float>::infinity();
    return std::max(step, kMinStep);
}

} // namespace

CurveWrapper::CurveWrapper(const Ogre::Vector2& p0, const Ogre::Vector2& p1, const Ogre::Vector2& p2,
                           const Ogre::Vector2& p3)
    : curve(std::make_unique<CubicBezier2>(toVec2(p0), toVec2(p1), toVec2(p2), toVec2(p3)))
    , current(-1.0f)
    , step(walkStep(static_cast<float>(curve->length(0.0, 1.0))))
{
}

CurveWrapper::~CurveWrapper() = default;

Ogre::Vector2 CurveWrapper::getPoint(float t) const { return toOgre(curve->position(t)); }

Ogre::Vector2 CurveWrapper::getTangent(float t) const { return toOgre(curve->tangent(t)); }

float CurveWrapper::getLength() const { return static_cast<float>(curve->length(0.0, 1.0)); }

bool CurveWrapper::pointOnCurve(const Ogre::Vector2& point, float& t) const
{
    const float delta = step * 0.1f;
    float best = 10000.0f;
    for (float s = 0.0f; s < 1.0f; s += delta) {
        const float d = getPoint(s).squaredDistance(point);
        if (d < best) {
            best = d;
            t = s;
        }
    }
    // The loop stops short of 1, so the end gets its own test.
    const float d = getPoint(1.0f).squaredDistance(point);
    if (d < best) {
        best = d;
        t = 1.0f;
    }
    return static_cast<double>(best) < 0.05 / static_cast<double>(step);
}

float CurveWrapper::getTolerance(const Vec2& a, const Vec2& b, const Vec2& c)
{
    const float A = static_cast<float>(squaredLength(b - a));
    const float C = static_cast<float>(squaredLength(b - c));
    const float B = static_cast<float>(squaredLength(a - c));
    // By the law of cosines this is the dot product of b - a and b - c. For a = (0, 0), b = (4,
    // 0), c = (2, 1) it is 8, cos2 is 64 / 80 and the result 0.25.
    const float half = (A + C - B) / 2.0f;
    const float cos2 = half * half / (A * C);
    // With c on b, cos2 is NaN; min then returns its first argument, 1, and the result is 0.
    return std::sqrt((1.0f - std::min(1.0f, cos2)) * C / A);
}

bool CurveWrapper::getNextPoint(Ogre::Vector2& point, Ogre::Vector2& normal, float tolerance, float& curvature)
{
    auto emit = [&](float t) {
        point = getPoint(t);
        normal = toOgre(curve->normal(t));
        curvature = static_cast<float>(curve->curvature(t));
        return true;
    };

    if (current < 0.0f) {
        current = 0.0f;
        return emit(0.0f);
    }
    if (current >= 1.0f) {
        current = 1.0f;
        return false;
    }
    if (current + step >= 1.0f) {
        current = 1.0f;
        return emit(1.0f);
    }
    const float t0 = current;
    const Vec2 prev = curve->position(t0);
    float c = t0 + step;
    for (;;) {
        const Vec2 p = curve->position(c);
        current = c;
        if (current + step >= 1.0f) {
            current = 1.0f;
            return emit(1.0f);
        }
        const Vec2 mid = curve->position((c + t0) / 2.0f);
        const float dev = getTolerance(prev, p, mid);
        // Negated so that a NaN deviation, from a chord of zero length, also ends the search and
        // emits the point.
        if (!(tolerance > dev))
            return emit(current);
        c = current + step;
    }
}

} // namespace geometry
