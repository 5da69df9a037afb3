#include "DrilledFace.h"
#include "Geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <random>
#include <set>

using namespace geometry;

namespace {

double triangleAreaSum(const std::vector<Vec2>& points, const std::vector<int>& tris)
{
    double sum = 0;
    for (std::size_t k = 0; k + 2 < tris.size(); k += 3)
        sum += orientedArea(points[tris[k]], points[tris[k + 1]], points[tris[k + 2]]);
    return sum;
}

std::vector<int> range(int first, int count)
{
    std::vector<int> r(count);
    std::iota(r.begin(), r.end(), first);
    return r;
}

std::set<int> indexSet(int first, int count)
{
    const std::vector<int> r = range(first, count);
    return {r.begin(), r.end()};
}

// Fails when a triangle is clockwise or flat or names a point outside the rings.
void expectWellFormed(const std::vector<Vec2>& points, const std::vector<int>& tris, const std::set<int>& allowed)
{
    ASSERT_EQ(tris.size() % 3, 0u);
    for (std::size_t k = 0; k < tris.size(); k += 3) {
        for (std::size_t j = 0; j < 3; ++j) {
            ASSERT_GE(tris[k + j], 0);
            ASSERT_LT(tris[k + j], static_cast<int>(points.size()));
            EXPECT_TRUE(allowed.count(tris[k + j])) << "index " << tris[k + j] << " is in no ring";
        }
        const double area = orientedArea(points[tris[k]], points[tris[k + 1]], points[tris[k + 2]]);
        EXPECT_GT(area, 0.0) << "triangle " << k / 3;
    }
}

TEST(TriangulateTest, ThreePointsGiveOneCounterClockwiseTriangle)
{
    for (const std::vector<Vec2>& pts : {std::vector<Vec2>{{0, 0}, {1, 0}, {0, 1}}, std::vector<Vec2>{{0, 0}, {0, 1}, {1, 0}}}) {
        const std::vector<int> tris = triangulate(pts);
        ASSERT_EQ(tris.size(), 3u);
        EXPECT_DOUBLE_EQ(orientedArea(pts[tris[0]], pts[tris[1]], pts[tris[2]]), 0.5);
    }
}

TEST(TriangulateTest, TooFewOrInvalidInputGivesNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Vec2> square{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {1, 1}, {1, 2}, {2, 2}, {2, 1}};
    EXPECT_TRUE(triangulate({{0, 0}, {1, 0}}).empty());
    EXPECT_TRUE(triangulate(square, {0, 1}, {{4, 5, 6, 7}}).empty());
    EXPECT_TRUE(triangulate(square, {0, 1, 2, 8}, {}).empty());
    EXPECT_TRUE(triangulate(square, {0, 1, 2, 3}, {{4, 5, -1}}).empty());
    EXPECT_TRUE(triangulate({{0, 0}, {1, 0}, {nan, 1}}).empty());
    EXPECT_TRUE(triangulate({{0, 0}, {1, 1}, {2, 2}, {3, 3}}).empty()) << "a flat outline has no area";
}

TEST(TriangulateTest, SquareWithHoleInEitherOrientation)
{
    // Points 8 and 9 belong to no ring and must never be used.
    const std::vector<Vec2> pts{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {1, 1}, {1, 2}, {2, 2}, {2, 1}, {3, 3}, {0.5, 3}};
    const std::vector<int> outer = range(0, 4);
    const std::vector<int> hole = range(4, 4);
    const std::set<int> allowed = indexSet(0, 8);
    for (bool reverseOuter : {false, true}) {
        for (bool reverseHole : {false, true}) {
            std::vector<int> o = outer;
            std::vector<int> h = hole;
            if (reverseOuter)
                std::reverse(o.begin(), o.end());
            if (reverseHole)
                std::reverse(h.begin(), h.end());
            const std::vector<int> tris = triangulate(pts, o, {h});
            expectWellFormed(pts, tris, allowed);
            EXPECT_NEAR(triangleAreaSum(pts, tris), 15.0, 1e-12);
            for (std::size_t k = 0; k < tris.size(); k += 3) {
                const Vec2 c = (pts[tris[k]] + pts[tris[k + 1]] + pts[tris[k + 2]]) * (1.0 / 3);
                EXPECT_FALSE(c.x > 1 && c.x < 2 && c.y > 1 && c.y < 2) << "triangle inside the hole";
            }
        }
    }
}

TEST(TriangulateTest, CollinearAndRepeatedPoints)
{
    // A 4 x 2 rectangle with points on its sides, repeats and a closing copy of the first point;
    // its hole has a point on a side and a repeat too.
    const std::vector<Vec2> pts{{0, 0}, {1, 0}, {2, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {2, 2},
                                {2, 2}, {0, 2}, {0, 1}, {0, 0},
                                {1.5, 0.5}, {1.5, 1.5}, {2.5, 1.5}, {2.5, 1.5}, {2.5, 1}, {2.5, 0.5}};
    const std::vector<int> outer = range(0, 13);
    const std::vector<int> hole = range(13, 6);
    const std::set<int> all = indexSet(0, 19);

    const std::vector<int> solid = triangulate(std::vector<Vec2>(pts.begin(), pts.begin() + 13));
    expectWellFormed(pts, solid, all);
    EXPECT_NEAR(triangleAreaSum(pts, solid), 8.0, 1e-12);

    const std::vector<int> holed = triangulate(pts, outer, {hole});
    expectWellFormed(pts, holed, all);
    EXPECT_NEAR(triangleAreaSum(pts, holed), 7.0, 1e-12);

    // A spike going out and straight back along the same line adds no area.
    const std::vector<Vec2> spike{{0, 0}, {2, 0}, {3, 0}, {2, 0}, {2, 2}, {0, 2}};
    const std::vector<int> spiked = triangulate(spike);
    expectWellFormed(spike, spiked, indexSet(0, 6));
    EXPECT_NEAR(triangleAreaSum(spike, spiked), 4.0, 1e-12);
}

TEST(TriangulateTest, NonConvexComb)
{
    // Teeth pointing up; large enough for the indexed ear search.
    std::vector<Vec2> pts{{0, 0}, {200, 0}};
    for (int k = 49; k >= 0; --k) {
        pts.push_back({4.0 * k + 4, 10});
        pts.push_back({4.0 * k + 3, 10});
        pts.push_back({4.0 * k + 2, 1});
        pts.push_back({4.0 * k + 1, 1});
    }
    const std::vector<int> tris = triangulate(pts);
    expectWellFormed(pts, tris, indexSet(0, static_cast<int>(pts.size())));
    EXPECT_NEAR(triangleAreaSum(pts, tris), signedArea(pts), 1e-9 * signedArea(pts));
    EXPECT_EQ(tris.size() / 3, pts.size() - 2);
}

std::vector<Vec2> regularRing(Vec2 centre, double r, int n, double turn = 0)
{
    std::vector<Vec2> ring;
    for (int k = 0; k < n; ++k) {
        const double a = turn + 2 * M_PI * k / n;
        ring.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return ring;
}

struct HoledCase
{
    const char* name;
    std::vector<Vec2> outer;
    std::vector<std::vector<Vec2>> holes;
};

// A comb of 60 teeth 100 high on a base 10 high, a hole in every tooth: the bridges' rays end
// on edges that reach over the whole height.
HoledCase combWithHoles()
{
    HoledCase c{"comb with a hole in every gap", {{0, 0}, {240, 0}}, {}};
    for (int k = 59; k >= 0; --k) {
        c.outer.insert(c.outer.end(), {{4.0 * k + 4, 110}, {4.0 * k + 1, 110}, {4.0 * k + 1, 10}, {4.0 * k, 10}});
        c.holes.push_back(regularRing({4.0 * k + 2.5, 60.0 + k % 7}, 1, 8));
    }
    return c;
}

// Holes whose leftmost point lies on the outline's left side, or that share their leftmost
// height with their neighbours.
HoledCase touchingAndLevelHoles()
{
    HoledCase c{"holes on the left side and in level rows", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {}};
    for (int k = 0; k < 9; ++k)
        c.holes.push_back({{0, 5.0 + 10 * k}, {4, 2.0 + 10 * k}, {4, 8.0 + 10 * k}});
    for (int row = 0; row < 9; ++row)
        for (int col = 1; col < 9; ++col)
            c.holes.push_back(regularRing({10.0 * col + 5, 10.0 * row + 5}, 3, 12, M_PI));
    return c;
}

TEST(TriangulateTest, HoleBridgesOnTallEdgesTouchesAndTies)
{
    for (const HoledCase& c : {combWithHoles(), touchingAndLevelHoles()}) {
        SCOPED_TRACE(c.name);
        std::vector<Vec2> pts = c.outer;
        std::vector<std::vector<int>> holes;
        double expected = std::fabs(signedArea(c.outer));
        for (const std::vector<Vec2>& hole : c.holes) {
            holes.push_back(range(static_cast<int>(pts.size()), static_cast<int>(hole.size())));
            pts.insert(pts.end(), hole.begin(), hole.end());
            expected -= std::fabs(signedArea(hole));
        }
        const std::vector<int> tris = triangulate(pts, range(0, static_cast<int>(c.outer.size())), holes);
        expectWellFormed(pts, tris, indexSet(0, static_cast<int>(pts.size())));
        EXPECT_NEAR(triangleAreaSum(pts, tris), expected, 1e-9 * expected);
    }
}

// Star-shaped ring around centre with angles jittered from an even spread, so gaps stay below pi.
std::vector<Vec2> starRing(std::mt19937& rng, Vec2 centre, int n, double rMin, double rMax)
{
    std::uniform_real_distribution<double> jitter(0.0, 0.4);
    std::uniform_real_distribution<double> radius(rMin, rMax);
    std::vector<Vec2> ring;
    for (int k = 0; k < n; ++k) {
        const double a = (k + jitter(rng)) * 2 * M_PI / n;
        const double r = radius(rng);
        ring.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return ring;
}

// Adds midpoints of some edges and repeats of some points; the area stays the same.
void addDegeneratePoints(std::mt19937& rng, std::vector<Vec2>& ring)
{
    std::uniform_int_distribution<int> pick(0, 9);
    std::vector<Vec2> out;
    for (std::size_t k = 0; k < ring.size(); ++k) {
        const Vec2& p = ring[k];
        const Vec2& q = ring[(k + 1) % ring.size()];
        out.push_back(p);
        const int roll = pick(rng);
        if (roll == 0)
            out.push_back(p);
        else if (roll == 1)
            out.push_back((p + q) * 0.5);
    }
    if (pick(rng) == 0)
        out.push_back(out.front());
    ring = out;
}

// The rings' points scattered through one list, with unused points among them.
struct ScatteredRings
{
    std::vector<Vec2> points;
    std::vector<int> outer;
    std::vector<std::vector<int>> holes;
    std::set<int> allowed;
};

ScatteredRings scatter(std::mt19937& rng, const std::vector<std::vector<Vec2>>& rings)
{
    std::uniform_int_distribution<int> extraPoints(0, 5);
    std::uniform_real_distribution<double> anywhere(-100, 100);
    std::vector<std::pair<int, int>> slots;
    for (std::size_t r = 0; r < rings.size(); ++r)
        for (std::size_t k = 0; k < rings[r].size(); ++k)
            slots.push_back({static_cast<int>(r), static_cast<int>(k)});
    const int unused = extraPoints(rng);
    for (int k = 0; k < unused; ++k)
        slots.push_back({-1, k});
    std::shuffle(slots.begin(), slots.end(), rng);

    ScatteredRings out;
    out.points.resize(slots.size());
    std::vector<std::vector<int>> indices(rings.size());
    for (std::size_t r = 0; r < rings.size(); ++r)
        indices[r].resize(rings[r].size());
    for (std::size_t s = 0; s < slots.size(); ++s) {
        const auto [r, k] = slots[s];
        if (r < 0) {
            out.points[s] = {anywhere(rng), anywhere(rng)};
            continue;
        }
        out.points[s] = rings[r][k];
        indices[r][k] = static_cast<int>(s);
        out.allowed.insert(static_cast<int>(s));
    }
    out.outer = indices[0];
    out.holes.assign(indices.begin() + 1, indices.end());
    return out;
}

// Adds degenerate points to every ring and turns some rings round; returns the area to cover.
double roughen(std::mt19937& rng, std::vector<std::vector<Vec2>>& rings)
{
    std::uniform_int_distribution<int> coin(0, 1);
    double expected = 0;
    for (std::size_t r = 0; r < rings.size(); ++r) {
        addDegeneratePoints(rng, rings[r]);
        if (coin(rng))
            std::reverse(rings[r].begin(), rings[r].end());
        expected += (r == 0 ? 1 : -1) * std::fabs(signedArea(rings[r]));
    }
    return expected;
}

TEST(TriangulateTest, RandomPolygonsWithHolesCoverExactlyTheirArea)
{
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> outerSize(8, 400);
    std::uniform_int_distribution<int> holeSize(3, 40);
    std::uniform_int_distribution<int> holeChance(0, 2);

    for (int round = 0; round < 300; ++round) {
        std::vector<std::vector<Vec2>> rings{starRing(rng, {0, 0}, outerSize(rng), 60, 100)};
        // Holes in disjoint 16-unit cells well inside the outline's inner radius (above 51).
        for (double cx = -32; cx <= 32; cx += 16) {
            for (double cy = -32; cy <= 32; cy += 16) {
                if (std::hypot(cx, cy) + 8 <= 50 && holeChance(rng) == 0)
                    rings.push_back(starRing(rng, {cx, cy}, holeSize(rng), 3, 7));
            }
        }
        const double expected = roughen(rng, rings);
        const ScatteredRings input = scatter(rng, rings);
        const std::vector<int> tris = triangulate(input.points, input.outer, input.holes);
        SCOPED_TRACE("round " + std::to_string(round) + ", holes " + std::to_string(input.holes.size()));
        expectWellFormed(input.points, tris, input.allowed);
        EXPECT_NEAR(triangleAreaSum(input.points, tris), expected, 1e-9 * expected);
        if (HasFailure())
            break;
    }
}

// A drilled panel: a square or a 40-point outline around a grid of 50 to 200 small holes,
// the shape where the holes' points far outnumber the outline's.
TEST(TriangulateTest, ManySmallHolesInASmallOutline)
{
    std::mt19937 rng(20250302);
    std::uniform_int_distribution<int> holeCount(50, 200);
    std::uniform_int_distribution<int> holeSize(8, 32);
    std::uniform_int_distribution<int> coin(0, 1);

    for (int round = 0; round < 40; ++round) {
        const bool square = coin(rng);
        std::vector<std::vector<Vec2>> rings;
        if (square)
            rings.push_back({{-100, -100}, {100, -100}, {100, 100}, {-100, 100}});
        else
            rings.push_back(starRing(rng, {0, 0}, 40, 60, 100));
        // The holes' grid lies inside the square, or inside the star's inner radius of 60.
        const double half = square ? 95 : 42;
        const int count = holeCount(rng);
        const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
        const double cell = 2 * half / columns;
        for (int h = 0; h < count; ++h) {
            const Vec2 centre{-half + cell * (h % columns + 0.5), -half + cell * (h / columns + 0.5)};
            rings.push_back(starRing(rng, centre, holeSize(rng), 0.1 * cell, 0.45 * cell));
        }
        const double expected = roughen(rng, rings);
        const ScatteredRings input = scatter(rng, rings);
        const std::vector<int> tris = triangulate(input.points, input.outer, input.holes);
        SCOPED_TRACE("round " + std::to_string(round) + ", holes " + std::to_string(count));
        expectWellFormed(input.points, tris, input.allowed);
        EXPECT_NEAR(triangleAreaSum(input.points, tris), expected, 1e-9 * expected);
        // A triangle is either outside a hole's cell or does not reach the hole's centre region.
        for (std::size_t k = 0; k < tris.size(); k += 3) {
            const Vec2 c = (input.points[tris[k]] + input.points[tris[k + 1]] + input.points[tris[k + 2]]) * (1.0 / 3);
            const int col = static_cast<int>(std::floor((c.x + half) / cell));
            const int row = static_cast<int>(std::floor((c.y + half) / cell));
            if (col < 0 || row < 0 || col >= columns || row * columns + col >= count)
                continue;
            const Vec2 centre{-half + cell * (col + 0.5), -half + cell * (row + 0.5)};
            EXPECT_GT(length(c - centre), 0.05 * cell) << "triangle " << k / 3 << " lies in a hole";
        }
        if (HasFailure())
            break;
    }
}

} // namespace

namespace {

std::uint64_t fnv1a(const std::vector<int>& values)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const int v : values) {
        hash ^= static_cast<std::uint32_t>(v);
        hash *= 1099511628211ull;
    }
    return hash;
}

} // namespace

// The triangles drawn for a drilled face, one by one, as the clipper gave them before it was
// made faster: a faster search must find the same ears in the same order.
TEST(TriangulateTest, DrilledFacesGiveTheTrianglesTheyGaveBefore)
{
    struct Case
    {
        int outline, holes, holePoints;
        std::size_t triangles;
        std::uint64_t hash;
    };
    const Case cases[] = {
        {4, 50, 8, 502, 1728919463356702364ull},
        {4, 200, 32, 6802, 10653892395031369508ull},
        {40, 50, 32, 1738, 17058357463796357077ull},
        {40, 200, 8, 2038, 2373965730359997692ull},
    };
    for (const Case& c : cases) {
        const DrilledFace face = drilledFace(c.outline, c.holes, c.holePoints);
        const std::vector<int> tris = triangulate(face.points, face.outer, face.holes);
        EXPECT_EQ(tris.size() / 3, c.triangles) << c.outline << " " << c.holes << " " << c.holePoints;
        EXPECT_EQ(fnv1a(tris), c.hash) << c.outline << " " << c.holes << " " << c.holePoints;
    }
}
