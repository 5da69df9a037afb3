#include "EllipseBuilder.h"
#include "Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using geometry::EllipseBuilder;

namespace {

TEST(EllipseBuilderTest, PointCounts)
{
    struct Case
    {
        Ogre::Vector2 size;
        std::size_t points;
    };
    const Case cases[] = {
        {{10, 10}, 256}, {{4, 2}, 160}, {{100, 10}, 448}, {{0.01f, 0.01f}, 8}, {{0, 0}, 4},
    };
    for (const Case& c : cases) {
        EllipseBuilder builder(Ogre::Vector2(3, -2), c.size, 0.0005f);
        ASSERT_TRUE(builder.build());
        EXPECT_EQ(builder.mPoints.size(), c.points) << c.size.x << " x " << c.size.y;
    }
}

TEST(EllipseBuilderTest, DegenerateSizeGivesCentre)
{
    EllipseBuilder builder(Ogre::Vector2(3, -2), Ogre::Vector2(0, 0), 0.0005f);
    ASSERT_TRUE(builder.build());
    for (const Ogre::Vector2& p : builder.mPoints)
        EXPECT_EQ(p, Ogre::Vector2(3, -2));
}

TEST(EllipseBuilderTest, OrderSymmetryAndChordError)
{
    EllipseBuilder builder(Ogre::Vector2(0, 0), Ogre::Vector2(4, 2), 0.0005f);
    ASSERT_TRUE(builder.build());
    const std::vector<Ogre::Vector2>& pts = builder.mPoints;
    const std::size_t n = pts.size();
    const std::size_t q = n / 4;
    EXPECT_EQ(pts[q - 1], Ogre::Vector2(2, 0));
    const Ogre::Vector2 top = builder.getPoint(static_cast<float>(M_PI / 2));
    EXPECT_EQ(pts[n - 1], Ogre::Vector2(-top.x, top.y));
    EXPECT_NEAR(top.y, 1.0f, 1e-7);

    // Quarters: top-right going down, bottom-right, bottom-left, top-left.
    for (std::size_t i = 0; i < q; ++i) {
        const Ogre::Vector2 p = pts[i];
        EXPECT_EQ(pts[2 * q - 2 - i], Ogre::Vector2(p.x, -p.y)) << i;
        EXPECT_EQ(pts[2 * q + i], Ogre::Vector2(-p.x, -p.y)) << i;
        EXPECT_EQ(pts[4 * q - 2 - i], Ogre::Vector2(-p.x, p.y)) << i;
    }

    std::vector<geometry::Vec2> loop;
    for (const Ogre::Vector2& p : pts)
        loop.push_back({p.x, p.y});
    EXPECT_LT(geometry::signedArea(loop), 0.0);

    // Between neighbours the true curve stays within the tolerance of the chord.
    for (std::size_t i = 0; i + 1 < q; ++i) {
        const double a0 = std::atan2(pts[i].y / 1.0, pts[i].x / 2.0);
        const double a1 = std::atan2(pts[i + 1].y / 1.0, pts[i + 1].x / 2.0);
        const Ogre::Vector2 mid = builder.getPoint(static_cast<float>((a0 + a1) / 2));
        geometry::Vec2 closest;
        const double d = geometry::squaredDistancePointSegment(geometry::Vec2{mid.x, mid.y},
                                                               loop[i], loop[i + 1], closest);
        EXPECT_LT(std::sqrt(d), 0.0005 * 1.01) << i;
    }
}

TEST(EllipseBuilderTest, BuildTwiceReplacesPoints)
{
    EllipseBuilder builder(Ogre::Vector2(1, 1), Ogre::Vector2(10, 6), 0.0005f);
    ASSERT_TRUE(builder.build());
    const std::vector<Ogre::Vector2> first = builder.mPoints;
    ASSERT_TRUE(builder.build());
    EXPECT_EQ(builder.mPoints, first);
}

TEST(EllipseBuilderTest, RefusesInputThatWouldNeverFinish)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case
    {
        const char* name;
        Ogre::Vector2 center, size;
        float tolerance;
    };
    const Case cases[] = {
        {"zero tolerance", {0, 0}, {10, 10}, 0.0f},
        {"negative tolerance", {0, 0}, {10, 10}, -0.0005f},
        {"NaN tolerance", {0, 0}, {10, 10}, nan},
        {"NaN width", {0, 0}, {nan, 10}, 0.0005f},
        {"NaN height", {0, 0}, {10, nan}, 0.0005f},
        {"infinite size", {0, 0}, {inf, 10}, 0.0005f},
        {"NaN centre", {nan, 0}, {10, 10}, 0.0005f},
    };
    for (const Case& c : cases) {
        EllipseBuilder builder(c.center, c.size, c.tolerance);
        builder.mPoints.assign(3, Ogre::Vector2(1, 1));
        EXPECT_FALSE(builder.build()) << c.name;
        EXPECT_TRUE(builder.mPoints.empty()) << c.name;
    }
}

} // namespace
