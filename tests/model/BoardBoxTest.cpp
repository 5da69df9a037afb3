/*
 * Checks how a board's box, its outline and the sizes derived from them follow each other when
 * edges are treated, the box is set anew or the board is slanted. Small helpers build a board and
 * hang edgings or joinery on its edges; parameterised cases then give the input and the expected
 * box, points and hole depths. Two fakes stand in for global services: one answers units and
 * materials, the other the render queries. Each registers itself on construction and unregisters
 * on destruction, so it has to live as long as the calls that depend on it.
 */
#include "BoardFixture.h"
#include "TestPrinters.h"

#include "Model/BoardPlaneAxes.h"
#include "Model/CMaterial.h"
#include "Model/HoleType.h"
#include "NullBoardRenderSide.h"
#include "Model/IModelEnvironment.h"
#include "Model/ModelEnvironment.h"

#include "Board.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

namespace {

// A plain board: thickness along axis 1, 2 high and 30 deep, outline (0,0) (2,0) (2,30) (0,30).
std::unique_ptr<CBoard> plainBoard()
{
    auto board = std::make_unique<CBoard>();
    board->setBoardThicknessDirection(eWidth);
    board->setCoordinates({10, 20, 30});
    board->setDimensions({2, 0.75, 30});
    // Edge i runs from corner i to corner i + 1, the last one back to corner 0. Outline x lies on
    // axis 0 and outline y on axis 2, so edge 0 is the low end of axis 2, edge 1 the high side of
    // axis 0, edge 2 the high end of axis 2 and edge 3 the low side of axis 0. The expected boxes
    // below depend on this numbering.
    const double corners[4][2] = {{0, 0}, {2, 0}, {2, 30}, {0, 30}};
    for (int i = 0; i < 4; ++i) {
        board->getContourPointByIndex(i)->setLocationX(corners[i][0]);
        board->getContourPointByIndex(i)->setLocationY(corners[i][1]);
    }
    return board;
}

// Puts an edging on one edge. The thickness is what the band takes off the board at that edge, and
// it counts in the extended box when both thickness and material are non-zero.
void band(CBoard& board, int edge, double thickness, int material)
{
    auto* edging = new CEdging;
    edging->setShortensBy(thickness);
    edging->setMaterialId(material);
    board.getEdgeByIndex(edge)->setEdging(edging);
}

// Puts joinery on one edge. The reach goes into the first dimension, which is the one that moves
// the box outwards for tenon and butt; the other two are fixed at 0.25 and do not show up in the
// expected boxes.
void join(CBoard& board, int edge, int type, double reach)
{
    auto* joinery = new CJoinery;
    joinery->setJoineryType(type);
    joinery->setDimension({reach, 0.25, 0.25});
    board.getEdgeByIndex(edge)->setJoinery(joinery);
}

// Model environment for the lifetime of one test. Installing is global, and the destructor
// installs null instead of the previous environment, so two of them must not overlap.
struct Environment : IModelEnvironment
{
    int units = 0;
    // Plain pointers to materials that the test itself keeps alive; nothing here deletes them.
    std::map<int, CMaterial*> materials;
    Environment() { ModelEnvironment::install(this); }
    ~Environment() override { ModelEnvironment::install(nullptr); }
    int currentUnits() const override { return units; }
    // An id that is not in the map gives null, which is how a board with an unknown material is
    // set up.
    const IMaterial* getTexture(int id) const override
    {
        const auto found = materials.find(id);
        return found == materials.end() ? nullptr : found->second;
    }
};

// A render side where every board is shown with the corners its slanting data gives.
struct FakeRenderSide : NullBoardRenderSide
{
    // Registration is static on CBoard and applies to every board. The destructor sets it back to
    // null, so boards are without a render side again afterwards.
    FakeRenderSide() { CBoard::setRenderSide(this); }
    ~FakeRenderSide() override { CBoard::setRenderSide(nullptr); }
    bool isHidden(const CBoard&) const override { return hidden; }
    void setHidden(const CBoard&, bool h) override { hidden = h; }
    void setTemporaryColorMaterial(const CBoard&, const QColor& c) override { colour = c; }
    // A default QColor is invalid, and hasColorMaterial reads that as having no colour.
    void resetTemporaryColorMaterial(const CBoard&) override { colour = QColor(); }
    bool hasColorMaterial(const CBoard&) const override { return colour.isValid(); }
    bool boardSpaceSlantedCorners(const CBoard& board, FaceCorners& corners) const override
    {
        // The slanting data is dereferenced directly, so a board must have it before its corners
        // are asked for.
        const CSlantingData& s = *board.getSlantingData();
        render::Board::FacePoints faces;
        // The corners are computed in float, which is why tests going through here compare with a
        // tolerance instead of exactly.
        render::Board::generateSlantedCorners(faces, s.sideIndex(), false, !s.edgesNotTrimmed(), false,
                                              static_cast<float>(s.getHorizontalOffset()),
                                              static_cast<float>(s.getVerticalOffset()),
                                              static_cast<float>(s.getDepth()), static_cast<float>(s.getWidth()),
                                              static_cast<float>(s.getHeight()), render::Board::ThicknessAlongZ,
                                              Ogre::Vector3::ZERO);
        // Copies the first two faces that were generated. Each list is cleared first, so a caller
        // may reuse its corners without old points staying in front of the new ones.
        for (std::size_t f = 0; f < 2; ++f) {
            corners[f].clear();
            for (const Ogre::Vector3& p : faces[f])
                corners[f].push_back({p.x, p.y, p.z});
        }
        return true;
    }

    // One flag and one colour serve all boards, since the board argument is ignored. A test that
    // needs two boards in different states cannot use this fake.
    bool hidden = false;
    QColor colour;
};

} // namespace

// One treatment of the plain board and the extended box it must lead to. The function changes the
// board in place before the box is asked for.
struct ExtCase
{
    const char* name;
    std::function<void(CBoard&)> treat;
    geometry::Vec3 origin;
    geometry::Vec3 size;
};

class ExtendedBox : public testing::TestWithParam<ExtCase>
{
};

// Asks for the box twice on the same treated board. With false the edge treatments move the sides;
// with true the nominal box must come back unchanged whatever was put on the edges.
TEST_P(ExtendedBox, AppliesEdgingTrimsAndJoineryReach)
{
    std::unique_ptr<CBoard> board = plainBoard();
    GetParam().treat(*board);
    geometry::Vec3 origin, size;
    board->getExtBBox(origin, size, false);
    EXPECT_NEAR(origin.x, GetParam().origin.x, 1e-5);
    EXPECT_NEAR(origin.y, GetParam().origin.y, 1e-5);
    EXPECT_NEAR(origin.z, GetParam().origin.z, 1e-5);
    EXPECT_NEAR(size.x, GetParam().size.x, 1e-5);
    EXPECT_NEAR(size.y, GetParam().size.y, 1e-5);
    EXPECT_NEAR(size.z, GetParam().size.z, 1e-5);
    geometry::Vec3 outlineOrigin, outlineSize;
    board->getExtBBox(outlineOrigin, outlineSize, true);
    EXPECT_EQ(outlineOrigin, (geometry::Vec3{10, 20, 30}));
    EXPECT_EQ(outlineSize, (geometry::Vec3{2, 0.75, 30}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtendedBox,
    testing::Values(
        ExtCase{"plain", [](CBoard&) {}, {10, 20, 30}, {2, 0.75, 30}},
        ExtCase{"band on edge 0", [](CBoard& b) { band(b, 0, 0.125, 4); }, {10, 20, 30.125}, {2, 0.75, 29.875}},
        ExtCase{"band without thickness", [](CBoard& b) { band(b, 0, 0, 4); }, {10, 20, 30}, {2, 0.75, 30}},
        ExtCase{"band without material", [](CBoard& b) { band(b, 0, 0.125, 0); }, {10, 20, 30}, {2, 0.75, 30}},
        ExtCase{"bands on two sides", [](CBoard& b) { band(b, 1, 0.5, 4); band(b, 2, 1, 4); },
                {10, 20, 30}, {1.5, 0.75, 29}},
        ExtCase{"tenon reaches out", [](CBoard& b) { join(b, 0, eJoineryTenon, 1); }, {10, 20, 29}, {2, 0.75, 31}},
        ExtCase{"butt on the far side", [](CBoard& b) { join(b, 1, eJoineryButt, 0.5); }, {10, 20, 30}, {2.5, 0.75, 30}},
        ExtCase{"dado cuts in", [](CBoard& b) { join(b, 0, eJoineryDado, 1); }, {10, 20, 30}, {2, 0.75, 30}},
        ExtCase{"miter cuts in", [](CBoard& b) { join(b, 0, eJoineryMiter, 1); }, {10, 20, 30}, {2, 0.75, 30}},
        ExtCase{"rabbet cuts in", [](CBoard& b) { join(b, 0, eJoineryRabbetFlippedOld, 1); }, {10, 20, 30}, {2, 0.75, 30}},
        ExtCase{"biscuit stays inside", [](CBoard& b) { join(b, 0, eJoineryBiscuit, 1); }, {10, 20, 30}, {2, 0.75, 30}},
        ExtCase{"band and tenon together", [](CBoard& b) { band(b, 0, 0.25, 4); join(b, 0, eJoineryTenon, 1); },
                {10, 20, 29.25}, {2, 0.75, 30.75}}),
    [](const testing::TestParamInfo<ExtCase>& info) { return "case" + std::to_string(info.index); });

// With the thickness along axis 2 the outline axes swap roles: x runs along axis 1 and y along
// axis 0. Edge 1 is the side at x = 2, so its tenon of 1 makes the width 3 and leaves the height
// at 30.
TEST(BoardBoxes, ThicknessAlongDepthPutsOutlineXOnWidthAndYOnHeight)
{
    CBoard board;
    board.setBoardThicknessDirection(eDepth);
    board.setDimensions({30, 2, 0.75});
    // Only the coordinates that differ from 0 are set; the rest rely on the outline a new board
    // starts with.
    board.getContourPointByIndex(1)->setLocationX(2);
    board.getContourPointByIndex(2)->setLocationX(2);
    board.getContourPointByIndex(2)->setLocationY(30);
    board.getContourPointByIndex(3)->setLocationY(30);
    join(board, 1, eJoineryTenon, 1);
    geometry::Vec3 origin, size;
    board.getExtBBox(origin, size, false);
    EXPECT_EQ(origin, (geometry::Vec3{0, 0, 0}));
    EXPECT_EQ(size, (geometry::Vec3{30, 3, 0.75}));
}

// Two edges on one line have no single crossing point, so moving one of them inwards and
// intersecting it with its neighbour would divide by zero. Here the band covers just half of the
// low side. The corner at (0,0) stays where it is and the box remains the nominal one.
TEST(BoardBoxes, ParallelNeighbourOfABandedEdgeGivesAFiniteBox)
{
    // Edges 0 and 1 run on along the same line; the band sits on edge 1.
    CBoard board;
    board.setBoardThicknessDirection(eWidth);
    board.setDimensions({2, 0.75, 30});
    const double points[5][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 30}, {0, 30}};
    // The edges refer to the points, so they go first and the points after them.
    board.clearEdges();
    board.controlPoints().clear();
    std::vector<CControlPoint*> made;
    for (const auto& p : points) {
        made.push_back(new CControlPoint(p[0], p[1]));
        board.insertControlPoint(made.back());
    }
    for (std::size_t i = 0; i < made.size(); ++i) {
        auto* edge = new CEdge;
        edge->setStartPoint(made[i]);
        // The modulo closes the ring: the fifth edge runs from point 4 back to point 0.
        edge->setEndPoint(made[(i + 1) % made.size()]);
        board.insertEdge(edge);
    }
    band(board, 1, 0.125, 4);
    geometry::Vec3 origin, size;
    board.getExtBBox(origin, size, false);
    // Checked before the exact values so that a failure caused by infinity or NaN can be told from
    // one caused by a merely wrong size.
    EXPECT_TRUE(std::isfinite(origin.z) && std::isfinite(size.z) && std::isfinite(size.x));
    EXPECT_EQ(origin, (geometry::Vec3{0, 0, 0}));
    EXPECT_EQ(size, (geometry::Vec3{2, 0.75, 30}));
}

// Without edges there is nothing to trim or reach out, so both kinds of box must agree with the
// coordinates and dimensions.
TEST(BoardBoxes, ABoardWithoutEdgesHasItsNominalBox)
{
    std::unique_ptr<CBoard> board = plainBoard();
    board->clearEdges();
    for (const bool outlineOnly : {true, false}) {
        geometry::Vec3 origin, size;
        board->getExtBBox(origin, size, outlineOnly);
        EXPECT_EQ(origin, (geometry::Vec3{10, 20, 30}));
        EXPECT_EQ(size, (geometry::Vec3{2, 0.75, 30}));
    }
}

// The inverse of getExtBBox: given the box wanted with treatments, it finds the nominal one. An
// untreated board gets the wanted size back as it is.
TEST(BoardBoxes, NominalBoxFromAWantedExtendedBox)
{
    std::unique_ptr<CBoard> board = plainBoard();
    geometry::Vec3 origin, size;
    board->getBBoxFromExt({0, 0, 0}, {5, 5, 5}, origin, size);
    EXPECT_EQ(size, (geometry::Vec3{5, 5, 5}));
    join(*board, 0, eJoineryTenon, 1);
    // The tenon of 1 on the low end is taken off again: z goes from 29 to 30 and the length from
    // 41 to 40. The board itself is still 30 long, so the result comes from the wanted box and not
    // from the current size.
    board->getBBoxFromExt({10, 20, 29}, {2, 0.75, 41}, origin, size);
    EXPECT_EQ(origin, (geometry::Vec3{10, 20, 30}));
    EXPECT_EQ(size, (geometry::Vec3{2, 0.75, 40}));
}

// The engine's x, y, z are the model's axes 1, 2, 0. The model box from (10,20,30) with size
// (2,0.75,30) therefore spans (20,30,10) to (20.75,60,12).
TEST(BoardBoxes, RenderBoxesUseTheEngineAxisOrder)
{
    std::unique_ptr<CBoard> board = plainBoard();
    const Ogre::AxisAlignedBox box = board->getAABB();
    EXPECT_EQ(box.getMinimum(), Ogre::Vector3(20, 30, 10));
    EXPECT_EQ(box.getMaximum(), Ogre::Vector3(20.75f, 60, 12));

    auto* slant = new CSlantingData;
    slant->setHorizontalOffset(0.5);
    slant->setAABB({1, 2, 3}, {4, 5, 6});
    board->setSlantingData(slant);
    // With an offset set, the actual box comes from the slanting data: its minimum (1,2,3) reads
    // (2,3,1) in engine order. The board's own box, asked for next, stays at (10,20,30).
    EXPECT_EQ(board->getActualAABB().getMinimum(), Ogre::Vector3(2, 3, 1));
    geometry::Vec3 origin, size;
    board->getAABB(origin, size);
    EXPECT_EQ(origin, (geometry::Vec3{10, 20, 30}));

    // The reverse conversion: the engine's z range from 10 to 14 is model axis 0, so the first
    // dimension becomes 4.
    board->setAABB(Ogre::AxisAlignedBox({20, 30, 10}, {20.75f, 60, 14}), eNoDimension, 0);
    EXPECT_EQ(board->getDimensions(), (geometry::Vec3{4, 0.75, 30}));
}

// Input for one setAABB call and the whole state expected after it. The two flags decide whether
// the optional vectors are passed at all, because a null pointer and a zero vector are different
// requests.
struct SetBoxCase
{
    const char* name;
    geometry::Vec3 origin;
    geometry::Vec3 size;
    // Thickness axis handed to setAABB. Cases with 3 name no axis, and the board then keeps the
    // one it has.
    int axis;
    bool stretch;
    // Position in model coordinates, not in the outline: z = 45 on a board starting at z = 30 is
    // outline y = 15.
    geometry::Vec3 stretchOrigin;
    bool shift;
    geometry::Vec3 outlineShift;
    geometry::Vec3 wantOrigin;
    geometry::Vec3 wantSize;
    std::vector<std::array<double, 2>> wantPoints;
    std::array<double, 2> wantTangent; // tangent 2 of point 1
    double wantHoleDepth;
};

class SetBox : public testing::TestWithParam<SetBoxCase>
{
};

// The board of plainBoard, with a curve from point 1 and a surface hole 0.5 deep.
TEST_P(SetBox, OutlineAndHolesFollowTheNewBox)
{
    // Declared before the board so that it is destroyed after it and stays installed for the whole
    // test.
    Environment environment;
    const SetBoxCase& c = GetParam();
    std::unique_ptr<CBoard> board = plainBoard();
    CControlPoint* p1 = board->getContourPointByIndex(1);
    p1->setIsSpline(true);
    // The tangent handle is a position in outline coordinates, so it has to scale and shift with
    // the points or the curve would change its shape.
    p1->setTangent2X(2);
    p1->setTangent2Y(10);
    int id = -1;
    CHole* hole = RealisticBoard::hole(eRectangularHole, {1, 1, 0}, {0.5, 0.25, 0.5}, 0);
    board->getSurfaceByNumber(0, id)->insertHole(hole, -1);

    // Without a stretch origin the outline scales as a whole; with one, what lies beyond the
    // origin moves; with an outline shift, points and handles move by that amount and nothing is
    // scaled.
    board->setAABB(c.origin, c.size, c.axis, 0, c.stretch ? &c.stretchOrigin : nullptr,
                   c.shift ? &c.outlineShift : nullptr);
    EXPECT_EQ(board->getCoordinates(), c.wantOrigin);
    EXPECT_EQ(board->getDimensions(), c.wantSize);
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(board->getContourPointByIndex(i)->getLocationX(), c.wantPoints[i][0]) << i;
        EXPECT_DOUBLE_EQ(board->getContourPointByIndex(i)->getLocationY(), c.wantPoints[i][1]) << i;
    }
    EXPECT_DOUBLE_EQ(p1->getTangent2X(), c.wantTangent[0]);
    EXPECT_DOUBLE_EQ(p1->getTangent2Y(), c.wantTangent[1]);
    EXPECT_DOUBLE_EQ(hole->getDepthVal(), c.wantHoleDepth);
}

const std::vector<std::array<double, 2>> kPlain = {{{0, 0}, {2, 0}, {2, 30}, {0, 30}}};

// Stretching from z = 45 moves the points at y = 30 by the 15 gained, to 45, while the handle at y
// = 10 lies below the origin and stays; plain scaling would take it to 15. An origin at z = 61 is
// outline y = 31, beyond every point, so the size stays 30. A board going from 0.75 to 1 thick
// adds 0.25 to the hole depth, 0.5 to 0.75, but not when the thickness axis changes in the same
// call. The slight excess in 2.0004 is rounded off before it could scale the outline.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetBox,
    testing::Values(
        SetBoxCase{"same box", {10, 20, 30}, {2, 0.75, 30}, 3, false, {}, false, {},
                   {10, 20, 30}, {2, 0.75, 30}, kPlain, {2, 10}, 0.5},
        SetBoxCase{"move only", {1, 2, 3}, {2, 0.75, 30}, 1, false, {}, false, {},
                   {1, 2, 3}, {2, 0.75, 30}, kPlain, {2, 10}, 0.5},
        SetBoxCase{"double along the first plane axis", {10, 20, 30}, {4, 0.75, 30}, 3, false, {}, false, {},
                   {10, 20, 30}, {4, 0.75, 30}, {{{0, 0}, {4, 0}, {4, 30}, {0, 30}}}, {4, 10}, 0.5},
        SetBoxCase{"stretch from halfway up", {10, 20, 30}, {2, 0.75, 45}, 3, true, {10, 20, 45}, false, {},
                   {10, 20, 30}, {2, 0.75, 45}, {{{0, 0}, {2, 0}, {2, 45}, {0, 45}}}, {2, 10}, 0.5},
        SetBoxCase{"stretch that moves no point is refused", {10, 20, 30}, {2, 0.75, 45}, 3, true,
                   {10, 20, 61}, false, {}, {10, 20, 30}, {2, 0.75, 30}, kPlain, {2, 10}, 0.5},
        SetBoxCase{"outline shift moves without scaling", {10, 20, 30}, {2, 0.75, 31}, 3, false, {}, true,
                   {0.5, 0, 1}, {10, 20, 30}, {2, 0.75, 31}, {{{0.5, 1}, {2.5, 1}, {2.5, 31}, {0.5, 31}}},
                   {2.5, 11}, 0.5},
        SetBoxCase{"thicker board deepens surface holes", {10, 20, 30}, {2, 1, 30}, 3, false, {}, false, {},
                   {10, 20, 30}, {2, 1, 30}, kPlain, {2, 10}, 0.75},
        SetBoxCase{"new thickness axis leaves hole depths", {10, 20, 30}, {0.75, 2, 30}, 0, false, {}, false, {},
                   {10, 20, 30}, {0.75, 2, 30}, kPlain, {2, 10}, 0.5},
        SetBoxCase{"sizes are rounded to the unit grid", {10.00049, 20, 30}, {2.0004, 0.75, 30}, 3, false, {},
                   false, {}, {10, 20, 30}, {2, 0.75, 30}, kPlain, {2, 10}, 0.5}),
    [](const testing::TestParamInfo<SetBoxCase>& info) { return "case" + std::to_string(info.index); });

// The slanting data here has no offsets, so the board is not really slanted. Its recorded points
// are then not resized but replaced by copies of the new outline, and its box and sizes are
// refreshed from the board.
TEST(BoardBoxes, SetBoxRebuildsThePreSlantPointsOfAnUnslantedBoard)
{
    std::unique_ptr<CBoard> board = plainBoard();
    auto* slant = new CSlantingData;
    slant->insertNonslantedControlPoint(new CNonslantedControlPoint(0, new CControlPoint));
    board->setSlantingData(slant);
    board->setAABB({10, 20, 30}, {4, 0.75, 30}, 3, 0, nullptr, nullptr);
    EXPECT_EQ(slant->collection().size(), 4);
    // The single point recorded before is not dropped without trace; it moves to the list of
    // deleted elements.
    EXPECT_EQ(slant->collection().unsavedDeletedElements().size(), 1u);
    int id = -1;
    EXPECT_EQ(slant->getNonslantedControlPointByNumber(2, id)->controlPoint()->getLocationX(), 4);
    EXPECT_EQ(slant->getNonslantedControlPointByNumber(2, id)->getIndex(), 2);
    // The high corner is the coordinates plus the new dimensions: 10 + 4, 20 + 0.75 and 30 + 30.
    EXPECT_EQ(slant->getBBoxMax(), (geometry::Vec3{14, 20.75, 60}));
    EXPECT_EQ(slant->getHeight(), 4);
}

// On a slanted board the shown outline is a result. A resize has to change the recorded pre-slant
// points and derive the outline from them again.
TEST(BoardBoxes, SlantedBoardResizesThroughItsSlantingData)
{
    std::unique_ptr<CBoard> board = plainBoard();
    auto* slant = new CSlantingData;
    slant->setVerticalOffset(1);
    slant->setHeight(2);
    slant->setWidth(0.75);
    slant->setDepth(30);
    for (int i = 0; i < 4; ++i) {
        const CControlPoint* at = board->getContourPointByIndex(i);
        slant->insertNonslantedControlPoint(
            new CNonslantedControlPoint(i, new CControlPoint(at->getLocationX(), at->getLocationY())));
    }
    board->setSlantingData(slant);
    board->setAABB({10, 20, 30}, {2, 0.75, 40}, 3, 0, nullptr, nullptr);
    EXPECT_EQ((geometry::Vec3{slant->getHeight(), slant->getWidth(), slant->getDepth()}),
              (geometry::Vec3{2, 0.75, 40}));
    // The stretched pre-slant outline, slanted again: the tilt lengthens it.
    EXPECT_NEAR(board->getContourPointByIndex(2)->getLocationY(), std::sqrt(40.0 * 40.0 + 1.0), 1e-4);
    const geometry::Vec3 low = slant->getBBoxMin();
    // A pure move, with the size unchanged. The recorded box follows by 1, and the outline keeps
    // its length of about 40.0125; slanting the already slanted outline once more would give about
    // 40.025.
    board->setAABB({11, 20, 30}, {2, 0.75, 40}, 3, 0, nullptr, nullptr);
    EXPECT_NEAR(slant->getBBoxMin().x, low.x + 1, 1e-9);
    EXPECT_NEAR(board->getContourPointByIndex(2)->getLocationY(), std::sqrt(40.0 * 40.0 + 1.0), 1e-4);
}

// Side and horizontal offset of one slant, with the sheet size needed to cut it.
struct TrimmedCase
{
    const char* name;
    int side;
    double horizontal;
    geometry::Vec3 want;
};

class TrimmedSize : public testing::TestWithParam<TrimmedCase>
{
};

// Thickness along axis 0; the slant recorded the board 18 x 30 x 40.
TEST_P(TrimmedSize, SlantedSheetSizeFromTheShownBoardsCorners)
{
    // Supplies the corners that the size is measured from; it must be registered before the size
    // is asked for.
    FakeRenderSide render;
    CBoard board;
    board.setDimensions({18, 30, 40});
    auto* slant = new CSlantingData;
    slant->setHeight(18);
    slant->setWidth(30);
    slant->setDepth(40);
    slant->setIndexSide(GetParam().side);
    slant->setHorizontalOffset(GetParam().horizontal);
    board.setSlantingData(slant);
    const geometry::Vec3& size = board.getDimensionsIncludingTrimmedEdges();
    EXPECT_NEAR(size.x, GetParam().want.x, 1e-4);
    EXPECT_NEAR(size.y, GetParam().want.y, 1e-4);
    EXPECT_NEAR(size.z, GetParam().want.z, 1e-4);
}

// For the even side the depth 40 and offset 30 give a slanting length of 50. The width shrinks to
// 30 * 40 / 50 = 24 and the untrimmed sheet is 50 + 30 * 30 / 50 = 68 long. For the odd side the
// width 30 and offset 40 also give 50, hence 50 + 40 * 40 / 50 = 82 by 40 * 30 / 50 = 24. The tiny
// offset falls below the threshold for a slant and leaves the size alone.
INSTANTIATE_TEST_SUITE_P(Cases, TrimmedSize,
                         testing::Values(TrimmedCase{"even side", 0, 30, {18, 24, 68}},
                                         TrimmedCase{"odd side", 1, 40, {18, 82, 24}},
                                         TrimmedCase{"tiny offset is not slanted", 0, 0.0000005, {18, 30, 40}}),
                         [](const testing::TestParamInfo<TrimmedCase>& info) {
                             return "case" + std::to_string(info.index);
                         });

// The same slant as the even side above, but with no render side there are no corners to measure,
// so the plain dimensions come back instead of 68.
TEST(BoardBoxes, TrimmedSizeWithoutRenderBoardIsTheBoardsSize)
{
    CBoard board;
    board.setDimensions({18, 30, 40});
    auto* slant = new CSlantingData;
    slant->setHorizontalOffset(30);
    board.setSlantingData(slant);
    EXPECT_EQ(board.getDimensionsIncludingTrimmedEdges(), (geometry::Vec3{18, 30, 40}));
}

// Tilting side 0 by 10 over a depth of 100 lengthens the thickness by sqrt(100 * 100 + 10 * 10) /
// 100, from 20 to about 20.1. The other two sizes stay as set.
TEST(BoardBoxes, SlantedThicknessFromTheCornerComputation)
{
    struct Case
    {
        // The low bits hold the side number and higher bits hold flags, so all the values used
        // here mean side 0.
        int packedSide;
        double vertical;
        double want;
    };
    // Depth 100, thickness 20 along axis 0, side 0 tilted by 10.
    const double lengthened = 20 * std::sqrt(100.0 * 100 + 100) / 100;
    // Either flag keeps the thickness at 20, and the sign of the offset makes no difference to the
    // length.
    for (const Case& c : {Case{0, 10, lengthened}, Case{0x100, 10, 20}, Case{0x400, 10, 20}, Case{0, -10, lengthened}}) {
        CBoard board;
        board.setDimensions({20, 50, 100});
        auto* slant = new CSlantingData;
        slant->setHeight(20);
        slant->setWidth(50);
        slant->setDepth(100);
        slant->setIndexSide(c.packedSide);
        slant->setVerticalOffset(c.vertical);
        board.setSlantingData(slant);
        EXPECT_NEAR(board.getBoardSize(eHeight), c.want, 1e-4) << c.packedSide << " " << c.vertical;
        EXPECT_EQ(board.getBoardSize(eWidth), 50);
        EXPECT_EQ(board.getBoardSize(eDepth), 100);
    }
}

// Sums the offsets of the containers between board and project: 1 + 10 + 100 = 111 on the first
// axis. The project's own 1000 must stay out. Parents are declared before their children, so each
// outlives whatever points to it.
TEST(BoardBoxes, ParentOffsetsAddUpToTheProject)
{
    CTestContainer project(eProjectItem);
    project.setCoordinates({1000, 1000, 1000});
    CTestContainer assembly(eAssemblyItem);
    assembly.setParent(&project);
    assembly.setCoordinates({1, 2, 3});
    CTestContainer door(eDoorInAssembly);
    door.setParent(&assembly);
    door.setCoordinates({10, 20, 30});
    CTestContainer hardware(eHardwareInDoor);
    hardware.setParent(&door);
    hardware.setCoordinates({100, 200, 300});
    CBoard board;
    board.setParent(&hardware);
    double x = 0, y = 0, z = 0;
    board.getParentAbsoluteCoords(x, y, z);
    EXPECT_EQ(x, 111);
    EXPECT_EQ(y, 222);
    EXPECT_EQ(z, 333);
}

// The extension is empty when the board has no material or an id the environment does not know,
// and the extended name is then the bare name without a separator.
TEST(BoardBoxes, DisplayNameCarriesTheMaterialSizes)
{
    Environment environment;
    CMaterial oak;
    oak.setName("Oak");
    oak.setWidth(12);
    oak.setLength(96);
    oak.setThickness(1.5);
    CMaterial wide;
    wide.setName("Wide");
    wide.setWidth(1234567);
    wide.setLength(96);
    wide.setThickness(0.75);
    environment.materials = {{3, &oak}, {4, &wide}};
    CBoard board;
    board.setName("Side");
    EXPECT_EQ(board.getExtendedName(), "Side");
    board.setTextureId(8);
    EXPECT_EQ(board.getNameExtensionString(), "");
    board.setTextureId(3);
    EXPECT_EQ(board.getNameExtensionString(), "Oak [12x96x1.5]");
    EXPECT_EQ(board.getExtendedName(), "Side - Oak [12x96x1.5]");
    board.setTextureId(4);
    // Sizes are written with six significant digits, so trailing zeros vanish, as in 1.5, and
    // 1234567 turns into exponent form.
    EXPECT_EQ(board.getNameExtensionString(), "Wide [1.23457e+06x96x0.75]");
}

// Without a render side, hiding has no effect and no colour material exists, yet the board still
// remembers the colour it was given.
TEST(BoardBoxes, RenderStateGoesThroughTheRenderSide)
{
    CBoard board;
    board.setHidden(true);
    EXPECT_FALSE(board.isHidden());
    board.setColor(Qt::red);
    EXPECT_FALSE(board.hasColorMaterial());
    EXPECT_EQ(board.getColor(), QColor(Qt::red));

    FakeRenderSide render;
    board.setHidden(true);
    EXPECT_TRUE(board.isHidden());
    board.setColor(Qt::blue);
    EXPECT_TRUE(board.hasColorMaterial());
    // A fully transparent colour is still a valid QColor. Had the board passed it on as a colour,
    // the fake would report a material; the check holds because the board resets it instead.
    board.setColor(QColor::fromRgb(0, 0, 0, 0));
    EXPECT_FALSE(board.hasColorMaterial());
}

class ThickerBoard : public testing::TestWithParam<eDimensionNames>
{
};

// A round hole's size is (diameter, diameter, depth) whatever the board's thickness axis; making
// the board thicker and back again must give the hole its own size back.
TEST_P(ThickerBoard, SurfaceHoleDepthGoesIntoTheHoleDepthAndComesBack)
{
    Environment environment;
    const int axis = GetParam();
    CBoard board;
    board.setBoardThicknessDirection(GetParam());
    geometry::Vec3 size{30, 30, 30};
    // at returns a reference into the vector, so this overwrites the component on the thickness
    // axis and leaves the other two at 30.
    BoardPlaneAxes::at(size, axis) = 0.75;
    board.setDimensions(size);
    const BoardPlaneAxes plane = BoardPlaneAxes::of(axis);
    const double corners[4][2] = {{0, 0}, {30, 0}, {30, 30}, {0, 30}};
    for (int i = 0; i < 4; ++i) {
        board.getContourPointByIndex(i)->setLocationX(corners[i][0]);
        board.getContourPointByIndex(i)->setLocationY(corners[i][1]);
    }
    ASSERT_TRUE(plane.valid());
    int id = -1;
    CHole* hole = RealisticBoard::hole(eRoundHole, {5, 5, 0}, {8, 8, 0.5}, 0);
    board.getSurfaceByNumber(0, id)->insertHole(hole, -1);

    geometry::Vec3 thicker = size;
    // The board gains 0.25, so the depth goes from 0.5 to 0.75 in the third component of the
    // hole's size. Adding it on the board's thickness axis would, for axis 0, turn the diameter 8
    // into 8.25.
    BoardPlaneAxes::at(thicker, axis) = 1;
    board.setAABB({0, 0, 0}, thicker, axis, 0, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(hole->getDepthVal(), 0.75);
    EXPECT_EQ(hole->getDimensions(), (geometry::Vec3{8, 8, 0.75}));

    // Shrinking takes the same 0.25 off again; both the depth value and the stored size must
    // return exactly.
    board.setAABB({0, 0, 0}, size, axis, 0, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(hole->getDepthVal(), 0.5);
    EXPECT_EQ(hole->getDimensions(), (geometry::Vec3{8, 8, 0.5}));
}

INSTANTIATE_TEST_SUITE_P(EveryAxis, ThickerBoard, testing::Values(eHeight, eWidth, eDepth));
