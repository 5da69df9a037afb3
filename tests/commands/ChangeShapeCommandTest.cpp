// The change-shape command: every edit kind forward and back on a plain board, gestures of
// several edits, the restore swap, what the records ask the controller to verify, and a
// changed outline saved to a real database.

#include "SavedProjectFixture.h"
#include "CommandPropertyTable.h"
#include "ContourPoints.h"
#include "ProjectDatabase.h"

#include "commands/CChangeShapeCommand.h"

#include <functional>
#include <iomanip>
#include <sstream>

namespace {

using Points = std::map<int, render::ContourPoint>;

// The plain board's outline: (0,0) (100,0) (100,50) (0,50).
const render::ContourPoint P0 = contourPoint(0, 0);
const render::ContourPoint P1 = contourPoint(100, 0);
const render::ContourPoint P2 = contourPoint(100, 50);
const render::ContourPoint P3 = contourPoint(0, 50);

// The maps are keyed by point index, pointsBefore as the outline is counted before the edit and
// pointsAfter as it is counted afterwards. Inserting a curve point at 1 thus names (100,0) as 1 in
// the first map and as 2 in the second. For an insert, pointBefore carries the new point and
// pointAfter stays empty; for a delete, pointBefore is the point that goes.
BoardActionData edit(int kind, int index, render::ContourPoint before = {}, render::ContourPoint after = {},
                     Points pointsBefore = {}, Points pointsAfter = {})
{
    BoardActionData data;
    data.kind = kind;
    data.index = index;
    data.pointBefore = before;
    data.pointAfter = after;
    data.pointsBefore = std::move(pointsBefore);
    data.pointsAfter = std::move(pointsAfter);
    return data;
}

std::string num(double value)
{
    std::ostringstream out;
    out << std::setprecision(9) << value;
    return out.str();
}

void setPoint(CControlPoint& point, const render::ContourPoint& from)
{
    point.setLocationX(from.location.x);
    point.setLocationY(from.location.y);
    point.setTangent1X(from.tangent1.x);
    point.setTangent1Y(from.tangent1.y);
    point.setTangent2X(from.tangent2.x);
    point.setTangent2Y(from.tangent2.y);
    // The flag for the arriving edge belongs to tangent 1 and the one for the leaving edge to
    // tangent 2. Tangents are copied even when their flag is off; outlineText then leaves them
    // out.
    point.setIsPrevSpline(from.arrivesCurved());
    point.setIsSpline(from.leavesCurved());
}

// The outline as a user sees it, without ids: per index the start point (tangents only where
// used), whether the edge ends at the next start point, and what the edge carries.
std::string outlineText(const CBoard& board)
{
    std::string text;
    const int n = board.edgeOrderCount();
    // Points and edges are counted separately, so a leftover point without an edge adds a first
    // line such as "points 4 edges 3", which none of the expected outlines contains.
    if (board.controlPoints().size() != n)
        text += "points " + std::to_string(board.controlPoints().size()) + " edges " + std::to_string(n) + "\n";
    for (int i = 0; i < n; ++i) {
        const CEdge& edge = *board.getEdgeByIndex(i);
        const CControlPoint& p = *edge.startPoint();
        text += num(p.getLocationX()) + "," + num(p.getLocationY());
        if (p.getIsPrevSpline())
            text += " t1(" + num(p.getTangent1X()) + "," + num(p.getTangent1Y()) + ")";
        if (p.getIsSpline())
            text += " t2(" + num(p.getTangent2X()) + "," + num(p.getTangent2Y()) + ")";
        // Compares the point objects, not their coordinates: neighbouring edges have to share one
        // point, and two points at the same spot still read as open. The modulo makes the last
        // edge meet the first.
        if (edge.endPoint() != board.getEdgeByIndex((i + 1) % n)->startPoint())
            text += " open";
        if (edge.joinery())
            text += " joinery";
        if (edge.contouring())
            text += " profile";
        if (edge.edging())
            text += " edging";
        if (edge.getHoles().size() > 0)
            text += " holes" + std::to_string(edge.getHoles().size());
        text += "\n";
    }
    return text;
}

std::string lines(std::initializer_list<const char*> rows)
{
    std::string text;
    for (const char* row : rows)
        text += std::string(row) + "\n";
    return text;
}

// The outline (5,5) (95,5) (50,45), edging on its first edge, as a saved board copy.
CBoard* savedTriangle(const CBoard& board)
{
    auto* saved = static_cast<CBoard*>(board.clone(true, false));
    int id = -1;
    saved->getEdgeByIndex(3, id);
    saved->controlPoints().deleteElem(saved->getContourPointByIndex(3)->modelId());
    saved->deleteEdge(id);
    // Edge 2 used to end at the removed point (0,50). Joined to point 0 it closes the triangle;
    // left alone, the outline would read as open.
    saved->getEdgeByIndex(2)->setEndPoint(saved->getContourPointByIndex(0));
    setPoint(*saved->getContourPointByIndex(0), contourPoint(5, 5));
    setPoint(*saved->getContourPointByIndex(1), contourPoint(95, 5));
    setPoint(*saved->getContourPointByIndex(2), contourPoint(50, 45));
    auto* edging = new CEdging;
    edging->setMaterialId(7);
    saved->getEdgeByIndex(0)->setEdging(edging);
    return saved;
}

// curveEdge and model have to be public because the prepare lambdas of the case table call them
// from outside the class. Commands are created from the model without naming a board, so the board
// to edit must be made current before create is called.
class ChangeShapeTest : public ControllerFixture
{
public:
    using ControllerFixture::model;

    void SetUp() override
    {
        ControllerFixture::SetUp();
        plain = fixture::board("Plain", eHeight, {18, 100, 50});
        assembly->insertBoard(plain, -1);
        makeCurrent(plain);
        ASSERT_EQ(outlineText(*plain), lines({"0,0", "100,0", "100,50", "0,50"}));
    }

    void makeCurrent(CBoard* board)
    {
        assembly->boards().setCurrentId(board->modelId());
        ASSERT_EQ(model()->getCurrentBoard(), board);
    }

    // Makes the edge from point i to point i + 1 a curve.
    void curveEdge(int i, Ogre::Vector2 t2, Ogre::Vector2 t1)
    {
        // A curve needs both ends: the edge leaves point i with tangent 2 and arrives at the next
        // point with tangent 1. The arguments come in that order, t2 before t1. The modulo lets
        // the last edge end at point 0.
        CControlPoint* from = plain->getContourPointByIndex(i);
        CControlPoint* to = plain->getContourPointByIndex((i + 1) % plain->edgeOrderCount());
        from->setIsSpline(true);
        from->setTangent2X(t2.x);
        from->setTangent2Y(t2.y);
        to->setIsPrevSpline(true);
        to->setTangent1X(t1.x);
        to->setTangent1Y(t1.y);
    }

protected:
    CBoard* plain = nullptr;
};

struct ShapeCase
{
    const char* name;
    // May be null. It runs after SetUp and before the outline is recorded, so Undo is expected to
    // return to the prepared board, not to the plain one.
    std::function<void(ChangeShapeTest&)> prepare;
    std::vector<BoardActionData> edits;
    std::string afterDo;
    bool withSavedBoard = false;
};

// The oval and circle rows follow one rule: the points sit on the middles of the enclosing sides,
// and each tangent lies 0.55 of the half side away. For the 100 by 50 board that is 50 * 0.55 =
// 27.5, giving x 22.5 and 77.5, and 25 * 0.55 = 13.75, giving y 11.25 and 38.75. The circle uses
// the smaller half, 25, both ways around (50,25): its points reach x 25 and 75, its tangents x
// 36.25 and 63.75.
std::vector<ShapeCase> shapeCases()
{
    // The number after x and y says which side of a point is curved: 1 the arriving edge, using
    // the first tangent, 2 the leaving edge, using the second, 3 both. none fills the first
    // tangent where only the second counts. In the delete row point 3 ended a curve, so point 0
    // takes over its tangent (30,60) and the curve then runs from (100,50) to (0,0).
    const Ogre::Vector2 none(0, 0);
    return {
        {"modify point", nullptr,
         {edit(BoardActionData::eModifyPoint, 1, P1, contourPoint(110, -5, 3, {105, -5}, {110, 10}))},
         lines({"0,0", "110,-5 t1(105,-5) t2(110,10)", "100,50", "0,50"})},
        {"insert point into a curve",
         [](ChangeShapeTest& t) { t.curveEdge(1, {110, 20}, {110, 30}); },
         {edit(BoardActionData::eInsertPoint, 2, contourPoint(100, 25), {},
               {{1, contourPoint(100, 0, 2, none, {110, 20})}, {2, contourPoint(100, 50, 1, {110, 30})}})},
         lines({"0,0", "100,0", "100,25", "100,50", "0,50"})},
        {"delete point",
         [](ChangeShapeTest& t) { t.curveEdge(2, {70, 60}, {30, 60}); },
         {edit(BoardActionData::eDeletePoint, 3, contourPoint(0, 50, 1, {30, 60}), {}, {{0, P0}},
               {{0, contourPoint(0, 0, 1, {30, 60})}})},
         lines({"0,0 t1(30,60)", "100,0", "100,50 t2(70,60)"})},
        {"insert curve point",
         nullptr,
         {edit(BoardActionData::eInsertCurvePoint, 1, contourPoint(50, 0, 3, {30, 0}, {70, 0}), {}, {{0, P0}, {1, P1}},
               {{0, contourPoint(0, 0, 2, none, {20, 0})}, {2, contourPoint(100, 0, 1, {80, 0})}})},
         lines({"0,0 t2(20,0)", "50,0 t1(30,0) t2(70,0)", "100,0 t1(80,0)", "100,50", "0,50"})},
        {"insert curve point with tangents",
         nullptr,
         {edit(BoardActionData::eInsertCurvePointWithTangents, 3, contourPoint(50, 55, 3, {75, 60}, {25, 60}), {},
               {{2, P2}, {3, P3}}, {{2, contourPoint(100, 50, 2, none, {75, 60})}, {4, contourPoint(0, 50, 1, {25, 60})}})},
         lines({"0,0", "100,0", "100,50 t2(75,60)", "50,55 t1(75,60) t2(25,60)", "0,50 t1(25,60)"})},
        {"edge to curve", nullptr,
         {edit(BoardActionData::eEdgeToCurve, 0, {}, {}, {{0, P0}, {1, P1}},
               {{0, contourPoint(0, 0, 2, none, {40, 0})}, {1, contourPoint(100, 0, 1, {60, 0})}})},
         lines({"0,0 t2(40,0)", "100,0 t1(60,0)", "100,50", "0,50"})},
        {"edge to segment",
         [](ChangeShapeTest& t) { t.curveEdge(1, {110, 20}, {110, 30}); },
         {edit(BoardActionData::eEdgeToSegment, 1, {}, {},
               {{1, contourPoint(100, 0, 2, none, {110, 20})}, {2, contourPoint(100, 50, 1, {110, 30})}}, {{1, P1}, {2, P2}})},
         lines({"0,0", "100,0", "100,50", "0,50"})},
        {"point to curve", nullptr,
         {edit(BoardActionData::ePointToCurve, 2, P2, contourPoint(100, 50, 3, {100, 30}, {60, 50}), {{1, P1}, {3, P3}},
               {{1, contourPoint(100, 0, 2, none, {100, 20})}, {3, contourPoint(0, 50, 1, {40, 50})}})},
         lines({"0,0", "100,0 t2(100,20)", "100,50 t1(100,30) t2(60,50)", "0,50 t1(40,50)"})},
        {"inscribed oval", nullptr,
         {edit(BoardActionData::eInscribedOval, 0, {}, {}, {{0, P0}, {1, P1}, {2, P2}, {3, P3}},
               {{0, contourPoint(50, 0, 3, {22.5f, 0}, {77.5f, 0})},
                {1, contourPoint(100, 25, 3, {100, 11.25f}, {100, 38.75f})},
                {2, contourPoint(50, 50, 3, {77.5f, 50}, {22.5f, 50})},
                {3, contourPoint(0, 25, 3, {0, 38.75f}, {0, 11.25f})}})},
         lines({"50,0 t1(22.5,0) t2(77.5,0)", "100,25 t1(100,11.25) t2(100,38.75)", "50,50 t1(77.5,50) t2(22.5,50)",
                "0,25 t1(0,38.75) t2(0,11.25)"})},
        {"inscribed circle of a five-point outline",
         [](ChangeShapeTest& t) {
             // Index 4 is one past the last corner, so the closing edge from (0,50) to (0,0) is
             // split at (0,25). The split command is destroyed with the lambda while its point
             // stays on the board. The circle has four points, so Do has to drop the fifth and
             // Undo has to put it back.
             std::unique_ptr<ICommand> split(
                 CChangeShapeCommand::create(t.model(), {edit(BoardActionData::eInsertPoint, 4, contourPoint(0, 25))}, nullptr));
             split->Do(t.model());
         },
         {edit(BoardActionData::eInscribedCircle, 0, {}, {}, {{0, P0}, {1, P1}, {2, P2}, {3, P3}, {4, contourPoint(0, 25)}},
               {{0, contourPoint(50, 0, 3, {36.25f, 0}, {63.75f, 0})},
                {1, contourPoint(75, 25, 3, {75, 11.25f}, {75, 38.75f})},
                {2, contourPoint(50, 50, 3, {63.75f, 50}, {36.25f, 50})},
                {3, contourPoint(25, 25, 3, {25, 38.75f}, {25, 11.25f})}})},
         lines({"50,0 t1(36.25,0) t2(63.75,0)", "75,25 t1(75,11.25) t2(75,38.75)", "50,50 t1(63.75,50) t2(36.25,50)",
                "25,25 t1(25,38.75) t2(25,11.25)"})},
        {"restore board", nullptr, {edit(BoardActionData::eRestoreBoard, 0)},
         lines({"5,5 edging", "95,5", "50,45"}), true},
        {"fillet gesture: insert, then move the new point",
         nullptr,
         {edit(BoardActionData::eInsertPoint, 1, contourPoint(50, 0)),
          edit(BoardActionData::eModifyPoint, 1, contourPoint(50, 0), contourPoint(50, 10, 3, {40, 10}, {60, 10}))},
         lines({"0,0", "50,10 t1(40,10) t2(60,10)", "100,0", "100,50", "0,50"})},
    };
}

TEST_F(ChangeShapeTest, EveryEditKindGoesForwardAndBackExactly)
{
    for (const ShapeCase& c : shapeCases()) {
        SCOPED_TRACE(c.name);
        // The fixture is rebuilt for each row, so plain is a different board each time and no
        // pointer to it may be kept from one row to the next.
        SetUp();
        if (c.prepare)
            c.prepare(*this);
        const std::string before = outlineText(*plain);
        std::unique_ptr<ICommand> command(
            CChangeShapeCommand::create(model(), c.edits, c.withSavedBoard ? savedTriangle(*plain) : nullptr));

        EXPECT_EQ(summary(command->Do(model())), "25:5 ");
        EXPECT_EQ(outlineText(*plain), c.afterDo);
        EXPECT_EQ(summary(command->Undo(model())), "25:5u ");
        EXPECT_EQ(outlineText(*plain), before);
        // What the first Do removed came back as new points and edges. A command that still relied
        // on the old ones would go wrong in this second run.
        command->Do(model());
        EXPECT_EQ(outlineText(*plain), c.afterDo);
        command->Undo(model());
        EXPECT_EQ(outlineText(*plain), before);
        command.reset();
        TearDown();
    }
}

TEST_F(ChangeShapeTest, RemovedAndRestoredEntitiesWaitForTheNextSave)
{
    const int pointId = plain->getContourPointByIndex(3)->modelId();
    std::unique_ptr<ICommand> command(
        CChangeShapeCommand::create(model(), {edit(BoardActionData::eDeletePoint, 3, P3, {}, {{0, P0}}, {{0, P0}})},
                                    nullptr));
    command->Do(model());
    EXPECT_EQ(plain->controlPoints().savedDeletedElements().count(pointId), 1u);
    EXPECT_EQ(plain->edges().savedDeletedElements().size(), 1u);

    // The re-created point is a new entity, saved as a new row.
    command->Undo(model());
    EXPECT_EQ(plain->getContourPointByIndex(3)->getId(), 0);
    EXPECT_EQ(plain->getEdgeByIndex(3)->getId(), 0);
}

TEST_F(ChangeShapeTest, RestoreSwapRunTwiceIsTheIdentity)
{
    // The side panel: curved top edge, joinery, a profile, edging and holes on its edges.
    makeCurrent(side);
    const std::string treated = outlineText(*side);
    auto* saved = static_cast<CBoard*>(side->clone(true, false));
    // Changes one point of the copy so that the two outlines read differently; otherwise a swap
    // that did nothing would pass. Without a curve flag the point also becomes straight on both
    // sides.
    setPoint(*saved->getContourPointByIndex(1), contourPoint(700, 5));
    const std::string savedOutline = outlineText(*saved);
    std::unique_ptr<ICommand> command(
        CChangeShapeCommand::create(model(), {edit(BoardActionData::eRestoreBoard, 0)}, saved));

    // Do and Undo are the same step here: each trades the board's outline for the one the command
    // holds. The second round catches holes, edging or a profile lost on the way into the command
    // and back.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        command->Do(model());
        EXPECT_EQ(outlineText(*side), savedOutline);
        command->Undo(model());
        EXPECT_EQ(outlineText(*side), treated);
    }
    // Every outline entity the swaps put in is new.
    EXPECT_EQ(side->getContourPointByIndex(0)->getId(), 0);
    EXPECT_EQ(side->getEdgeByIndex(1)->getId(), 0);
}

TEST_F(ChangeShapeTest, AnOpenSavedOutlineIsNotRestored)
{
    // The triangle alone would be restored, as the case table shows. The loose point makes it four
    // points for three edges, and that mismatch is what has to stop the swap.
    CBoard* saved = savedTriangle(*plain);
    // A point without an edge: the outline cannot close.
    saved->insertControlPoint(new CControlPoint(1, 1));
    const std::string before = dump();
    std::unique_ptr<ICommand> command(
        CChangeShapeCommand::create(model(), {edit(BoardActionData::eRestoreBoard, 0)}, saved));
    command->Do(model());
    EXPECT_TRUE(sameState(dump(), before));
}

struct RecordCase
{
    const char* name;
    bool treatedBoard;
    int kind;
    ActionDetails::eActionType type;
};

TEST_F(ChangeShapeTest, OnlyEditsOfABoardWithHolesContouringOrJoineryAreVerified)
{
    const RecordCase cases[] = {
        {"plain board", false, BoardActionData::eModifyPoint, ActionDetails::eNoAction},
        {"board with holes and joinery", true, BoardActionData::eModifyPoint, ActionDetails::eUpdateAction},
        {"restore of a board with holes and joinery", true, BoardActionData::eRestoreBoard, ActionDetails::eNoAction},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        makeCurrent(c.treatedBoard ? side : plain);
        // The command is created but not run: whether its record asks for verification is settled
        // by then, from the edit kind and the current board. That is why makeCurrent comes first,
        // and why moving a point from P0 to P0 is enough of an edit.
        std::unique_ptr<CChangeShapeCommand> command(
            CChangeShapeCommand::create(model(), {edit(c.kind, 0, P0, P0)}, nullptr));
        const BoardActionDataDoUndo& details = *command->details();
        EXPECT_TRUE(details.viewCurrent);
        EXPECT_EQ(details.actionType, c.type);
        if (c.type == ActionDetails::eUpdateAction) {
            ASSERT_NE(details.getIdentifier(), nullptr);
            EXPECT_EQ(*details.getIdentifier(), itemOf(*side));
        } else {
            EXPECT_EQ(details.getIdentifier(), nullptr);
        }
    }
}

TEST_F(ChangeShapeTest, AnOutlineThatNoLongerFitsItsHolesIsRefusedWithNothingChanged)
{
    makeCurrent(side);
    std::vector<std::string> verified;
    // The lambda refers to the local list verified while the controller keeps the lambda, so no
    // command may go through this controller once the test body is over.
    controller->setVerifier([&verified](IEntity* entity, IEntity*, ICommand*, eElementChangeSource source,
                                        std::list<std::string>& messages, geometry::Vec3*) {
        auto* board = dynamic_cast<CBoard*>(entity);
        verified.push_back(board ? board->getName() + " " + std::to_string(source) : "other");
        // The dowel hole sits in the middle of edge 1, which the split has halved.
        if (board && board->edgeOrderCount() > 4) {
            // The side has four edges and five after the split, so a count above four means that
            // the verifier runs with the edit already applied. Returning false makes the
            // controller take it back.
            messages.push_back("Hole is outside of the edge");
            return false;
        }
        return true;
    });
    const std::string before = dump();
    const CControlPoint& start = *side->getContourPointByIndex(1);
    const float x = float(start.getLocationX());
    std::list<std::string> messages;

    EXPECT_FALSE(controller->executeCommand(
        CChangeShapeCommand::create(model(), {edit(BoardActionData::eInsertPoint, 2, contourPoint(x, 10))}, nullptr),
        &messages));

    EXPECT_EQ(verified, std::vector<std::string>({"Side " + std::to_string(eBoardInAssembly)}));
    EXPECT_EQ(messages.front(), "Hole is outside of the edge");
    EXPECT_TRUE(sameState(dump(), before));
    EXPECT_FALSE(controller->isUndoAvailable());
}

TEST_F(ChangeShapeTest, TheSplitEdgeKeepsItsHolesAndTheNewEdgeHasNone)
{
    makeCurrent(side);
    // The same split as in the refused case, but run straight on the model, so no verifier can
    // stop it and both halves of the edge can be examined.
    std::unique_ptr<ICommand> command(CChangeShapeCommand::create(
        model(), {edit(BoardActionData::eInsertPoint, 2, contourPoint(float(side->getContourPointByIndex(1)->getLocationX()), 10))},
        nullptr));
    command->Do(model());
    EXPECT_EQ(side->getEdgeByIndex(1)->getHoles().size(), 1);
    EXPECT_TRUE(side->getEdgeByIndex(1)->contouring() != nullptr);
    EXPECT_EQ(side->getEdgeByIndex(2)->getHoles().size(), 0);
    EXPECT_EQ(side->getEdgeByIndex(2)->contouring(), nullptr);
    EXPECT_EQ(side->getEdgeByIndex(2)->startPoint(), side->getEdgeByIndex(1)->endPoint());
}

class ChangeShapeDatabaseTest : public SavedProjectFixture
{
protected:
    // A project of new rows only, so that it can be saved: one assembly with the plain board.
    void SetUp() override
    {
        SavedProjectFixture::SetUp();
        board = new CBoard;
        board->setName("Plain");
        board->setDimensions({18, 100, 50});
        base->insertBoard(board, -1);
        // Writes the corners one by one, so the outline starts as P0 to P3 whatever setDimensions
        // made of it.
        for (int i = 0; i < 4; ++i)
            setPoint(*board->getContourPointByIndex(i), std::vector<render::ContourPoint>{P0, P1, P2, P3}[std::size_t(i)]);
        model()->setCurrentProject(saved);
        base->boards().setCurrentId(board->modelId());
        ASSERT_EQ(model()->getCurrentBoard(), board);
    }

    CBoard* board = nullptr;
};

TEST_F(ChangeShapeDatabaseTest, AChangedOutlineIsStoredAndReadBack)
{
    // This first save stores the four corners. The second one then has to add a point, drop a
    // stored one and update others, not just write a new board.
    ASSERT_TRUE(controller->saveModel());
    // Point 0 as the first edit leaves it. Later edits of a gesture count the outline as the
    // earlier ones left it: with (50,0) put in at 1, the corner (0,50) has moved from 3 to 4.
    // Deleting it does not alter point 0, so the second edit has the same value before and after.
    const render::ContourPoint curvedStart = contourPoint(0, 0, 2, {0, 0}, {20, 0});
    ASSERT_TRUE(controller->executeCommand(
        CChangeShapeCommand::create(model(),
                                    {edit(BoardActionData::eInsertCurvePoint, 1, contourPoint(50, 0, 3, {30, 0}, {70, 0}), {},
                                          {{0, P0}, {1, P1}}, {{0, curvedStart}, {2, contourPoint(100, 0, 1, {80, 0})}}),
                                     edit(BoardActionData::eDeletePoint, 4, P3, {}, {{0, curvedStart}},
                                          {{0, curvedStart}})},
                                    nullptr),
        nullptr));
    const std::string changed = outlineText(*board);
    ASSERT_EQ(changed, lines({"0,0 t2(20,0)", "50,0 t1(30,0) t2(70,0)", "100,0 t1(80,0)", "100,50"}));
    ASSERT_TRUE(controller->saveModel());

    // A separate model has to load the outline from the database, so the comparison cannot be met
    // by objects still in memory.
    CModel fresh;
    fresh.load(0, model()->getCurrentProject()->getId());
    ASSERT_NE(fresh.getCurrentProject(), nullptr);
    const CBoard* stored = nullptr;
    for (const auto& assembly : fresh.getCurrentProject()->assemblies().liveElements()) {
        for (const auto& entry : dynamic_cast<CAssembly&>(*assembly.second).boards().liveElements())
            stored = dynamic_cast<const CBoard*>(entry.second.get());
    }
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(outlineText(*stored), changed);
}

const bool registered = addCommandRows({
        {"change shape",
         [](ControllerFixture&, IModel& model, CBoard& side) {
             // The row is handed a board, not the test class with its makeCurrent, so it reaches
             // the assembly through the parent. create takes no board and works on the model's
             // current one, which therefore has to be set first.
             dynamic_cast<CAssembly*>(side.getParent())->boards().setCurrentId(side.modelId());
             const CControlPoint& p = *side.getContourPointByIndex(1);
             const render::ContourPoint before = contourPoint(float(p.getLocationX()), float(p.getLocationY()));
             return CChangeShapeCommand::create(
                 &model, {edit(BoardActionData::eModifyPoint, 1, before, contourPoint(700, 9, 3, {690, 0}, {705, 30}))},
                 nullptr);
         },
         "25:3 ", "25:3u "},
});

} // namespace
