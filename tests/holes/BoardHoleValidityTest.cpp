// The render board's answer to whether a hole may stand where it is, and the profile checks
// that try an edge profile out against the holes.

#include "EngineFixtures.h"

#include "Assembly.h"
#include "Board.h"
#include "NonRoundHole.h"
#include "Project.h"
#include "RoundHole.h"

#include <OgreSubMesh.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using render::Board;
using render::NonRoundHole;
using render::Object;
using render::RoundHole;

constexpr float kThickness = 20.0f;

class BoardHoleValidity : public HeadlessEngineTest
{
protected:
    void SetUp() override
    {
        HeadlessEngineTest::SetUp();
        project = std::make_unique<render::Project>();
        assembly = std::make_unique<render::Assembly>(project.get());
        board = std::make_unique<Board>(assembly.get());
        // 100 wide, 50 long, 20 thick; edge 0 runs from (0, 0) to (100, 0).
        board->set(Ogre::Vector3(100, 50, kThickness), Board::ThicknessAlongZ, true);
        engine->createMaterial("Oak", render::Material::MT_DEFAULT, Ogre::ColourValue(0.6f, 0.4f, 0.2f), 0);
        board->setMaterial("Oak", {1, 1}, 0, Ogre::Vector2::ZERO);
        board->update(Object::AllPending);
    }

    void TearDown() override
    {
        board.reset();
        assembly.reset();
        project.reset();
        HeadlessEngineTest::TearDown();
    }

    // A 10 long, 8 deep slot in edge 0 whose extent across the edge runs from..to.
    static std::unique_ptr<NonRoundHole> edgeSlot(float from, float to)
    {
        return std::make_unique<NonRoundHole>(1, 0, Ogre::Vector3(20, 0, from), Ogre::Vector3(10, 8, to - from));
    }

    // A surface hole of the model frame (x, outline y, depth start) as the board stores it.
    static std::unique_ptr<RoundHole> drill(float x, float y, float diameter, float depth)
    {
        return std::make_unique<RoundHole>(Ogre::Vector3(x, 0, y), diameter, depth);
    }

    std::string check(render::Hole* hole, int edge)
    {
        std::string message;
        valid = board->isHolePositionValid(hole, nullptr, edge, &message);
        return message;
    }

    std::unique_ptr<render::Project> project;
    std::unique_ptr<render::Assembly> assembly;
    std::unique_ptr<Board> board;
    bool valid = false;
};

struct MarginRow
{
    const char* name;
    float from;
    float to;
    bool valid;
};

class EdgeBandMargins : public BoardHoleValidity, public ::testing::WithParamInterface<MarginRow>
{
};

TEST_P(EdgeBandMargins, KeepAnEdgeHoleStrictlyInsideTheThickness)
{
    const MarginRow& row = GetParam();
    std::unique_ptr<NonRoundHole> slot = edgeSlot(row.from, row.to);
    const std::string message = check(slot.get(), 0);
    EXPECT_EQ(valid, row.valid) << message;
    EXPECT_EQ(message, row.valid ? "" : "Hole is not inside edge.");
}

// The bottom margin is 0.0011, the top one 0.001: a slot 0.0011 short of the top fits, one
// 0.0011 above the bottom does not.
INSTANTIATE_TEST_SUITE_P(
    Margins, EdgeBandMargins,
    ::testing::Values(MarginRow{"BottomAtTheMargin", 0.0011f, 10.0f, false},
                      MarginRow{"BottomJustAboveIt", 0.0012f, 10.0f, true},
                      MarginRow{"TopAtTheMargin", 5.0f, kThickness - 0.001f, false},
                      MarginRow{"TopAsFarFromTheFaceAsTheBottomMargin", 5.0f, kThickness - 0.0011f, true},
                      MarginRow{"Middle", 5.0f, 15.0f, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardHoleValidity, ReportsWhyASurfaceHoleCannotStand)
{
    board->addHole(Ogre::Vector3(30, 25, 0), 10, 8, true);
    board->update(Object::AllPending);
    struct Row
    {
        const char* name;
        std::unique_ptr<RoundHole> hole;
        const char* message;
    };
    Row rows[] = {{"clear of the other", drill(60, 25, 10, 8), ""},
                  {"overlapping the other", drill(35, 25, 10, 8), "Hole intersects another hole."},
                  {"off the board", drill(300, 300, 10, 8), "Hole is outside board."}};
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(check(row.hole.get(), -1), row.message);
        EXPECT_EQ(valid, std::string(row.message).empty());
    }
}

TEST_F(BoardHoleValidity, AppendsToTheMessageAndLeavesTheExcludedHoleOut)
{
    const int id = board->addHole(Ogre::Vector3(30, 25, 0), 10, 8, true);
    board->update(Object::AllPending);
    std::string message = "Earlier.";
    std::unique_ptr<RoundHole> moved = drill(35, 25, 10, 8);
    EXPECT_FALSE(board->isHolePositionValid(moved.get(), nullptr, -1, &message));
    EXPECT_EQ(message, "Earlier.Hole intersects another hole.");
    EXPECT_TRUE(board->isHolePositionValid(moved.get(), board->getHole(id), -1, nullptr));
    EXPECT_FALSE(board->isHolePositionValid(nullptr, nullptr, -1, &message));
    EXPECT_EQ(message, "Earlier.Hole intersects another hole.");
}

TEST_F(BoardHoleValidity, NonRoundHolesThatOnlyTouchMayStandSideBySide)
{
    board->addHole(1, Ogre::Vector3(10, 10, 0), Ogre::Vector3(10, 10, 5), 0, false, true, false);
    board->update(Object::AllPending);
    NonRoundHole beside(1, Ogre::Vector3(20, 0, 10), Ogre::Vector3(10, 5, 10));
    EXPECT_EQ(check(&beside, -1), "");
    RoundHole round(Ogre::Vector3(20, 0, 15), 6, 5);
    EXPECT_EQ(check(&round, -1), "Hole intersects another hole.");
}

TEST_F(BoardHoleValidity, AreHolePositionsValidStopsAtTheFirstFailure)
{
    board->addHole(Ogre::Vector3(30, 25, 0), 10, 8, true);
    board->addEdgeHole(0, Ogre::Vector2(60, 10), 6, 10, true);
    board->update(Object::AllPending);
    std::string message;
    EXPECT_TRUE(board->areHolePositionsValid(&message)) << message;
    board->addHole(Ogre::Vector3(34, 25, 0), 10, 8, true);
    board->update(Object::AllPending);
    EXPECT_FALSE(board->areHolePositionsValid(&message));
    EXPECT_EQ(message, "Hole intersects another hole.");
}

// The shapes kept from one check to the next never answer for a board changed since: each
// row checks a hole, changes the board (without a rebuild where the change allows one to
// wait) and checks the same hole again.
struct KeptShapesRow
{
    const char* name;
    std::function<void(Board&)> before;
    std::function<std::unique_ptr<render::Hole>()> tested;
    int edge;
    const char* first;
    std::function<void(Board&)> change;
    const char* second;
};

void PrintTo(const KeptShapesRow& row, std::ostream* out)
{
    *out << row.name;
}

class KeptShapes : public BoardHoleValidity, public ::testing::WithParamInterface<KeptShapesRow>
{
};

TEST_P(KeptShapes, NeverAnswerForABoardChangedSince)
{
    const KeptShapesRow& row = GetParam();
    row.before(*board);
    board->update(Object::AllPending);
    std::unique_ptr<render::Hole> hole = row.tested();
    EXPECT_EQ(check(hole.get(), row.edge), row.first);
    ASSERT_GT(board->holeCheckShapes().prismCount(), 0u);
    row.change(*board);
    EXPECT_EQ(check(hole.get(), row.edge), row.second);
}

// A round surface hole at (x, y) of the outline, drilled from the given height.
std::unique_ptr<render::Hole> roundHole(float x, float y, float diameter, float depth, float from = 0)
{
    return std::make_unique<RoundHole>(Ogre::Vector3(x, from, y), diameter, depth);
}

// Beside the tested hole at (30, 25) on the diagonal, close enough for their boxes to meet;
// and overlapping it.
const Ogre::Vector3 kBeside(37.5f, 32.5f, 0);
const Ogre::Vector3 kOverlapping(34, 25, 0);

void moveFirstHole(Board& board, const Ogre::Vector3& to)
{
    board.updateHole(board.holes().begin()->first, to, 10, 8, true);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptShapes,
    ::testing::Values(
        KeptShapesRow{"ASurfaceHoleMovedOntoTheTestedOne",
                      [](Board& b) { b.addHole(kBeside, 10, 8, true); }, [] { return roundHole(30, 25, 10, 8); }, -1,
                      "", [](Board& b) { moveFirstHole(b, kOverlapping); },
                      "Hole intersects another hole."},
        KeptShapesRow{"ASurfaceHoleMovedAwayFromTheTestedOne",
                      [](Board& b) { b.addHole(kOverlapping, 10, 8, true); }, [] { return roundHole(30, 25, 10, 8); },
                      -1, "Hole intersects another hole.", [](Board& b) { moveFirstHole(b, kBeside); }, ""},
        // The edge hole reaches 10 into the board; edge 0 then moves 12 in, to meet the hole at 17.
        KeptShapesRow{"TheEdgeOfAnEdgeHoleMovedTowardsTheTestedHole",
                      [](Board& b) { b.addEdgeHole(0, Ogre::Vector2(50, 10), 6, 10, true); },
                      [] { return roundHole(50, 20, 6, kThickness); }, -1, "",
                      [](Board& b) {
                          b.modifyPoint(0, Ogre::Vector2(0, 12));
                          b.modifyPoint(1, Ogre::Vector2(100, 12));
                      },
                      "Hole intersects another hole."},
        KeptShapesRow{"ARabbetCutAlongTheEdgeNextToTheHole", [](Board&) {},
                      [] { return roundHole(50, 3, 4, 4, kThickness - 4); }, -1, "",
                      [](Board& b) {
                          float width = 10;
                          float depths[2] = {12, 0};
                          b.setEdge(0, render::Edge::eStep, &width, 1, depths, 2, nullptr, 0, false, false);
                          b.update(Object::AllPending);
                      },
                      "Hole intersects an edge or hole on edge."}),
    [](const auto& info) { return std::string(info.param.name); });

// What a profile check may change: the edges' profiles, the holes, the outline.
std::string boardState(Board& board)
{
    std::string text;
    for (const render::Edge& edge : board.outline().edges) {
        text += std::to_string(edge.mType) + " " + std::to_string(edge.mA[0]) + " " + std::to_string(edge.mB[0]) + " "
                + std::to_string(edge.mHoles.size()) + ";";
    }
    text += " holes " + std::to_string(board.getHolesCount());
    for (const Ogre::Vector2& p : board.outline().getPoints())
        text += " " + std::to_string(p.x) + "," + std::to_string(p.y);
    return text;
}

TEST_F(BoardHoleValidity, AProfileUnderABlindHoleTakesItOffTheFacesAndTheBoardStaysAsItWas)
{
    // A blind hole 4 deep, 3 from edge 0, on the face at 0.
    board->addHole(Ogre::Vector3(50, 3, 0), 4, 4, true);
    board->addEdgeHole(1, Ogre::Vector2(25, 10), 5, 8, true);
    board->update(Object::AllPending);
    const std::string before = boardState(*board);
    // A rabbet 10 into the board and 12 deep along edge 0 removes the face under the hole.
    float width = 10;
    float depths[2] = {12, 0};
    std::string message;
    EXPECT_TRUE(board->isEdgeContourIntersectsSurfaceHole(0, render::Edge::eStep, &width, 1, depths, 2, nullptr, 0,
                                                          false, false, &message));
    EXPECT_EQ(message, "Some surface holes will not be on the surface anymore after contouring/joinery.");
    EXPECT_EQ(boardState(*board), before);

    message.clear();
    EXPECT_FALSE(board->isEdgeContourIntersectsEdgeHole(2, render::Edge::eStep, &width, 1, depths, 2, nullptr, 0,
                                                        false, false, &message))
        << message;
    EXPECT_EQ(boardState(*board), before);
}

// Legal holes: every rebuild decides which holes are drawn, whatever flags they were given.
struct LegalRow
{
    const char* name;
    // Adds the holes; answers (edge or -1, id) of each in the order the flags are expected.
    std::function<std::vector<std::pair<int, int>>(Board&)> add;
    std::vector<bool> legal;
};

class LegalHoles : public BoardHoleValidity, public ::testing::WithParamInterface<LegalRow>
{
};

TEST_P(LegalHoles, AreDecidedByTheRebuild)
{
    const LegalRow& row = GetParam();
    const std::vector<std::pair<int, int>> holes = row.add(*board);
    board->update(Object::AllPending);
    std::vector<bool> legal;
    for (const auto& [edge, id] : holes)
        legal.push_back(edge < 0 ? board->getHole(id)->mValid : board->getEdgeHole(edge, id)->mValid);
    EXPECT_EQ(legal, row.legal);
}

INSTANTIATE_TEST_SUITE_P(
    Holes, LegalHoles,
    ::testing::Values(
        LegalRow{"ASurfaceHoleGivenAsInvalid",
                 [](Board& b) {
                     return std::vector<std::pair<int, int>>{{-1, b.addHole(Ogre::Vector3(30, 25, 0), 10, 8, false)}};
                 },
                 {true}},
        LegalRow{"OfTwoOverlappingSurfaceHolesTheLaterLoses",
                 [](Board& b) {
                     const int first = b.addHole(Ogre::Vector3(30, 25, 0), 10, 8, true);
                     return std::vector<std::pair<int, int>>{{-1, first},
                                                             {-1, b.addHole(Ogre::Vector3(35, 25, 0), 10, 8, true)}};
                 },
                 {true, false}},
        LegalRow{"TouchingPocketsBothStand",
                 [](Board& b) {
                     const int first = b.addHole(1, Ogre::Vector3(10, 10, 0), Ogre::Vector3(10, 10, 5), 0, false, true, false);
                     const int second =
                         b.addHole(1, Ogre::Vector3(20, 10, 0), Ogre::Vector3(10, 10, 5), 0, false, false, false);
                     return std::vector<std::pair<int, int>>{{-1, first}, {-1, second}};
                 },
                 {true, true}},
        LegalRow{"AHoleWiderThanTheBoard",
                 [](Board& b) {
                     return std::vector<std::pair<int, int>>{{-1, b.addHole(Ogre::Vector3(50, 25, 0), 200, 8, true)}};
                 },
                 {false}},
        LegalRow{"AnEdgeHoleGivenAsInvalid",
                 [](Board& b) {
                     return std::vector<std::pair<int, int>>{{0, b.addEdgeHole(0, Ogre::Vector2(50, 10), 8, 10, false)}};
                 },
                 {true}},
        LegalRow{"AnEdgeHoleReachingRoundTheCorner",
                 [](Board& b) {
                     return std::vector<std::pair<int, int>>{{0, b.addEdgeHole(0, Ogre::Vector2(2, 10), 8, 10, true)}};
                 },
                 {false}},
        LegalRow{"OfTwoOverlappingEdgeHolesTheLaterLoses",
                 [](Board& b) {
                     const int first = b.addEdgeHole(0, Ogre::Vector2(50, 10), 8, 10, true);
                     return std::vector<std::pair<int, int>>{
                         {0, first}, {0, b.addEdgeHole(0, Ogre::Vector2(53, 10), 8, 10, true)}};
                 },
                 {true, false}},
        LegalRow{"TheHolesOfACurvedEdge",
                 [](Board& b) {
                     const int id = b.addEdgeHole(1, Ogre::Vector2(25, 10), 6, 10, true);
                     b.edgeToCurve(1);
                     return std::vector<std::pair<int, int>>{{1, id}};
                 },
                 {false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardHoleValidity, AnIllegalHoleIsLeftOutOfTheDetailedMesh)
{
    board->addHole(Ogre::Vector3(30, 25, 0), 10, 8, true);
    board->update(Object::AllPending);
    const std::size_t oneHole = board->mesh(Board::DetailedMesh)->getSubMesh(0)->vertexData->vertexCount;
    const int overlapping = board->addHole(Ogre::Vector3(35, 25, 0), 10, 8, true);
    board->update(Object::AllPending);
    EXPECT_FALSE(board->getHole(overlapping)->mValid);
    EXPECT_EQ(board->mesh(Board::DetailedMesh)->getSubMesh(0)->vertexData->vertexCount, oneHole);
}

// A turned board is built mirrored in height, holes and profiles alike, so a hole keeps its
// answer whichever way the board is turned.
struct TurnedRow
{
    const char* name;
    Board::BoardOrientation orientation;
};

class TurnedBoard : public BoardHoleValidity, public ::testing::WithParamInterface<TurnedRow>
{
};

TEST_P(TurnedBoard, AnswersForABlindHoleByARabbetAsAFlatOneDoes)
{
    const Board::BoardOrientation turn = GetParam().orientation;
    // 100 wide, 50 long and 20 thick whichever way it is turned.
    const Ogre::Vector3 size = turn == Board::ThicknessAlongZ   ? Ogre::Vector3(100, 50, kThickness)
                               : turn == Board::ThicknessAlongX ? Ogre::Vector3(kThickness, 50, 100)
                                                                : Ogre::Vector3(100, kThickness, 50);
    board->set(size, turn, true);
    ASSERT_EQ(board->boardDimensions(), Ogre::Vector3(100, kThickness, 50));
    // A rabbet 10 into the board and 12 deep along edge 0.
    float width = 10;
    float depths[2] = {12, 0};
    board->setEdge(0, render::Edge::eStep, &width, 1, depths, 2, nullptr, 0, false, false);
    board->update(Object::AllPending);
    // Blind holes 4 deep, 3 from edge 0, drilled from either face: the one from face 0 stands
    // where the rabbet narrows the outline, the other meets the rabbet's walls.
    std::unique_ptr<RoundHole> fromBottom = drill(50, 3, 4, 4);
    std::unique_ptr<RoundHole> fromTop = std::make_unique<RoundHole>(Ogre::Vector3(50, kThickness - 4, 3), 4, 4);
    EXPECT_EQ(check(fromBottom.get(), -1), "Hole is outside board.");
    EXPECT_EQ(check(fromTop.get(), -1), "Hole intersects an edge or hole on edge.");
}

INSTANTIATE_TEST_SUITE_P(Orientations, TurnedBoard,
                         ::testing::Values(TurnedRow{"Flat", Board::ThicknessAlongZ},
                                           TurnedRow{"ThicknessAlongX", Board::ThicknessAlongX},
                                           TurnedRow{"ThicknessAlongY", Board::ThicknessAlongY}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
