/*
 * Cuts holes out of flat outlines and checks both sides of the result: the pieces that remain and
 * the hole, which subtract clips to the part inside the board and gives wall states. Some tests
 * call a single CachedContour, which fills a result list; others go through CombinedContour, which
 * keeps its pieces and joins their points and triangles. Because a cut changes the hole in place,
 * anything needed from its first form must be read beforehand.
 */
#include "TestContours.h"

#include "CombinedContour.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace render;
using namespace testing_support;

namespace {

// The loop rotated so that its lowest-leftmost point comes first, for order-free comparison.
Points canonical(Points loop)
{
    // Equal heights are settled by x, so the starting corner is unique for loops without repeated
    // points. Rotating keeps the direction, so a loop wound the other way still compares as
    // different.
    const auto first = std::min_element(loop.begin(), loop.end(),
                                        [](const Ogre::Vector2& a, const Ogre::Vector2& b) {
                                            return a.y < b.y || (a.y == b.y && a.x < b.x);
                                        });
    std::rotate(loop.begin(), first, loop.end());
    return loop;
}

CombinedContour face(const Points& outline)
{
    CombinedContour combined;
    combined.set(piece(outline));
    return combined;
}

} // namespace

TEST(Subtract, NotchOverlappingOneSideCutsThePieceAndClipsTheHole)
{
    CachedContour board = piece(rectangle(0, 0, 10, 5));
    FixedHole notch(rectangle(4, -1, 6, 1));
    std::vector<CachedContour> result;
    // The notch reaches from y = -1 to 1, so only its upper half meets the board. The bottom side
    // gains four corners, making eight in all, and the hole shrinks to 2 by 1.
    ASSERT_TRUE(board.subtract(&notch, result, true));
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(canonical(result[0].points),
              (Points{{0, 0}, {4, 0}, {4, 1}, {6, 1}, {6, 0}, {10, 0}, {10, 5}, {0, 5}}));
    EXPECT_GT(polygonArea(result[0].points), 0.0) << "counter-clockwise";

    EXPECT_EQ(canonical(notch.points), (Points{{4, 0}, {6, 0}, {6, 1}, {4, 1}}));
    ASSERT_EQ(notch.edgeStates.size(), 4u);
    ASSERT_EQ(notch.normals.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        // A side lies on the board's bottom exactly when its midpoint has y = 0. There is no board
        // beyond it, hence no wall to draw.
        const Ogre::Vector2 mid = (notch.points[k] + notch.points[(k + 1) % 4]) * 0.5f;
        EXPECT_EQ(notch.edgeStates[k], mid.y == 0.0f ? 1 : 0) << "only the side on the board's edge is open";
    }
    EXPECT_EQ(notch.indicesDirty, 1);
}

TEST(Subtract, HolesThatDoNotCrossAreRefusedAndLeaveTheResult)
{
    struct Case {
        const char* name;
        Points hole;
        // The thickness range of the hole. The piece lies at 0, which -1 to 1 covers and 2 to 3
        // misses.
        float from;
        float to;
    } cases[] = {
        {"strictly inside", rectangle(2, 2, 3, 3), -1, 1},
        {"outside the bound", rectangle(20, 20, 21, 21), -1, 1},
        {"another thickness range", rectangle(4, -1, 6, 1), 2, 3},
        {"touching at one corner", rectangle(10, 5, 11, 6), -1, 1},
    };
    for (const Case& c : cases) {
        CachedContour board = piece(rectangle(0, 0, 10, 5));
        FixedHole hole(c.hole, c.from, c.to);
        // Starting with one entry shows that a refusal neither clears the list nor adds to it.
        std::vector<CachedContour> result(1);
        EXPECT_FALSE(board.subtract(&hole, result, true)) << c.name;
        EXPECT_EQ(result.size(), 1u) << c.name;
        EXPECT_TRUE(hole.edgeStates.empty()) << c.name;
    }
}

TEST(Subtract, IdenticalHoleRemovesThePiece)
{
    CombinedContour combined = face(rectangle(0, 0, 10, 5));
    FixedHole same(rectangle(0, 0, 10, 5));
    ASSERT_TRUE(combined.subtract(&same));
    // With no piece left, indices and points must come back empty rather than describe the old
    // face.
    EXPECT_TRUE(combined.pieces.empty());
    EXPECT_EQ(same.edgeStates, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_TRUE(combined.getIndices({}).empty());
    EXPECT_TRUE(combined.getPoints().empty());
}

TEST(Subtract, HoleAcrossTheBoardSplitsItInTwoPieces)
{
    CombinedContour combined = face(rectangle(0, 0, 10, 5));
    FixedHole slot(rectangle(4, -1, 6, 6));
    ASSERT_TRUE(combined.subtract(&slot));
    ASSERT_EQ(combined.pieces.size(), 2u);
    // The order of the two pieces is not fixed, so they are sorted by their first corner, at x = 0
    // and x = 6.
    std::vector<Points> loops = {canonical(combined.pieces[0].points),
                                 canonical(combined.pieces[1].points)};
    std::sort(loops.begin(), loops.end(),
              [](const Points& a, const Points& b) { return a[0].x < b[0].x; });
    EXPECT_EQ(loops[0], (Points{{0, 0}, {4, 0}, {4, 5}, {0, 5}}));
    EXPECT_EQ(loops[1], (Points{{6, 0}, {10, 0}, {10, 5}, {6, 5}}));
    EXPECT_EQ(canonical(slot.points), (Points{{4, 0}, {6, 0}, {6, 5}, {4, 5}}));
    ASSERT_EQ(slot.edgeStates.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        const Ogre::Vector2 mid = (slot.points[k] + slot.points[(k + 1) % 4]) * 0.5f;
        const bool onBoardSide = mid.y == 0.0f || mid.y == 5.0f;
        EXPECT_EQ(slot.edgeStates[k], onBoardSide ? 1 : 0) << "open where it crosses the board's sides";
    }
    for (const CachedContour& p : combined.pieces) {
        EXPECT_EQ(p.bottom, 0.0f);
        EXPECT_EQ(p.top, 0.0f);
    }
}

TEST(Subtract, CombinedIndicesAddressTheJoinedPoints)
{
    CombinedContour combined = face(rectangle(0, 0, 10, 5));
    FixedHole slot(rectangle(4, -1, 6, 6));
    ASSERT_TRUE(combined.subtract(&slot));
    ASSERT_EQ(combined.pieces.size(), 2u);
    // One inner hole in the first piece, none in the second.
    const Ogre::Vector2 firstCorner = combined.pieces[0].points[0];
    // Either half may be the first piece, so the inner hole is placed to suit: from x = 1 if the
    // corner is left of 5, otherwise from x = 7.
    const float x0 = firstCorner.x < 5 ? 1.0f : 7.0f;
    FixedHole inner(rectangle(x0, 1, x0 + 2, 2));

    combined.forceIndicesUpdate();
    // Kept as a copy, so that the comparison at the end is against these values and not against
    // the cache itself.
    const std::vector<int> triangles = combined.getIndices({&inner});
    const Points& joined = combined.getPoints();
    // The joined order is the first piece (0 to 3), its hole (4 to 7), then the second piece (8 to
    // 11).
    ASSERT_EQ(joined.size(), 4u + 4u + 4u);
    for (int index : triangles) {
        EXPECT_GE(index, 0);
        EXPECT_LT(index, static_cast<int>(joined.size()));
    }
    int secondPieceLowest = 100;
    for (std::size_t k = 0; k < triangles.size(); ++k) {
        if (triangles[k] >= 8)
            secondPieceLowest = std::min(secondPieceLowest, triangles[k]);
    }
    EXPECT_EQ(secondPieceLowest, 8) << "the second piece starts after the first piece and its hole";
    // The board's 50 less 2 by 5 for the slot and 2 by 1 for the inner hole, which leaves 38.
    EXPECT_NEAR(trianglesArea(joined, triangles), 50.0 - 10.0 - 2.0, 1e-9);

    FixedHole another(rectangle(x0, 3, x0 + 1, 4));
    EXPECT_EQ(combined.getIndices({&inner, &another}), triangles) << "cached until forced";
}

TEST(Subtract, PointsFollowTheHolesOfTheLastIndices)
{
    CombinedContour combined = face(rectangle(0, 0, 10, 5));
    FixedHole inner(rectangle(1, 1, 2, 2));
    // A hole wholly inside does not cross the outline, so it is not cut out here. It joins the
    // points only when passed to getIndices, which raises them from 4 to 8.
    EXPECT_FALSE(combined.subtract(&inner));
    EXPECT_EQ(combined.getPoints().size(), 4u) << "read before the holes were assigned";
    combined.forceIndicesUpdate();
    const std::vector<int>& triangles = combined.getIndices({&inner});
    const Points& joined = combined.getPoints();
    ASSERT_EQ(joined.size(), 8u);
    for (int index : triangles)
        EXPECT_LT(index, 8);
}

TEST(Subtract, HoleCrossingTheOutlineTwiceLeavesOnePieceAndAClippedHole)
{
    // An L-shaped board whose inner corner a square hole straddles.
    CombinedContour combined =
        face({{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}});
    FixedHole corner(rectangle(3, 3, 6, 6));
    ASSERT_TRUE(combined.subtract(&corner));
    ASSERT_EQ(combined.pieces.size(), 1u);
    const double area = polygonArea(combined.pieces[0].points);
    // The L covers 10 * 4 + 4 * 6 = 64. The hole covers 9, of which the 2 by 2 square beyond the
    // inner corner lies outside the board, so 5 are removed.
    EXPECT_NEAR(area, 64.0 - 5.0, 1e-4);
    EXPECT_NEAR(polygonArea(corner.points), 5.0, 1e-4) << "clipped to the part inside the board";
}

TEST(Subtract, NearTangentCrossingNeverLosesTheFace)
{
    // The hole's side passes 0.0007 from an outline corner: within the tolerance of the
    // crossing tests, which used to send the walk straight across the face.
    const Points outline = {{10.999548f, 0}, {10.2627153f, 3.52319455f}, {7.19896603f, 5.60318041f},
                            {5.02360487f, 7.68919945f}, {2.43382215f, 9.61094666f},
                            {-0.814841926f, 9.83368015f}, {-3.96893859f, 9.04826832f},
                            {-6.87961769f, 7.47325706f}, {-8.73938942f, 4.72952127f},
                            {-10.1267653f, 1.68985832f}, {-10.0630445f, -1.67922521f},
                            {-8.92232609f, -4.82852125f}, {-6.51118231f, -7.07302952f},
                            {-4.08247185f, -9.30709743f}, {-0.867682099f, -10.4713659f},
                            {2.58140993f, -10.1937571f}, {5.5035634f, -8.42383099f},
                            {7.2066803f, -5.60918427f}, {8.94696999f, -3.07149887f}};
    CombinedContour combined = face(outline);
    FixedHole hole(rectangle(-10.9613676f, -1.95625138f, -10.0637598f, -0.721639752f));
    // Taken before the cut, since subtract may clip the hole's points.
    const double holeArea = polygonArea(hole.points);
    // The return value is left unchecked because both outcomes are allowed: refusing the hole
    // keeps the whole outline, and cutting it removes at most the hole's area. The limits below
    // accept anything between the two.
    combined.subtract(&hole);
    double left = 0.0;
    for (const CachedContour& p : combined.pieces)
        left += polygonArea(p.points);
    EXPECT_GE(left, polygonArea(outline) - holeArea - 1e-3);
    EXPECT_LE(left, polygonArea(outline) + 1e-3);
}
