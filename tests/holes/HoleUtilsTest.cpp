// Face values and the hole frame, the views' record and render hole of a model hole, and the
// check of all holes of a board that the board verification runs.

#include "EngineFixtures.h"
#include "../model/ProjectFixture.h"

#include "Tools/HoleUtils.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CContouring.h"
#include "Model/CEdge.h"
#include "Model/CHole.h"

#include "NonRoundHole.h"
#include "RoundHole.h"

#include <list>
#include <memory>
#include <string>

namespace {

// Checks HoleUtils against small boards built in memory. One group turns values typed on a face
// into board coordinates and back, a second reads the view record and the render holes, whose axes
// stand in another order than the model's, and the last runs the hole check and compares its
// messages. Holes go straight into the faces through addHole, with no validation on the way, so a
// test can place one that overlaps another or lies off the board. Each test builds its own board,
// so no hole is carried from one to the next.
constexpr double kThickness = 18.0;

// A board thick along that axis, 300 along its first and 400 along its second face axis.
std::unique_ptr<CBoard> boardThickAlong(eDimensionNames t)
{
    // The entry of the thickness axis is overwritten below, so eDepth gives {300, 400, 18}.
    geometry::Vec3 size{300, 400, 300};
    BoardPlaneAxes::at(size, t) = kThickness;
    // fixture::board hands out a plain pointer; the unique_ptr makes the calling test the owner.
    return std::unique_ptr<CBoard>(fixture::board("panel", t, size));
}

// Serves surfaces and edges alike. The face keeps the hole and the returned pointer is only for
// further settings, so it must not be deleted by the test.
CHole* addHole(IEntity& face, int type, geometry::Vec3 at, geometry::Vec3 size, const std::string& name)
{
    CHole* hole = fixture::hole(type, at, size, 0, name);
    // The diameter is taken from size.x alone, so callers give a round hole the same value in x
    // and y.
    if (type == eRoundHole)
        hole->setDiameter(size.x);
    // IEntity does not offer insertHole, so the hole collection is reached by a run-time cast. The
    // face passed in must be such a collection, or the result is null.
    auto* holes = dynamic_cast<CHoleMixinCollection*>(&face);
    holes->insertHole(hole, -1);
    return hole;
}

CSurface* surface(CBoard& board, int number)
{
    // The lookup also reports an id through this argument, which these tests do not use.
    int id = -1;
    return board.getSurfaceByNumber(number, id);
}

// ---------------------------------------------------------------- face values and back

struct FaceRow
{
    const char* name;
    eDimensionNames thickness;
    bool edge;
    int face; // surface number or edge position
    bool round;
};

class FaceValuesRoundTrip : public ::testing::TestWithParam<FaceRow>
{
};

// Converts typed values to board coordinates, stores them in a hole and reads the dialog values
// back. The two directions check each other, so no board coordinates are needed per face; the
// mirror test further down pins actual numbers.
TEST_P(FaceValuesRoundTrip, GiveBackTheSameValues)
{
    const FaceRow& row = GetParam();
    std::unique_ptr<CBoard> board = boardThickAlong(row.thickness);
    const double size = 3.0;
    geometry::Vec3 coordinates{4, 6, 0};
    // The rectangle's sides differ, 5 and 3, so swapped width and height would show. A round hole
    // needs equal ones.
    geometry::Vec3 dimensions = row.round ? geometry::Vec3{size, size, 2} : geometry::Vec3{5, 3, 2};
    // The conversion overwrites its arguments, so the typed sizes are kept for the comparison.
    const geometry::Vec3 entered = dimensions;
    HoleUtils::convert2DHoleValuesTo3DParams(coordinates, dimensions, *board, row.face, row.edge, row.round);
    CHole hole;
    hole.setHoleType(row.round ? eRoundHole : eRectangularHole);
    hole.setCoordinates(coordinates);
    hole.setDimensions(dimensions);
    // No expected result is -1, so an output that is left unwritten fails the test.
    double a = -1, b = -1, w = -1, h = -1, d = -1;
    if (row.edge) {
        int id = -1;
        // The conversion takes the edge's position, but the way back takes its id, which this call
        // supplies.
        board->getEdgeByIndex(row.face, id);
        HoleUtils::findEdgeHoleDialogParameters(*board, hole, id, a, b, w, h, d, false);
    } else {
        HoleUtils::findSurfaceHoleDialogParameters(*board, hole, row.face, a, b, w, h, d, false);
    }
    EXPECT_DOUBLE_EQ(a, 4);
    EXPECT_DOUBLE_EQ(b, 6);
    // x of the typed sizes is the height and y the width: a rectangle must give h = 5 and w = 3.
    EXPECT_DOUBLE_EQ(h, entered.x);
    EXPECT_DOUBLE_EQ(w, entered.y);
    EXPECT_DOUBLE_EQ(d, 2);
}

std::vector<FaceRow> faceRows()
{
    static const char* axes[] = {"HeightThick", "WidthThick", "DepthThick"};
    // The rows keep only pointers into these strings, so the strings must outlive the function.
    static std::vector<std::string> names;
    std::vector<FaceRow> rows;
    // Growing the vector could move the strings and leave earlier c_str() pointers dangling. One
    // call adds 3 × 6 × 2 = 36 names, which fit in 64.
    names.reserve(64);
    for (int t = 0; t < 3; ++t) {
        for (int face = 0; face < 6; ++face) {
            for (bool round : {false, true}) {
                // Faces 0 and 1 are the surfaces, 2 to 5 the edges 0 to 3. With t = 2, face 4 and
                // a round hole the name is "DepthThickEdge2Round".
                const bool edge = face >= 2;
                const int index = edge ? face - 2 : face;
                names.push_back(std::string(axes[t]) + (edge ? "Edge" : "Surface") + std::to_string(index)
                                + (round ? "Round" : "Rectangular"));
                rows.push_back({names.back().c_str(), static_cast<eDimensionNames>(t), edge, index, round});
            }
        }
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(EveryFace, FaceValuesRoundTrip, ::testing::ValuesIn(faceRows()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FaceValues, DepthThickBoardSurfacesMirrorAcrossTheWidth)
{
    std::unique_ptr<CBoard> board = boardThickAlong(eDepth); // bd1 = 400, T = 18
    geometry::Vec3 x{10, 20, 0};
    geometry::Vec3 d{5, 8, 3};
    // Surface 0 takes the typed values unchanged.
    HoleUtils::convert2DHoleValuesTo3DParams(x, d, *board, 0, false, false);
    EXPECT_EQ(x, (geometry::Vec3{10, 20, 0}));
    EXPECT_EQ(d, (geometry::Vec3{5, 8, 3}));

    x = {10, 20, 0};
    d = {5, 8, 3};
    // Seen from the other side the second axis runs backwards. The stored corner is then the
    // hole's far side, 400 - (20 + 8) = 372, and a depth of 3 begins at 18 - 3 = 15.
    HoleUtils::convert2DHoleValuesTo3DParams(x, d, *board, 1, false, false);
    EXPECT_EQ(x, (geometry::Vec3{10, 400 - 28, kThickness - 3}));

    x = {10, 20, 0};
    d = {6, 6, 3};
    HoleUtils::convert2DHoleValuesTo3DParams(x, d, *board, 1, false, true);
    // A centre has no far side, so the diameter stays out of the sum: 400 - 20 = 380.
    EXPECT_EQ(x, (geometry::Vec3{10, 400 - 20, kThickness - 3})) << "a round hole's centre is mirrored";
}

TEST(FaceValues, SnapToTheFaceBordersWithinTheirTolerance)
{
    std::unique_ptr<CBoard> board = boardThickAlong(eDepth);
    struct Row
    {
        const char* name;
        double a, b, width;
        geometry::Vec3 coordinates, dimensions;
    };
    // 392 + 7.999 ends 0.001 short of 400 and the width grows to 8. Ending 0.002 short is beyond
    // the tolerance, so 7.998 stays. At the lower border the position moves instead, from 0.001 to
    // 0.
    const Row rows[] = {{"right side 0.001 short of the border", 10, 392, 7.999, {10, 392, 0}, {5, 8, 3}},
                        {"right side 0.002 short", 10, 392, 7.998, {10, 392, 0}, {5, 7.998, 3}},
                        {"0.001 from the bottom", 0.001, 20, 8, {0, 20, 0}, {5, 8, 3}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        geometry::Vec3 x{row.a, row.b, 0};
        geometry::Vec3 d{5, row.width, 3};
        HoleUtils::convert2DHoleValuesTo3DParams(x, d, *board, 0, false, false);
        EXPECT_EQ(x, row.coordinates);
        // Only the width is compared among the sizes, with a small allowance because snapping
        // computes it.
        EXPECT_NEAR(d.y, row.dimensions.y, 1e-12);
    }
}

// ---------------------------------------------------------------- view record and render hole

TEST(HoleViewRecord, CarriesTheHoleInTheRenderBoardsOrder)
{
    std::unique_ptr<CBoard> board = boardThickAlong(eDepth);
    CEdge* edge = board->getEdgeByIndex(1); // runs along +y: quadrant 1
    // Every number set on this hole is different, so a value copied into the wrong field of the
    // record shows.
    CHole* hole = addHole(*edge, eOvalHole, {1, 2, 3}, {4, 5, 6}, "oval");
    hole->setDiameter(7);
    hole->setDepthVal(8);
    hole->setAngle(9);
    hole->setOrientation(0);
    hole->positionValid = false;

    const HoleViewData data = HoleUtils::getHoleData(*hole, true);
    // The record swaps the first two axes: {1, 2, 3} becomes (2, 1, 3), and the size follows in
    // the same way.
    EXPECT_EQ(data.position, Ogre::Vector3(2, 1, 3));
    EXPECT_EQ(data.size, Ogre::Vector3(5, 4, 6));
    EXPECT_EQ(data.diameter, 7);
    EXPECT_EQ(data.depth, 8);
    EXPECT_EQ(data.angle, 9.0f);
    EXPECT_FALSE(data.angledWallFlipped);
    EXPECT_FALSE(data.positionValid);
    EXPECT_FALSE(data.round);
    // The record holds the opposite of the model's orientation: 0 gives 1 here, and 1 gives 0
    // below.
    EXPECT_EQ(data.orientation, 1);
    EXPECT_TRUE(data.oval);
    EXPECT_EQ(data.edgeQuadrant, 1);
    // The quadrant is worked out only when the flag asks for it; otherwise it stays 0.
    EXPECT_EQ(HoleUtils::getHoleData(*hole, false).edgeQuadrant, 0);
    hole->setOrientation(1);
    EXPECT_EQ(HoleUtils::getHoleData(*hole, false).orientation, 0);
}

TEST(HoleViewRecord, RenderHolesOfEveryKind)
{
    std::unique_ptr<CBoard> board = boardThickAlong(eDepth);
    CHole* edgeRound = addHole(*board->getEdgeByIndex(0), eRoundHole, {9, 30, 0}, {8, 8, 20}, "dowel");
    edgeRound->setDepthVal(20);
    CHole* edgeSlot = addHole(*board->getEdgeByIndex(0), eRectangularHole, {4, 50, 0}, {6, 30, 12}, "slot");
    CHole* drilled = addHole(*surface(*board, 1), eRoundHole, {100, 60, 10}, {35, 35, 8}, "cup");
    drilled->setDepthVal(8);
    CHole* pocket = addHole(*surface(*board, 0), eRectangularHole, {40, 70, 0}, {20, 10, 5}, "pocket");

    // The caller owns the render hole. Each later reset deletes the previous one, so the typed
    // pointers must be taken anew before they are used.
    std::unique_ptr<render::Hole> h(HoleUtils::getViewHole(*edgeRound, true, 0));
    auto* round = dynamic_cast<render::RoundHole*>(h.get());
    ASSERT_NE(round, nullptr);
    // Render holes use the order y, z, x, unlike the record above: {9, 30, 0} becomes (30, 0, 9).
    EXPECT_EQ(round->mPosition, Ogre::Vector3(30, 0, 9));
    // A round hole on an edge is drawn 0.001 deeper than its depth; the one on a surface below
    // keeps exactly 8.
    EXPECT_FLOAT_EQ(round->mDepth, 20.001f);

    h.reset(HoleUtils::getViewHole(*edgeSlot, true, 2));
    auto* slot = dynamic_cast<render::NonRoundHole*>(h.get());
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->mPosition, Ogre::Vector3(50, 0, 4));
    EXPECT_EQ(slot->mDimensions, Ogre::Vector3(30, 12, 6));
    // The quadrant is the caller's third argument passed through, here 2 and for the pocket -1.
    EXPECT_EQ(slot->mEdgeQuadrant, 2);
    EXPECT_EQ(slot->mOrientation, 1);

    h.reset(HoleUtils::getViewHole(*drilled, false, -1));
    round = dynamic_cast<render::RoundHole*>(h.get());
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->mPosition, Ogre::Vector3(60, 10, 100));
    EXPECT_FLOAT_EQ(round->mDepth, 8);

    for (double angle : {0.0, 15.0}) {
        SCOPED_TRACE(angle);
        pocket->setAngle(angle);
        h.reset(HoleUtils::getViewHole(*pocket, false, -1));
        auto* box = dynamic_cast<render::NonRoundHole*>(h.get());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->mPosition, Ogre::Vector3(70, 0, 40));
        EXPECT_EQ(box->mDimensions, Ogre::Vector3(10, 5, 20));
        EXPECT_EQ(box->mEdgeQuadrant, -1);
        EXPECT_FALSE(box->mOval);
        // The wall angle alone decides this edge's profile: none at 0 degrees, a slant at 15.
        EXPECT_EQ(box->getEdge(0).mType, angle == 0.0 ? render::Edge::eNoProfile : render::Edge::eSlant);
    }
}

TEST(HoleViewRecord, ContouringOffsetIsTwiceTheProfilesReach)
{
    CHole hole;
    // A hole without contouring has no offset.
    EXPECT_EQ(HoleUtils::getHoleContouringOffset(hole), 0.0);
    struct Row
    {
        int type;
        double offset;
    };
    // Dimensions 6, 3, 2: round-over reaches by its third, the rabbet by its first value;
    // a chamfer has no reach.
    for (const Row& row : {Row{eContouringRoundOver, 4}, Row{eContouringRabbetProfile, 12}, Row{eContouringChamfer, 0}}) {
        SCOPED_TRACE(row.type);
        auto* contouring = new CContouring;
        contouring->setContouringType(row.type);
        contouring->setDimension({6, 3, 2});
        hole.setContouring(contouring);
        // Doubling the reach gives 2 × 2 = 4 for the round-over and 2 × 6 = 12 for the rabbet.
        EXPECT_DOUBLE_EQ(HoleUtils::getHoleContouringOffset(hole), row.offset);
    }
}

// ---------------------------------------------------------------- all holes of a board

class BoardHoles : public HeadlessEngineTest
{
protected:
    // Returns the message so that a test can compare its exact text after the verdict has been
    // checked.
    std::string verify(const CBoard& board, bool expected)
    {
        std::string message;
        EXPECT_EQ(HoleUtils::verifyHoles(board, &message), expected) << message;
        return message;
    }

    std::unique_ptr<CBoard> board = boardThickAlong(eDepth);
};

TEST_F(BoardHoles, ReportTheFirstHoleThatFailsByName)
{
    addHole(*surface(*board, 0), eRoundHole, {100, 100, 0}, {20, 20, 8}, "Hole 1");
    EXPECT_EQ(verify(*board, true), "");
    // The centres are 5 apart and the radii add up to 20. Each hole overlaps the other, yet the
    // report names only the one added later.
    addHole(*surface(*board, 0), eRoundHole, {100, 105, 0}, {20, 20, 8}, "Hole 2");
    EXPECT_EQ(verify(*board, false), "(Hole 2) error: Hole intersects another hole.");
}

TEST_F(BoardHoles, AHoleOffTheBoardIsOutside)
{
    addHole(*surface(*board, 0), eRoundHole, {1000, 1000, 0}, {20, 20, 8}, "Hole 1");
    // The check appends to the text it is given, so what stood there before must survive.
    std::string message = "Before. ";
    EXPECT_FALSE(HoleUtils::verifyHoles(*board, &message));
    EXPECT_EQ(message, "Before. (Hole 1) error: Hole is outside board.");
}

TEST_F(BoardHoles, SurfaceHolesAreCheckedBeforeEdgeHoles)
{
    // Edge 0 lies first in the list, but its broken hole is reported only after the surfaces.
    addHole(*board->getEdgeByIndex(0), eRectangularHole, {0, 50, 0}, {6, 30, 12}, "edge slot");
    // The third coordinate is 18 - 8 = 10, where a hole 8 deep from surface 1 begins.
    addHole(*surface(*board, 1), eRoundHole, {1000, 1000, 10}, {20, 20, 8}, "far cup");
    EXPECT_EQ(verify(*board, false), "(far cup) error: Hole is outside board.");
}

TEST_F(BoardHoles, TheBoardVerificationRunsTheCheck)
{
    // The check is static and so shared by all boards. The lambda only adapts the reference to the
    // pointer verifyHoles takes.
    CBoard::setHoleCheck([](CBoard& b, std::string& text) { return HoleUtils::verifyHoles(b, &text); });
    CAssembly assembly;
    assembly.setDimensions({1000, 1000, 1000});
    addHole(*surface(*board, 0), eRoundHole, {1000, 1000, 0}, {20, 20, 8}, "Hole 1");
    std::list<std::string> messages;
    const bool valid = board->Verify(&assembly, nullptr, eBoardInAssembly, messages, nullptr);
    // Taken out again before the results are looked at, so that boards in later tests do not run
    // it.
    CBoard::setHoleCheck(nullptr);
    EXPECT_FALSE(valid);
    // The board passes on the check's text unchanged, as a single message.
    EXPECT_EQ(messages, std::list<std::string>{"(Hole 1) error: Hole is outside board."});
}

} // namespace
