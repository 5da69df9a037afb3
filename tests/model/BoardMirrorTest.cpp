#include "BoardInAssembly.h"
#include "ModelDump.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A treated board 400 wide and 300 deep, 18 thick along the height, in an assembly 600 wide.
struct MirrorFixture : BoardInAssembly
{
    MirrorFixture()
        : BoardInAssembly(fixture::board("Shelf", eHeight, {18, 400, 300}, {0, 50, 10}), {720, 600, 560})
    {
        place();
    }
};

} // namespace

TEST(BoardMirror, PlainBoardExchangesTheAttributesOfTheSideEdgesAndMovesInItsContainer)
{
    MirrorFixture f;
    const geometry::Vec3 p2 = f.point(2);
    f.board->Mirror(eWidth);

    EXPECT_EQ(attributes(f.edge(0)), "Tenon");
    EXPECT_EQ(attributes(f.edge(1)), "edging");
    EXPECT_EQ(attributes(f.edge(2)), "Rabbet");
    EXPECT_EQ(attributes(f.edge(3)), "profile+hole");
    // Each edge is mirrored along itself: the tenon's stretch moves to the other end.
    EXPECT_DOUBLE_EQ(f.edge(0).joinery()->getOffset(), 400 - 10 - 30);
    EXPECT_EQ(f.point(2), p2);
    EXPECT_EQ(f.edge(0).startPoint(), f.board->getControlPointByID(0));
    EXPECT_EQ(f.board->getCoordinates(), (geometry::Vec3{0, 600 - 50 - 400, 10}));
    const IHole* dowel = f.edge(3).getHoles().getElemByID(0);
    ASSERT_TRUE(dowel);
    EXPECT_EQ(dowel->getSurfaces(), 3);
}

TEST(BoardMirror, ShapedBoardMirrorsItsOutlineAndRunsItTheOtherWayRound)
{
    MirrorFixture f;
    fixture::curveTopEdge(*f.board);
    f.board->Mirror(eWidth);

    int id = -1;
    const CControlPoint& right = *f.board->getControlPointByNumber(2, id);
    const CControlPoint& left = *f.board->getControlPointByNumber(3, id);
    EXPECT_EQ(f.point(0), (geometry::Vec3{400, 0, 0}));
    EXPECT_EQ(f.point(1), (geometry::Vec3{0, 0, 0}));
    EXPECT_EQ(f.point(2), (geometry::Vec3{0, 300, 0}));
    // The curve now ends at the old right point and starts at the old left one.
    EXPECT_TRUE(right.getIsPrevSpline());
    EXPECT_FALSE(right.getIsSpline());
    EXPECT_DOUBLE_EQ(right.getTangent1X(), 100);
    EXPECT_DOUBLE_EQ(right.getTangent1Y(), 320);
    EXPECT_TRUE(left.getIsSpline());
    EXPECT_DOUBLE_EQ(left.getTangent2X(), 320);
    EXPECT_DOUBLE_EQ(left.getTangent2Y(), 325);

    EXPECT_EQ(f.edge(0).startPoint(), f.board->getControlPointByID(1));
    EXPECT_EQ(f.edge(0).endPoint(), f.board->getControlPointByID(0));
    EXPECT_EQ(f.edge(2).startPoint(), &left);
    EXPECT_EQ(f.edge(2).endPoint(), &right);
    // The right-hand edge now is the mirrored left one, with its band edging.
    EXPECT_EQ(f.edge(1).startPoint()->getLocationX(), 400);
    EXPECT_EQ(attributes(f.edge(1)), "edging");
    EXPECT_EQ(attributes(f.edge(3)), "profile+hole");
}

TEST(BoardMirror, AcrossItsThicknessTheSurfacesExchangeTheirHoles)
{
    MirrorFixture f;
    f.board->Mirror(eHeight);

    const IHole* oval = f.surfaceHole(0, 0);
    const IHole* cup = f.surfaceHole(1, 0);
    const IHole* slot = f.surfaceHole(1, 1);
    ASSERT_TRUE(oval && cup && slot);
    EXPECT_EQ(oval->getHoleName(), "oval");
    EXPECT_EQ(oval->getSurfaces(), -1);
    EXPECT_EQ(oval->getCoordinates(), (geometry::Vec3{150, 70, 0}));
    // The moved hole is still the stored one, so a save moves its row instead of adding one.
    EXPECT_EQ(oval->getId(), 900);
    EXPECT_EQ(cup->getSurfaces(), 5);
    EXPECT_EQ(slot->getSurfaces(), 4);
    EXPECT_EQ(slot->getCoordinates(), (geometry::Vec3{200, 30, 18 - 8}));
    EXPECT_EQ(f.point(1), (geometry::Vec3{400, 0, 0}));
    // Every edge is mirrored across the thickness.
    EXPECT_EQ(f.edge(2).joinery()->getJoineryType(), eJoineryRabbetFlipped);
    EXPECT_DOUBLE_EQ(f.edge(2).joinery()->getDimension()[1], 18 - 5);
    EXPECT_TRUE(f.edge(1).contouring()->getIsFlippedX());
    EXPECT_EQ(f.board->getCoordinates(), (geometry::Vec3{720 - 0 - 18, 50, 10}));
}

struct SlantCase
{
    int side;
    eDimensionNames axis;
    int side2;
    double horizontal;
    double vertical;
};

class SlantedBoardMirror : public ::testing::TestWithParam<SlantCase>
{
};

TEST_P(SlantedBoardMirror, ChangesItsSlantAndKeepsItsMirroredBox)
{
    const SlantCase c = GetParam();
    MirrorFixture f;
    auto* slant = new CSlantingData;
    slant->setIndexSide(0x100 | c.side);
    slant->setHorizontalOffset(5);
    slant->setVerticalOffset(3);
    slant->setAABB({0, 50, 10}, {18, 400, 300});
    f.board->setSlantingData(slant);

    f.board->Mirror(c.axis);

    EXPECT_EQ(slant->getIndexSide(), 0x100 | c.side2);
    EXPECT_DOUBLE_EQ(slant->getHorizontalOffset(), c.horizontal);
    EXPECT_DOUBLE_EQ(slant->getVerticalOffset(), c.vertical);
    geometry::Vec3 origin, size;
    slant->getAABB(origin, size);
    const double container = c.axis == eWidth ? 600 : 720;
    geometry::Vec3 expected{0, 50, 10};
    BoardPlaneAxes::at(expected, c.axis) = container - BoardPlaneAxes::at(size, c.axis) - BoardPlaneAxes::at(expected, c.axis);
    EXPECT_EQ(origin, expected);
}

INSTANTIATE_TEST_SUITE_P(Sides, SlantedBoardMirror,
                         ::testing::Values(SlantCase{1, eWidth, 3, 5, 3}, SlantCase{3, eWidth, 1, 5, 3},
                                           SlantCase{2, eWidth, 2, -5, 3}, SlantCase{0, eWidth, 0, -5, 3},
                                           SlantCase{1, eHeight, 1, 5, -3}));

TEST(BoardMirror, WithoutAPlacingContainerTheBoardKeepsItsPlace)
{
    CBoard* board = fixture::board("Loose", eHeight, {18, 400, 300}, {0, 50, 10});
    CProject project;
    board->setParent(&project);
    board->Mirror(eWidth);
    EXPECT_EQ(board->getCoordinates(), (geometry::Vec3{0, 50, 10}));
    board->setParent(nullptr);
    board->Mirror(eWidth);
    EXPECT_EQ(board->getCoordinates(), (geometry::Vec3{0, 50, 10}));
    delete board;
}

struct PairingCase
{
    int edges;
    std::vector<int> markers;
};

class EdgePairing : public ::testing::TestWithParam<PairingCase>
{
};

// Each edge carries a tenon marked with its index; after the mirror edge i carries the marker
// of the edge it now lies on.
TEST_P(EdgePairing, PairsEdgeKWithEdgeNMinusK)
{
    MirrorFixture f;
    CBoard& b = *f.board;
    if (GetParam().edges == 3) {
        int id = -1;
        CControlPoint* last = b.getControlPointByNumber(3, id);
        b.getEdgeByIndex(2)->setEndPoint(b.getControlPointByNumber(0, id));
        b.deleteEdge(3);
        b.deleteControlPoint(last);
    }
    for (int i = 0; i < GetParam().edges; ++i)
        b.getEdgeByIndex(i)->setJoinery(fixture::joinery(eJoineryTenon, 100 + i));
    b.Mirror(eWidth);
    std::vector<int> markers;
    for (int i = 0; i < GetParam().edges; ++i)
        markers.push_back(static_cast<int>(b.getEdgeByIndex(i)->joinery()->getDimension()[0]) - 100);
    EXPECT_EQ(markers, GetParam().markers);
}

INSTANTIATE_TEST_SUITE_P(Counts, EdgePairing,
                         ::testing::Values(PairingCase{3, {0, 2, 1}}, PairingCase{4, {0, 3, 2, 1}}));
