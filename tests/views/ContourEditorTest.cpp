// The board outline editor: its verification rules and messages, the fillet and inscribed
// shapes, the whole-outline check, the revert of refused edits, and the pointer hit tests and
// drag guides through a camera whose viewport lies on a target of a known size.
#include "PixelTarget.h"
#include "ViewFixture.h"

#include "Edge.h"
#include "OgreContourEditor.h"
#include "SettingsManager.h"
#include "Views/OgreView.h"

#include <OgreCamera.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSubMesh.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using render::BoardActionData;
using render::ContourPoint;
using render::Edge;

// Edge i runs from point i to point i + 1, and the last edge closes back to point 0, so edge 3
// goes from (0, 200) to (0, 0). The points run the way the editor accepts; the reverse order is
// refused as not valid further down.
const std::vector<Ogre::Vector2> kSquare{{0, 0}, {300, 0}, {300, 200}, {0, 200}};
const std::vector<Ogre::Vector2> kTriangle{{0, 0}, {300, 0}, {150, 200}};
const std::vector<Ogre::Vector2> kPentagon{{0, 0}, {300, 0}, {300, 100}, {150, 200}, {0, 100}};

class ContourEditing : public ViewTest
{
protected:
    // The editor goes first, since it was handed the camera and the board as plain pointers. The
    // target with its viewport goes before the camera it shows, and the base fixture last, because
    // destroying the camera still needs its scene manager. Without aim() there is no camera to
    // destroy.
    void TearDown() override
    {
        editor.reset();
        if (camera) {
            target.reset();
            engine->mSceneManager->destroyCamera(camera);
        }
        ViewTest::TearDown();
    }

    // A 300 x 200 board with that outline and an editor on it; each emission is recorded and,
    // when the model is told to refuse, reverted as the view form does.
    void edit(const std::vector<Ogre::Vector2>& points)
    {
        board->set(Ogre::Vector3(300, 200, 20), render::Board::ThicknessAlongZ, true);
        board->setPosition(0, 0, 0);
        // Dropping the outline the board already has makes the index of a point in the list its
        // index in the outline, which the tests rely on.
        board->outline().clean();
        for (const Ogre::Vector2& p : points)
            board->addPoint(p);
        board->update(render::Object::AllPending);
        // A second call within a test replaces the editor but does not clear the recorded
        // emissions, so such a test has to look at the last one.
        editor = std::make_unique<OgreContourEditor>(board.get());
        editor->setListeners({[this](const std::vector<BoardActionData>& records) {
                                  // Recorded before the revert, so an edit the model refuses still
                                  // counts as one emission.
                                  emitted.push_back(records);
                                  if (modelRefuses)
                                      editor->undoShapeChanges(records, "The model refused.");
                              },
                              [this](int point, int field, double value) {
                                  fails.push_back({point, field, value});
                              }});
    }

    // One pixel is one outline unit: a 400 pixels wide view on 400 units.
    void aim()
    {
        // Call edit() before this: the camera is handed to the editor that edit() made.
        target = std::make_unique<PixelTarget>(400, 400);
        camera = engine->mSceneManager->createCamera("ContourEditorTestCamera");
        camera->setProjectionType(Ogre::PT_ORTHOGRAPHIC);
        camera->setOrthoWindowWidth(400);
        target->addViewport(camera);
        editor->setCamera(camera);
    }

    // Outline coordinates (u, v) become x and z of the pressed position, with y at 0. The tool is
    // set on every press, so a tool chosen earlier does not carry over.
    bool press(float u, float v, OgreContourEditor::ShapeAction tool)
    {
        editor->setShapeAction(tool);
        return editor->mousePress(Ogre::Vector3(u, 0, v), Ogre::Vector3::NEGATIVE_UNIT_Y);
    }

    // Works on straight edges only, since it presses the middle of the chord. The middle is also
    // as far as possible from both end handles, which would otherwise take the hit. The modulo
    // closes the outline: on the square, edge 3 is pressed at (0, 100).
    void captureEdge(int edge)
    {
        const auto& pts = board->outline().controlPoints;
        const Ogre::Vector2 mid = (pts[edge]->location + pts[(edge + 1) % pts.size()]->location) * 0.5f;
        press(mid.x, mid.y, OgreContourEditor::Select);
        editor->mouseRelease();
        ASSERT_EQ(editor->getCapturedEdgeIndex(), edge);
    }

    // Writes into the edge directly and not through the editor, so nothing is emitted and no rule
    // is checked. It must follow edit(), which rebuilds the outline. A kind other than the two
    // named leaves the edge as it was.
    void treat(int edge, const std::string& kind)
    {
        Edge& e = board->outline().edges[static_cast<std::size_t>(edge)];
        if (kind == "contouring") {
            // A round-over of radius 5 on the 20 thick board.
            e.mType = Edge::eRoundOver;
            e.mA[0] = 5;
            e.mB[0] = 15;
            e.mValid = true;
        } else if (kind == "joinery") {
            e.mJoineryType = 3;
        }
    }

    // A copy, so that a snapshot taken before an edit can be compared with the outline after it.
    std::vector<ContourPoint> outline() const { return board->outline().getControlPointsCopy(); }

    // An empty string stands for no message at all, which lets a test compare against "" instead
    // of checking the list first. The title is not looked at; tests that need it count the titled
    // messages.
    std::string lastWarning() const
    {
        return messages.shown.empty() ? std::string() : messages.shown.back().text;
    }

    // Returns by value because callers pass the temporary from outline(); a reference into it
    // would dangle after the statement.
    static ContourPoint pointAt(const std::vector<ContourPoint>& points, int i)
    {
        return points[static_cast<std::size_t>(i)];
    }

    // What the editor hands back when a typed coordinate is not taken. Field 1 is x and field 2 is
    // y, as in movePointManually(), and the value is the coordinate the point has kept, not the
    // one typed.
    struct Failure
    {
        int point;
        int field;
        double value;
    };

    std::unique_ptr<OgreContourEditor> editor;
    std::unique_ptr<PixelTarget> target;
    // Null until aim() is called. The scene manager owns it, so TearDown() destroys it there.
    Ogre::Camera* camera = nullptr;
    // One entry for each emission, holding all the records of that edit; a single edit such as a
    // fillet has several records.
    std::vector<std::vector<BoardActionData>> emitted;
    std::vector<Failure> fails;
    // Read at each emission, so a test may set it after edit().
    bool modelRefuses = false;
};

void expectNear(const Ogre::Vector2& actual, const Ogre::Vector2& expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// ---- the rules, one table ------------------------------------------------------------------

enum class Act { DeletePoint, DeleteEdge, CurveEdge, StraightenEdge, Circle, Oval, Fillet };

// The index is a point for DeletePoint and Fillet and an edge for the edge acts; the circle and
// the oval work on the whole outline and ignore it. Each treatment pairs an edge with a kind that
// treat() knows.
struct RuleRow
{
    const char* name;
    std::vector<Ogre::Vector2> points;
    std::vector<std::pair<int, std::string>> treatments;
    Act act;
    int index;
    // Empty: the edit is allowed.
    std::string refusal;
};

// Point i ends edge i - 1 and starts edge i, wrapping at 0. So point 0 of the square ends edge 3,
// and curving edge 3 touches edges 2 and 0, which is where the wrapped rows put their treatment.
// For the count rule, a square may lose a point and keep 3, while a triangle would be left with 2.
const RuleRow kRules[] = {
    {"DeletingAPointOfATriangle", kTriangle, {}, Act::DeletePoint, 1,
     "Unable to delete selected edge.\nPoints count should be at least 3."},
    {"DeletingAnEdgeOfATriangle", kTriangle, {}, Act::DeleteEdge, 1,
     "Unable to delete selected edge.\nPoints count should be at least 3."},
    {"DeletingAPointOfASquare", kSquare, {}, Act::DeletePoint, 1, ""},
    {"DeletingAnEdgeOfASquare", kSquare, {}, Act::DeleteEdge, 2, ""},
    {"PointZeroEndsTheLastEdge", kSquare, {{3, "contouring"}}, Act::DeletePoint, 0,
     "Cannot delete end point of an edge with contouring"},
    {"APointStartingAJoineryEdge", kSquare, {{1, "joinery"}}, Act::DeletePoint, 1,
     "Cannot delete start point of an edge with joinery"},
    {"AnEdgeWhoseStartEndsAProfiledEdge", kSquare, {{0, "contouring"}}, Act::DeleteEdge, 1, ""},
    {"AProfiledEdge", kSquare, {{2, "contouring"}}, Act::DeleteEdge, 2, "Cannot delete edge with contouring"},
    {"CurvingTheLastEdgeChecksEdgeZero", kSquare, {{0, "joinery"}}, Act::CurveEdge, 3,
     "Cannot reshape since it affects the end points of an edge which has joinery"},
    {"CurvingAProfiledEdge", kSquare, {{2, "contouring"}}, Act::CurveEdge, 2,
     "The reshaping affects the edges which has the contouring applied."},
    {"CurvingBesideAPlainEdge", kSquare, {}, Act::CurveEdge, 1, ""},
    {"FiveEdgesToACircle", kPentagon, {{0, "contouring"}}, Act::Circle, 0,
     "Cannot convert to inscribed circle because edge's number is not 4."},
    {"AnOvalWithJoinery", kSquare, {{2, "joinery"}}, Act::Oval, 0,
     "Cannot convert to inscribed oval because there is at least one edge with joinery."},
    {"AFilletBesideJoinery", kSquare, {{0, "joinery"}}, Act::Fillet, 1,
     "Cannot apply point fillet because at least one of the adjacent edges has contouring or joinery"},
};

class Rules : public ContourEditing, public ::testing::WithParamInterface<RuleRow>
{
};

// An edit either passes with no warning and one emission, or is refused with one warning, no
// emission and the control points as they were.
TEST_P(Rules, RefuseWithOneWarningOrApplyOnce)
{
    const RuleRow& row = GetParam();
    edit(row.points);
    aim();
    for (const auto& [edge, kind] : row.treatments)
        treat(edge, kind);
    // Taken after the treatments, so that only the edit itself can make a difference.
    const std::vector<ContourPoint> before = outline();
    switch (row.act) {
    case Act::DeletePoint:
        // Pressing at the point's own coordinates puts the pointer exactly on its handle.
        press(before[static_cast<std::size_t>(row.index)].location.x, before[static_cast<std::size_t>(row.index)].location.y,
              OgreContourEditor::DeletePoint);
        break;
    case Act::DeleteEdge:
        // Selecting the edge must emit nothing by itself, or the count of one emission expected
        // below would be exceeded.
        captureEdge(row.index);
        editor->deleteSelectedEdge();
        break;
    case Act::CurveEdge:
        captureEdge(row.index);
        editor->selectedEdgeToCurve();
        break;
    case Act::StraightenEdge:
        captureEdge(row.index);
        editor->selectedEdgeToSegment();
        break;
    case Act::Circle: editor->convertToInscribedCircle(); break;
    case Act::Oval: editor->convertToInscribedOval(); break;
    case Act::Fillet:
        press(before[static_cast<std::size_t>(row.index)].location.x, before[static_cast<std::size_t>(row.index)].location.y,
              OgreContourEditor::PointFillet);
        break;
    }
    if (row.refusal.empty()) {
        EXPECT_EQ(messages.countTitled("Warning"), 0) << lastWarning();
        // Counts emissions and not records: however many records the edit needs, they have to
        // arrive together.
        EXPECT_EQ(emitted.size(), 1u);
        return;
    }
    EXPECT_EQ(messages.countTitled("Warning"), 1);
    EXPECT_EQ(lastWarning(), row.refusal);
    EXPECT_TRUE(emitted.empty());
    EXPECT_EQ(outline(), before);
}

// The row name becomes part of the test name, so it must be unique in the table and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(ContourEditor, Rules, ::testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContourEditing, AFilletOnACurvedPointIsRefusedHolesBesideItAreNot)
{
    edit(kSquare);
    // Curving edge 0 makes point 0 a curved point, as the edge leaves it.
    board->edgeToCurve(0);
    editor->highlightPoint(0, 1);
    std::string message;
    EXPECT_FALSE(editor->verifySelectedPointToFillet(&message));
    EXPECT_EQ(message, "Point fillet can be applied only on not curved points");
    editor->highlightPoint(2, 1);
    // Point 2 lies between edges 1 and 2, so this hole is on an edge next to the fillet. Unlike
    // contouring and joinery, it does not block it.
    board->addEdgeHole(1, Ogre::Vector2(100, 10), 5, 5, true);
    message.clear();
    EXPECT_TRUE(editor->verifySelectedPointToFillet(&message)) << message;
}

// ---- the edits -----------------------------------------------------------------------------

TEST_F(ContourEditing, AFilletBetweenLegsOf50And120HasRadius5AndHandles2_75892Long)
{
    // At point 0 the legs are edge 3, 50 long, and edge 0, 120 long. The outline is smaller than
    // the board, which stays 300 x 200.
    edit({{0, 0}, {120, 0}, {120, 50}, {0, 50}});
    editor->highlightPoint(0, 1);
    editor->selectedPointToFillet();
    ASSERT_EQ(emitted.size(), 1u);
    const std::vector<BoardActionData>& records = emitted[0];
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].kind, BoardActionData::eInsertPoint);
    EXPECT_EQ(records[2].kind, BoardActionData::eEdgeToCurve);
    const std::vector<ContourPoint> points = outline();
    // The corner is replaced by two points: index 0 moves to (0, 5) on edge 3, and the new point
    // takes index 1 at (5, 0) on edge 0. The old point 1 becomes point 2.
    ASSERT_EQ(points.size(), 5u);
    const ContourPoint corner = pointAt(points, 0);
    const ContourPoint next = pointAt(points, 1);
    expectNear(corner.location, {0, 5});
    expectNear(next.location, {5, 0});
    EXPECT_TRUE(corner.leavesCurved());
    EXPECT_TRUE(next.arrivesCurved());
    // The handle is 0.551784 of the radius, the same factor as for the inscribed circle: 5 *
    // 0.551784 = 2.75892.
    EXPECT_NEAR(corner.tangent2.distance(corner.location), 2.75892f, 1e-4f);
    EXPECT_NEAR(next.tangent1.distance(next.location), 2.75892f, 1e-4f);
    // Both handles point back at the old corner.
    expectNear(corner.tangent2, {0, 5 - 2.75892f});
    expectNear(next.tangent1, {5 - 2.75892f, 0});
}

TEST_F(ContourEditing, TheInscribedCircleKeepsTheBoxCornerTheOvalFillsTheBox)
{
    edit(kSquare);
    editor->convertToInscribedCircle();
    std::vector<ContourPoint> points = outline();
    ASSERT_EQ(points.size(), 4u);
    // The radius is half the shorter side, 200 / 2 = 100, and the centre is (100, 100). The circle
    // therefore touches the sides that meet at (0, 0) and is not centred in the 300 wide box.
    const Ogre::Vector2 circle[] = {{100, 0}, {200, 100}, {100, 200}, {0, 100}};
    for (int i = 0; i < 4; ++i)
        expectNear(pointAt(points, i).location, circle[i]);
    const ContourPoint top = pointAt(points, 0);
    // The handles lie 55.1784 to either side of (100, 0), at x = 44.8216 and x = 155.1784. The
    // arriving one comes first in the direction of the outline.
    expectNear(top.tangent1, {100 - 0.551784f * 100, 0}, 1e-3f);
    expectNear(top.tangent2, {100 + 0.551784f * 100, 0}, 1e-3f);

    // Starts again from the square, because the outline is a circle by now.
    edit(kSquare);
    editor->convertToInscribedOval();
    points = outline();
    // The middles of the four sides, so the oval spans the full width and height of the box.
    const Ogre::Vector2 oval[] = {{150, 0}, {300, 100}, {150, 200}, {0, 100}};
    for (int i = 0; i < 4; ++i)
        expectNear(pointAt(points, i).location, oval[i]);
    EXPECT_EQ(emitted.back().front().kind, BoardActionData::eInscribedOval);
}

TEST_F(ContourEditing, TwoReasonsComeUnderTheHeaderOneAlone)
{
    edit(kSquare);
    const std::vector<ContourPoint> before = outline();
    // Point 2 to x = -20: the outline leaves the board and its edges cross.
    editor->movePointManually(2, 1, -20);
    EXPECT_EQ(lastWarning(), "Cannot change the shape because of the following reason(s):\n"
                             "Contour intersections are not allowed.\n"
                             "Point moved to location outside of board.\n");
    EXPECT_EQ(outline(), before);
    // At x = 310 the point is outside but no edges cross, so a single reason is left and the
    // header is dropped.
    editor->movePointManually(2, 1, 310);
    EXPECT_EQ(lastWarning(), "Point moved to location outside of board.\n");
    EXPECT_EQ(outline(), before);
    EXPECT_TRUE(emitted.empty());
    ASSERT_EQ(fails.size(), 2u);
    EXPECT_EQ(fails[1].point, 2);
    EXPECT_EQ(fails[1].field, 1);
    // The kept x of 300 goes back and not the typed 310, so that the input field can show the real
    // coordinate again.
    EXPECT_DOUBLE_EQ(fails[1].value, 300);
}

TEST_F(ContourEditing, AnOutlineTurnedTheOtherWayIsNotValid)
{
    // Clockwise: inside the board and without crossings, but its inside is outside.
    edit({{0, 0}, {0, 200}, {300, 200}, {300, 0}});
    const std::vector<ContourPoint> before = outline();
    // Moving (0, 200) to (10, 200) is harmless by the other rules, so the direction of the outline
    // is the only reason left to report.
    editor->movePointManually(1, 1, 10);
    EXPECT_EQ(lastWarning(), "Contour is not valid.\n");
    EXPECT_EQ(outline(), before);
}

TEST_F(ContourEditing, AModelRefusalRevertsTheEditAndHandsTheTypedValueBack)
{
    edit(kSquare);
    modelRefuses = true;
    const std::vector<ContourPoint> before = outline();
    // (300, 50) passes the editor's own checks, so the edit is emitted first, and the listener
    // then undoes it from within that emission.
    editor->movePointManually(1, 2, 50);
    ASSERT_EQ(emitted.size(), 1u);
    EXPECT_EQ(outline(), before);
    EXPECT_EQ(messages.countTitled("Warning"), 1);
    EXPECT_EQ(lastWarning(), "The model refused.");
    ASSERT_EQ(fails.size(), 1u);
    EXPECT_EQ(fails[0].point, 1);
    EXPECT_EQ(fails[0].field, 2);
    // The y that point 1 had before the edit.
    EXPECT_DOUBLE_EQ(fails[0].value, 0);
    EXPECT_TRUE(editor->shapeChangesUndone());
}

TEST_F(ContourEditing, ATypedCoordinateMovesThePointWithItsTangents)
{
    edit(kSquare);
    board->edgeToCurve(0);
    const ContourPoint start = pointAt(outline(), 0);
    editor->movePointManually(0, 2, 10);
    ASSERT_EQ(emitted.size(), 1u);
    const ContourPoint moved = pointAt(outline(), 0);
    expectNear(moved.location, {0, 10});
    // Compares the handle relative to its point: it has to travel along, or the shape of the curve
    // would change with the move.
    expectNear(moved.tangent2 - moved.location, start.tangent2 - start.location);
    ASSERT_EQ(emitted[0].size(), 1u);
    EXPECT_EQ(emitted[0][0].kind, BoardActionData::eModifyPoint);
    // The record holds the whole point from before, tangents included.
    EXPECT_EQ(emitted[0][0].pointBefore, start);
}

TEST_F(ContourEditing, ARestoreIsEmittedWithoutVerificationAndReplaysBothWays)
{
    edit(kSquare);
    // Makes the plain square the outline that restoreBoard() goes back to.
    board->outline().saveContour();
    editor->movePointManually(1, 1, 250);
    const std::vector<ContourPoint> edited = outline();
    editor->restoreBoard();
    ASSERT_EQ(emitted.size(), 2u);
    ASSERT_EQ(emitted[1].size(), 1u);
    const BoardActionData restore = emitted[1][0];
    EXPECT_EQ(restore.kind, BoardActionData::eRestoreBoard);
    EXPECT_FLOAT_EQ(pointAt(outline(), 1).location.x, 300);
    board->undo(restore);
    // Undoing the restore brings back the edited outline, with point 1 at x = 250.
    EXPECT_EQ(outline(), edited);
    // A later setup saves another outline; the redo still gives this restore's own.
    board->outline().saveContour();
    board->redo(restore);
    EXPECT_FLOAT_EQ(pointAt(outline(), 1).location.x, 300);
}

// ---- the pointer ---------------------------------------------------------------------------

TEST_F(ContourEditing, AHandleFourPixelsAwayIsHitFivePixelsAwayIsNot)
{
    edit(kSquare);
    aim();
    // Point 1 is at (300, 0), and one unit is one pixel here, so the pointer is 4 pixels away.
    EXPECT_TRUE(press(304, 0, OgreContourEditor::Select));
    EXPECT_EQ(editor->getCapturedPointIndex(), 1);
    editor->mouseRelease();
    bool unselected = false;
    QObject::connect(editor.get(), &OgreContourEditor::unselectAll, [&] { unselected = true; });
    // From (305, 0) the nearest place on edges 0 and 1 is also (300, 0), so the edges are missed
    // as well, and a press that hits nothing drops the selection.
    press(305, 0, OgreContourEditor::Select);
    EXPECT_EQ(editor->getCapturedPointIndex(), -1);
    EXPECT_EQ(editor->getCapturedEdgeIndex(), -1);
    EXPECT_TRUE(unselected);
}

TEST_F(ContourEditing, AtATieThePreviouslyHitPointWinsElseTheFirstInHandleOrder)
{
    // Points 1 and 2 are 6 apart, so (300, 3) is 3 pixels from each and within reach of both. It
    // lies right on edge 1 too, yet a handle is taken before an edge.
    edit({{0, 0}, {300, 0}, {300, 6}, {0, 6}});
    aim();
    // Nothing hit before: the later of the two equal candidates.
    press(300, 3, OgreContourEditor::Select);
    EXPECT_EQ(editor->getCapturedPointIndex(), 2);
    editor->mouseRelease();
    press(300, 0, OgreContourEditor::Select);
    editor->mouseRelease();
    press(300, 3, OgreContourEditor::Select);
    EXPECT_EQ(editor->getCapturedPointIndex(), 1);
    editor->mouseRelease();
    // Now point 0 was hit last and is not among the candidates. Point 1 wins, where it was point 2
    // with no hit before.
    press(0, 0, OgreContourEditor::Select);
    editor->mouseRelease();
    press(300, 3, OgreContourEditor::Select);
    EXPECT_EQ(editor->getCapturedPointIndex(), 1);
}

TEST_F(ContourEditing, TheGridSnapsToTheNearestNodeTheFirstOfEquals)
{
    edit(kSquare);
    EXPECT_EQ(editor->getClosestGridPoint({14, 27}, 10), Ogre::Vector2(10, 30));
    // 15 is half way between 10 and 20 on both axes, and the lower node is taken.
    EXPECT_EQ(editor->getClosestGridPoint({15, 15}, 10), Ogre::Vector2(10, 10));
}

struct PlacementRow
{
    const char* name;
    // Where the new point is dragged before the release; none: released where it was placed.
    std::optional<Ogre::Vector2> dragTo;
};

class Placement : public ContourEditing, public ::testing::WithParamInterface<PlacementRow>
{
};

TEST_P(Placement, ANewPointSnapsToTheShownGridOnlyWhenMovedBeforeTheRelease)
{
    const PlacementRow& row = GetParam();
    edit(kTriangle);
    aim();
    showLayout(false);
    render::OgreView* owner = view(0);
    editor->setOwnerView(owner);
    // The spacing and the visible grid belong to the owner view, while the snap switch belongs to
    // the editor. The check below makes sure that the grid is shown, since without it the rows
    // would not test snapping.
    owner->setContourEditorGridSpacing(10);
    editor->setSnapToGridSelected(true);
    ASSERT_TRUE(owner->contourEditorGridShown());
    // Near the slanted edge from (300, 0) to (150, 200): the point lands on the edge, off the grid.
    ASSERT_TRUE(press(222, 104, OgreContourEditor::AddPoint));
    ASSERT_EQ(outline().size(), 4u);
    const Ogre::Vector2 placed = pointAt(outline(), 2).location;
    // If the placed point were on a node, staying and snapping would give the same result and the
    // test could not tell them apart.
    ASSERT_NE(editor->getClosestGridPoint(placed), placed);
    Ogre::Vector2 released = placed;
    if (row.dragTo) {
        ASSERT_TRUE(editor->mouseMove(Ogre::Vector3(row.dragTo->x, 0, row.dragTo->y), Ogre::Vector3::ZERO, 1.0f));
        released = *row.dragTo;
    }
    editor->mouseRelease();
    const Ogre::Vector2 expected = row.dragTo ? editor->getClosestGridPoint(released) : placed;
    expectNear(pointAt(outline(), 2).location, expected);
    EXPECT_EQ(lastWarning(), "");
}

// The drag to (223, 107) ends at node (220, 110), while the node nearest to the first press is
// (220, 100), so the snap has to follow the drag.
const PlacementRow kPlacements[] = {
    {"ReleasedUnmovedStaysWhereItWasPlaced", std::nullopt},
    {"MovedSnapsToTheNearestNode", Ogre::Vector2(223, 107)},
};

INSTANTIATE_TEST_SUITE_P(ContourEditor, Placement, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.name); });

// The reported angle is what the tracker shows, which differs from the dragged one when the drag
// snaps.
struct GuideRow
{
    const char* name;
    float degrees;
    bool guide;
    float reported;
};

class Guides : public ContourEditing, public ::testing::WithParamInterface<GuideRow>
{
protected:
    // The line mesh of the one editor: its used index count tells the guides drawn.
    std::size_t lineIndices() const
    {
        // Finds the mesh by its resource group and takes the first one made of lines, so it relies
        // on a single editor being alive. It returns 0 when there is none.
        auto it = Ogre::MeshManager::getSingleton().getResourceIterator();
        while (it.hasMoreElements()) {
            auto mesh = Ogre::static_pointer_cast<Ogre::Mesh>(it.getNext());
            if (mesh->getGroup() == "ContourEditor" && mesh->getNumSubMeshes() > 0 &&
                mesh->getSubMesh(0)->operationType == Ogre::RenderOperation::OT_LINE_LIST)
                return mesh->getSubMesh(0)->indexData->indexCount;
        }
        return 0;
    }
};

TEST_P(Guides, NearAStepTheGuideIsDrawnCloserTheDragSnaps)
{
    const GuideRow& row = GetParam();
    edit(kSquare);
    aim();
    ASSERT_TRUE(press(0, 0, OgreContourEditor::Select));
    // Read after the press and before the move, so the difference is only what the drag adds.
    const std::size_t outlineOnly = lineIndices();
    const Ogre::Radian a = Ogre::Degree(row.degrees);
    // The dragged point starts at (0, 0), so a position 100 units out at the row's angle gives
    // exactly that angle.
    ASSERT_TRUE(editor->mouseMove(Ogre::Vector3(100 * Ogre::Math::Cos(a), 0, 100 * Ogre::Math::Sin(a)),
                                  Ogre::Vector3::ZERO, 1.0f));
    std::vector<std::string> labels;
    std::vector<std::string> values;
    Ogre::Vector2 at;
    ASSERT_TRUE(editor->appendTracker(labels, values, at));
    EXPECT_EQ(labels, (std::vector<std::string>{"Angle", "Distance"}));
    EXPECT_EQ(values[0], render::OgreView::toString(row.reported));
    // The drag line always, the guide besides it near a step.
    EXPECT_EQ(lineIndices(), outlineOnly + (row.guide ? 4u : 2u));
}

// Around the 45 degree step, 1 degree off draws the guide and snaps, 4 degrees off draws it
// without snapping, and 6 degrees off does neither.
const GuideRow kGuides[] = {
    {"At44TheGuideAnd45", 44.0f, true, 45.0f},
    {"At41TheGuideBut41", 41.0f, true, 41.0f},
    {"At39NoGuide", 39.0f, false, 39.0f},
};

INSTANTIATE_TEST_SUITE_P(ContourEditor, Guides, ::testing::ValuesIn(kGuides),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContourEditing, ADragMovesThePointWithItsTangentsAndCommitsOnceOnRelease)
{
    edit(kSquare);
    board->edgeToCurve(0);
    aim();
    // Edge 0 is curved and ends at point 1, so the handle that has to travel along is tangent1.
    const ContourPoint start = pointAt(outline(), 1);
    ASSERT_TRUE(press(300, 0, OgreContourEditor::Select));
    editor->mouseMove(Ogre::Vector3(290, 0, 20), Ogre::Vector3::ZERO, 1.0f);
    editor->mouseMove(Ogre::Vector3(280, 0, 30), Ogre::Vector3::ZERO, 1.0f);
    // Moves only change the outline; the record is emitted once on the release, however many moves
    // there were.
    EXPECT_TRUE(emitted.empty());
    editor->mouseRelease();
    ASSERT_EQ(emitted.size(), 1u);
    const ContourPoint moved = pointAt(outline(), 1);
    expectNear(moved.location, {280, 30});
    expectNear(moved.tangent1 - moved.location, start.tangent1 - start.location);
    // The state from before the press and not from between the two moves, so one undo takes back
    // the whole drag.
    EXPECT_EQ(emitted[0][0].pointBefore, start);
}

TEST_F(ContourEditing, ConvertToCurveSwitchesTheToolToSelect)
{
    edit(kSquare);
    aim();
    // No release follows, so the tool must already change on the press.
    press(150, 0, OgreContourEditor::ConvertToCurve);
    EXPECT_EQ(editor->getShapeAction(), OgreContourEditor::Select);
    EXPECT_TRUE(board->isSplineEdge(0));
}

TEST_F(ContourEditing, AddingAPointNextToAProfiledEdgeAsSplineIsRefused)
{
    edit(kSquare);
    aim();
    // Edge 1 starts at point 1, where edge 0 ends, so reshaping edge 0 would affect the contoured
    // edge.
    treat(1, "contouring");
    const std::vector<ContourPoint> before = outline();
    press(150, 0, OgreContourEditor::ConvertToSpline);
    editor->mouseRelease();
    EXPECT_EQ(lastWarning(), "Cannot reshape since it affects the end points of an edge which has contouring");
    EXPECT_EQ(outline(), before);
    EXPECT_TRUE(emitted.empty());
}

} // namespace
