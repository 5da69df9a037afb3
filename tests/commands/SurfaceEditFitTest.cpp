/*
 * Tests leaving and entering surface edit mode: on leaving, the board's box is fitted to its drawn
 * outline and the points are shifted to start at zero. The first tests work on the model alone,
 * the later ones with a render board whose outline then decides the fit. Undo is checked against a
 * full state dump and, where there is one, against the render board.
 */
#include "CommandFixture.h"

#include "ShownBoardFixture.h"

#include "commands/CChangeShapeCommand.h"
#include "commands/CSwitchOnOffEditSurfaceCommand.h"

namespace {

// Moves existing points and adds none, so the board needs at least as many points as there are
// corners. Points are taken by number, so the corners must be listed in that order.
void setOutline(CBoard& board, const std::vector<std::pair<double, double>>& corners)
{
    int id = -1;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        CControlPoint* point = board.getControlPointByNumber(static_cast<int>(i), id);
        point->setLocationX(corners[i].first);
        point->setLocationY(corners[i].second);
    }
}

// Follows the contour, so the text shows the order of the points as well as their places.
std::string outline(const CBoard& board)
{
    std::string text;
    for (const CControlPoint& point : board.getContourPoints())
        text += "(" + ModelDump::num(point.getLocationX()) + "," + ModelDump::num(point.getLocationY()) + ")";
    return text;
}

} // namespace

TEST_F(ControllerFixture, LeavingSurfaceEditFitsTheBoxToTheDrawnOutlineAndUndoPutsItBack)
{
    CBoard* bottom = assembly->getBoardByID(1);
    assembly->boards().setCurrentId(1);
    ProjectEditModes::of(*project).surfaceEditMode = true;
    // The outline is now 300 by 200 and starts at (10, 5), inside a board of 564 by 560 placed at
    // (0, 18, 0).
    setOutline(*bottom, {{10, 5}, {310, 5}, {310, 205}, {10, 205}});
    const std::string before = dump();

    ASSERT_TRUE(controller->executeCommand(CSwitchOnOffEditSurfaceCommand::create(false), nullptr));

    EXPECT_FALSE(ProjectEditModes::of(*project).surfaceEditMode);
    // Outline x runs along the second model axis and y along the third: 18 + 10 = 28 and 0 + 5 =
    // 5. The points move back by the same (10, 5), so the drawn shape stays where it was.
    EXPECT_EQ(ModelDump::vec(bottom->getCoordinates()), "(0,28,5)");
    EXPECT_EQ(ModelDump::vec(bottom->getDimensions()), "(18,300,200)");
    EXPECT_EQ(outline(*bottom), "(0,0)(300,0)(300,200)(0,200)");
    controller->Undo(false);
    EXPECT_TRUE(sameState(dump(), before));
    controller->Redo();
    EXPECT_EQ(ModelDump::vec(bottom->getDimensions()), "(18,300,200)");
}

TEST_F(ControllerFixture, SurfaceEditLeavesAFittingBoardAndEnteringItAlone)
{
    assembly->boards().setCurrentId(1);
    struct Case
    {
        const char* name;
        bool modeBefore;
        bool target;
    };
    for (const Case& c : {Case{"leaving, outline already fits", true, false}, Case{"entering", false, true}}) {
        SCOPED_TRACE(c.name);
        ProjectEditModes::of(*project).surfaceEditMode = c.modeBefore;
        const std::string before = dump();
        // Driven directly, not through the controller, so that the summary of Do can be read.
        CSwitchOnOffEditSurfaceCommand command(c.target);

        // With nothing to fit, both directions report only the mode change, and the board keeps
        // its size.
        EXPECT_EQ(summary(command.Do(model())), "22 ");
        EXPECT_EQ(ProjectEditModes::of(*project).surfaceEditMode, c.target);
        EXPECT_EQ(ModelDump::vec(assembly->getBoardByID(1)->getDimensions()), "(18,564,560)");
        command.Undo(model());
        EXPECT_TRUE(sameState(dump(), before));
    }
}

TEST_F(ShownBoardFixture, LeavingSurfaceEditFitsToTheRenderOutlineAndUndoRestoresTheRenderBoardInFull)
{
    const std::vector<std::pair<double, double>> drawn{{10, 5}, {310, 5}, {310, 205}, {10, 205}};
    // Model and render board get the same outline here, so the fit does not depend on which one is
    // read.
    setOutline(*bottom, drawn);
    drawViewOutline({{10, 5}, {310, 5}, {310, 205}, {10, 205}});
    const std::string before = dump();

    ASSERT_TRUE(controller->executeCommand(CSwitchOnOffEditSurfaceCommand::create(false), nullptr));

    EXPECT_EQ(ModelDump::vec(bottom->getCoordinates()), "(0,28,5)");
    EXPECT_EQ(ModelDump::vec(bottom->getDimensions()), "(18,300,200)");
    EXPECT_EQ(outline(*bottom), "(0,0)(300,0)(300,200)(0,200)");
    // The views then rebuild the render board from the fitted model.
    view->set(Ogre::Vector3(300, 200, 18));
    // Size and position now both differ from the start, so an undo that left the render board
    // alone would fail the checks below.
    view->setPosition(18, 10, 5);
    view->update(render::Object::AllPending);

    controller->Undo(false);

    EXPECT_TRUE(sameState(dump(), before));
    EXPECT_EQ(vec(view->getDimensions()), "(564,560,18)");
    EXPECT_EQ(vec(view->getPosition()), "(18,0,0)");
    // The outline comes back with its offset of (10, 5), as it was drawn just before leaving the
    // mode, not as the full rectangle.
    EXPECT_EQ(viewOutline(), "(10,5)(310,5)(310,205)(10,205)");
    EXPECT_EQ(view->pendingUpdates(), 0) << "the render board was updated in full";
    EXPECT_NE(view->entity(render::Board::PlainMesh), nullptr);
}

TEST_F(ShownBoardFixture, TheRenderBoardsOutlineIsTheOneThatIsFitted)
{
    // The model's outline still fills its box; the render outline was drawn smaller.
    drawViewOutline({{0, 0}, {300, 0}, {300, 200}, {0, 200}});

    // Fitting to the model's outline would leave the board at 564 by 560. The position stays
    // because the render outline starts at (0, 0).
    ASSERT_TRUE(controller->executeCommand(CSwitchOnOffEditSurfaceCommand::create(false), nullptr));

    EXPECT_EQ(ModelDump::vec(bottom->getCoordinates()), "(0,18,0)");
    EXPECT_EQ(ModelDump::vec(bottom->getDimensions()), "(18,300,200)");
}

TEST_F(ShownBoardFixture, UndoRedrawsTheRenderOutlineInOutlineOrderAfterAPointWasInserted)
{
    // The inserted point is the model's newest, but the second of the outline.
    const BoardActionData inserted = view->insertPoint(1, {282, -10});
    // Carries the point inserted on the render board into the model, so both outlines have five
    // points before the mode is left.
    ASSERT_TRUE(controller->executeCommand(CChangeShapeCommand::create(model(), {inserted}, nullptr), nullptr));
    const std::string drawn = viewOutline();
    ASSERT_EQ(drawn, "(0,0)(282,-10)(564,0)(564,560)(0,560)");

    ASSERT_TRUE(controller->executeCommand(CSwitchOnOffEditSurfaceCommand::create(false), nullptr));
    // The inserted point reaches y = -10, so the outline spans 560 + 10 = 570 in that direction
    // and still 564 in the other.
    EXPECT_EQ(ModelDump::vec(bottom->getDimensions()), "(18,564,570)");
    view->set(Ogre::Vector3(564, 570, 18));
    controller->Undo(false);

    // Redrawing in the order the points were created would put (282,-10) last and give a different
    // shape.
    EXPECT_EQ(viewOutline(), drawn);
}
