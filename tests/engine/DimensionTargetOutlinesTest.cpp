// The outlines dimension lines hang on, with the vertex numbers stored with every line: the box
// of any object, a board's two faces, a slanted board, the corners of non-round holes and the
// centres of round ones. The tables below are the stored numbering: they must not change.

#include "RenderBoardFixture.h"

#include "DimensioningUtils.h"

#include <OgreMatrix3.h>

namespace {

using render::Board;
namespace DimensioningUtils = render::DimensioningUtils;
using Points = std::vector<Ogre::Vector3>;
using Edges = DimensioningUtils::EdgeList;

// Compares by position in the list, so a right set of points in another order fails, as the
// numbering is what counts. Each component may differ by up to 1e-3.
void expectPoints(const Points& actual, const Points& expected)
{
    // Guards the loop, which would otherwise read past the end of the shorter list. It leaves this
    // helper alone, so the calling test still goes on to its edge checks.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_TRUE(actual[i].positionEquals(expected[i], 1e-3f)) << i << ": " << actual[i] << " not " << expected[i];
}

// Two rings of four joined corner to corner.
const Edges kBoxEdges{{0, 1}, {1, 2}, {2, 3}, {0, 3}, {4, 5}, {5, 6}, {6, 7}, {4, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

using DimensionTargetOutlines = RenderBoard;

TEST_F(DimensionTargetOutlines, AnyOtherObjectGivesTheBoxOfItsDimensions)
{
    // The place and the turn set here must leave no trace: the expected corners run from the
    // origin to (100, 80, 60) along the plain axes.
    assembly->set({100, 80, 60});
    assembly->setPosition(7, 8, 9);
    assembly->setOrientation(0.4f, 0, 0);
    Points vertices;
    Edges edges;
    DimensioningUtils::ConvertContourToGlobalCoordinates(assembly.get(), vertices, &edges);
    expectPoints(
        vertices,
        {{0, 0, 0}, {100, 0, 0}, {100, 80, 0}, {0, 80, 0}, {0, 0, 60}, {100, 0, 60}, {100, 80, 60}, {0, 80, 60}});
    EXPECT_EQ(edges, kBoxEdges);
    // Single lookups follow a rule of their own for numbers outside the table: 8, one past the
    // last index, gives the point stored at index 4, and a negative number gives zero.
    EXPECT_EQ(DimensioningUtils::getVertexCoodinate3DFrom2DObject(assembly.get(), 8), Ogre::Vector3(0, 0, 60));
    EXPECT_EQ(DimensioningUtils::getVertexCoodinate3DFrom2DObject(assembly.get(), -1), Ogre::Vector3::ZERO);
}

TEST_F(DimensionTargetOutlines, ABoardGivesItsOutlineOnTheFirstFaceThenOnTheSecond)
{
    // One orientation with the eight vertices it must give, in order: indices 0 to 3 lie on the
    // first face and 4 to 7 on the second, so i and i + 4 are the same outline point. For the
    // outline point (100, 50), index 6 is (100, 50, 20) with the thickness along z, (20, 50, 100)
    // along x and (100, 20, 50) along y.
    struct Case
    {
        Board::BoardOrientation orientation;
        Points expected;
    };
    // The outline (0, 0), (100, 0), (100, 50), (0, 50) of thickness 20 laid by the orientation.
    for (const Case& c :
         {Case{
              Board::ThicknessAlongZ,
              {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0}, {0, 0, 20}, {100, 0, 20}, {100, 50, 20}, {0, 50, 20}}},
          Case{
              Board::ThicknessAlongX,
              {{0, 0, 0}, {0, 0, 100}, {0, 50, 100}, {0, 50, 0}, {20, 0, 0}, {20, 0, 100}, {20, 50, 100}, {20, 50, 0}}},
          Case{Board::ThicknessAlongY,
               {{0, 0, 0},
                {100, 0, 0},
                {100, 0, 50},
                {0, 0, 50},
                {0, 20, 0},
                {100, 20, 0},
                {100, 20, 50},
                {0, 20, 50}}}}) {
        // Puts the orientation into each failure message, since the three cases share the same
        // assertions.
        SCOPED_TRACE(c.orientation);
        flatBoard(c.orientation);
        Points vertices;
        Edges edges;
        DimensioningUtils::ConvertContourToGlobalCoordinates(board.get(), vertices, &edges);
        expectPoints(vertices, c.expected);
        // The edges name vertex numbers and not places, so one list holds for all three
        // orientations.
        EXPECT_EQ(edges, kBoxEdges);
    }
}

TEST_F(DimensionTargetOutlines, AFivePointOutlineGivesTenVerticesAndItsRingEdges)
{
    flatBoard();
    // The new point goes between (100, 0) and (100, 50) and takes index 2, which moves the later
    // outline points up by one. With five points a face, its twin on the second face is 2 + 5 = 7.
    ASSERT_TRUE(board->outline().insertPoint(2, Ogre::Vector2(110, 25)));
    ASSERT_EQ(board->outline().controlPoints.size(), 5u);
    Points vertices;
    Edges edges;
    DimensioningUtils::ConvertContourToGlobalCoordinates(board.get(), vertices, &edges);
    ASSERT_EQ(vertices.size(), 10u);
    EXPECT_TRUE(vertices[2].positionEquals({110, 25, 0}));
    EXPECT_TRUE(vertices[7].positionEquals({110, 25, 20}));
    // The order of the list is compared too: first ring, second ring, then the joins i to i + 5.
    // The pair that closes a ring is written with the lower number first, {0, 4} and not {4, 0}.
    EXPECT_EQ(edges, (Edges{{0, 1},
                            {1, 2},
                            {2, 3},
                            {3, 4},
                            {0, 4},
                            {5, 6},
                            {6, 7},
                            {7, 8},
                            {8, 9},
                            {5, 9},
                            {0, 5},
                            {1, 6},
                            {2, 7},
                            {3, 8},
                            {4, 9}}));
}

TEST_F(DimensionTargetOutlines, TheBoardsTurnIsUndoneAndNoPositionAdded)
{
    flatBoard();
    // A position with large, unequal parts would show at once if it were added to the result; the
    // expected value below leaves it out.
    board->setPosition(300, 200, 100);
    board->setOrientation(0.3f, 0.2f, 0.1f);
    Ogre::Matrix3 turn;
    // The board's three angles, negated. Vertex 6 is the outline corner (100, 50) on the second
    // face, (100, 50, 20) before the turn, and the expected point is that corner under this
    // matrix.
    turn.FromEulerAnglesZXY(Ogre::Radian(-0.3f), Ogre::Radian(-0.2f), Ogre::Radian(-0.1f));
    EXPECT_TRUE(DimensioningUtils::getVertexCoodinate3DFrom2DBoard(board.get(), 6)
                    .positionEquals(turn * Ogre::Vector3(100, 50, 20), 1e-3f));
    EXPECT_TRUE(
        DimensioningUtils::getVertexCoodinate3DFrom2DBoard(board.get(), -3).positionEquals(Ogre::Vector3::ZERO));
}

TEST_F(DimensionTargetOutlines, ASlantedBoardGivesItsTwoRingsThenTheBoxOfTheFirstRingAxesSwapped)
{
    flatBoard();
    board->slant(0, false, false, false, 10.0f, 0.0f, 0.0f);
    // Without a real slant the board would give the plain eight vertices, and the sixteen expected
    // below would be compared with the wrong kind of outline.
    ASSERT_TRUE(board->isSlanted(true));
    Board::FacePoints rings;
    board->generateBoardSpaceSlantedControlPoints(rings);
    // The expected list is built from the board's own slanted rings, so what is tested is the
    // order, the swap of y and z and the added box, and not the slant geometry itself.
    Points expected;
    for (const Points& ring : rings)
        for (const Ogre::Vector3& p : ring)
            expected.emplace_back(p.x, p.z, p.y);
    // Bounds of the first ring alone, started from one of its points so that no made-up value such
    // as zero can widen them.
    Ogre::Vector3 lo = rings[0][0], hi = rings[0][0];
    for (const Ogre::Vector3& p : rings[0]) {
        lo.makeFloor(p);
        hi.makeCeil(p);
    }
    // Corner order of indices 8 to 15: the ring's z changes fastest, then its y, then its x. Since
    // y and z are swapped on output, the middle component of the stored point is the one that
    // alternates.
    for (const Ogre::Vector3& c :
         {Ogre::Vector3(lo.x, lo.z, lo.y), Ogre::Vector3(lo.x, hi.z, lo.y), Ogre::Vector3(lo.x, lo.z, hi.y),
          Ogre::Vector3(lo.x, hi.z, hi.y), Ogre::Vector3(hi.x, lo.z, lo.y), Ogre::Vector3(hi.x, hi.z, lo.y),
          Ogre::Vector3(hi.x, lo.z, hi.y), Ogre::Vector3(hi.x, hi.z, hi.y)})
        expected.push_back(c);
    Points vertices;
    Edges edges;
    DimensioningUtils::ConvertContourToGlobalCoordinates(board.get(), vertices, &edges);
    expectPoints(vertices, expected);
    EXPECT_EQ(edges, kBoxEdges) << "the box corners 8 to 15 are in no edge";
}

TEST_F(DimensionTargetOutlines, ANonRoundSurfaceHoleGivesEightCornersLaidByTheOrientation)
{
    struct Case
    {
        Board::BoardOrientation orientation;
        Points expected;
    };
    // The hole starts at (10, 5, 0) and measures 30 by 8 by 6, so its far corner is (40, 13, 6).
    // With the thickness along x the first and third components trade places and that corner
    // becomes (6, 13, 40).
    for (const Case& c :
         {Case{Board::ThicknessAlongZ,
               {{10, 5, 0}, {40, 5, 0}, {40, 13, 0}, {10, 13, 0}, {10, 5, 6}, {40, 5, 6}, {40, 13, 6}, {10, 13, 6}}},
          Case{Board::ThicknessAlongX,
               {{0, 5, 10}, {0, 5, 40}, {0, 13, 40}, {0, 13, 10}, {6, 5, 10}, {6, 5, 40}, {6, 13, 40}, {6, 13, 10}}}}) {
        SCOPED_TRACE(c.orientation);
        flatBoard();
        board->setOrientation(c.orientation, false);
        const int id = board->addHole(0, {10, 5, 0}, {30, 8, 6}, 0, false, true, true);
        Points vertices;
        Edges edges;
        // A surface hole is asked for with -1 in place of an edge number; the edge hole test
        // passes the index of its edge there.
        DimensioningUtils::ConvertNonRoundedHoleContourToGlobalCoordinates(board.get(), -1, id, vertices, &edges);
        expectPoints(vertices, c.expected);
        EXPECT_EQ(edges, kBoxEdges);
        // The hole is taken out again so that the next orientation starts without it.
        board->removeHole(id);
    }
}

TEST_F(DimensionTargetOutlines, ANonRoundEdgeHoleGivesFourCornersTurnedOntoItsEdge)
{
    flatBoard();
    // Edge 1 runs from (100, 0) to (100, 50); the hole is 6 along it, 3 deep and 5 across.
    const int id = board->addEdgeHole(1, 0, 0, {10, 4}, {6, 3, 5}, true, true);
    Points vertices;
    Edges edges;
    DimensioningUtils::ConvertNonRoundedHoleContourToGlobalCoordinates(board.get(), 1, id, vertices, &edges);
    // Along the edge y runs from 10 to 10 + 6 = 16, and across it z runs from 4 to 4 + 5 = 9. All
    // corners stay at x = 100, the face of the edge, so the depth of 3 shows in none of them.
    expectPoints(vertices, {{100, 10, 4}, {100, 16, 4}, {100, 16, 9}, {100, 10, 9}});
    EXPECT_EQ(edges, (Edges{{0, 1}, {1, 2}, {2, 3}, {0, 3}}));
}

TEST_F(DimensionTargetOutlines, ARoundSurfaceHoleGivesTheCentresAtBothEndsOfItsAxis)
{
    flatBoard();
    const int id = board->addHole({20, 30, 2}, 8, 10, true);
    Ogre::Vector3 centre, second;
    DimensioningUtils::ConvertRoundedHoleCenterToGlobalCoordinates(board.get(), -1, id, centre, &second);
    EXPECT_TRUE(centre.positionEquals({20, 30, 2})) << centre;
    // The second centre lies 10 further along the axis, 2 + 10 = 12; the 8 passed to addHole plays
    // no part in either centre.
    EXPECT_TRUE(second.positionEquals({20, 30, 12})) << second;

    const int edgeHole = board->addEdgeHole(1, {10, 4}, 5, 8, true);
    // The second centre is optional: a null pointer asks for the first one only. An edge hole's
    // (10, 4) becomes 10 along edge 1 and 4 up, at x = 100.
    DimensioningUtils::ConvertRoundedHoleCenterToGlobalCoordinates(board.get(), 1, edgeHole, centre, nullptr);
    EXPECT_TRUE(centre.positionEquals({100, 10, 4})) << centre;
}

TEST_F(DimensionTargetOutlines, AMissingHoleOrOneOfTheOtherKindGivesNothing)
{
    flatBoard();
    const int round = board->addHole({20, 30, 2}, 8, 10, true);
    const int square = board->addHole(0, {10, 5, 0}, {30, 8, 6}, 0, false, true, true);
    Points vertices;
    Edges edges;
    // Three ways to find nothing: a round hole asked for as a non-round one, an id that does not
    // exist, and a real id sought on edge 4 although the hole lies on the surface.
    DimensioningUtils::ConvertNonRoundedHoleContourToGlobalCoordinates(board.get(), -1, round, vertices, &edges);
    DimensioningUtils::ConvertNonRoundedHoleContourToGlobalCoordinates(board.get(), -1, 9999, vertices, &edges);
    DimensioningUtils::ConvertNonRoundedHoleContourToGlobalCoordinates(board.get(), 4, square, vertices, &edges);
    EXPECT_TRUE(vertices.empty());
    EXPECT_TRUE(edges.empty());
    // A start value that no hole here could give, so an untouched result can be told from one that
    // was reset to zero.
    Ogre::Vector3 centre(-1, -1, -1);
    DimensioningUtils::ConvertRoundedHoleCenterToGlobalCoordinates(board.get(), -1, square, centre);
    DimensioningUtils::ConvertRoundedHoleCenterToGlobalCoordinates(board.get(), 9, round, centre);
    EXPECT_EQ(centre, Ogre::Vector3(-1, -1, -1));
}

} // namespace

namespace {

// Which profile points a profile type offers, as indices into one copy of n points, and how
// far they are pulled back across the edge.
struct JoineryCase
{
    int type;
    std::vector<int> (*taken)(int n);
    // What is added to the base pull: None adds nothing, Step adds the x distance between the
    // first two profile points, and Third adds the edge's third a value plus 1.
    enum Pull
    {
        None,
        Step,
        Third
    } pull;
};

// The pickers assume at least four points, which the test asserts before calling them. For n = 6
// this one gives 2 and 5.
std::vector<int> thirdAndLast(int n)
{
    return {2, n - 1};
}
std::vector<int> firstAndLast(int n)
{
    return {0, n - 1};
}
// Counterpart of thirdAndLast for the lower profiles, counted from the other end: n = 6 gives 0
// and 3.
std::vector<int> firstAndThirdFromEnd(int n)
{
    return {0, n - 3};
}
// Leaves out both end points: n = 5 gives 1, 2, 3, and fewer than three points give an empty list.
std::vector<int> interior(int n)
{
    std::vector<int> out;
    for (int i = 1; i < n - 1; ++i)
        out.push_back(i);
    return out;
}
std::vector<int> all(int n)
{
    std::vector<int> out;
    for (int i = 0; i < n; ++i)
        out.push_back(i);
    return out;
}

using JoineryMasks = RenderBoard;

TEST_F(JoineryMasks, EveryProfileTypeOffersItsPointsAtBothEndsOfTheEdge)
{
    const JoineryCase cases[] = {
        {render::Edge::eRoundOver, thirdAndLast, JoineryCase::None},
        {render::Edge::eCove, thirdAndLast, JoineryCase::None},
        {render::Edge::eChamfer, thirdAndLast, JoineryCase::Step},
        {render::Edge::eVGroove, interior, JoineryCase::Step},
        {render::Edge::eBullNose, firstAndLast, JoineryCase::None},
        {render::Edge::eRoman, thirdAndLast, JoineryCase::Third},
        {render::Edge::eStep, all, JoineryCase::None},
        {render::Edge::eGroove, all, JoineryCase::None},
        {render::Edge::eRoundOverLower, firstAndThirdFromEnd, JoineryCase::None},
        {render::Edge::eCoveLower, firstAndThirdFromEnd, JoineryCase::None},
        {render::Edge::eChamferLower, firstAndThirdFromEnd, JoineryCase::Step},
        {render::Edge::eVGrooveLower, interior, JoineryCase::Step},
        {render::Edge::eBullNoseLower, firstAndLast, JoineryCase::None},
        {render::Edge::eRomanLower, firstAndThirdFromEnd, JoineryCase::Third},
    };
    for (const JoineryCase& c : cases) {
        SCOPED_TRACE(c.type);
        // The body is a lambda called on the spot, so a failed assertion returns from this profile
        // type and the loop still tries the others.
        [&] {
            flatBoard();
            float a[3] = {6, 4, 2};
            float b[2] = {14, 0};
            float angle[1] = {0.7f};
            board->setEdge(0, c.type, a, 3, b, 2, angle, 1, false, false);
            const render::Edge& edge = board->outline().edges[0];
            // The profile points are read just after this call, which must come first so that they
            // belong to the type and sizes set above.
            edge.tesselate(board->outline().getHeight());
            const std::vector<Ogre::Vector2> profile = edge.mPoints;
            ASSERT_GE(profile.size(), 4u) << c.type;
            const int n = static_cast<int>(profile.size());
            // The base pull is the edge's first a value, or zero when the edge has a joinery type;
            // the kind of profile then adds its own share.
            float pull = edge.mJoineryType != 0 ? 0.0f : edge.mA[0];
            if (c.pull == JoineryCase::Step)
                pull += profile[1].x - profile[0].x;
            else if (c.pull == JoineryCase::Third)
                pull += edge.mA[2] + 1.0f;
            // Edge 0 runs from (0, 0) to (100, 0): across it is -y, along it +x.
            Points expected;
            // Every picked point comes first at the start of the edge and then again, in the same
            // order, at its end. With a pull of 6, a profile x of 8 lands at y = -(8 - 6) = -2.
            for (const float station : {0.0f, 100.0f})
                for (const int i : c.taken(n))
                    expected.emplace_back(station, -(profile[static_cast<std::size_t>(i)].x - pull),
                                          profile[static_cast<std::size_t>(i)].y);
            Points points;
            DimensioningUtils::ConvertJoineryContourToGlobalCoordinates(board.get(), 0, points, false);
            expectPoints(points, expected);
        }();
    }
}

TEST_F(JoineryMasks, AProfileStartingBeyondItsEndGivesNothing)
{
    flatBoard();
    float a[1] = {6};
    float b[1] = {14};
    board->setEdge(0, render::Edge::eRoundOver, a, 1, b, 1, nullptr, 0, false, false);
    // Edge 0 is 100 long, so a start of 120 lies past it and no stretch is left to carry the
    // profile.
    board->setEdge(0, 120.0f, -50.0f);
    // Starts with one point in the list, so the empty result proves that the call clears what it
    // was given.
    Points points{Ogre::Vector3::ZERO};
    DimensioningUtils::ConvertJoineryContourToGlobalCoordinates(board.get(), 0, points, false);
    EXPECT_TRUE(points.empty());
}

} // namespace
