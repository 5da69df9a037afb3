// The slant command on the fixture's shaped side panel: first slants, re-slants, undo and
// redo, the settings packing and the sizes by thickness axis.

#include "SavedProjectFixture.h"
#include "CommandPropertyTable.h"
#include "ContourPoints.h"
#include "ProjectDatabase.h"

#include "commands/CSlantCommand.h"

#include "Model/CSlantingData.h"

#include <iomanip>
#include <sstream>

namespace {

// Reads the points in outline order and packs each point's curve flags into two bits: 1 when the
// edge arriving at it is curved, 2 when the edge leaving it is. A point curved on both sides gets
// 3, a plain corner 0. The loop counts control points but fetches by contour index, so it needs a
// board whose control points all lie on the outline.
std::vector<render::ContourPoint> outlineOf(const CBoard& board)
{
    std::vector<render::ContourPoint> points;
    for (int i = 0; i < board.controlPoints().size(); ++i) {
        const CControlPoint* p = board.getContourPointByIndex(i);
        std::uint32_t flags = (p->getIsPrevSpline() ? 1u : 0u) | (p->getIsSpline() ? 2u : 0u);
        points.push_back(contourPoint(float(p->getLocationX()), float(p->getLocationY()), flags,
                                      {float(p->getTangent1X()), float(p->getTangent1Y())},
                                      {float(p->getTangent2X()), float(p->getTangent2Y())}));
    }
    return points;
}

// A step that tilts the top of the board: the slanted outline moves the upper points.
SlantingActionData stepFor(const CBoard& board)
{
    // Nothing here depends on the board but its outline, so the same sizes, box and settings apply
    // to whichever board is passed. The expected numbers in the tests below are worked out from
    // these values.
    SlantingActionData step;
    step.pointsBefore = outlineOf(board);
    // The pre-slant points start out equal to the current outline, even for a board that already
    // carries slanting data.
    step.unslantedPoints = step.pointsBefore;
    step.pointsAfter = step.pointsBefore;
    // Points 0 and 1 stay where they are and the rest move by (-12.5, 4), so a four-point outline
    // changes at points 2 and 3. The two tangents change in different components, x for the first
    // and y for the second, and those are the components the tests compare.
    for (std::size_t i = 2; i < step.pointsAfter.size(); ++i) {
        step.pointsAfter[i].location += Ogre::Vector2(-12.5f, 4.0f);
        step.pointsAfter[i].tangent1 += Ogre::Vector2(1.5f, 0.0f);
        step.pointsAfter[i].tangent2 += Ogre::Vector2(0.0f, 2.5f);
    }
    // The render position is (model axis 1, axis 2, axis 0); the box runs along model axes 1, 0, 2.
    step.positionBefore = {300.0f, 100.0f, 0.0f};
    step.dimensionsAfter = {18.0f, 720.0f, 560.0f};
    // Side 1, no arc, edges trimmed, opposite side not trimmed. These differ from the settings
    // after the slant in each of the four, so a mix-up of the two sets shows in the packed side
    // value.
    step.parametersBefore = {1, false, true, false, 0.0f, 0.0f, 0.0f};
    step.parametersAfter.side = 2;
    step.parametersAfter.arc = true;
    step.parametersAfter.trimEdges = true;
    step.parametersAfter.trimOpposite = true;
    step.parametersAfter.vertical = 7.5f;
    step.parametersAfter.horizontal = -2.25f;
    // With the axis order given above, the minimum (300, 0, 100) is the model origin (0, 300,
    // 100). The extents 18, 728 and 660 - 100 = 560 become the model size (728, 18, 560).
    step.boxAfter = Ogre::AxisAlignedBox(Ogre::Vector3(300.0f, 0.0f, 100.0f), Ogre::Vector3(318.0f, 728.0f, 660.0f));
    return step;
}

// EXPECT_EQ is a macro, and the commas of a braced value would split its arguments. A function
// call keeps them together.
geometry::Vec3 vec(double x, double y, double z)
{
    return {x, y, z};
}

// Ten significant digits keep apart values that the stream's default of six would round together:
// 1234.5678 would otherwise print as 1234.57.
std::string num(double value)
{
    std::ostringstream out;
    out << std::setprecision(10) << value;
    return out.str();
}

// The two digits at the end are the curve flags, arriving then leaving, so "10" is a point with
// only its arriving edge curved. Tangents are printed even when no curve uses them, so a
// comparison of these texts also catches a change to an unused tangent.
std::string pointText(const CControlPoint& p)
{
    return "db" + std::to_string(p.getId()) + " (" + num(p.getLocationX()) + "," + num(p.getLocationY()) + ") t1("
        + num(p.getTangent1X()) + "," + num(p.getTangent1Y()) + ") t2(" + num(p.getTangent2X()) + ","
        + num(p.getTangent2Y()) + ") " + std::to_string(p.getIsPrevSpline()) + std::to_string(p.getIsSpline());
}

// Every control point in outline order, ids and all values.
std::string outlineText(const CBoard& board)
{
    // The length comes from the edge order, not from the number of control points, so a point is
    // listed once an edge brings it into the outline.
    std::string text;
    for (int i = 0; i < board.edgeOrderCount(); ++i)
        text += pointText(*board.getContourPointByIndex(i)) + "\n";
    return text;
}

// Everything the slanting data holds, its pre-slant points with their ids.
std::string slantingText(const CSlantingData& s)
{
    // The text includes row ids and model ids, so two equal texts mean the same elements came
    // back, not just elements with equal values. Use storedSlantText to compare across a reload,
    // where ids may differ.
    geometry::Vec3 origin;
    geometry::Vec3 size;
    s.getAABB(origin, size);
    std::string text = "db" + std::to_string(s.getId()) + " hwd " + num(s.getHeight()) + " " + num(s.getWidth())
        + " " + num(s.getDepth()) + " side " + std::to_string(s.getIndexSide()) + " v " + num(s.getVerticalOffset())
        + " h " + num(s.getHorizontalOffset()) + " box " + num(origin.x) + " " + num(origin.y) + " "
        + num(origin.z) + " / " + num(size.x) + " " + num(size.y) + " " + num(size.z) + "\n";
    // The cast is unchecked and relies on this collection holding nothing but pre-slant points.
    for (const auto& entry : s.collection().liveElements()) {
        const auto& p = static_cast<const CNonslantedControlPoint&>(*entry.second);
        text += "m" + std::to_string(entry.first) + " db" + std::to_string(p.getId()) + " index "
            + std::to_string(p.getIndex()) + " point " + std::to_string(p.getControlPointId()) + " "
            + pointText(*p.controlPoint()) + "\n";
    }
    return text;
}

// A board slanted before: saved slanting data with its own sizes and pre-slant points.
CSlantingData* earlierSlant(const CBoard& board)
{
    // Builds a new object on each call, with values that differ from those of stepFor, so a test
    // can tell which of the two a board holds. The caller passes it on to a board with
    // setSlantingData.
    auto* slanting = new CSlantingData;
    // Nonzero ids make the data look already saved. The slanting data has 70, its entries count
    // from 800 and their points from 850, so the ranges stay apart for outlines of up to 50
    // points.
    slanting->setId(70);
    slanting->setHeight(700);
    slanting->setWidth(18);
    slanting->setDepth(550);
    slanting->setIndexSide(1 | 0x200);
    slanting->setVerticalOffset(3);
    slanting->setHorizontalOffset(1);
    slanting->setAABB({1, 301, 101}, {700, 18, 550});
    int index = 0;
    for (const render::ContourPoint& at : outlineOf(board)) {
        // Each point is shifted by 1 in x, so the earlier pre-slant points differ from the board's
        // current outline. Without the shift, an undo that rebuilt them from the outline would
        // look the same as one that restored them.
        auto* point = new CControlPoint(at.location.x + 1.0, at.location.y);
        point->setId(850 + index);
        auto* preSlant = new CNonslantedControlPoint(index, point);
        preSlant->setId(800 + index);
        slanting->insertNonslantedControlPoint(preSlant);
        ++index;
    }
    return slanting;
}

// Drives the command directly through Do and Undo, without the controller's undo stack. The
// command finds its board through the model's current board, so the side panel is made current
// before each test.
class SlantCommandTest : public ControllerFixture
{
protected:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        assembly->boards().setCurrentId(side->modelId());
        ASSERT_EQ(model()->getCurrentBoard(), side);
    }
};

TEST_F(SlantCommandTest, FirstSlantGivesTheBoardSlantingDataAndTheSlantedOutline)
{
    const SlantingActionData step = stepFor(*side);
    std::unique_ptr<CSlantCommand> command(CSlantCommand::create(step));
    EXPECT_TRUE(command->details()->appliedInView);

    // The summary is compared as a whole string; the undo of the same command gives it with a "u"
    // added.
    EXPECT_EQ(summary(command->Do(model())), "26:5 ");

    const CSlantingData* slanting = side->getSlantingData();
    ASSERT_NE(slanting, nullptr);
    // The slanting data is new and has no row yet, so the board refers to id 0 until a save.
    EXPECT_EQ(side->getSlantingDataId(), 0);
    // Width thickness: the first size is the height, the second the width.
    EXPECT_EQ(slanting->getHeight(), 18.0);
    EXPECT_EQ(slanting->getWidth(), 720.0);
    EXPECT_EQ(slanting->getDepth(), 560.0);
    // Side 2 plus 0x200 for the trimmed opposite side and 0x400 for the arc, 1538 in all. The
    // edges are trimmed, so 0x100, which marks untrimmed edges, is absent.
    EXPECT_EQ(slanting->getIndexSide(), 2 | 0x200 | 0x400);
    EXPECT_EQ(slanting->getVerticalOffset(), 7.5);
    EXPECT_EQ(slanting->getHorizontalOffset(), -2.25);
    geometry::Vec3 origin;
    geometry::Vec3 size;
    slanting->getAABB(origin, size);
    // This is the step's box turned into model axes: render x 300 becomes the second coordinate,
    // and the render height of 728 the first size.
    EXPECT_EQ(origin, vec(0, 300, 100));
    EXPECT_EQ(size, vec(728, 18, 560));

    ASSERT_EQ(slanting->collection().size(), 4);
    int id = -1;
    for (int j = 0; j < 4; ++j) {
        SCOPED_TRACE(j);
        const CNonslantedControlPoint* preSlant = slanting->getNonslantedControlPointByNumber(j, id);
        EXPECT_EQ(preSlant->getIndex(), j);
        EXPECT_EQ(preSlant->getControlPointId(), 0);
        const render::ContourPoint& from = step.unslantedPoints[std::size_t(j)];
        // The pre-slant points must hold the outline from before the slant. At indexes 2 and 3
        // that differs from the new outline by (12.5, -4), so storing the slanted points here
        // would fail.
        const CControlPoint& p = *preSlant->controlPoint();
        EXPECT_EQ(p.getLocationX(), from.location.x);
        EXPECT_EQ(p.getLocationY(), from.location.y);
        EXPECT_EQ(p.getIsPrevSpline(), from.arrivesCurved());
        EXPECT_EQ(p.getIsSpline(), from.leavesCurved());
        // A tangent is compared only where a curve uses it, as the slant need not carry the others
        // over.
        if (from.arrivesCurved()) {
            EXPECT_EQ(p.getTangent1X(), from.tangent1.x);
        }
        if (from.leavesCurved()) {
            EXPECT_EQ(p.getTangent2Y(), from.tangent2.y);
        }
    }
    for (int j = 0; j < 4; ++j) {
        SCOPED_TRACE(j);
        const render::ContourPoint& to = step.pointsAfter[std::size_t(j)];
        const CControlPoint& p = *side->getContourPointByIndex(j);
        EXPECT_EQ(p.getLocationX(), to.location.x);
        EXPECT_EQ(p.getLocationY(), to.location.y);
        // Tangents move only where the point uses them; the curve flags stay.
        if (to.arrivesCurved()) {
            EXPECT_EQ(p.getTangent1X(), to.tangent1.x);
        }
        if (to.leavesCurved()) {
            EXPECT_EQ(p.getTangent2Y(), to.tangent2.y);
        }
        EXPECT_EQ(p.getIsPrevSpline(), to.arrivesCurved());
    }
}

TEST_F(SlantCommandTest, UndoOfAFirstSlantKeepsPlainSlantingDataAndGivesTheOutlineBack)
{
    const std::string outline = outlineText(*side);
    const SlantingActionData step = stepFor(*side);
    std::unique_ptr<CSlantCommand> command(CSlantCommand::create(step));
    command->Do(model());
    const std::string slanted = outlineText(*side) + slantingText(*side->getSlantingData());

    EXPECT_EQ(summary(command->Undo(model())), "26:5u ");

    EXPECT_EQ(outlineText(*side), outline);
    const CSlantingData* slanting = side->getSlantingData();
    ASSERT_NE(slanting, nullptr);
    // Undo does not remove the slanting data but sets it to a neutral state: side 0 with the edges
    // untrimmed. The step's earlier settings, side 1 and trimmed, would pack to 1, so this value
    // does not come from them.
    EXPECT_EQ(slanting->getIndexSide(), 0x100);
    EXPECT_EQ(slanting->getVerticalOffset(), 0.0);
    EXPECT_EQ(slanting->getHorizontalOffset(), 0.0);
    geometry::Vec3 origin;
    geometry::Vec3 size;
    slanting->getAABB(origin, size);
    EXPECT_EQ(origin, vec(0, 300, 100));
    // The size is now height, width and depth as the slant set them, 18, 720 and 560, no longer
    // the slanted box of (728, 18, 560).
    EXPECT_EQ(size, vec(18, 720, 560));
    // A board can hold slanting data and still not count as slanted, so a null check on the data
    // does not answer that question.
    EXPECT_FALSE(side->isSlanted());

    // A second Do on the same command is the redo. The compared text holds the model ids of the
    // pre-slant points, so the redo must bring those back as well as the values.
    command->Do(model());
    EXPECT_EQ(outlineText(*side) + slantingText(*side->getSlantingData()), slanted);
}

TEST_F(SlantCommandTest, UndoOfAReslantRestoresTheWholeEarlierSlantingData)
{
    side->setSlantingData(earlierSlant(*side));
    const std::string before = outlineText(*side) + slantingText(*side->getSlantingData());
    std::unique_ptr<CSlantCommand> command(CSlantCommand::create(stepFor(*side)));

    command->Do(model());
    // The reference is kept across every Undo and Do below, which works only while the command
    // changes this object in place and does not replace it.
    CSlantingData& slanting = *side->getSlantingData();
    EXPECT_EQ(slanting.getId(), 70);
    // The earlier pre-slant points wait for the next save to delete their rows.
    EXPECT_EQ(slanting.collection().savedDeletedElements().size(), 4u);
    ASSERT_EQ(slanting.collection().size(), 4);
    int id = -1;
    // The new pre-slant points have no rows yet, while the slanting data itself keeps its row 70.
    EXPECT_EQ(slanting.getNonslantedControlPointByNumber(0, id)->getId(), 0);
    const std::string after = outlineText(*side) + slantingText(slanting);

    command->Undo(model());
    EXPECT_EQ(outlineText(*side) + slantingText(slanting), before);
    // Undo must also take the earlier points off the deletion list. If they stayed there, the next
    // save would delete the rows of points that are in use again.
    EXPECT_TRUE(slanting.collection().savedDeletedElements().empty());

    // The second round shows that neither direction uses up the state that the other one needs.
    command->Do(model());
    EXPECT_EQ(outlineText(*side) + slantingText(slanting), after);
    command->Undo(model());
    EXPECT_EQ(outlineText(*side) + slantingText(slanting), before);
}

struct SettingsCase
{
    const char* name;
    render::SlantParameters settings;
    int packed;
};

// The side number sits in the low bits. 0x100 is set when the edges are not trimmed, 0x200 when
// the opposite side is, and 0x400 for an arc. Note that the trim bit is inverted, so the last
// case, side 2 with arc and opposite but no edge trimming, sets all three and gives 1794.
TEST_F(SlantCommandTest, SettingsArePackedIntoTheIndexSide)
{
    const SettingsCase cases[] = {
        {"trimmed", {1, false, true, false, 0, 0}, 1},
        {"not trimmed", {1, false, false, false, 0, 0}, 1 | 0x100},
        {"opposite", {3, false, true, true, 0, 0}, 3 | 0x200},
        {"arc", {0, true, true, false, 0, 0}, 0x400},
        {"everything", {2, true, false, true, 0, 0}, 2 | 0x100 | 0x200 | 0x400},
    };
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts from a new earlier slant, packed as 1 | 0x200, so the value expected
        // after the undo is the same for every case.
        side->setSlantingData(earlierSlant(*side));
        SlantingActionData step = stepFor(*side);
        step.parametersAfter = c.settings;
        std::unique_ptr<CSlantCommand> command(CSlantCommand::create(step));
        command->Do(model());
        EXPECT_EQ(side->getSlantingData()->getIndexSide(), c.packed);
        command->Undo(model());
        EXPECT_EQ(side->getSlantingData()->getIndexSide(), 1 | 0x200);
    }
}

// The sizes expected for one thickness direction. The first step size, 18, lands on the thickness
// axis only where the case says so: in the height case it goes to the width and 720 to the height.
struct ThicknessCase
{
    eDimensionNames thickness;
    double height;
    double width;
    double depth;
};

TEST_F(SlantCommandTest, SizesFollowTheThicknessAxis)
{
    // The step's sizes are 18, 720, 560; a board without a thickness axis keeps its sizes.
    const ThicknessCase cases[] = {
        {eHeight, 720, 18, 560},
        {eWidth, 18, 720, 560},
        {eDepth, 560, 18, 720},
        {eNoDimension, 700, 18, 550},
    };
    for (const ThicknessCase& c : cases) {
        SCOPED_TRACE(c.thickness);
        // The earlier slant supplies the 700, 18 and 550 that the case without a thickness axis
        // must keep, and that each undo must return to.
        side->setSlantingData(earlierSlant(*side));
        side->setBoardThicknessDirection(c.thickness);
        std::unique_ptr<CSlantCommand> command(CSlantCommand::create(stepFor(*side)));
        command->Do(model());
        const CSlantingData& slanting = *side->getSlantingData();
        EXPECT_EQ(slanting.getHeight(), c.height);
        EXPECT_EQ(slanting.getWidth(), c.width);
        EXPECT_EQ(slanting.getDepth(), c.depth);
        command->Undo(model());
        EXPECT_EQ(slanting.getHeight(), 700.0);
        EXPECT_EQ(slanting.getWidth(), 18.0);
        EXPECT_EQ(slanting.getDepth(), 550.0);
    }
}

TEST_F(SlantCommandTest, WithoutACurrentBoardNothingChanges)
{
    // No board has the id -1, so the model reports no current board.
    assembly->boards().setCurrentId(-1);
    ASSERT_EQ(model()->getCurrentBoard(), nullptr);
    const std::string before = dump();
    std::unique_ptr<CSlantCommand> command(CSlantCommand::create(stepFor(*side)));
    command->Do(model());
    EXPECT_TRUE(sameState(dump(), before));
    command->Undo(model());
    EXPECT_TRUE(sameState(dump(), before));
    // The step was made from the side panel, but the command must not reach that board when it is
    // not current.
    EXPECT_EQ(side->getSlantingData(), nullptr);
}

TEST_F(SlantCommandTest, UndoStopsAtTheEndOfTheSnapshot)
{
    const std::string outline = outlineText(*side);
    std::unique_ptr<CSlantCommand> command(CSlantCommand::create(stepFor(*side)));
    command->Do(model());
    // A fifth point that the snapshot does not know.
    auto* extra = new CControlPoint(5, 5);
    // The point joins the outline only through an edge, so the new edge starts at it and ends at
    // the first point. The outline then has five entries with this point last.
    side->insertControlPoint(extra);
    auto* edge = new CEdge;
    side->insertEdge(edge);
    edge->setStartPoint(extra);
    edge->setEndPoint(side->getContourPointByIndex(0));

    // The snapshot has four points, so outline index 4 has no counterpart. Undo must restore the
    // first four and leave the fifth as it is, without reading past the end of the snapshot.
    command->Undo(model());
    EXPECT_EQ(outlineText(*side), outline + pointText(*extra) + "\n");
}

// What a reload shows of a slant: values and pre-slant points, without any ids.
std::string storedSlantText(const CSlantingData& s)
{
    geometry::Vec3 origin;
    geometry::Vec3 size;
    s.getAABB(origin, size);
    std::string text = "hwd " + num(s.getHeight()) + " " + num(s.getWidth()) + " " + num(s.getDepth()) + " side "
        + std::to_string(s.getIndexSide()) + " v " + num(s.getVerticalOffset()) + " h " + num(s.getHorizontalOffset())
        + " box " + num(origin.x) + " " + num(origin.y) + " " + num(origin.z) + " / " + num(size.x) + " "
        + num(size.y) + " " + num(size.z) + "\n";
    // A point stored twice shows twice.
    std::multimap<int, std::string> points;
    for (const auto& entry : s.collection().liveElements()) {
        const auto& p = static_cast<const CNonslantedControlPoint&>(*entry.second);
        const CControlPoint& c = *p.controlPoint();
        // Sorting by index makes the text independent of the order in which rows are loaded. Equal
        // indexes are kept side by side, so duplicates stay visible.
        points.emplace(p.getIndex(), "(" + num(c.getLocationX()) + "," + num(c.getLocationY()) + ")");
    }
    for (const auto& entry : points)
        text += std::to_string(entry.first) + " " + entry.second + "\n";
    return text;
}

// Runs the command through the controller with saves in between, and compares what a second model
// loads from the database with what the first one holds in memory.
class SlantDatabaseTest : public SavedProjectFixture
{
protected:
    // A project of new rows only, so that it can be saved: one assembly with a slanted board.
    void SetUp() override
    {
        SavedProjectFixture::SetUp();
        board = new CBoard;
        board->setName("Slanted");
        board->setDimensions({700, 18, 550});
        board->setBoardThicknessDirection(eWidth);
        base->insertBoard(board, -1);
        CSlantingData* slanting = earlierSlant(*board);
        // The ids from earlierSlant name rows that this database does not have. They are cleared
        // on the slanting data, on each entry, on its control point and on the entry's link to
        // that point, so that the save treats all of them as new.
        slanting->setId(0);
        for (const auto& entry : slanting->collection().liveElements()) {
            auto& point = static_cast<CNonslantedControlPoint&>(*entry.second);
            point.setId(0);
            point.controlPoint()->setId(0);
            point.setControlPointId(0);
        }
        board->setSlantingData(slanting);
        // The project must be current for the model to find the board, and the board must already
        // be in the assembly for its model id to be used here.
        model()->setCurrentProject(saved);
        base->boards().setCurrentId(board->modelId());
    }

    // Loads into a separate model, so the result shows only what was stored. Call it after a save,
    // which is what gives the new project its row. It describes the first board found, enough for
    // a project with one board, and a missing level is named in the text so that a failed
    // comparison tells what was absent.
    std::string reloaded() const
    {
        CModel fresh;
        fresh.load(0, model()->getCurrentProject()->getId());
        if (!fresh.getCurrentProject())
            return "no project";
        for (const auto& assembly : fresh.getCurrentProject()->assemblies().liveElements()) {
            for (const auto& entry : dynamic_cast<CAssembly&>(*assembly.second).boards().liveElements()) {
                const auto* stored = dynamic_cast<const CBoard*>(entry.second.get());
                return stored->getSlantingData() ? storedSlantText(*stored->getSlantingData()) : "no slanting data";
            }
        }
        return "no board";
    }

    CBoard* board = nullptr;
};

TEST_F(SlantDatabaseTest, AnUndoneReslantLeavesTheEarlierSlantStored)
{
    const std::string earlier = storedSlantText(*board->getSlantingData());
    ASSERT_TRUE(controller->saveModel());
    ASSERT_EQ(reloaded(), earlier);

    ASSERT_TRUE(controller->executeCommand(CSlantCommand::create(stepFor(*board)), nullptr));
    const std::string slanted = storedSlantText(*board->getSlantingData());
    // If the slant changed nothing, the comparisons after undo and redo would pass without proving
    // anything.
    ASSERT_NE(slanted, earlier);
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(reloaded(), slanted);

    // The save above already stored the new pre-slant points and dropped the earlier ones. The
    // undo therefore has to make the next save bring the earlier points back and remove the new
    // ones.
    controller->Undo(false);
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(reloaded(), earlier);

    controller->Redo();
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(reloaded(), slanted);
}

TEST_F(SlantDatabaseTest, AFirstSlantRedoneAfterASaveIsStoredOnce)
{
    // Removes the slant prepared in SetUp, so the command below is a first slant.
    board->setSlantingData(nullptr);
    ASSERT_TRUE(controller->saveModel());
    ASSERT_TRUE(controller->executeCommand(CSlantCommand::create(stepFor(*board)), nullptr));
    const std::string slanted = storedSlantText(*board->getSlantingData());

    // The undone slant leaves its pre-slant points on the board, and the save stores them.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        controller->Undo(false);
        ASSERT_TRUE(controller->saveModel());
        // Compared with the model in memory, because undoing a first slant leaves neutral slanting
        // data and not an empty state.
        EXPECT_EQ(reloaded(), storedSlantText(*board->getSlantingData()));

        controller->Redo();
        ASSERT_TRUE(controller->saveModel());
        // Each round stores the points again after an undo. A point inserted twice would add a
        // second line with its index, and the second round would show a build-up over repeated
        // saves.
        EXPECT_EQ(reloaded(), slanted);
    }
}

// The initialiser runs when the program starts and adds the command to the shared table; the
// variable exists only to make that call happen. The two strings are the summaries expected from
// Do and Undo.
const bool registered = addCommandRows({
        {"slant",
         [](ControllerFixture&, IModel&, CBoard& side) {
             // The board's parent has to be an assembly, since the cast result is used without a
             // check.
             dynamic_cast<CAssembly*>(side.getParent())->boards().setCurrentId(side.modelId());
             // A first slant leaves its slanting data behind; a re-slant undoes exactly.
             side.setSlantingData(earlierSlant(side));
             return CSlantCommand::create(stepFor(side));
         },
         "26:5 ", "26:5u "},
});

} // namespace
