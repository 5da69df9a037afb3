/*
 * Runs outline edits on a headless board and checks that the BoardActionData each edit returns is
 * enough to undo and redo it exactly. The fixture builds project, assembly and board, and
 * outlineState() turns the outline into one string, so a whole state is compared at once. A table
 * of edits goes through one parameterised test on a pentagon with a curved edge; the other tests
 * look into the records themselves: the indexes they use, refused edits and lists of moves.
 * Pending updates are worked off with build() before a step whose own marks are to be seen.
 */
#include "EngineFixtures.h"

#include "Assembly.h"
#include "Board.h"
#include "Project.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace {

using render::BoardActionData;
using render::Board;
using render::ContourPoint;

// A board that shows which updates it has pending.
class InspectedBoard : public Board
{
public:
    using Board::Board;
    using Board::pendingUpdates;
};

// Nine significant digits tell any two different floats apart, so equal strings mean equal
// coordinates. A negative zero prints as -0 and counts as a difference.
std::string text(const Ogre::Vector2& v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.9g,%.9g)", v.x, v.y);
    return buffer;
}

// Every point with the tangents it uses and its flags, and every edge by its marker, in order.
std::string outlineState(const render::OuterContour& outline)
{
    std::string state = std::to_string(outline.controlPoints.size()) + " points:";
    for (std::size_t i = 0; i < outline.controlPoints.size(); ++i) {
        const ContourPoint& p = *outline.controlPoints[i];
        state += " " + text(p.location) + "f" + std::to_string(p.flags);
        // A tangent is written only where the point uses it, so a value left behind in an unused
        // tangent does not make two outlines differ.
        if (p.arrivesCurved())
            state += "<" + text(p.tangent1);
        if (p.leavesCurved())
            state += ">" + text(p.tangent2);
        // Edge i is the one that starts at point i, so the outline must hold at least as many
        // edges as points here.
        state += "e" + std::to_string(static_cast<int>(outline.edges[i].mRotation));
    }
    return state;
}

class BoardOutlineEditing : public HeadlessEngineTest
{
protected:
    void SetUp() override
    {
        HeadlessEngineTest::SetUp();
        project = std::make_unique<render::Project>();
        assembly = std::make_unique<render::Assembly>(project.get());
        board = std::make_unique<InspectedBoard>(assembly.get());
        // 100 wide, 60 long, 18 thick; the shape editor saved this rectangle.
        board->set(Ogre::Vector3(100, 60, 18), Board::ThicknessAlongZ, true);
        markEdges();
        // RestoreTheSavedOutline goes back to this rectangle. The pentagon is set later and never
        // saved, so that edit has something to change.
        board->outline().saveContour();
    }

    void TearDown() override
    {
        // The reverse of the order in SetUp(): the board was given a plain pointer to the
        // assembly, and the assembly one to the project, so each goes before what it points to.
        board.reset();
        assembly.reset();
        project.reset();
        HeadlessEngineTest::TearDown();
    }

    // Each edge carries its own marker, so that an edge that comes back can be told apart.
    void markEdges()
    {
        // Small whole numbers starting at 1 survive the cast to int in outlineState() unchanged.
        for (std::size_t i = 0; i < board->outline().edges.size(); ++i)
            board->outline().edges[i].mRotation = static_cast<float>(i + 1);
    }

    // Five points; the edge from point 2 to point 3 is a curve.
    void pentagon()
    {
        render::OuterContour& outline = board->outline();
        outline.clean();
        const Ogre::Vector2 leaving(80, 75);
        const Ogre::Vector2 arriving(60, 75);
        outline.addPoint({0, 0});
        outline.addPoint({100, 0});
        // The second argument is the tangent arriving at a point, the third the one leaving it.
        // Edge 2 takes its curve from both ends: (80, 75) leaves point 2 and (60, 75) arrives at
        // point 3.
        outline.addPoint({100, 60}, nullptr, &leaving);
        outline.addPoint({50, 70}, &arriving, nullptr);
        outline.addPoint({0, 60});
        // The markers are given after the last point, because markEdges() reaches just the edges
        // that exist when it runs.
        markEdges();
    }

    // Works off everything pending, so that a mark seen afterwards comes from the next step. A
    // failed assertion here leaves this helper but does not stop the test that called it.
    void build()
    {
        board->update(render::Object::AllPending);
        ASSERT_EQ(board->pendingUpdates(), 0);
    }

    std::string state() const { return outlineState(board->outline()); }

    std::unique_ptr<render::Project> project;
    std::unique_ptr<render::Assembly> assembly;
    std::unique_ptr<InspectedBoard> board;
};

// One row of the edit table: the test's name, the kind its record must carry, and the call to make
// on the pentagon.
struct EditRow
{
    const char* name;
    int kind;
    std::function<BoardActionData(Board&)> edit;
};

// These stand at namespace scope because the table's lambdas capture nothing and pass their
// addresses on. Both lie on the upright line through the inserted point (-5, 30), one on either
// side of it.
const Ogre::Vector2 kTangentIn(-5, 40);
const Ogre::Vector2 kTangentOut(-5, 20);

// An insertion index is the place the new point takes: 1 puts it between points 0 and 1, and 3
// puts it on the curve from point 2 to point 3. Index 5 equals the point count, so the point lands
// on the closing edge from point 4 back to point 0.
const EditRow kEdits[] = {
    {"InsertPoint", BoardActionData::eInsertPoint, [](Board& b) { return b.insertPoint(1, {50, 0}); }},
    {"InsertPointIntoACurve", BoardActionData::eInsertPoint, [](Board& b) { return b.insertPoint(3, {75, 70}); }},
    {"InsertCurvePoint", BoardActionData::eInsertCurvePoint, [](Board& b) { return b.insertCurvePoint(1, {50, 5}); }},
    {"InsertCurvePointIntoACurve", BoardActionData::eInsertCurvePoint,
     [](Board& b) { return b.insertCurvePoint(3, {75, 70}); }},
    {"InsertCurvePointWithTangentsOnTheLastEdge", BoardActionData::eInsertCurvePointWithTangents,
     [](Board& b) { return b.insertCurvePoint(5, {-5, 30}, &kTangentIn, &kTangentOut); }},
    {"DeletePointZero", BoardActionData::eDeletePoint, [](Board& b) { return b.deletePoint(0); }},
    {"DeleteTheEndOfACurve", BoardActionData::eDeletePoint, [](Board& b) { return b.deletePoint(3); }},
    {"EdgeToCurve", BoardActionData::eEdgeToCurve, [](Board& b) { return b.edgeToCurve(0); }},
    {"EdgeToSegment", BoardActionData::eEdgeToSegment, [](Board& b) { return b.edgeToSegment(2); }},
    {"PointToCurve", BoardActionData::ePointToCurve, [](Board& b) { return b.pointToCurve(1); }},
    {"InscribedOval", BoardActionData::eInscribedOval, [](Board& b) { return b.convertToInscribedOval(false); }},
    {"InscribedCircle", BoardActionData::eInscribedCircle, [](Board& b) { return b.convertToInscribedOval(true); }},
    {"RestoreTheSavedOutline", BoardActionData::eRestoreBoard, [](Board& b) { return b.restoreBoard(); }},
};

class EveryOutlineEdit : public BoardOutlineEditing, public ::testing::WithParamInterface<EditRow>
{
};

TEST_P(EveryOutlineEdit, UndoAndRedoRestorePointsEdgesAndCountExactly)
{
    pentagon();
    build();
    const std::string before = state();

    const BoardActionData edit = GetParam().edit(*board);
    // A refused edit would carry eRefused and is caught here, before its record is replayed.
    ASSERT_EQ(edit.kind, GetParam().kind);
    EXPECT_NE(board->pendingUpdates() & render::Object::Geometry, 0) << "the edit marks the geometry";
    const std::string after = state();
    // Without a real change the comparisons below would hold even if undo and redo did nothing.
    ASSERT_NE(after, before);

    // Clears the marks the edit left, so the geometry mark checked next can only be undo's own.
    build();
    board->undo(edit);
    EXPECT_NE(board->pendingUpdates() & render::Object::Geometry, 0) << "undo marks the geometry";
    EXPECT_EQ(state(), before) << "after undo";
    board->redo(edit);
    EXPECT_EQ(state(), after) << "after redo";
    // This takes the overload for lists with a list of one, and shows that a record still works
    // after it has been undone and redone.
    board->undo(std::vector<BoardActionData>{edit});
    EXPECT_EQ(state(), before) << "after a second undo";
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Board, EveryOutlineEdit, ::testing::ValuesIn(kEdits),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(BoardOutlineEditing, DeletingPointZeroRecordsItsChangedNeighbourUnderItsIndexBeforeAndAfter)
{
    // Edge 0 is a curve, so deleting its start hands the curve to point 4, which changes.
    render::OuterContour& outline = board->outline();
    outline.clean();
    const Ogre::Vector2 leaving(30, -20);
    const Ogre::Vector2 arriving(70, -20);
    outline.addPoint({0, 0}, nullptr, &leaving);
    outline.addPoint({100, 0}, &arriving, nullptr);
    outline.addPoint({100, 60});
    outline.addPoint({50, 70});
    outline.addPoint({0, 60});
    // A copy, because the deletion changes this point in place or moves it to another index.
    const ContourPoint fourBefore = *outline.controlPoints[4];

    const BoardActionData edit = board->deletePoint(0);

    ASSERT_EQ(edit.kind, BoardActionData::eDeletePoint);
    EXPECT_EQ(edit.pointBefore.location, Ogre::Vector2(0, 0));
    // Point 1 is not recorded: the curve still arrives there with its tangent (70, -20), so only
    // the neighbour on the other side changes.
    ASSERT_EQ(edit.pointsBefore.size(), 1u);
    ASSERT_EQ(edit.pointsBefore.count(4), 1u) << "under its index before the deletion";
    EXPECT_TRUE(edit.pointsBefore.at(4) == fourBefore);
    ASSERT_EQ(edit.pointsAfter.size(), 1u);
    ASSERT_EQ(edit.pointsAfter.count(3), 1u) << "under its index after the deletion";
    EXPECT_TRUE(edit.pointsAfter.at(3) == *outline.controlPoints[3]);
    EXPECT_TRUE(edit.pointsAfter.at(3).leavesCurved()) << "it took over the curve";
    EXPECT_EQ(edit.pointsAfter.at(3).tangent2, leaving);
}

TEST_F(BoardOutlineEditing, ACurvePointInsertedBeforeANeighbourRecordsItOneIndexFurtherOn)
{
    pentagon();

    // The new point goes between (50, 70) and (0, 60). Both edges beside it become curves, so both
    // neighbours change and are recorded, while the new point itself is held in pointBefore.
    const BoardActionData edit = board->insertCurvePoint(4, {25, 70});

    ASSERT_EQ(edit.kind, BoardActionData::eInsertCurvePoint);
    EXPECT_EQ(edit.pointBefore.location, Ogre::Vector2(25, 70)) << "the new point";
    ASSERT_EQ(edit.pointsBefore.size(), 2u);
    EXPECT_EQ(edit.pointsBefore.count(3), 1u);
    EXPECT_EQ(edit.pointsBefore.count(4), 1u);
    ASSERT_EQ(edit.pointsAfter.size(), 2u);
    ASSERT_EQ(edit.pointsAfter.count(3), 1u) << "below the insertion: same index";
    ASSERT_EQ(edit.pointsAfter.count(5), 1u) << "at the insertion index: one further on";
    EXPECT_TRUE(edit.pointsAfter.at(5) == *board->outline().controlPoints[5]);
    EXPECT_EQ(edit.pointsAfter.at(5).location, Ogre::Vector2(0, 60));
}

TEST_F(BoardOutlineEditing, TheInscribedCircleOfA100By60BoardHas60AsDiameterAndUndoBringsTheRectangleBack)
{
    build();
    const std::string rectangle = state();

    const BoardActionData edit = board->convertToInscribedOval(true);

    ASSERT_EQ(edit.kind, BoardActionData::eInscribedCircle);
    // The box carries outline y as z. The diameter is the shorter side of the board, 60 of 100 by
    // 60.
    const Ogre::AxisAlignedBox bound = board->outline().getBound();
    EXPECT_NEAR(bound.getSize().x, 60.0f, 1e-3f);
    EXPECT_NEAR(bound.getSize().z, 60.0f, 1e-3f);
    EXPECT_EQ(edit.pointsBefore.size(), 4u);
    EXPECT_EQ(edit.edgesBefore.size(), 4u);
    EXPECT_EQ(edit.pointsAfter.size(), 4u);
    EXPECT_EQ(edit.edgesAfter.size(), 4u);
    EXPECT_EQ(edit.pointsBefore.at(2).location, Ogre::Vector2(100, 60));
    for (const auto& [index, point] : edit.pointsAfter)
        EXPECT_TRUE(point.arrivesCurved() && point.leavesCurved()) << "point " << index;

    board->undo(edit);
    EXPECT_EQ(state(), rectangle);
}

TEST_F(BoardOutlineEditing, RefusedEditsComeBackAsRefusedAndLeaveTheBoardClean)
{
    pentagon();
    struct Refusal
    {
        const char* name;
        std::function<void()> prepare;
        std::function<BoardActionData()> edit;
    };
    // The rows share one board and run in order. The first two leave the pentagon as it was; the
    // third first curves point 3 on both sides, so that the same call has nothing left to do.
    const Refusal refusals[] = {
        {"edge to curve on a curve", [] {}, [&] { return board->edgeToCurve(2); }},
        {"edge to segment on a segment", [] {}, [&] { return board->edgeToSegment(0); }},
        {"point to curve on a point curved at both sides", [&] { board->pointToCurve(3); },
         [&] { return board->pointToCurve(3); }},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        refusal.prepare();
        // Comes after prepare(), whose successful edit marks updates of its own that would
        // otherwise be taken for the refused edit's.
        build();
        const std::string start = state();
        const BoardActionData edit = refusal.edit();
        EXPECT_EQ(edit.kind, BoardActionData::eRefused);
        EXPECT_TRUE(edit.pointsBefore.empty() && edit.pointsAfter.empty());
        EXPECT_EQ(board->pendingUpdates(), 0);
        EXPECT_EQ(state(), start);
        board->undo(edit);
        board->redo(edit);
        EXPECT_EQ(board->pendingUpdates(), 0) << "replaying a refused edit marks nothing";
        EXPECT_EQ(state(), start);
    }
}

TEST_F(BoardOutlineEditing, UndoingAListOfMovesGoesBackwardsSoAPointMovedTwiceEndsWhereItStarted)
{
    const std::string start = state();
    // Makes the move and puts its record together by hand, copying the point before and after the
    // call.
    auto move = [&](int index, const Ogre::Vector2& to) {
        BoardActionData edit;
        edit.kind = BoardActionData::eModifyPoint;
        edit.index = index;
        edit.pointBefore = *board->outline().controlPoints[static_cast<std::size_t>(index)];
        board->modifyPoint(index, to);
        edit.pointAfter = *board->outline().controlPoints[static_cast<std::size_t>(index)];
        return edit;
    };
    std::vector<BoardActionData> edits;
    edits.push_back(move(2, {110, 70}));
    edits.push_back(move(3, {-10, 70}));
    edits.push_back(move(2, {120, 80}));
    const std::string moved = state();

    // Point 2 went from (100, 60) to (110, 70) to (120, 80). Undone from the last record, it
    // returns to (110, 70) and then (100, 60); undone from the first, it would end at (110, 70).
    // Redo has to run forwards for the same reason.
    board->undo(edits);
    EXPECT_EQ(state(), start);
    board->redo(edits);
    EXPECT_EQ(state(), moved);
}

} // namespace
