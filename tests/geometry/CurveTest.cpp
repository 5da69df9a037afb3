/*
 * Checks a double-precision cubic curve class and the stateful float wrapper that samples it.
 * Expected values come from hand-computed polynomials, straight lines, and a near-circular arc
 * whose radius, curvature and turning angle are known. The helpers build that arc, narrow its
 * control points to Ogre floats, and drain a wrapper into a list of points. Degenerate input such
 * as coincident, huge or NaN control points is covered too, mainly to pin down that a walk
 * terminates.
 */
#include "CubicBezier2.h"
#include "CurveWrapper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace geometry;

namespace {

// Control handle length that makes a cubic follow a quarter circle closely.
constexpr double kArc = 0.5522847498;

// Runs counterclockwise from (r, 0) to (0, r), so its curvature is positive and close to 1 / r.
CubicBezier2 quarterCircle(double r)
{
    return CubicBezier2({r, 0}, {r, r * kArc}, {r * kArc, r}, {0, r});
}

Ogre::Vector2 toOgre(const Vec2& v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

CurveWrapper wrap(const CubicBezier2& c)
{
    return CurveWrapper(toOgre(c.p0), toOgre(c.p1), toOgre(c.p2), toOgre(c.p3));
}

// Advances the wrapper's own position, hence the non-const reference: a drained wrapper yields
// nothing more, so each walk needs a fresh one. The loop ends only when getNextPoint returns
// false.
std::vector<Ogre::Vector2> walk(CurveWrapper& w, float tolerance)
{
    std::vector<Ogre::Vector2> points;
    Ogre::Vector2 point, normal;
    float curvature = 0;
    while (w.getNextPoint(point, normal, tolerance, curvature))
        points.push_back(point);
    return points;
}

TEST(CubicBezier2Test, EvaluationAndDerivatives)
{
    const CubicBezier2 c({0, 0}, {1, 2}, {3, 2}, {4, 0});
    EXPECT_EQ(c.position(0), (Vec2{0, 0}));
    EXPECT_EQ(c.position(1), (Vec2{4, 0}));
    EXPECT_DOUBLE_EQ(c.position(0.5).x, 2.0);
    // The weights at 0.5 are 1, 3, 3, 1 over 8, so y = (0 + 6 + 6 + 0) / 8.
    EXPECT_DOUBLE_EQ(c.position(0.5).y, 1.5);
    EXPECT_EQ(c.firstDerivative(0), (Vec2{3, 6}));
    EXPECT_EQ(c.firstDerivative(1), (Vec2{3, -6}));
    EXPECT_EQ(c.secondDerivative(0), (Vec2{6, -12}));

    const Vec2 t = c.tangent(0.5);
    EXPECT_DOUBLE_EQ(t.x, 1.0);
    EXPECT_DOUBLE_EQ(t.y, 0.0);
    // The normal is the tangent turned clockwise.
    EXPECT_DOUBLE_EQ(c.normal(0.5).x, 0.0);
    EXPECT_DOUBLE_EQ(c.normal(0.5).y, -1.0);
}

TEST(CubicBezier2Test, Curvature)
{
    const CubicBezier2 straight({0, 0}, {1, 0}, {2, 0}, {3, 0});
    EXPECT_EQ(straight.curvature(0.3), 0.0);
    EXPECT_GT(CubicBezier2({0, 0}, {1, 0}, {2, 1}, {2, 2}).curvature(0.5), 0.0);
    EXPECT_LT(CubicBezier2({0, 0}, {1, 0}, {2, -1}, {2, -2}).curvature(0.5), 0.0);
    EXPECT_NEAR(quarterCircle(10).curvature(0.5), 0.1, 0.001);

    // The first two control points coincide, so the first derivative at 0 vanishes. Direction and
    // curvature are then undefined, and exact zeros are expected instead of NaN.
    const CubicBezier2 cusp({0, 0}, {0, 0}, {1, 1}, {2, 0});
    EXPECT_EQ(cusp.tangent(0), (Vec2{0, 0}));
    EXPECT_EQ(cusp.normal(0), (Vec2{0, 0}));
    EXPECT_EQ(cusp.curvature(0), 0.0);
}

TEST(CubicBezier2Test, Length)
{
    const CubicBezier2 straight({0, 0}, {1, 0}, {2, 0}, {3, 0});
    EXPECT_NEAR(straight.length(0, 1), 3.0, 1e-12);
    // Length is signed: swapping the parameters negates it.
    EXPECT_NEAR(straight.length(1, 0), -3.0, 1e-12);
    EXPECT_NEAR(straight.length(0, 0.5), 1.5, 1e-12);
    const CubicBezier2 arc = quarterCircle(10);
    double polyline = 0;
    for (int i = 0; i < 100000; ++i)
        polyline += length(arc.position((i + 1) / 100000.0) - arc.position(i / 100000.0));
    EXPECT_NEAR(arc.length(0, 1), polyline, 1e-6);
    EXPECT_NEAR(arc.length(0, 0.5) + arc.length(0.5, 1), arc.length(0, 1), 1e-9);
    const std::array<Vec2, 4> points{Vec2{0, 0}, Vec2{0, 0}, Vec2{0, 0}, Vec2{0, 0}};
    EXPECT_EQ(CubicBezier2(points).length(0, 1), 0.0);
}

TEST(CurveWrapperTest, StraightCurveWalksStartThenEnd)
{
    CurveWrapper w(Ogre::Vector2(0, 0), Ogre::Vector2(1, 0), Ogre::Vector2(2, 0), Ogre::Vector2(3, 0));
    EXPECT_NEAR(w.step, 0.07f / 3.0f, 1e-7);
    EXPECT_NEAR(w.getLength(), 3.0f, 1e-5);
    // A flat curve never builds up any sagitta, so no intermediate point is emitted.
    const std::vector<Ogre::Vector2> points = walk(w, 0.01f);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], Ogre::Vector2(0, 0));
    EXPECT_EQ(points[1], Ogre::Vector2(3, 0));
    EXPECT_EQ(w.current, 1.0f);
    Ogre::Vector2 point, normal;
    float curvature = 0;
    EXPECT_FALSE(w.getNextPoint(point, normal, 0.01f, curvature));
}

TEST(CurveWrapperTest, ZeroLengthCurveGivesStartEndThenStops)
{
    CurveWrapper w(Ogre::Vector2(5, 5), Ogre::Vector2(5, 5), Ogre::Vector2(5, 5), Ogre::Vector2(5, 5));
    EXPECT_EQ(walk(w, 0.01f).size(), 2u);
    float t = -1;
    // Even the point the curve collapses to is rejected when the length is zero.
    EXPECT_FALSE(w.pointOnCurve(Ogre::Vector2(5, 5), t));
}

TEST(CurveWrapperTest, WalkEndsOnHugeOrBrokenCurves)
{
    // So long that 0.07 units per step no longer move a float parameter near 1.
    CurveWrapper huge(Ogre::Vector2(0, 0), Ogre::Vector2(1e7f, 0), Ogre::Vector2(2e7f, 0), Ogre::Vector2(3e7f, 0));
    // The step is 0.07 / 3e7, about 2.3e-9, while floats just below 1 lie about 6e-8 apart, so
    // adding it there changes nothing.
    const std::vector<Ogre::Vector2> points = walk(huge, 0.01f);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points.back(), Ogre::Vector2(3e7f, 0));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    CurveWrapper broken(Ogre::Vector2(0, 0), Ogre::Vector2(nan, 0), Ogre::Vector2(2, 0), Ogre::Vector2(3, 0));
    // Only the count is compared, since a NaN coordinate never equals itself.
    EXPECT_EQ(walk(broken, 0.01f).size(), 2u);
}

TEST(CurveWrapperTest, CurvedWalkFollowsTolerance)
{
    const CubicBezier2 c = quarterCircle(100);
    CurveWrapper coarse = wrap(c);
    CurveWrapper fine = wrap(c);
    const std::vector<Ogre::Vector2> coarsePoints = walk(coarse, 0.01f);
    const std::vector<Ogre::Vector2> finePoints = walk(fine, 0.002f);

    ASSERT_GT(coarsePoints.size(), 3u);
    EXPECT_GT(finePoints.size(), coarsePoints.size());
    EXPECT_EQ(coarsePoints.front(), Ogre::Vector2(100, 0));
    EXPECT_EQ(coarsePoints.back(), Ogre::Vector2(0, 100));
    // The cubic bulges up to about 0.027 outside a circle of radius 100, just within this bound.
    for (const Ogre::Vector2& p : coarsePoints)
        EXPECT_NEAR(p.length(), 100.0f, 0.03f);
    // Every chord but the last was lengthened until its sagitta reached the tolerance.
    // On a circle a chord over the angle a has the relative sagitta tan(a / 4) / 2.
    const double chordAngle = 4 * std::atan(2 * 0.01);
    // The last chord is skipped because the curve's end cuts it short.
    for (std::size_t k = 1; k + 1 < coarsePoints.size(); ++k) {
        // Dividing by the nominal radius squared makes the angle read low where points bulge
        // outward. With both at 100.02, a true 0.08 reads as about 0.075, which the wider lower
        // margin absorbs.
        const double angle = std::acos(coarsePoints[k - 1].dotProduct(coarsePoints[k]) / (100.0 * 100.0));
        EXPECT_GE(angle, 0.85 * chordAngle);
        EXPECT_LE(angle, 1.05 * chordAngle);
    }
}

TEST(CurveWrapperTest, PointOnCurve)
{
    CurveWrapper w = wrap(quarterCircle(10));
    float t = -1;
    EXPECT_TRUE(w.pointOnCurve(Ogre::Vector2(0, 10), t));
    EXPECT_EQ(t, 1.0f);
    EXPECT_TRUE(w.pointOnCurve(w.getPoint(0.3f), t));
    // A tenth of a step is demanded, so landing on the nearest whole step is not enough.
    EXPECT_NEAR(t, 0.3f, w.step * 0.1f);
    EXPECT_FALSE(w.pointOnCurve(Ogre::Vector2(0, 0), t));
}

TEST(CurveWrapperTest, Tolerance)
{
    // The result is relative to the chord: the third point is 0.5 from the chord's midpoint and
    // the chord is 2 long, giving 0.25.
    EXPECT_NEAR(CurveWrapper::getTolerance({0, 0}, {2, 0}, {1, 0.5}), 0.25f, 1e-6);
    EXPECT_NEAR(CurveWrapper::getTolerance({0, 0}, {2, 0}, {1, 0}), 0.0f, 1e-6);
    // Coinciding chord ends give NaN, for which every ordered comparison with a tolerance is
    // false.
    EXPECT_TRUE(std::isnan(CurveWrapper::getTolerance({1, 1}, {1, 1}, {2, 0})));
}

} // namespace
