/*
 * Checks the cross-section polygons that an edge builds from a type code, a thickness and its
 * parameters. A table gives one case for each code from 0 to 27 as stretches, corner points or
 * arcs, in the order the points are added; the built points are put back into that order and
 * walked along the stretches, after which normals and cached indices are checked. Further tests
 * cover refused parameters, flat results, joinery, mirroring and rotation. Type, parameters and
 * rotation have to be set before tesselate(), which builds the points from them.
 */
#include "TestContours.h"

#include "ArcStep.h"
#include "Edge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace render;
using namespace testing_support;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kTol = 1e-5f;

// One stretch of an expected profile: exact corner points, or an arc of a circle with its
// first and last point and its point count (0: as many as lie on the circle).
struct Stretch
{
    Points corners;
    Ogre::Vector2 centre{0, 0};
    float radius = 0;
    Ogre::Vector2 first{0, 0};
    Ogre::Vector2 last{0, 0};
    std::size_t count = 0;
    bool arc = false;
};

Stretch corners(Points points)
{
    Stretch s;
    s.corners = std::move(points);
    return s;
}

Stretch arc(Ogre::Vector2 centre, float radius, Ogre::Vector2 first, Ogre::Vector2 last,
            std::size_t count)
{
    Stretch s;
    s.arc = true;
    s.centre = centre;
    s.radius = radius;
    s.first = first;
    s.last = last;
    s.count = count;
    return s;
}

struct ProfileCase
{
    const char* name;
    int type;
    float t;
    std::vector<float> a;
    std::vector<float> b;
    float c0;
    std::vector<Stretch> expected; // in the order the points are added
};

// An empty vector passes a count of 0, and its data pointer may then be null. One c value is
// passed whatever the type, 0 where the case has no angle. The two flags at the end ask for
// mirroring in x and y, both off here.
Edge edgeOf(int type, const std::vector<float>& a, const std::vector<float>& b, float c0)
{
    Edge edge;
    edge.mType = type;
    edge.setParameters(a.data(), int(a.size()), b.data(), int(b.size()), &c0, 1, false, false);
    return edge;
}

// Counts the points claimed by the stretches from the given one on, so that an arc of open length
// can take what is left. An open arc itself counts as 0, so a profile can have only one of them.
std::size_t fixedCount(const std::vector<Stretch>& stretches, std::size_t from)
{
    std::size_t count = 0;
    for (std::size_t k = from; k < stretches.size(); ++k)
        count += stretches[k].arc ? stretches[k].count : stretches[k].corners.size();
    return count;
}

// Compares each axis by itself. A NaN coordinate fails, since its comparison is false.
bool near(const Ogre::Vector2& a, const Ogre::Vector2& b)
{
    return std::fabs(a.x - b.x) <= kTol && std::fabs(a.y - b.y) <= kTol;
}

std::string text(const Ogre::Vector2& p)
{
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

// Compares the built points, in the order they were added, with the expected stretches.
void expectProfile(const Points& built, const std::vector<Stretch>& expected, const char* name)
{
    // Index of the first built point not yet matched. The assertions stop the walk before it could
    // read past the end.
    std::size_t at = 0;
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const Stretch& s = expected[k];
        if (!s.arc) {
            for (const Ogre::Vector2& p : s.corners) {
                ASSERT_LT(at, built.size()) << name;
                EXPECT_TRUE(near(built[at], p)) << name << ": point " << at << " is "
                                                << text(built[at]) << ", expected " << text(p);
                ++at;
            }
            continue;
        }
        std::size_t count = s.count;
        // An open arc takes the points that the later stretches leave over. In the cove of code 2,
        // three corners come before it and one after, so n built points give it n - 4.
        if (count == 0)
            count = built.size() - at - fixedCount(expected, k + 1);
        ASSERT_LE(at + count, built.size()) << name;
        EXPECT_TRUE(near(built[at], s.first)) << name << ": arc starts at " << text(built[at]);
        // An arc without a fixed count may stop one sample short of its end angle.
        if (s.count != 0) {
            EXPECT_TRUE(near(built[at + count - 1], s.last))
                << name << ": arc ends at " << text(built[at + count - 1]);
        }
        // The distance from the centre is checked for each sample, so the table need not list
        // them. The end points fix where the arc lies and the count fixes how finely it is
        // divided.
        for (std::size_t i = at; i < at + count; ++i)
            EXPECT_NEAR((built[i] - s.centre).length(), s.radius, 1e-4) << name << ": point " << i;
        at += count;
    }
    // Surplus points at the end fail here, because the loop above looks only at those the
    // stretches ask for.
    EXPECT_EQ(at, built.size()) << name;
}

Points inBuildOrder(const Edge& edge, const std::vector<Stretch>& expected)
{
    Points built = edge.mPoints;
    Points listed;
    // Only the sign of the area is needed, so an arc is represented by its two end points. Where
    // these are the whole list, as for code 5, the area is 0 and the order is left alone.
    for (const Stretch& s : expected) {
        if (s.arc) {
            listed.push_back(s.first);
            listed.push_back(s.last);
        } else {
            listed.insert(listed.end(), s.corners.begin(), s.corners.end());
        }
    }
    // A clockwise build is reversed by the ordering step; undo that for the comparison.
    if (polygonArea(listed) < 0)
        std::reverse(built.begin(), built.end());
    return built;
}

// The throat of height 4 is centred in the thickness of 10 and starts at y = 3. Its slanted side
// is 2 deep and shifts by 2 tan 0.2, about 0.405, which puts the shoulder near 3.405.
const double s7 = 3 + 2 * std::tan(0.2); // dovetail shoulder of the cases below
// A quarter turn of this radius is divided into 16 steps, pi / 2 / 16, which is also why the fixed
// arcs of radius 4 below have 17 points.
const double coveStep = kPi / 32;          // arc step of a radius of 4
// The corner (4, 6) is already listed as a corner, so the arc proper begins one step later, at
// about (3.608, 6.019).
const Ogre::Vector2 coveFirst(float(4 - 4 * std::sin(coveStep)), float(10 - 4 * std::cos(coveStep)));
// The same first sample for the cove at the lower side, centred on (4, 0): about (3.608, 3.981).
const Ogre::Vector2 coveLowerFirst(float(4 - 4 * std::sin(coveStep)), float(4 * std::cos(coveStep)));

// In code 1 the flat of 6 and the radius of 4 fill the thickness of 10, and code 21 is the same
// shape upside down. Some profiles stop at x = 0.001 instead of 0; the table spells this out
// because kTol is a hundred times smaller and would tell the two apart.
const ProfileCase kCases[] = {
    {"0 plain wall", 0, 10, {}, {}, 0, {}},
    {"1 round-over", 1, 10, {4}, {6}, 0,
     {corners({{0, 0}, {4, 0}}), arc({0, 6}, 4, {4, 6}, {0, 10}, 17)}},
    {"2 cove", 2, 10, {4}, {6}, 0,
     {corners({{0, 0}, {4, 0}, {4, 6}}), arc({4, 10}, 4, coveFirst, {0, 10}, 0), corners({{0, 10}})}},
    {"3 chamfer", 3, 10, {}, {6}, float(kPi / 4), {corners({{0, 0}, {4, 0}, {4, 6}, {0, 10}})}},
    {"4 v-groove", 4, 10, {}, {1, 3}, float(kPi / 2),
     {corners({{0, 0}, {3, 0}, {3, 3}, {0.001f, 6}, {3, 9}, {3, 10}, {0, 10}})}},
    {"5 full bull nose", 5, 10, {5}, {}, 0, {arc({0, 5}, 5, {0, 0}, {0, 10}, 37)}},
    {"6 bull nose", 6, 10, {3}, {2, 2}, 0, {arc({0, 5}, 3, {0, 2}, {0, 8}, 29)}},
    {"7 dovetail groove", 7, 10, {5, 2}, {4}, 0.2f,
     {corners({{0, 0}, {5, 0}, {5, float(s7)}, {3, 3}, {3, 7}, {5, float(10 - s7)}, {5, 10}, {0, 10}})}},
    {"8 roman", 8, 10, {2, 3, 1}, {2, 3}, 0,
     {corners({{0, 0}, {6, 0}, {6, 3}}), arc({2, 3}, 3, {5, 3}, {2, 6}, 15),
      arc({2, 10}, 2, {2, 8}, {0, 10}, 13)}},
    {"9 step", 9, 10, {4}, {2, 3}, 0,
     {corners({{0, 0}, {0.001f, 2}, {4, 2}, {4, 7}, {0.001f, 7}, {0, 10}})}},
    {"10 groove", 10, 10, {4}, {2, 3}, 0,
     {corners({{0, 0}, {4, 0}, {4, 2}, {0.001f, 2}, {0, 7}, {4, 7}, {4, 10}, {0, 10}})}},
    {"11 tenon", 11, 10, {5}, {4, -1}, -1, {corners({{0, 3}, {5, 3}, {5, 7}, {0, 7}})}},
    {"12 slant", 12, 10, {}, {}, -0.5f, {corners({{0, 0}, {float(10 * std::tan(0.5)), 0}, {0, 10}})}},
    {"13 round-over cut", 13, 10, {4}, {6}, 0,
     {corners({{0, 10}}), arc({4, 6}, 4, {0, 6}, {4, 10}, 17)}},
    {"14 cove cut", 14, 10, {4}, {6}, 0, {corners({{0, 10}}), arc({0, 10}, 4, {4, 10}, {0, 6}, 17)}},
    {"15 chamfer cut", 15, 10, {}, {6}, float(kPi / 4), {corners({{0, 10}, {0, 6}, {4, 10}})}},
    {"16 v-groove cut", 16, 10, {}, {2, 2}, float(kPi / 2), {corners({{0, 2}, {2.999f, 5}, {0, 8}})}},
    {"17 full bull nose cut", 17, 10, {5}, {}, 0,
     {corners({{0, 10}, {0, 0}}), arc({5, 5}, 5, {5, 0}, {5, 10}, 37)}},
    {"18 bull nose cut", 18, 10, {3}, {2, 2}, 0,
     {corners({{3, 10}, {0, 10}, {0, 0}, {3, 0}}), arc({3, 5}, 3, {3, 2}, {3, 8}, 29)}},
    {"19 roman cut", 19, 10, {2, 3, 1}, {2, 3}, 0,
     {corners({{0, 10}}), arc({4, 10}, 2, {6, 10}, {4, 8}, 13), arc({4, 3}, 3, {4, 6}, {1, 3}, 15),
      corners({{0, 3}})}},
    {"20 dovetail tongue", 20, 10, {5, 2}, {4}, 0.2f,
     {corners({{0, 0}, {3, 0}, {3, float(s7)}, {5, 3}, {5, 7}, {3, float(10 - s7)}, {3, 10}, {0, 10}})}},
    {"21 round-over lower", 21, 10, {4}, {6}, 0,
     {corners({{0, 10}, {4, 10}}), arc({0, 4}, 4, {4, 4}, {0, 0}, 17)}},
    {"22 cove lower", 22, 10, {4}, {6}, 0,
     {corners({{0, 10}, {4, 10}, {4, 4}}), arc({4, 0}, 4, coveLowerFirst, {0, 0}, 0), corners({{0, 0}})}},
    {"23 chamfer lower", 23, 10, {}, {6}, float(kPi / 4), {corners({{0, 10}, {4, 10}, {4, 4}, {0, 0}})}},
    {"24 v-groove lower", 24, 10, {}, {1, 3}, float(kPi / 2),
     {corners({{0, 0}, {3, 0}, {3, 1}, {0.001f, 4}, {3, 7}, {3, 10}, {0, 10}})}},
    {"25 bull nose lower", 25, 10, {3}, {2, 3}, 0, {arc({0.001f, 5.5f}, 2.5f, {0.001f, 3}, {0.001f, 8}, 26)}},
    {"26 roman lower", 26, 10, {2, 3, 1}, {2, 3}, 0,
     {corners({{0, 10}, {6, 10}, {6, 7}}), arc({2, 7}, 3, {5, 7}, {2, 4}, 15),
      arc({2, 0}, 2, {2, 2}, {0, 0}, 13)}},
    {"27 banding", 27, 10, {2}, {8}, 0, {corners({{0, 0}, {2, 0}, {2, 8}, {0, 8}})}},
};

} // namespace

TEST(ArcStep, WorkedValues)
{
    // With a gap of 0.005 allowed between chord and arc, radius 10 permits a step of about 0.0632.
    // A quarter turn needs 24.8 of these, rounded up to 25, so the step becomes pi / 50 and the
    // samples end exactly on the end angle.
    EXPECT_DOUBLE_EQ(geometry::arcStep(kPi / 2, 10, 0.005), kPi / 50);
    // The radius is smaller than the tolerance, so the whole angle is taken in one step.
    EXPECT_DOUBLE_EQ(geometry::arcStep(kPi, 0.004, 0.005), kPi);
    EXPECT_EQ(geometry::arcStep(0, 10, 0.005), 0.0);
    // A tolerance of 0 also gives a single step, not an endless subdivision.
    EXPECT_DOUBLE_EQ(geometry::arcStep(kPi / 2, 10, 0), kPi / 2);
}

TEST(EdgeProfile, EveryCodeBuildsItsPolygon)
{
    for (const ProfileCase& c : kCases) {
        Edge edge = edgeOf(c.type, c.a, c.b, c.c0);
        edge.tesselate(c.t);
        expectProfile(inBuildOrder(edge, c.expected), c.expected, c.name);
        // The plain wall of code 0 has no points, so it has neither an orientation nor indices to
        // check.
        if (edge.mPoints.size() >= 3) {
            EXPECT_GE(polygonArea(edge.mPoints), 0.0) << c.name << ": counter-clockwise after ordering";
            // One pair of indices for each side, and a closed polygon has as many sides as points.
            EXPECT_EQ(edge.mCachedWireframeIndices.size(), 2 * edge.mPoints.size()) << c.name;
            EXPECT_FALSE(edge.mCachedIndices.empty()) << c.name;
        }
        // Normals run parallel to the points, one entry for each, and this must still hold after
        // the ordering step.
        ASSERT_EQ(edge.mNormals.size(), edge.mPoints.size()) << c.name;
        // Unit normals, or none across a zero-length side.
        for (const ContourNormal& n : edge.mNormals) {
            for (const Ogre::Vector2& v : {n.outgoing, n.incoming})
                EXPECT_TRUE(std::fabs(v.length() - 1.0f) < 1e-4 || v == Ogre::Vector2::ZERO) << c.name;
        }
    }
}

TEST(EdgeProfile, RoundOverWorkedExample)
{
    Edge edge = edgeOf(1, {6}, {13}, 0);
    edge.tesselate(19);
    // Two corners, then a quarter arc of radius 6 in 20 steps, which has 21 points. The arc begins
    // at (6, 13), and 13 + 6 fills the thickness of 19.
    ASSERT_EQ(edge.mPoints.size(), 2u + 21u);
    EXPECT_EQ(edge.mPoints[0], Ogre::Vector2(0, 0));
    EXPECT_EQ(edge.mPoints[1], Ogre::Vector2(6, 0));
    EXPECT_EQ(edge.mPoints[2], Ogre::Vector2(6, 13));
    // The cosine of a rounded quarter turn is not exactly 0, so x gets a tolerance while the top
    // height must be exact.
    EXPECT_NEAR(edge.mPoints.back().x, 0, kTol);
    EXPECT_EQ(edge.mPoints.back().y, 19.0f);
    // A sharp corner keeps two different normals, one for each side, so it is shaded as an edge.
    EXPECT_EQ(edge.mNormals[1].incoming, Ogre::Vector2(0, -1));
    EXPECT_EQ(edge.mNormals[1].outgoing, Ogre::Vector2(1, 0)) << "the arc normal at its start";
    EXPECT_NEAR(edge.mNormals.back().outgoing.x, -1, 1e-6);
    EXPECT_NEAR(edge.mNormals.back().outgoing.y, 0, 1e-6);
    // Point 2 starts the arc, so point 3 is one step along it, at the angle pi / 40.
    const float step = float(kPi / 2 / 20);
    EXPECT_NEAR(edge.mNormals[3].incoming.x, std::cos(step), 1e-6) << "smooth along the arc";
    EXPECT_EQ(edge.mNormals[3].incoming, edge.mNormals[3].outgoing);
}

TEST(EdgeProfile, ParametersOutsideTheirLimitsGiveNoProfile)
{
    // Each case breaks one limit. For thickness 19, the flat 13.002 and radius 6 overshoot by
    // 0.002, the margins 12 + 12 exceed the edge, and the flats 10 + 9 leave no height for the
    // bull nose. The angle 1.5699 lies just under pi / 2 and is already refused.
    struct Case {
        const char* name;
        int type;
        std::vector<float> a, b;
        float c0;
    } cases[] = {
        {"round-over 0.002 too high", 1, {6}, {13.002f}, 0},
        {"round-over given only its radius: no flat fills the thickness", 1, {6}, {}, 0},
        {"round-over cut radius above thickness", 13, {20}, {-1}, 0},
        {"chamfer without angle", 3, {}, {5}, 0},
        {"chamfer beyond the right-angle bound", 23, {}, {5}, 1.5699f},
        {"v-groove margins wider than the edge", 4, {}, {12, 12}, 1},
        {"bull nose flats fill the edge", 6, {3}, {10, 9}, 0},
        {"dovetail without width", 7, {0}, {4}, 0.2f},
        {"tenon without height", 11, {5}, {0, -1}, -1},
        {"slant too flat", 12, {}, {}, 0.00005f},
        {"unknown code", 31, {1}, {1}, 1},
    };
    for (const Case& c : cases) {
        Edge edge = edgeOf(c.type, c.a, c.b, c.c0);
        edge.tesselate(19);
        // A refused profile leaves nothing behind, neither part of an outline nor indices.
        EXPECT_TRUE(edge.mPoints.empty()) << c.name;
        EXPECT_TRUE(edge.mCachedIndices.empty()) << c.name;
    }
}

// The flat below the rounding is part of the round-over: callers give thickness - radius.
TEST(EdgeProfile, ARoundOverGivenOnlyItsRadiusIsRefusedBeforeUse)
{
    // validate() gets bare pointers without counts, unlike setParameters(), so full arrays are
    // passed with the unused entries set to 0.
    const float radius[3] = {6, 0, 0};
    const float none[3] = {0, 0, 0};
    const float flat[3] = {13, 0, 0};
    EXPECT_FALSE(Edge::validate(19, Edge::eRoundOver, radius, none, none));
    EXPECT_TRUE(Edge::validate(19, Edge::eRoundOver, radius, flat, none));
}

TEST(EdgeProfile, StepWithoutDepthHasTwoPointsAndNoCaps)
{
    // With a depth of 0.001 the six-point step shrinks to the bare wall from (0, 0) to (0, 10).
    // Two points enclose no area, so there is nothing to index.
    Edge edge = edgeOf(9, {0.001f}, {2, 3}, 0);
    edge.tesselate(10);
    EXPECT_EQ(edge.mPoints, (Points{{0, 0}, {0, 10}}));
    EXPECT_TRUE(edge.mCachedIndices.empty());
    EXPECT_TRUE(edge.mCachedWireframeIndices.empty());
}

TEST(EdgeProfile, TenonIgnoresTheAngleDovetailUsesIt)
{
    Edge tenon = edgeOf(11, {5}, {4, -1}, 0.3f);
    // The joinery type decides whether the angle counts: type 3 ignores the 0.3 and keeps straight
    // sides, from 3 to 7, while type 8 below slants them.
    tenon.mJoineryType = 3;
    tenon.tesselate(10);
    EXPECT_EQ(tenon.mPoints, (Points{{0, 3}, {5, 3}, {5, 7}, {0, 7}}));

    Edge dovetail = edgeOf(11, {5}, {4, -1}, 0.3f);
    dovetail.mJoineryType = 8;
    dovetail.tesselate(10);
    // The slant over the depth of 5 is 5 tan 0.3, about 1.547. It narrows the tongue at its root,
    // where y runs from about 4.547 to 5.453.
    const float sp = float(std::tan(0.3) * 5);
    ASSERT_EQ(dovetail.mPoints.size(), 4u);
    EXPECT_NEAR(dovetail.mPoints[0].y, 3 + sp, kTol);
    EXPECT_NEAR(dovetail.mPoints[3].y, 7 - sp, kTol);
}

TEST(EdgeProfile, CoveLowerNormalsPointAwayFromTheMaterial)
{
    Edge edge = edgeOf(22, {4}, {15}, 0);
    edge.tesselate(19);
    // Built clockwise and reversed; find the sample at three quarters of a turn.
    const Ogre::Vector2 expected(float(4 + 4 * std::cos(-3 * kPi / 4)), float(-4 * std::sin(-3 * kPi / 4)));
    // Guards the loop: if no point matched, its checks would be skipped without a failure.
    bool found = false;
    for (std::size_t i = 0; i < edge.mPoints.size(); ++i) {
        if (!near(edge.mPoints[i], expected))
            continue;
        found = true;
        // The normal (0.707, -0.707) points from the sample towards the circle's centre, because
        // the hollow side of a cove is the outside of the material.
        EXPECT_NEAR(edge.mNormals[i].outgoing.x, 0.70710678f, 1e-6);
        EXPECT_NEAR(edge.mNormals[i].outgoing.y, -0.70710678f, 1e-6);
    }
    EXPECT_TRUE(found);
}

TEST(EdgeProfile, MirroringAndRotation)
{
    Edge plain = edgeOf(1, {6}, {13}, 0);
    plain.tesselate(19);

    Edge flipX = edgeOf(1, {6}, {13}, 0);
    // The edge's own arrays are passed back in, so setParameters() has to cope with source and
    // destination being the same memory.
    flipX.setParameters(flipX.mA, 1, flipX.mB, 1, flipX.mC, 1, true, false);
    flipX.tesselate(19);
    ASSERT_EQ(flipX.mPoints.size(), plain.mPoints.size());
    for (std::size_t i = 0; i < plain.mPoints.size(); ++i) {
        // The mirror line is x = 3, half of the 6 passed as a0, so points at x = 6 land on 0 and
        // the other way round.
        EXPECT_FLOAT_EQ(flipX.mPoints[i].x, 6 - plain.mPoints[i].x) << "mirrored about a0 / 2";
        EXPECT_FLOAT_EQ(flipX.mPoints[i].y, plain.mPoints[i].y);
        EXPECT_FLOAT_EQ(flipX.mNormals[i].outgoing.x, -plain.mNormals[i].outgoing.x);
    }
    // The index lists are the same as without mirroring, while the points are reflected. Each
    // triangle therefore winds the other way and its signed area is at most 0.
    EXPECT_EQ(flipX.mCachedIndices, plain.mCachedIndices);
    for (std::size_t k = 0; k < flipX.mCachedIndices.size(); k += 3)
        EXPECT_LE(triangleArea(flipX.mPoints, flipX.mCachedIndices[k], flipX.mCachedIndices[k + 1],
                               flipX.mCachedIndices[k + 2]), 0.0) << "caps left clockwise";

    Edge flipY = edgeOf(27, {2}, {8}, 0);
    // A null pointer with a count of 0 stands for no c values.
    flipY.setParameters(flipY.mA, 1, flipY.mB, 1, nullptr, 0, false, true);
    flipY.tesselate(10);
    // Each y becomes 10 - y: the corner (2, 8) moves to (2, 2), and the base from y = 0 to y = 10.
    EXPECT_EQ(flipY.mPoints, (Points{{0, 10}, {2, 10}, {2, 2}, {0, 2}})) << "mirrored about t / 2";

    Edge turned = edgeOf(27, {2}, {8}, 0);
    turned.setParameters(turned.mA, 1, turned.mB, 1, nullptr, 0, false, true);
    // The rotation is applied before the mirroring: (2, 8) turns to (2, 2) and then mirrors about
    // y = 1 to (2, 0). In the other order the points would differ.
    turned.setRotation(float(kPi / 2));
    turned.tesselate(10);
    // Turned, (x, y) becomes (10 - y, x); then y mirrors about the width 2 / 2.
    ASSERT_EQ(turned.mPoints.size(), 4u);
    const Points expected = {{10, 2}, {10, 0}, {2, 0}, {2, 2}};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(near(turned.mPoints[i], expected[i])) << i << ": " << text(turned.mPoints[i]);
}

TEST(EdgeProfile, RotationLandsTheTopCornerOnTheOrigin)
{
    // The band is as high as the edge is thick, so (0, 10) is one of its corners and can be looked
    // for after the turn.
    Edge edge = edgeOf(27, {2}, {10}, 0);
    edge.setRotation(0.3f);
    edge.tesselate(10);
    bool atOrigin = false;
    // The corner is searched for by position, so the test does not depend on where the ordering
    // step puts it.
    for (const Ogre::Vector2& p : edge.mPoints)
        atOrigin = atOrigin || near(p, Ogre::Vector2(0, 0));
    EXPECT_TRUE(atOrigin) << "the point (0, t) lands on the origin";
    // A rotation keeps lengths, so the normals must still be unit vectors apart from float
    // rounding.
    for (const ContourNormal& n : edge.mNormals)
        EXPECT_NEAR(n.outgoing.length(), 1.0f, 1e-5);
}
