#include "SweepTestSupport.h"
#include "TestContours.h"

#include "CombinedContour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

using namespace render;
using namespace testing_support;

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Sizing
{
    std::uint64_t vertices = 0;
    std::uint64_t indices = 0;
    std::uint64_t wireframe = 0;
};

// What a side-wall builder reserves for one segment from the edge's sizes and its joins.
Sizing sizeFor(const Edge& edge, const Edge::Segment& s)
{
    std::uint64_t ring, sides, sideLines, cap, capIndices, capLines;
    edge.getSize(ring, sides, sideLines, cap, capIndices, capLines);
    const std::uint64_t caps = (s.startJoined ? 0 : 1) + (s.endJoined ? 0 : 1);
    return {ring + caps * cap, sides + caps * capIndices, sideLines + caps * capLines};
}

Edge randomEdge(std::mt19937& rng)
{
    std::uniform_real_distribution<float> size(-2.0f, 12.0f);
    std::uniform_real_distribution<float> angle(-2.0f, 3.5f);
    std::bernoulli_distribution coin(0.3);
    Edge edge;
    edge.mType = std::uniform_int_distribution<int>(0, 28)(rng);
    edge.mJoineryType = std::uniform_int_distribution<int>(3, 9)(rng);
    const float a[3] = {size(rng), size(rng), size(rng)};
    const float b[3] = {size(rng), size(rng), 0};
    const float c[2] = {angle(rng), 0};
    edge.setParameters(a, 3, b, 2, c, 1, coin(rng), coin(rng));
    if (coin(rng))
        edge.setRotation(coin(rng) ? float(kPi / 2) : angle(rng));
    edge.tesselate(std::uniform_real_distribution<float>(1.0f, 25.0f)(rng));
    return edge;
}

Edge::Segment randomSegment(std::mt19937& rng, const Edge::Segment* previous)
{
    const Ogre::Vector2 from = previous ? previous->p1 : Ogre::Vector2(0, 0);
    std::uniform_real_distribution<float> step(-20.0f, 20.0f);
    std::uniform_real_distribution<float> turn(-1.2f, 1.2f);
    std::bernoulli_distribution coin(0.5);
    Edge::Segment s;
    s.p0 = from;
    do {
        s.p1 = from + Ogre::Vector2(step(rng), step(rng));
    } while ((s.p1 - s.p0).length() < 0.5f);
    const Ogre::Vector2 d = (s.p1 - s.p0).normalisedCopy();
    const Ogre::Vector2 r(d.y, -d.x);
    s.startNormal = r;
    s.endNormal = r;
    auto cut = [&](float a) { return Ogre::Vector2(r.x * std::cos(a) - r.y * std::sin(a),
                                                   r.x * std::sin(a) + r.y * std::cos(a)); };
    s.startCut = cut(turn(rng));
    s.endCut = cut(turn(rng));
    s.startJoined = coin(rng);
    s.endJoined = coin(rng);
    s.flipped = coin(rng);
    s.heightAlongY = coin(rng);
    if (coin(rng))
        s.span = Ogre::Vector2(step(rng) / 2, step(rng) / 2);
    // Continuing needs the previous end ring of the same profile, mirrored and clipped alike.
    if (previous && previous->endJoined && s.startJoined && coin(rng)) {
        s.continues = true;
        s.flipped = previous->flipped;
        s.span = previous->span;
    }
    return s;
}

// A star-shaped outline around the origin.
Points randomOutline(std::mt19937& rng)
{
    const int n = std::uniform_int_distribution<int>(5, 30)(rng);
    std::uniform_real_distribution<float> radius(9.0f, 11.0f);
    Points outline;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n;
        const float r = radius(rng);
        outline.emplace_back(float(r * std::cos(a)), float(r * std::sin(a)));
    }
    return outline;
}

double distanceToSegment(const Ogre::Vector2& p, const Ogre::Vector2& a, const Ogre::Vector2& b)
{
    const Ogre::Vector2 d = b - a;
    const float t = std::clamp((p - a).dotProduct(d) / d.squaredLength(), 0.0f, 1.0f);
    return (a + d * t - p).length();
}

// Corners of either outline that lie within the tolerance of the other's sides are the
// near-tangent cases that the subtraction refuses; the area check is for clean crossings.
bool nearlyTangent(const Points& a, const Points& b)
{
    for (const Points* from : {&a, &b}) {
        const Points& other = from == &a ? b : a;
        for (const Ogre::Vector2& p : *from) {
            for (std::size_t k = 0; k < other.size(); ++k) {
                if (distanceToSegment(p, other[k], other[(k + 1) % other.size()]) < 0.01)
                    return true;
            }
        }
    }
    return false;
}

} // namespace

TEST(Property, SweepSizesAreNeverSmallerThanWhatIsWritten)
{
    std::mt19937 rng(20261221);
    for (int round = 0; round < 400; ++round) {
        const Edge edge = randomEdge(rng);
        Sizing total;
        std::vector<Edge::Segment> segments;
        const int count = std::uniform_int_distribution<int>(1, 6)(rng);
        for (int k = 0; k < count; ++k) {
            const Edge::Segment s = randomSegment(rng, segments.empty() ? nullptr : &segments.back());
            const Sizing one = sizeFor(edge, s);
            total.vertices += one.vertices;
            total.indices += one.indices;
            total.wireframe += one.wireframe;
            segments.push_back(s);
        }
        Buffers mesh(total.vertices, total.indices), twin(total.vertices, total.wireframe);
        Counters c;
        for (const Edge::Segment& s : segments) {
            const Counters before = c;
            const Sizing one = sizeFor(edge, s);
            Ogre::AxisAlignedBox box;
            ASSERT_TRUE(sweep(edge, s, c, mesh, &twin, box)) << "round " << round << ", type " << edge.mType;
            EXPECT_LE(c.vertices - before.vertices, one.vertices) << "round " << round;
            EXPECT_LE(c.indices - before.indices, one.indices) << "round " << round;
            EXPECT_LE(c.wireframe - before.wireframe, one.wireframe) << "round " << round;
        }
        for (std::uint64_t index : mesh.indices(0, c.indices))
            ASSERT_LT(index, c.vertices) << "round " << round << ", type " << edge.mType;
        for (std::uint64_t index : twin.indices(0, c.wireframe))
            ASSERT_LT(index, c.vertices) << "round " << round << ", type " << edge.mType;
    }
}

TEST(Property, FacesWithInnerAndCrossingHolesTriangulateTheirArea)
{
    std::mt19937 rng(4711);
    std::uniform_real_distribution<float> jitter(0.0f, 1.0f);
    for (int round = 0; round < 200; ++round) {
        const Points outline = randomOutline(rng);
        CombinedContour face;
        face.set(piece(outline));

        // At most one hole per 3 by 3 cell, so the holes never overlap each other.
        std::vector<std::unique_ptr<FixedHole>> holes;
        for (int cx = -4; cx < 4; ++cx) {
            for (int cy = -4; cy < 4; ++cy) {
                if (jitter(rng) < 0.6f)
                    continue;
                const float x = cx * 3 + 0.2f + jitter(rng), y = cy * 3 + 0.2f + jitter(rng);
                const float w = 0.5f + jitter(rng) * 1.3f, h = 0.5f + jitter(rng) * 1.3f;
                const Points square = rectangle(x, y, x + w, y + h);
                if (!nearlyTangent(square, outline))
                    holes.push_back(std::make_unique<FixedHole>(square));
            }
        }
        double removed = 0.0;
        Contour::ContourList inner;
        for (const auto& hole : holes) {
            if (face.subtract(hole.get())) {
                removed += polygonArea(hole->points); // clipped to the face
            } else if (piece(outline).contains(hole.get(), false) == 1) {
                inner.push_back(hole.get());
                removed += polygonArea(hole->points);
            }
        }
        face.forceIndicesUpdate();
        const std::vector<int> triangles = face.getIndices(inner);
        const Points& joined = face.getPoints();
        for (int index : triangles)
            ASSERT_TRUE(index >= 0 && index < int(joined.size())) << "round " << round;
        for (std::size_t k = 0; k < triangles.size(); k += 3) {
            EXPECT_GE(triangleArea(joined, triangles[k], triangles[k + 1], triangles[k + 2]), -1e-9)
                << "round " << round;
            const Ogre::Vector2 centre =
                (joined[triangles[k]] + joined[triangles[k + 1]] + joined[triangles[k + 2]]) / 3.0f;
            for (const auto& hole : holes)
                ASSERT_NE(hole->contains(centre), 1) << "round " << round << ": a triangle covers a hole";
        }
        const double expected = polygonArea(outline) - removed;
        EXPECT_NEAR(trianglesArea(joined, triangles), expected, 1e-3 * polygonArea(outline))
            << "round " << round;
    }
}
