#include "Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace geometry;

namespace {

using Intersect2 = bool (*)(const Vec2&, const Vec2&, const Vec2&, const Vec2&, Vec2&);

struct IntersectCase
{
    const char* name;
    Intersect2 fn;
    Vec2 a1, a2, b1, b2;
    bool expected;
    Vec2 out;
};

void PrintTo(const IntersectCase& c, std::ostream* os) { *os << c.name; }

class LineIntersection : public ::testing::TestWithParam<IntersectCase>
{
};

TEST_P(LineIntersection, ResultAndOutputPoint)
{
    const IntersectCase& c = GetParam();
    Vec2 out{-99.0, -99.0};
    EXPECT_EQ(c.fn(c.a1, c.a2, c.b1, c.b2, out), c.expected);
    EXPECT_NEAR(out.x, c.out.x, 1e-9);
    EXPECT_NEAR(out.y, c.out.y, 1e-9);
}

// The second line of the near-parallel cases has |denom| = 0.0005: parallel for every line form
// but not for the segment form. It crosses the first at x = 0.5.
const Vec2 kNearParallel1{-499.5, -0.00025};
const Vec2 kNearParallel2{500.5, 0.00025};

INSTANTIATE_TEST_SUITE_P(
    Query2, LineIntersection,
    ::testing::Values(
        IntersectCase{"SegSegCrossing", intersectSegmentSegment, {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
        IntersectCase{"SegSegSharedEndpoint", intersectSegmentSegment, {0, 0}, {1, 0}, {1, 0}, {1, 1}, true, {1, 0}},
        IntersectCase{"SegSegSlack0005", intersectSegmentSegment, {0, 0}, {1, 0}, {1.0005, -0.5}, {1.0005, 0.5},
                      true, {1.0005, 0}},
        IntersectCase{"SegSegBeyondSlack002", intersectSegmentSegment, {0, 0}, {1, 0}, {1.002, -0.5}, {1.002, 0.5},
                      false, {0, 0}},
        // t within the parameter slack, but 0.0015 from the end: the computed point is kept.
        IntersectCase{"SegSegSnapTooFar", intersectSegmentSegment, {0, 0}, {2, 0}, {2.0015, -0.5}, {2.0015, 0.5},
                      false, {2.0015, 0}},
        IntersectCase{"SegSegCollinearOverlap", intersectSegmentSegment, {0, 0}, {2, 0}, {1, 0}, {3, 0}, false,
                      {0, 0}},
        IntersectCase{"SegSegNearParallelNotParallel", intersectSegmentSegment, {0, 0}, {1, 0}, kNearParallel1,
                      kNearParallel2, true, {0.5, 0}},
        IntersectCase{"LineLineNearParallelIsParallel", intersectLineLine, {0, 0}, {1, 0}, kNearParallel1,
                      kNearParallel2, false, {0, 0}},
        IntersectCase{"LineLineFarAway", intersectLineLine, {0, 0}, {1, 0}, {5, 1}, {5, 2}, true, {5, 0}},
        IntersectCase{"LineSegAtEndU1", intersectLineSegment, {0, 0}, {1, 0}, {2, 1}, {2, 0}, true, {2, 0}},
        IntersectCase{"LineSegJustBeyondEnd", intersectLineSegment, {0, 0}, {1, 0}, {2, 1}, {2, 0.0000001}, false,
                      {0, 0}},
        IntersectCase{"LineSegNearParallel", intersectLineSegment, {0, 0}, {1, 0}, kNearParallel1, kNearParallel2,
                      false, {0, 0}},
        IntersectCase{"RayRayAhead", intersectRayRay, {0, 0}, {1, 0}, {2, 1}, {2, 0.5}, true, {2, 0}},
        IntersectCase{"RayRaySecondBehind", intersectRayRay, {0, 0}, {1, 0}, {2, 1}, {2, 2}, false, {0, 0}},
        IntersectCase{"RayRayFirstBehind", intersectRayRay, {0, 0}, {-1, 0}, {2, 1}, {2, 0}, false, {0, 0}},
        IntersectCase{"RaySegHit", intersectRaySegment, {0, 0}, {1, 0}, {3, -1}, {3, 1}, true, {3, 0}},
        IntersectCase{"RaySegBehindRay", intersectRaySegment, {0, 0}, {1, 0}, {-3, -1}, {-3, 1}, false, {0, 0}},
        IntersectCase{"RaySegMissesSegment", intersectRaySegment, {0, 0}, {1, 0}, {3, 1}, {3, 2}, false, {0, 0}},
        IntersectCase{"LineRayBehindLineStart", intersectLineRay, {0, 0}, {1, 0}, {-4, 1}, {-4, 0.5}, true,
                      {-4, 0}},
        IntersectCase{"LineRayPointingAway", intersectLineRay, {0, 0}, {1, 0}, {-4, 1}, {-4, 2}, false, {0, 0}}),
    [](const ::testing::TestParamInfo<IntersectCase>& info) { return std::string(info.param.name); });

TEST(Query2, PointOnLineAndSegment)
{
    Vec2 foot;
    EXPECT_DOUBLE_EQ(distancePointLine({0.5, -2}, {0, 0}, {1, 0}, foot), 2.0);
    EXPECT_DOUBLE_EQ(foot.x, 0.5);
    EXPECT_DOUBLE_EQ(distancePointLine({3, 4}, {1, 1}, {1, 1}, foot), std::sqrt(13.0));
    EXPECT_EQ(foot, (Vec2{1, 1}));

    EXPECT_TRUE(isOnLine({7, 0.001}, {0, 0}, {1, 0}, 0.001));
    EXPECT_FALSE(isOnLine({7, 0.0011}, {0, 0}, {1, 0}, 0.001));

    // The projection may run 0.001 past either end; the distance is to the line.
    EXPECT_TRUE(isOnSegment({1.0009, 0.0009}, {0, 0}, {1, 0}, 0.001));
    EXPECT_FALSE(isOnSegment({1.0011, 0}, {0, 0}, {1, 0}, 0.001));
    EXPECT_FALSE(isOnSegment({-0.0011, 0}, {0, 0}, {1, 0}, 0.001));
    EXPECT_FALSE(isOnSegment({0.5, 0.0011}, {0, 0}, {1, 0}, 0.001));
    EXPECT_TRUE(isOnSegment({2, 2.0005}, {2, 2}, {2, 2}, 0.001));
    EXPECT_FALSE(isOnSegment({2, 2.002}, {2, 2}, {2, 2}, 0.001));
}

struct RegionCase
{
    Vec2 p;
    int expected;
};

TEST(Query2, ContainsPointRegion)
{
    const std::vector<Vec2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // An L with its notch at the top right.
    const std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const RegionCase squareCases[] = {
        {{0.5, 0.5}, 1},      {{2, 0.5}, -1},     {{0.5, 0.0009}, 0},   {{0.5, -0.0009}, 0},
        {{0.5, 0.0011}, 1},   {{0.5, -0.0011}, -1}, {{1, 1}, 0},        {{0, 0.5}, 0},
        {{0.0009, 0.3}, 0},   {{-0.5, 0.5}, -1},  {{0.5, 1.5}, -1},
    };
    for (const RegionCase& c : squareCases)
        EXPECT_EQ(containsPointRegion(c.p, square), c.expected) << c.p.x << ", " << c.p.y;
    const RegionCase ellCases[] = {{{1.5, 1.5}, -1}, {{0.5, 1.5}, 1}, {{1.5, 0.5}, 1}, {{1.5, 1.0005}, 0}};
    for (const RegionCase& c : ellCases)
        EXPECT_EQ(containsPointRegion(c.p, ell), c.expected) << c.p.x << ", " << c.p.y;
    EXPECT_EQ(containsPointRegion({0, 0}, std::vector<Vec2>{}), -1);
}

TEST(Query2, Areas)
{
    const std::vector<Vec2> ccw{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::vector<Vec2> cw{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    EXPECT_DOUBLE_EQ(signedArea(ccw), 1.0);
    EXPECT_DOUBLE_EQ(signedArea(cw), -1.0);
    EXPECT_DOUBLE_EQ(signedArea({}), 0.0);
    EXPECT_DOUBLE_EQ(signedArea({{3, 4}}), 0.0);
    EXPECT_DOUBLE_EQ(signedArea({{3, 4}, {5, 7}}), 0.0);
    EXPECT_DOUBLE_EQ(orientedArea({0, 0}, {2, 0}, {0, 2}), 2.0);
    EXPECT_DOUBLE_EQ(orientedArea({0, 0}, {0, 2}, {2, 0}), -2.0);
}

TEST(Query2, EdgesIntersect)
{
    const std::vector<Vec2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::vector<Vec2> overlapping{{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}};
    const std::vector<Vec2> apart{{2, 2}, {3, 2}, {3, 3}, {2, 3}};
    const std::vector<Vec2> cornerTouch{{1, 1}, {2, 1}, {2, 2}, {1, 2}};
    // Only the closing edge of this triangle crosses the square.
    const std::vector<Vec2> closing{{0.5, -1}, {0.5, -2}, {0.5, 2}};
    EXPECT_TRUE(edgesIntersect(square, overlapping));
    EXPECT_FALSE(edgesIntersect(square, apart));
    EXPECT_TRUE(edgesIntersect(square, cornerTouch));
    EXPECT_TRUE(edgesIntersect(closing, square));
    EXPECT_FALSE(edgesIntersect({}, square));
    EXPECT_FALSE(edgesIntersect({{0.5, 0}}, square));
}

TEST(Query2, AnglesAndRotation)
{
    EXPECT_DOUBLE_EQ(angleBetween({0, 0}, {1, 2}), M_PI / 2);
    EXPECT_DOUBLE_EQ(angleBetween({1, 0}, {0, 3}), M_PI / 2);
    EXPECT_DOUBLE_EQ(angleBetween({1, 0}, {-2, 0}), M_PI);
    EXPECT_NEAR(angleBetween({1, 0}, {1, 1}), M_PI / 4, 1e-12);
    // Parallel vectors whose quotient rounds above 1 stay defined.
    EXPECT_EQ(angleBetween({0.1, 0.3}, {0.1, 0.3}), 0.0);

    const Vec2 r = rotate({1, 0}, M_PI / 2);
    EXPECT_NEAR(r.x, 0.0, 1e-12);
    EXPECT_NEAR(r.y, 1.0, 1e-12);
}

TEST(Query2, SquaredDistancePointSegment)
{
    Vec2 c2;
    EXPECT_DOUBLE_EQ(squaredDistancePointSegment(Vec2{3, 1}, Vec2{0, 0}, Vec2{2, 0}, c2), 2.0);
    EXPECT_EQ(c2, (Vec2{2, 0}));
    EXPECT_DOUBLE_EQ(squaredDistancePointSegment(Vec2{-1, 1}, Vec2{0, 0}, Vec2{2, 0}, c2), 2.0);
    EXPECT_EQ(c2, (Vec2{0, 0}));
    EXPECT_DOUBLE_EQ(squaredDistancePointSegment(Vec2{1, 3}, Vec2{0, 0}, Vec2{2, 0}, c2), 9.0);
    EXPECT_EQ(c2, (Vec2{1, 0}));
    EXPECT_DOUBLE_EQ(squaredDistancePointSegment(Vec2{1, 1}, Vec2{0, 0}, Vec2{0, 0}, c2), 2.0);

    Vec3 c3;
    EXPECT_DOUBLE_EQ(squaredDistancePointSegment(Vec3{1, 2, 2}, Vec3{0, 0, 0}, Vec3{4, 0, 0}, c3), 8.0);
    EXPECT_EQ(c3, (Vec3{1, 0, 0}));
    EXPECT_DOUBLE_EQ(squaredDistancePointSegment(Vec3{5, 0, 1}, Vec3{0, 0, 0}, Vec3{4, 0, 0}, c3), 2.0);
    EXPECT_EQ(c3, (Vec3{4, 0, 0}));
}

TEST(Obb2Test, SeparatingAxes)
{
    const double h = std::sqrt(0.5);
    const Obb2 unit{{0, 0}, {1, 0}, {0, 1}, 1, 1};
    struct Case
    {
        const char* name;
        Obb2 other;
        bool expected;
    };
    const Case cases[] = {
        {"touching side", {{2, 0}, {1, 0}, {0, 1}, 1, 1}, true},
        {"gap 0.001", {{2.001, 0}, {1, 0}, {0, 1}, 1, 1}, false},
        {"overlapping", {{1.5, 1.5}, {1, 0}, {0, 1}, 1, 1}, true},
        {"rotated, corner reaches in", {{2.4, 0}, {h, h}, {-h, h}, 1, 1}, true},
        {"rotated, corner stays out", {{2.5, 0}, {h, h}, {-h, h}, 1, 1}, false},
        // Only the rotated box's own axis separates these two.
        {"separated by second box's axis", {{1.6, 1.6}, {h, h}, {-h, h}, 0.1, 2}, false},
        {"contained", {{0.2, 0.1}, {h, h}, {-h, h}, 0.1, 0.1}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(intersects(unit, c.other), c.expected) << c.name;
        EXPECT_EQ(intersects(c.other, unit), c.expected) << c.name << " (swapped)";
    }
}

TEST(Query3, LinePlane)
{
    const Plane3 ground{{0, 1, 0}, 0};
    const Plane3 raised{{0, 1, 0}, -2};
    Vec3 out;
    EXPECT_TRUE(intersectLinePlane({1, 5, 3}, {0, -1, 0}, ground, out));
    EXPECT_EQ(out, (Vec3{1, 0, 3}));
    EXPECT_TRUE(intersectLinePlane({1, 5, 3}, {0, 2, 0}, raised, out));
    EXPECT_NEAR(out.y, 2.0, 1e-12);
    EXPECT_FALSE(intersectLinePlane({1, 5, 3}, {1, 0.0005, 0}, ground, out));
    EXPECT_EQ(out, (Vec3{1, 5, 3}));
}

TEST(Query3, RegionsAndRays)
{
    const std::vector<Vec3> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    EXPECT_EQ(containsPointRegion(Vec3{0.5, 0.5, 0}, square), 1);
    EXPECT_EQ(containsPointRegion(Vec3{1, 1, 0}, square), 0);
    EXPECT_EQ(containsPointRegion(Vec3{1.5, 0.5, 0}, square), -1);
    EXPECT_EQ(containsPointRegion(Vec3{0, 0, 0}, std::vector<Vec3>{}), -1);

    const Vec3 untouched{-7, -7, -7};
    struct Case
    {
        const char* name;
        Vec3 origin, dir;
        int expected;
        Vec3 out;
    };
    const Case cases[] = {
        {"hit inside", {0.5, 0.5, 3}, {0, 0, -1}, 1, {0.5, 0.5, 0}},
        {"hit from below", {0.25, 0.5, -2}, {0, 0, 1}, 1, {0.25, 0.5, 0}},
        {"hit at vertex", {0, 0, 3}, {0, 0, -1}, 0, {0, 0, 0}},
        {"miss outside", {2, 0.5, 3}, {0, 0, -1}, -1, {2, 0.5, 0}},
        {"origin 0.0005 off the plane", {0.5, 0.5, 0.0005}, {0, 0, -1}, -1, untouched},
        // The step uses dir as given, so a non-unit direction overshoots the plane.
        {"non-unit direction", {0.5, 0.5, 3}, {0, 0, -2}, -1, {0.5, 0.5, -3}},
    };
    for (const Case& c : cases) {
        Vec3 out = untouched;
        EXPECT_EQ(intersectRayRegion(c.origin, c.dir, square, out), c.expected) << c.name;
        EXPECT_NEAR(length(out - c.out), 0.0, 1e-12) << c.name;
    }
    Vec3 out = untouched;
    EXPECT_EQ(intersectRayRegion({0, 0, 1}, {0, 0, -1}, {{0, 0, 0}, {1, 0, 0}}, out), -1);
    EXPECT_EQ(out, untouched);
}

TEST(Query3, SegmentTriangle)
{
    const Vec3 a{0, 0, 0}, b{1, 0, 0}, c{0, 1, 0};
    struct Case
    {
        const char* name;
        Vec3 s0, s1;
        bool expected;
    };
    const Case cases[] = {
        {"perpendicular through", {0.2, 0.2, 1}, {0.2, 0.2, -1}, true},
        {"perpendicular from below", {0.2, 0.2, -1}, {0.2, 0.2, 1}, true},
        {"perpendicular beside", {2, 2, 1}, {2, 2, -1}, false},
        {"both ends above", {0.2, 0.2, 1}, {0.2, 0.2, 0.5}, false},
        {"in the plane", {0.1, 0.1, 0}, {0.3, 0.3, 0}, false},
        {"too short across", {0.2, 0.2, 0.0005}, {0.2, 0.2, -0.0005}, false},
        {"oblique, crossing inside", {0.8, 0.8, 0.1}, {0, 0, -0.1}, true},
        {"oblique, crossing beside", {0.8, 0.8, 0.1}, {0.8, 0.8, -0.1}, false},
        {"oblique, start over the triangle, crossing beside", {0.1, 0.1, 1}, {1.9, 1.9, -1}, false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(intersectSegmentTriangle(k.s0, k.s1, a, b, c, 0.001), k.expected) << k.name;
}

TEST(Query3, SameSideAndRotation)
{
    EXPECT_TRUE(isOnSameSide({0, 1, 0}, {5, 2, 0}, {0, 0, 0}, {1, 0, 0}));
    EXPECT_FALSE(isOnSameSide({0, 1, 0}, {5, -2, 0}, {0, 0, 0}, {1, 0, 0}));
    EXPECT_TRUE(isOnSameSide({3, 0, 0}, {5, -2, 0}, {0, 0, 0}, {1, 0, 0}));

    const Vec3 r = rotateY({1, 2, 0}, M_PI / 2);
    EXPECT_NEAR(r.x, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(r.y, 2.0);
    EXPECT_NEAR(r.z, 1.0, 1e-12);
}

TEST(ArcStepTest, SegmentsPerArc)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* name;
        double angle, radius, tolerance, expected;
    };
    const Case cases[] = {
        {"quarter circle r 10", M_PI / 2, 10, 0.005, M_PI / 2 / 25},
        {"negative angle keeps sign", -M_PI / 2, 10, 0.005, -M_PI / 2 / 25},
        {"radius at tolerance", M_PI / 2, 0.005, 0.005, M_PI / 2},
        {"radius below tolerance", M_PI / 2, 0.001, 0.005, M_PI / 2},
        {"full circle, radius below tolerance", 2 * M_PI, 0.001, 0.005, 2 * M_PI / 2},
        {"too many segments", 2 * M_PI, 1000, 1e-9, 2 * M_PI / 4096},
        {"chord angle rounds to zero", 1.0, 1.0, 1e-20, 1.0 / 4096},
        {"zero angle", 0.0, 10, 0.005, 0.0},
        {"zero radius", 1.0, 0, 0.005, 1.0},
        {"zero tolerance", 1.0, 10, 0, 1.0},
        {"negative tolerance", 1.0, 10, -1, 1.0},
        {"infinite radius", 1.0, inf, 0.005, 1.0},
        {"NaN tolerance", 1.0, 10, nan, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(arcStep(c.angle, c.radius, c.tolerance), c.expected, 1e-12) << c.name;
    EXPECT_TRUE(std::isnan(arcStep(nan, 10, 0.005)));
}

} // namespace
