/*
 * Feeds random edges, segments, outlines and holes to the mesh code and checks what must hold
 * whatever the input: sizes announced beforehand bound what is then written, indices stay within
 * the written vertices, and triangle areas add up to the face less its holes. Helpers build the
 * input from one generator passed along by reference. Seeds are fixed, so a failing round repeats
 * with the same standard library. Adding, removing or moving a draw changes the input of the
 * rounds that follow it in that test.
 */
#include "SweepTestSupport.h"
#include "TestContours.h"

#include "CombinedContour.h"
#include "NonRoundHole.h"
#include "RoundHole.h"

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
    // A joined end gets no cap, so it reserves none. With the start joined and the end free, caps
    // is 1 and the vertex size is ring + cap.
    const std::uint64_t caps = (s.startJoined ? 0 : 1) + (s.endJoined ? 0 : 1);
    return {ring + caps * cap, sides + caps * capIndices, sideLines + caps * capLines};
}

// A random edge profile: its type, parameters and mirror flags.
struct RandomProfile
{
    int type;
    // Callers pass on 3, 2 and 1 entries of these arrays, so the last entry of b and of c is
    // filler kept at 0.
    float a[3];
    float b[3];
    float c[2];
    bool flipX;
    bool flipY;
};

RandomProfile randomProfile(std::mt19937& rng)
{
    std::uniform_real_distribution<float> size(-2.0f, 12.0f);
    std::uniform_real_distribution<float> angle(-2.0f, 3.5f);
    std::bernoulli_distribution coin(0.3);
    RandomProfile p;
    // Type 0 is a plain wall, which the board draws and the hole sizes as nothing.
    p.type = std::uniform_int_distribution<int>(0, 28)(rng);
    p.a[0] = size(rng), p.a[1] = size(rng), p.a[2] = size(rng);
    p.b[0] = size(rng), p.b[1] = size(rng), p.b[2] = 0;
    p.c[0] = angle(rng), p.c[1] = 0;
    p.flipX = coin(rng);
    p.flipY = coin(rng);
    return p;
}

Edge randomEdge(std::mt19937& rng)
{
    std::uniform_real_distribution<float> angle(-2.0f, 3.5f);
    std::bernoulli_distribution coin(0.3);
    const RandomProfile p = randomProfile(rng);
    Edge edge;
    edge.mType = p.type;
    edge.mJoineryType = std::uniform_int_distribution<int>(3, 9)(rng);
    edge.setParameters(p.a, 3, p.b, 2, p.c, 1, p.flipX, p.flipY);
    if (coin(rng))
        edge.setRotation(coin(rng) ? float(kPi / 2) : angle(rng));
    edge.tesselate(std::uniform_real_distribution<float>(1.0f, 25.0f)(rng));
    return edge;
}

Edge::Segment randomSegment(std::mt19937& rng, const Edge::Segment* previous)
{
    // Starting where the previous segment ended makes a chain of calls a connected path; without a
    // previous one it starts at the origin.
    const Ogre::Vector2 from = previous ? previous->p1 : Ogre::Vector2(0, 0);
    std::uniform_real_distribution<float> step(-20.0f, 20.0f);
    std::uniform_real_distribution<float> turn(-1.2f, 1.2f);
    std::bernoulli_distribution coin(0.5);
    Edge::Segment s;
    s.p0 = from;
    // Draws again until the segment is at least 0.5 long, since a segment of no length has no
    // direction to normalise.
    do {
        s.p1 = from + Ogre::Vector2(step(rng), step(rng));
    } while ((s.p1 - s.p0).length() < 0.5f);
    const Ogre::Vector2 d = (s.p1 - s.p0).normalisedCopy();
    // The direction turned a quarter clockwise: d = (1, 0) gives r = (0, -1), the wall normal that
    // straightSegment uses as well.
    const Ogre::Vector2 r(d.y, -d.x);
    s.startNormal = r;
    s.endNormal = r;
    // Rotates the wall normal counter-clockwise by a. The angles drawn stay within 1.2 radians,
    // short of a quarter turn (about 1.57), so a cut never runs parallel to the segment.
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
    // Corners sit at equal angle steps, 72 degrees for n = 5, with radii from 9 to 11. As the
    // angle only grows, the sides cannot cross and the loop runs counter-clockwise, which gives it
    // a positive area.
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

// Visible, hidden and limited walls in a random mix, or no states at all (every wall shown).
void randomWallStates(std::mt19937& rng, Hole& hole)
{
    // Has to come first: the loop below adds one state per entry of points, so the outline must be
    // filled by then.
    hole.tesselate();
    if (std::bernoulli_distribution(0.3)(rng))
        return;
    std::uniform_int_distribution<int> state(0, 2);
    hole.edgeStates.clear();
    for (std::size_t p = 0; p < hole.points.size(); ++p) {
        hole.edgeStates.push_back(state(rng));
        if (hole.edgeStates.back() == Hole::eVisibleWithinLimits)
            hole.mDepthLimits[int(p)] = Ogre::Vector2(0.5f, 1.5f);
    }
}

// A round or rectangular (sometimes oval) hole with shaped walls, made on a board face or, in
// the edge's frame, through an edge's own hole operations.
Hole* randomHole(std::mt19937& rng, Edge& edge, std::vector<std::unique_ptr<Hole>>& faceHoles,
                 bool onEdge)
{
    // The returned pointer is borrowed. The hole belongs to the edge when onEdge is set and to
    // faceHoles otherwise, so the caller keeps both alive while using it.
    std::uniform_real_distribution<float> length(0.3f, 30.0f);
    std::uniform_real_distribution<float> place(-20.0f, 20.0f);
    std::bernoulli_distribution coin(0.5);
    const Ogre::Vector2 position(place(rng), place(rng));
    const Ogre::Vector2 offset(place(rng) / 4, place(rng) / 4);
    const Ogre::Vector3 dimensions(length(rng), length(rng), length(rng));
    const bool round = coin(rng);
    const bool valid = std::bernoulli_distribution(0.9)(rng);
    Hole* hole = nullptr;
    if (onEdge) {
        const std::int32_t id =
            round ? edge.addHole(position, offset, dimensions.x, dimensions.y, valid)
                  : edge.addHole(coin(rng) ? 1 : 0, std::uniform_int_distribution<int>(0, 3)(rng),
                                 position, offset, dimensions, valid, coin(rng));
        hole = edge.getHole(id);
    } else {
        const Ogre::Vector3 at(position.x, place(rng) / 4, position.y);
        if (round) {
            faceHoles.push_back(std::make_unique<RoundHole>(at, dimensions.x, dimensions.y));
        } else {
            auto rectangle = std::make_unique<NonRoundHole>(coin(rng) ? 1 : 0, at, dimensions);
            rectangle->mOval = coin(rng);
            faceHoles.push_back(std::move(rectangle));
        }
        hole = faceHoles.back().get();
        hole->mValid = valid;
        hole->mOffset = offset;
    }
    const RandomProfile wall = randomProfile(rng);
    if (auto* r = dynamic_cast<RoundHole*>(hole)) {
        r->setEdge(wall.type, wall.a, 3, wall.b, 2, wall.c, 1, wall.flipX, wall.flipY);
    } else if (auto* n = dynamic_cast<NonRoundHole*>(hole)) {
        n->setEdge(0, wall.type, wall.a, 3, wall.b, 2, wall.c, 1, wall.flipX, wall.flipY);
        const RandomProfile across = randomProfile(rng);
        if (coin(rng))
            n->setEdge(1, across.type, across.a, 3, across.b, 2, across.c, 1, across.flipX, across.flipY);
    }
    // Runs after setEdge because it tessellates the hole, and the shaped walls have to be part of
    // that.
    randomWallStates(rng, *hole);
    return hole;
}

double distanceToSegment(const Ogre::Vector2& p, const Ogre::Vector2& a, const Ogre::Vector2& b)
{
    const Ogre::Vector2 d = b - a;
    // The fraction along the side is clamped, so a point past an end is measured to that end: for
    // a side from (0, 0) to (10, 0) and p = (12, 0), t goes from 1.2 to 1 and the distance is 2.
    // The side must have a length, or this divides by zero.
    const float t = std::clamp((p - a).dotProduct(d) / d.squaredLength(), 0.0f, 1.0f);
    return (a + d * t - p).length();
}

// Corners of either outline that lie within the tolerance of the other's sides are the
// near-tangent cases that the subtraction refuses; the area check is for clean crossings.
bool nearlyTangent(const Points& a, const Points& b)
{
    // Looks both ways, since a corner of one outline can lie close to a side of the other while
    // the reverse does not hold.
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

// Goes over the segments twice: first to add up their sizes and allocate exactly that much, then
// to sweep them into the buffers with running counters.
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
            // The growth is compared per segment, so that slack left by one cannot hide another
            // that wrote too much.
            const Counters before = c;
            const Sizing one = sizeFor(edge, s);
            Ogre::AxisAlignedBox box;
            ASSERT_TRUE(sweep(edge, s, c, mesh, &twin, box)) << "round " << round << ", type " << edge.mType;
            EXPECT_LE(c.vertices - before.vertices, one.vertices) << "round " << round;
            EXPECT_LE(c.indices - before.indices, one.indices) << "round " << round;
            EXPECT_LE(c.wireframe - before.wireframe, one.wireframe) << "round " << round;
        }
        // The bound is what was written, not what was reserved: an index into the unused tail
        // would address a vertex that was never filled.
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
        // Cells -4 to 3 of width 3 span -12 to 12, beyond the largest outline radius of 11, so
        // squares can fall inside, across and outside the outline.
        for (int cx = -4; cx < 4; ++cx) {
            for (int cy = -4; cy < 4; ++cy) {
                if (jitter(rng) < 0.6f)
                    continue;
                // A square starts 0.2 to 1.2 into its cell and is at most 1.8 wide, so it ends no
                // later than 0.2 + 1 + 1.8 = 3, the far side of the cell.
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
            // Crossing holes are cut from the outline here, while those wholly inside must be
            // handed to getIndices; a hole outside removes nothing. The area is read after
            // subtract, so that only the clipped part counts.
            if (face.subtract(hole.get())) {
                removed += polygonArea(hole->points); // clipped to the face
            } else if (piece(outline).contains(hole.get(), false) == 1) {
                inner.push_back(hole.get());
                removed += polygonArea(hole->points);
            }
        }
        // getIndices caches its triangles, so without this call it could answer with a set made
        // without these holes.
        face.forceIndicesUpdate();
        const std::vector<int> triangles = face.getIndices(inner);
        // Read after getIndices, because the joined points include the corners of the holes last
        // passed to it.
        const Points& joined = face.getPoints();
        for (int index : triangles)
            ASSERT_TRUE(index >= 0 && index < int(joined.size())) << "round " << round;
        for (std::size_t k = 0; k < triangles.size(); k += 3) {
            // A triangle wound backwards has a negative area and could cancel an overlap in the
            // sum checked below, so it is ruled out first. The allowance is for rounding.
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

// The whole outline of a hole, every wall with its joins and shared rings, as a caller meshes
// it: the hole's own sizes are reserved first, then its walls are written into exactly that.
TEST(Property, HoleWallsOnFacesAndEdgesNeverOutgrowTheirSizes)
{
    std::mt19937 rng(20261226);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    int meshed = 0;
    for (int round = 0; round < 600; ++round) {
        const bool onEdge = round % 2 == 1;
        Edge edge;
        std::vector<std::unique_ptr<Hole>> faceHoles;
        Hole* hole = randomHole(rng, edge, faceHoles, onEdge);
        ASSERT_TRUE(hole) << "round " << round;
        Counters sized;
        hole->getEdgeSize(sized.vertices, sized.indices, sized.wireframe);
        // Room to spare, so that a band larger than its size is written and seen rather than
        // refused unseen.
        const std::size_t spare = 4096;
        // With 32-bit indices a vertex number above 65535 is stored whole; wrapped to 16 bits, it
        // could slip past the range check below.
        Buffers mesh(2 * sized.vertices + spare, 2 * sized.indices + spare, Ogre::HardwareIndexBuffer::IT_32BIT);
        Buffers twin(2 * sized.vertices + spare, 2 * sized.wireframe + spare, Ogre::HardwareIndexBuffer::IT_32BIT);
        const bool mirror = unit(rng) > 0;
        // Edge holes are built in the edge's frame, where the height runs along z.
        const bool farEnd = !onEdge && unit(rng) > 0;
        // The fixed z of 1 keeps the axis from having zero length, so it can be normalised
        // whatever the other two draws are.
        const Ogre::Quaternion rotation(Ogre::Radian(unit(rng) * 3.0f),
                                        Ogre::Vector3(unit(rng), unit(rng), 1.0f).normalisedCopy());
        Counters written;
        Ogre::AxisAlignedBox box;
        hole->appendEdges(written.vertices, written.indices, written.wireframe, mesh.area, &twin.area,
                          MaterialEx(), box, mirror, 25.0f, farEnd,
                          Ogre::Vector3(unit(rng), unit(rng), unit(rng)) * 50.0f, rotation);
        const std::string where = "round " + std::to_string(round) + (onEdge ? ", edge hole" : ", face hole");
        EXPECT_LE(written.vertices, sized.vertices) << where;
        EXPECT_LE(written.indices, sized.indices) << where;
        EXPECT_LE(written.wireframe, sized.wireframe) << where;
        for (std::uint64_t index : mesh.indices(0, written.indices))
            ASSERT_LT(index, written.vertices) << where;
        for (std::uint64_t index : twin.indices(0, written.wireframe))
            ASSERT_LT(index, written.vertices) << where;
        meshed += written.indices > 0 ? 1 : 0;
    }
    // Most rounds must write walls, or the sizes would be compared with nothing.
    EXPECT_GT(meshed, 300);
}
