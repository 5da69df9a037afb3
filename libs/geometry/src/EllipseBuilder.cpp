/*
 * Approximates an ellipse by halving the angle range of one quadrant until each chord is close
 * enough to the curve, then mirrors that quadrant's points into a closed polygon. The constructor
 * only stores center, radii and tolerance; build does the work and leaves the result in mPoints.
 */
#include "EllipseBuilder.h"

#include "Geometry.h"

#include <algorithm>
#include <cmath>

namespace geometry {

namespace {

bool isFinite(const Ogre::Vector2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

double distanceToChord(const Ogre::Vector2& p, const Ogre::Vector2& a, const Ogre::Vector2& b)
{
    Vec2 closest;
    return std::sqrt(squaredDistancePointSegment(Vec2{p.x, p.y}, Vec2{a.x, a.y}, Vec2{b.x, b.y}, closest));
}

} // namespace

bool EllipseBuilder::AnglePoint::operator<(const AnglePoint& other) const
{
    if (angle != other.angle)
        return angle < other.angle;
    return point.x < other.point.x && point.y < other.point.y;
}

EllipseBuilder::EllipseBuilder(const Ogre::Vector2& center, const Ogre::Vector2& size, float tolerance)
    : mCenter(center), mRadii(size * 0.5f), mTolerance(tolerance)
{
}

Ogre::Vector2 EllipseBuilder::getPoint(float angle) const
{
    return mCenter + Ogre::Vector2(std::cos(angle) * mRadii.x, std::sin(angle) * mRadii.y);
}

bool EllipseBuilder::build()
{
    mPoints.clear();
    if (!(mTolerance > 0.0f) || !std::isfinite(mTolerance) || !isFinite(mCenter) || !isFinite(mRadii))
        return false;

    const float top = static_cast<float>(M_PI / 2.0);
    std::vector<AnglePoint> kept{{top, getPoint(top)}, {0.0f, mCenter + Ogre::Vector2(mRadii.x, 0.0f)}};
    std::vector<Interval> stack{{kept[0], kept[1]}};
    while (!stack.empty()) {
        const Interval interval = stack.back();
        stack.pop_back();
        const float m = (interval.startPoint.angle + interval.endPoint.angle) / 2.0f;
        const AnglePoint middle{m, getPoint(m)};
        // The middle angle gives the arc's farthest point from the chord's line, so one test
        // covers the whole interval. On a unit circle with tolerance 0.1 the quarter arc is 0.293
        // off and splits; its halves are 0.076 off and stay, leaving 3 points in kept.
        if (mTolerance > distanceToChord(middle.point, interval.startPoint.point, interval.endPoint.point))
            continue;
        kept.push_back(middle);
        stack.push_back({interval.startPoint, middle});
        stack.push_back({middle, interval.endPoint});
    }
    // Splitting appends middles out of order; descending angle runs from the top point to the one
    // at angle 0.
    std::sort(kept.begin(), kept.end(), [](const AnglePoint& a, const AnglePoint& b) { return b < a; });

    const int k = static_cast<int>(kept.size());
    const Ogre::Vector2 c2 = mCenter * 2.0f;
    mPoints.reserve(4 * (k - 1));
    // Each of the four passes starts one past the point it shares with the pass before, so no
    // shared point is stored twice: 3 kept points make 8.
    for (int i = 1; i < k; ++i)
        mPoints.push_back(kept[i].point);
    for (int i = k - 2; i >= 0; --i)
        mPoints.emplace_back(kept[i].point.x, c2.y - kept[i].point.y);
    for (int i = 1; i < k; ++i)
        mPoints.push_back(c2 - kept[i].point);
    for (int i = k - 2; i >= 0; --i)
        mPoints.emplace_back(c2.x - kept[i].point.x, kept[i].point.y);
    return true;
}

} // namespace geometry
