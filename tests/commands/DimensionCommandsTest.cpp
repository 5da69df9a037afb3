// Dimension drawing and line commands: what each run changes and reports, ids over undo and
// redo, missing drawings and lines, the lines a hole takes along when it is deleted, and the
// explosion distance reaching the render settings.

#include "CommandPropertyTable.h"

#include "commands/CDeleteDimDrawingCommand.h"
#include "commands/CDeleteDimLineCommand.h"
#include "commands/CDeleteHoleCommand.h"
#include "commands/CInsertDimDrawingCommand.h"
#include "commands/CInsertDimLineCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CUpdateDimDrawingCommand.h"
#include "commands/CUpdateDimLineCommand.h"
#include "commands/CUpdateGraphicalOptionsCommand.h"
#include "commands/CollectDeleteDimLineCommands.h"
#include "commands/DimLineActionDetails.h"

#include "commands/ICommandSelectionPredicate.h"

#include "Model/CDimensionDrawingMixinCollection.h"

#include "SettingsManager.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Owner passed to the delete commands for drawings that belong to the project itself, not to a
// board or assembly.
const ItemIdentifier kProject(eProjectItem, {});

// The carry-over doubles as a label: the lines of a test get distinct values, so an assertion can
// tell which line it found by that number alone.
CDimensionLine* lineTo(const ItemIdentifier& start, const ItemIdentifier& end, double carry)
{
    return fixture::dimensionLine(start, end, carry);
}

// Looks drawing 0 up on each call and dereferences the result unchecked, so it may be called only
// while that drawing exists. Tests that delete and restore the drawing call it again instead of
// using an earlier reference.
CDimensionDrawing& projectDrawing(IModel& model)
{
    return dynamic_cast<CDimensionDrawing&>(*model.getCurrentProject()->getDimensionDrawingByID(0));
}

// Reads the first record only. An empty list makes at(0) throw, and details of another type make
// the cast throw, so a wrong record ends the test instead of giving stray values.
const DimLineActionDetails& detailsOf(const std::vector<CActionInfo>& records)
{
    return dynamic_cast<const DimLineActionDetails&>(*records.at(0).getDetails());
}

// The dimension commands of one view, as the view form undoes them when a drawing is closed
// without saving.
struct OfView : ICommandSelectionPredicate
{
    explicit OfView(int view) : view(view) {}
    bool operator()(ICommand* command) override
    {
        // A command that is no dimension command gives a null cast and is never selected, whatever
        // its view.
        auto* dimension = dynamic_cast<IDimensionCommand*>(command);
        return dimension && dimension->getView() == view;
    }
    int view;
};

// Initialising this constant adds the rows to the shared command table before the tests run. Each
// row holds a name, a factory and the expected summaries of Do and Undo. Inserts and deletes carry
// a trailing u on undo, while the two updates read the same in both directions.
const bool registered = addCommandRows({
        {"delete dimension drawing",
         [](ControllerFixture&, IModel&, CBoard&) { return new CDeleteDimDrawingCommand(kProject, 0); }, "30:1 ",
         "30:1u "},
        {"delete dimension line",
         [](ControllerFixture&, IModel&, CBoard&) { return new CDeleteDimLineCommand(kProject, 0, 1); }, "31:1 ",
         "31:1u "},
        {"insert dimension drawing", [](ControllerFixture&, IModel&, CBoard&) { return new CInsertDimDrawingCommand; },
         "30:0 ", "30:0u "},
        {"insert dimension line",
         [](ControllerFixture&, IModel&, CBoard&) {
             auto* command = new CInsertDimLineCommand;
             command->setLine(lineTo(kSide, kBottom, 12));
             command->setDrawingId(0);
             return command;
         },
         "31:0 ", "31:0u "},
        {"rename dimension drawing",
         [](ControllerFixture&, IModel&, CBoard&) {
             auto* command = new CUpdateDimDrawingCommand;
             command->drawingId = 0;
             command->name = "Plan";
             return command;
         },
         "30:3 ", "30:3 "},
        {"update dimension line",
         [](ControllerFixture&, IModel&, CBoard&) {
             auto* command = new CUpdateDimLineCommand;
             command->drawingId = 0;
             command->lineId = 0;
             command->carryOver = 80;
             command->preferredOrientation = 1;
             return command;
         },
         "31:3 ", "31:3 "},
});

// The fixture's project drawing measures the assembly and two boards. These lines add:
// 1 the side's dowel (edge 1) to the assembly, in the project drawing; in a drawing of the
// side itself 2 its cup (surface 0) to the dowel, 3 its slot to the side, 4 its edge 1 to the
// bottom.
class DimensionLines : public ControllerFixture
{
protected:
    // The fixture's two project lines have ids 0 and 1, so the line added here to the project
    // drawing gets id 2. The side's own drawing starts empty and receives the other three.
    void SetUp() override
    {
        ControllerFixture::SetUp();
        // The lookups take this variable for an id, but nothing here reads it; only the returned
        // pointers matter.
        int id = -1;
        edge = side->getEdgeByIndex(1);
        dowel = edge->getHoleByNumber(0, id);
        CSurface* surface = side->getSurfaceByNumber(0, id);
        cup = surface->getHoleByNumber(0, id);
        CHole* slot = surface->getHoleByNumber(1, id);
        projectDrawing(*model()).insertDimensionLine(lineTo(holeOf(*dowel), ItemIdentifier(0, eAssemblyItem), 1), -1);
        auto* own = new CDimensionDrawing;
        own->setName("Side view");
        own->setViewNumber(4);
        own->insertDimensionLine(lineTo(holeOf(*cup), holeOf(*dowel), 2), -1);
        own->insertDimensionLine(lineTo(holeOf(*slot), kSide, 3), -1);
        own->insertDimensionLine(lineTo(faceOf(*edge), kBottom, 4), -1);
        side->insertDimensionDrawing(own, -1);
    }

    // The carry-overs of the lines the nested command deletes, in ascending order.
    static std::vector<double> deletedCarries(const CNestedCommands& nested)
    {
        // Call this before the nested command runs: a deletion's getDimLine() is null once its
        // line is gone. Children of other kinds are skipped.
        std::vector<double> carries;
        for (ICommand* command : nested.children()) {
            if (auto* deletion = dynamic_cast<CDeleteDimLineCommand*>(command))
                carries.push_back(deletion->getDimLine()->getCarryOver());
        }
        // Sorting keeps the expectations independent of the order in which the collector visits
        // drawings and lines.
        std::sort(carries.begin(), carries.end());
        return carries;
    }

    // These point into the fixture's side board and are set anew for each test. A test that
    // deletes the hole has to take its identifier beforehand.
    CEdge* edge = nullptr;
    CHole* dowel = nullptr;
    CHole* cup = nullptr;
};

} // namespace

// A line counts for an entity if either end lies on it or on something it contains, so the
// expected sets grow with the container: the dowel has 1 and 2, its edge adds 4, the side adds 3
// and the fixture's 25, and the assembly adds 40.
TEST_F(DimensionLines, CollectorFindsTheLinesThatMeasureToAnEntityOrInsideIt)
{
    struct Case
    {
        const char* name;
        // The common return type lets lambdas that return hole, edge, board and door pointers
        // share one table.
        std::function<IEntity*()> entity;
        std::vector<double> carries;
    };
    const Case cases[] = {
            {"hole", [&] { return dowel; }, {1, 2}},
            {"other hole of the board", [&] { return cup; }, {2}},
            {"edge with its hole", [&] { return edge; }, {1, 2, 4}},
            {"board", [&] { return side; }, {1, 2, 3, 4, 25}},
            {"other board", [&] { return model()->getEntityFromId(kBottom); }, {4, 40}},
            {"assembly", [&] { return assembly; }, {1, 2, 3, 4, 25, 40}},
            {"door", [&] { return door; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh nested command for each case is needed because the collector leaves out lines
        // that the command already deletes.
        CNestedCommands nested;
        CollectDeleteDimLineCommands(c.entity(), &nested);
        EXPECT_EQ(deletedCarries(nested), c.carries);
    }
}

TEST_F(DimensionLines, CollectorSkipsLinesTheNestedCommandAlreadyDeletes)
{
    CNestedCommands nested;
    // Line 1 is the project drawing's third line.
    nested.pushCommand(new CDeleteDimLineCommand(kProject, 0, 2));
    CollectDeleteDimLineCommands(dowel, &nested);
    EXPECT_EQ(deletedCarries(nested), (std::vector<double>{1, 2}));
    EXPECT_EQ(nested.children().size(), 2u);

    // A null entity or a null target adds nothing, so the count stays at two.
    CollectDeleteDimLineCommands(nullptr, &nested);
    CollectDeleteDimLineCommands(dowel, nullptr);
    EXPECT_EQ(nested.children().size(), 2u);
}

TEST_F(DimensionLines, DeletingAHoleAlsoDeletesItsLinesAndUndoBringsAllBack)
{
    // Taken while the hole is still in its edge; the lookup after the delete needs it to show that
    // the hole is gone.
    const AttributeIdentifier hole = holeOf(*dowel);
    const std::string before = dump();
    recordBroadcasts();

    EXPECT_TRUE(CDeleteHoleCommand::createAndExecute(hole, eBoardInAssembly));
    // The hole and its lines go in one step: one broadcast carries all three records, with both
    // line deletions ahead of the hole's, and one undo reverses them together.
    ASSERT_EQ(broadcasts.size(), 1u);
    EXPECT_EQ(broadcasts[0], "31:1 31:1 27:1 ");
    EXPECT_EQ(model()->getEntityFromId(hole), nullptr);
    EXPECT_EQ(projectDrawing(*model()).dimensionLines().size(), 2);
    int id = -1;
    auto* own = dynamic_cast<CDimensionDrawing*>(side->getDimensionDrawingByNumber(0, id));
    EXPECT_EQ(own->dimensionLines().size(), 2);
    const std::string after = dump();

    controller->Undo(false);
    EXPECT_TRUE(sameState(dump(), before));
    controller->Redo();
    EXPECT_TRUE(sameState(dump(), after));
    // The second undo shows that a redo leaves the commands able to restore everything once more.
    controller->Undo(false);
    EXPECT_TRUE(sameState(dump(), before));
}

TEST_F(ControllerFixture, DeleteDrawingUndoRestoresItsLinesUnderTheSameIds)
{
    CDeleteDimDrawingCommand command(kProject, 0);
    command.setView(3);
    const std::vector<CActionInfo> records = command.Do(model());
    EXPECT_EQ(model()->getCurrentProject()->getDimensionDrawingByID(0), nullptr);
    const DimLineActionDetails& details = detailsOf(records);
    EXPECT_EQ(details.itemKind, eDimensionDrawing);
    EXPECT_EQ(details.drawingId, 0);
    // A drawing record reads 0 here, which is also a valid line id, so itemKind has to be checked
    // before lineId is taken to name a line.
    EXPECT_EQ(details.lineId, 0);
    EXPECT_EQ(details.secondIdentifier.type, eInvalidItem);
    EXPECT_EQ(details.getIdentifier(), nullptr);
    EXPECT_FALSE(details.selection);

    command.Undo(model());
    const CDimensionDrawing& back = projectDrawing(*model());
    EXPECT_EQ(back.getName(), "Front view");
    EXPECT_EQ(back.getViewNumber(), 1);
    EXPECT_EQ(back.dimensionLines().size(), 2);
    EXPECT_NE(back.getDimensionLineByID(1), nullptr);
    EXPECT_EQ(command.getView(), 3);
    // These records came from Do, yet they read as undone now: the test expects them to share the
    // command's details object, so the flag of a record kept from Do changes with a later Undo.
    EXPECT_TRUE(detailsOf(records).undo);
}

// Two kinds of id meet here: 0 and 1 address elements within their collection, while 70 to 72 set
// through setId play the ids of stored rows. The restored drawing must keep both, together with
// its list of deleted lines whose rows are still to be removed.
TEST_F(ControllerFixture, DeleteDrawingUndoKeepsEarlierLineDeletionsDue)
{
    CDimensionDrawing& drawing = projectDrawing(*model());
    drawing.setId(70);
    drawing.getDimensionLineByID(0)->setId(71);
    drawing.getDimensionLineByID(1)->setId(72);
    CDeleteDimLineCommand lineDelete(kProject, 0, 0);
    CDeleteDimDrawingCommand drawingDelete(kProject, 0);
    lineDelete.Do(model());
    drawingDelete.Do(model());
    drawingDelete.Undo(model());

    const CDimensionDrawing& back = projectDrawing(*model());
    EXPECT_EQ(back.getId(), 70);
    EXPECT_EQ(back.getDimensionLineByID(0), nullptr);
    // Asserted first because at(0) throws when the entry is missing.
    ASSERT_EQ(back.dimensionLines().savedDeletedElements().count(0), 1u);
    EXPECT_EQ(back.dimensionLines().savedDeletedElements().at(0)->getId(), 71);
    // The line delete still finds its drawing and undoes into it.
    lineDelete.Undo(model());
    EXPECT_EQ(projectDrawing(*model()).getDimensionLineByID(0)->getId(), 71);
}

// Counterpart to the test above: there the drawing's row still exists and undo keeps id 70. Here
// the row is gone, so undo must reset the ids of the drawing and of its lines to 0, or a later
// save would take them for stored rows.
TEST_F(ControllerFixture, DeleteAfterTheRowsWentStoresDrawingAndLinesAnew)
{
    CDimensionDrawing& drawing = projectDrawing(*model());
    drawing.setId(70);
    drawing.getDimensionLineByID(1)->setId(72);
    CDeleteDimDrawingCommand command(kProject, 0);
    command.Do(model());
    // What a save does with the rows of deleted drawings.
    model()->getCurrentProject()->dimensionDrawings().clearSavedDeleted();
    command.Undo(model());
    const CDimensionDrawing& back = projectDrawing(*model());
    EXPECT_EQ(back.getId(), 0);
    EXPECT_EQ(back.getDimensionLineByID(1)->getId(), 0);
}

TEST_F(ControllerFixture, DeleteLineAfterTheRowWentStoresItAnew)
{
    CDimensionDrawing& drawing = projectDrawing(*model());
    drawing.getDimensionLineByID(1)->setId(72);
    CDeleteDimLineCommand command(kProject, 0, 1);
    command.Do(model());
    // Stands for the save that removes the line's row. Only the line was deleted, so the reference
    // to its drawing can still be used.
    drawing.dimensionLines().clearSavedDeleted();
    command.Undo(model());
    ASSERT_NE(drawing.getDimensionLineByID(1), nullptr);
    EXPECT_EQ(drawing.getDimensionLineByID(1)->getId(), 0);
    // Only the row id is reset; the line's own values survive the undo.
    EXPECT_EQ(drawing.getDimensionLineByID(1)->getCarryOver(), 40);
}

TEST_F(ControllerFixture, DeleteLineRecordNamesOwnerDrawingAndLine)
{
    CDeleteDimLineCommand command(kProject, 0, 1);
    command.setView(2);
    const std::vector<CActionInfo> records = command.Do(model());
    EXPECT_EQ(projectDrawing(*model()).getDimensionLineByID(1), nullptr);
    const DimLineActionDetails& details = detailsOf(records);
    EXPECT_EQ(details.itemKind, eDimensionLine);
    EXPECT_EQ(details.secondIdentifier, kProject);
    EXPECT_EQ(details.drawingId, 0);
    EXPECT_EQ(details.lineId, 1);
    // The command has no line to offer between Do and Undo, so callers that need its values must
    // ask before the run or after the undo.
    EXPECT_EQ(command.getDimLine(), nullptr);
    command.Undo(model());
    ASSERT_NE(command.getDimLine(), nullptr);
    EXPECT_EQ(command.getDimLine()->getCarryOver(), 40);
    EXPECT_EQ(command.getView(), 2);
}

// Without an owner argument the command takes the container from the model's current item and
// level. The details name the side before Do runs, so the current item has to be set before the
// command is constructed.
TEST_F(ControllerFixture, LineDeleteWithoutOwnerTakesTheCurrentLevelsContainer)
{
    eHierarchyLevelType level = eBoardInAssemblyLevel;
    model()->setCurrentItemIdentifier(kSide);
    model()->setCurrentLevel(level);
    auto* own = new CDimensionDrawing;
    own->insertDimensionLine(lineTo(kSide, kBottom, 9), -1);
    const int drawingId = side->insertDimensionDrawing(own, -1);
    CDeleteDimLineCommand command(drawingId, 0);
    EXPECT_EQ(command.details().secondIdentifier, kSide);
    command.Do(model());
    EXPECT_EQ(own->dimensionLines().size(), 0);
}

TEST_F(ControllerFixture, MissingDrawingOrLineGivesItsRecordAndChangesNothing)
{
    struct Case
    {
        const char* name;
        std::function<ICommand*()> make;
        std::string records;
    };
    const Case cases[] = {
            {"delete drawing", [] { return new CDeleteDimDrawingCommand(kProject, 7); }, ""},
            {"delete drawing of a missing owner",
             [] { return new CDeleteDimDrawingCommand(ItemIdentifier(5, eAssemblyItem), 0); }, ""},
            {"delete line", [] { return new CDeleteDimLineCommand(kProject, 0, 7); }, ""},
            {"delete line of a missing drawing", [] { return new CDeleteDimLineCommand(kProject, 7, 0); }, ""},
            {"insert line into a missing drawing",
             [] {
                 auto* command = new CInsertDimLineCommand;
                 command->setLine(lineTo(kSide, kBottom, 5));
                 command->setDrawingId(7);
                 return command;
             },
             "31:0 "},
            {"rename a missing drawing",
             [] {
                 auto* command = new CUpdateDimDrawingCommand;
                 command->drawingId = 7;
                 command->name = "Plan";
                 return command;
             },
             "30:3 "},
            {"update a missing line",
             [] {
                 auto* command = new CUpdateDimLineCommand;
                 command->drawingId = 0;
                 command->lineId = 7;
                 command->carryOver = 3;
                 return command;
             },
             "31:3 "},
    };
    const std::string before = dump();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<ICommand> command(c.make());
        EXPECT_EQ(summary(command->Do(model())), c.records);
        EXPECT_TRUE(sameState(dump(), before));
        // Undo follows a Do that found nothing, so it must not restore or remove anything either.
        command->Undo(model());
        EXPECT_TRUE(sameState(dump(), before));
    }
}

TEST_F(ControllerFixture, UpdateOfADeletedLineStillNamesDrawingAndLine)
{
    CDeleteDimLineCommand deletion(kProject, 0, 1);
    deletion.Do(model());
    CUpdateDimLineCommand update;
    update.drawingId = 0;
    update.lineId = 1;
    update.carryOver = 60;
    const std::vector<CActionInfo> records = update.Do(model());
    EXPECT_EQ(detailsOf(records).drawingId, 0);
    EXPECT_EQ(detailsOf(records).lineId, 1);
    EXPECT_TRUE(detailsOf(records).geometryChanged);
    // With no line to exchange values with, the command keeps its own 60. Had the line existed,
    // the command would now hold the line's former value.
    EXPECT_EQ(update.carryOver, 60);
}

// Do and Undo are the same exchange between command and model. The line starts at 40 and the
// command at 55: the first run leaves 55 in the model and 40 in the command, the second swaps them
// back, the third repeats the first. This is why the summaries have no undo mark.
TEST_F(ControllerFixture, DimensionUpdatesExchangeValuesAndAlwaysReadAsForward)
{
    CUpdateDimDrawingCommand rename;
    rename.drawingId = 0;
    rename.name = "Plan";
    CUpdateDimLineCommand line;
    line.drawingId = 0;
    line.lineId = 1;
    line.carryOver = 55;
    // The same orientation still reports a change of geometry.
    line.preferredOrientation = projectDrawing(*model()).getDimensionLineByID(1)->getPreferredOrientation();
    const std::string names[] = {"Plan", "Front view", "Plan"};
    const double carries[] = {55, 40, 55};
    // Run 1 is the undo; runs 0 and 2 are Do and redo, so the expected values alternate.
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        const std::vector<CActionInfo> renamed = run == 1 ? rename.Undo(model()) : rename.Do(model());
        const std::vector<CActionInfo> moved = run == 1 ? line.Undo(model()) : line.Do(model());
        EXPECT_EQ(projectDrawing(*model()).getName(), names[run]);
        EXPECT_EQ(projectDrawing(*model()).getDimensionLineByID(1)->getCarryOver(), carries[run]);
        EXPECT_EQ(summary(renamed), "30:3 ");
        EXPECT_EQ(summary(moved), "31:3 ");
        EXPECT_TRUE(moved[0].getDetails()->geometryChanged);
        EXPECT_EQ(renamed[0].getDetails()->itemKind, eDimensionDrawing);
        EXPECT_EQ(renamed[0].getDetails()->getIdentifier(), nullptr);
    }
}

TEST_F(ControllerFixture, NewDrawingLeavesNoCurrentDrawingAndRedoKeepsObjectAndId)
{
    CDimensionDrawingMixinCollection& drawings = *model()->getCurrentProject();
    // A copy of the list, to compare with after the insert: a drawing the command created itself
    // must not become any view's open drawing.
    const std::vector<int> views = drawings.openDrawingPerView;
    CInsertDimDrawingCommand command;
    // The view form stamps the new drawing with its view before running the command.
    command.getDrawing()->setViewNumber(2);
    std::vector<CActionInfo> records = command.Do(model());
    const int id = detailsOf(records).drawingId;
    ASSERT_EQ(id, 1);
    // The command gives its drawing up on Do, so the view number has to be set before that.
    EXPECT_EQ(command.getDrawing(), nullptr);
    IDimensionDrawing* inserted = drawings.getDimensionDrawingByID(id);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(drawings.dimensionDrawings().getCurrentId(), -1);
    EXPECT_EQ(drawings.openDrawingPerView, views);
    EXPECT_FALSE(detailsOf(records).undo);

    records = command.Undo(model());
    EXPECT_EQ(drawings.getDimensionDrawingByID(id), nullptr);
    EXPECT_TRUE(detailsOf(records).undo);
    // Undoing an insert reads as a delete to listeners that ask for the effective action.
    EXPECT_EQ(records[0].getDetails()->getDoUndoActionType(), ActionDetails::eDeleteAction);

    records = command.Do(model());
    // The same object comes back, not a clone, so pointers taken after the first Do are valid
    // again after the redo.
    EXPECT_EQ(drawings.getDimensionDrawingByID(id), inserted);
    EXPECT_EQ(detailsOf(records).drawingId, id);
    // The redo must also take the drawing off the set-aside list, or it would count as present and
    // deleted at once.
    EXPECT_TRUE(drawings.dimensionDrawings().unsavedDeletedElements().empty());
}

TEST_F(ControllerFixture, DrawingSavedUnderANewNameBecomesItsViewsOpenDrawing)
{
    CDimensionDrawingMixinCollection& drawings = *model()->getCurrentProject();
    auto* copy = static_cast<CDimensionDrawing*>(projectDrawing(*model()).clone(true, false));
    copy->setName("Front view 2");
    copy->setViewNumber(6);
    CInsertDimDrawingCommand command(copy);
    // The number is copied within this expression because the list of records is a temporary that
    // ends with it.
    const int id = detailsOf(command.Do(model())).drawingId;
    // Unlike a drawing the command creates, one handed to its constructor is entered as the open
    // drawing, at the index of its view number.
    EXPECT_EQ(drawings.openDrawingPerView[6], id);
    EXPECT_EQ(drawings.getDimensionDrawingByID(id)->getViewNumber(), 6);
    EXPECT_EQ(dynamic_cast<CDimensionDrawing*>(drawings.getDimensionDrawingByID(id))->dimensionLines().size(), 2);
    // The view keeps its entry over the undo; the form closes the drawing itself.
    command.Undo(model());
    EXPECT_EQ(drawings.openDrawingPerView[6], id);
}

// Both commands depend on the same id: undoing the delete must put the drawing back under it, or
// undoing the insert would not find it. The drawing is present after the first undo, gone after
// the second, gone again after both redos and back after the last undo.
TEST_F(ControllerFixture, CreateDeleteUndoUndoLeavesTheDrawingGone)
{
    CDimensionDrawingMixinCollection& drawings = *model()->getCurrentProject();
    auto* insert = new CInsertDimDrawingCommand;
    ASSERT_TRUE(controller->executeCommand(insert, nullptr));
    const int id = insert->details().drawingId;
    ASSERT_TRUE(controller->executeCommand(new CDeleteDimDrawingCommand(kProject, id), nullptr));
    EXPECT_EQ(drawings.getDimensionDrawingByID(id), nullptr);
    controller->Undo(false);
    EXPECT_NE(drawings.getDimensionDrawingByID(id), nullptr);
    controller->Undo(false);
    EXPECT_EQ(drawings.getDimensionDrawingByID(id), nullptr);
    controller->Redo();
    controller->Redo();
    EXPECT_EQ(drawings.getDimensionDrawingByID(id), nullptr);
    controller->Undo(false);
    EXPECT_NE(drawings.getDimensionDrawingByID(id), nullptr);
}

TEST_F(ControllerFixture, LineInsertRedoPutsTheSameLineBackUnderItsId)
{
    CInsertDimLineCommand command;
    CDimensionLine* line = lineTo(kSide, kBottom, 12);
    command.setLine(line);
    command.setDrawingId(0);
    command.setView(5);
    // Until Do has run there is no line id, and the details say so with -1.
    EXPECT_EQ(command.details().lineId, -1);
    std::vector<CActionInfo> records = command.Do(model());
    const int id = detailsOf(records).lineId;
    // The fixture's lines hold 0 and 1, so the new one gets 2, and the redo must give the same id
    // again because later commands may refer to it.
    EXPECT_EQ(id, 2);
    EXPECT_EQ(detailsOf(records).drawingId, 0);
    EXPECT_EQ(projectDrawing(*model()).getDimensionLineByID(id), line);
    command.Undo(model());
    EXPECT_EQ(projectDrawing(*model()).getDimensionLineByID(id), nullptr);
    records = command.Do(model());
    EXPECT_EQ(detailsOf(records).lineId, id);
    EXPECT_EQ(projectDrawing(*model()).getDimensionLineByID(id), line);
    EXPECT_EQ(command.getView(), 5);
}

TEST_F(ControllerFixture, RedoAfterASaveDroppedTheSetAsideElementChangesNothing)
{
    CInsertDimLineCommand line;
    line.setLine(lineTo(kSide, kBottom, 12));
    line.setDrawingId(0);
    const int lineId = detailsOf(line.Do(model())).lineId;
    // The id makes the line count as stored, so undo sets it aside among the saved deleted
    // elements, which the clearing below then empties. The drawing goes the same way with 81.
    projectDrawing(*model()).getDimensionLineByID(lineId)->setId(80);
    line.Undo(model());
    projectDrawing(*model()).dimensionLines().clearSavedDeleted();

    CInsertDimDrawingCommand drawing;
    const int drawingId = detailsOf(drawing.Do(model())).drawingId;
    model()->getCurrentProject()->getDimensionDrawingByID(drawingId)->setId(81);
    drawing.Undo(model());
    model()->getCurrentProject()->dimensionDrawings().clearSavedDeleted();

    const std::string before = dump();
    // With the set-aside element gone there is nothing to put back, and Do returns no record at
    // all, unlike a first insert into a missing drawing, which still reports one.
    EXPECT_TRUE(line.Do(model()).empty());
    EXPECT_TRUE(drawing.Do(model()).empty());
    EXPECT_TRUE(sameState(dump(), before));
}

TEST_F(ControllerFixture, GraphicalOptionsReachTheRenderSettings)
{
    model()->getGraphicalOptions()->setExplosionDistance(7.5f);
    // The render settings are one instance for the whole process, so the start value is set here
    // and not assumed from earlier tests. It equals the model's, which lets the undo be checked
    // against 7.5 in both places.
    render::SettingsManager::instance().explosionDistance = 7.5f;
    CGraphicalOptions options;
    options.setExplosionDistance(20.0f);
    std::unique_ptr<CUpdateGraphicalOptionsCommand> command(CUpdateGraphicalOptionsCommand::create(options));
    // The second round repeats Do after an Undo and would fail if the command had lost either
    // distance in the first.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(summary(command->Do(model())), "2 ");
        EXPECT_FLOAT_EQ(render::SettingsManager::instance().explosionDistance, 20.0f);
        EXPECT_EQ(summary(command->Undo(model())), "2 ");
        EXPECT_FLOAT_EQ(model()->getGraphicalOptions()->getExplosionDistance(), 7.5f);
        EXPECT_FLOAT_EQ(render::SettingsManager::instance().explosionDistance, 7.5f);
    }
}

TEST_F(ControllerFixture, ClosingADrawingUnsavedUndoesItsViewsCommandsOnly)
{
    CDimensionDrawing& drawing = projectDrawing(*model());
    auto* insert = new CInsertDimLineCommand;
    insert->setLine(lineTo(kSide, kBottom, 12));
    insert->setDrawingId(0);
    insert->setView(1);
    auto* deletion = new CDeleteDimLineCommand(kProject, 0, 1);
    deletion->setView(1);
    auto* rename = new CUpdateDimDrawingCommand;
    rename->drawingId = 0;
    rename->name = "Plan";
    rename->setView(2);
    // The rename for view 2 runs between the two commands of view 1, so the selective undo has to
    // pass over it and still reach the insert below.
    ASSERT_TRUE(controller->executeCommand(insert, nullptr));
    ASSERT_TRUE(controller->executeCommand(rename, nullptr));
    ASSERT_TRUE(controller->executeCommand(deletion, nullptr));
    ASSERT_EQ(drawing.dimensionLines().size(), 2);

    OfView viewOne(1);
    controller->selectiveUndo(3, viewOne);
    EXPECT_EQ(drawing.dimensionLines().size(), 2);
    EXPECT_EQ(drawing.getDimensionLineByID(2), nullptr);
    ASSERT_NE(drawing.getDimensionLineByID(1), nullptr);
    EXPECT_EQ(drawing.getDimensionLineByID(1)->getCarryOver(), 40);
    EXPECT_EQ(drawing.getName(), "Plan");
}
