// Every command class of the controller: Do, Undo, Do, Undo on the fixture returns to the
// same state dumps and yields the expected change records each time. Other test files add
// the rows of their commands to the same table.

#include "CommandPropertyTable.h"

#include "commands/CApplyFilterCommand.h"
#include "commands/CUpdateBoardColorCommand.h"
#include "commands/CUpdateBoardInObjectColorCmd.h"
#include "commands/CChangeCurrentAttribute.h"
#include "commands/CCloneAndMirrorObjectCommand.h"
#include "commands/CCloneHoleCommand.h"
#include "commands/CCloneObjectCommand.h"
#include "commands/CDeleteHoleCommand.h"
#include "commands/CDeleteObjectCommand.h"
#include "commands/CInsertHoleCommand.h"
#include "commands/CInsertObjectCommand.h"
#include "commands/CRotateItemCommand.h"
#include "commands/CChangeCurrentFace.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CHistoryGroupCommand.h"
#include "commands/CInsertDimModeCommand.h"
#include "commands/CNegateWrapperCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"
#include "commands/CSwitchOnOffEditSlantingCommand.h"
#include "commands/CSwitchSplitModeOnOffCommand.h"
#include "commands/CSwitchOnOffEditSurfaceCommand.h"
#include "commands/CSwitchOnOffShrinkStretchCommand.h"
#include "commands/CSwitchOnOffTapeMeasureCommand.h"
#include "commands/CToggleExplodeModeCommand.h"
#include "commands/CUpdateGraphicalOptionsCommand.h"
#include "commands/CUpdateProjectInfoCommand.h"

namespace {

// Owns a negated command together with the one it wraps.
struct OwningNegation : CNegateWrapperCommand
{
    // The wrapper gets the bare pointer, and owned deletes that same command when the wrapper
    // goes.
    explicit OwningNegation(ICommand* wrapped) : CNegateWrapperCommand(wrapped), owned(wrapped) {}
    std::unique_ptr<ICommand> owned;
};

// Initialising this constant is what adds the rows. The table is a local static inside
// commandRows, so it exists whichever test file is initialised first. In the record strings of
// these rows each entry ends with a space, and a trailing u turns up in undo strings alone.
const bool registered = addCommandRows({
        {"level",
         [](ControllerFixture&, IModel& model, CBoard&) {
             // A level change also makes its container the selection; it starts as that.
             model.setCurrentItemIdentifier(model.getCurrentContainer());
             return new CChangeCurrentLevelCommand(eAssemblyLevel, ItemIdentifier(0, eAssemblyItem));
         },
         "1:4 ", "1:4 "},
        {"edge",
         [](ControllerFixture&, IModel&, CBoard& side) {
             // Picking one kind of face clears the other for good; start with it clear.
             side.CSurfaceMixinCollection::collection().setCurrentId(-1);
             FaceIdentifier edge = faceOf(*side.getEdgeByIndex(2));
             return CChangeCurrentFace::create(edge);
         },
         "17:4 ", "17:4u "},
        {"surface",
         [](ControllerFixture&, IModel&, CBoard& side) {
             // Mirror of the edge row: here the edges are cleared, since picking the surface would
             // clear them and undo would not bring them back.
             side.CEdgeMixinCollection::collection().setCurrentId(-1);
             int id = -1;
             FaceIdentifier surface = faceOf(*side.getSurfaceByNumber(0, id));
             return CChangeCurrentFace::create(surface);
         },
         "18:4 ", "18:4u "},
        {"hole",
         [](ControllerFixture&, IModel&, CBoard& side) {
             CEdge* edge = side.getEdgeByIndex(1);
             int id = -1;
             const AttributeIdentifier hole = holeOf(*edge->getHoleByNumber(0, id));
             // The identifier is built first, then the edge's current hole is cleared. If the hole
             // were current already, Do would change nothing and the check that the state differs
             // after it would fail.
             edge->collection().setCurrentId(-1);
             return CChangeCurrentAttribute::create(hole);
         },
         "27:4 ", "27:4u "},
        {"explode", [](ControllerFixture&, IModel&, CBoard&) { return CToggleExplodeModeCommand::create(true); },
         "21 ", "21 "},
        {"slanting edit",
         [](ControllerFixture&, IModel&, CBoard&) { return CSwitchOnOffEditSlantingCommand::create(true); }, "23 ",
         "23 "},
        {"surface edit",
         [](ControllerFixture&, IModel&, CBoard&) { return CSwitchOnOffEditSurfaceCommand::create(true); }, "22 ",
         "22 "},
        {"shrink and stretch",
         [](ControllerFixture&, IModel&, CBoard&) { return CSwitchOnOffShrinkStretchCommand::create(true, true); },
         "32 ", "32 "},
        {"split mode",
         [](ControllerFixture&, IModel&, CBoard&) { return CSwitchSplitModeOnOffCommand::create(true); }, "33 ",
         "33 "},
        {"tape measure",
         [](ControllerFixture&, IModel&, CBoard&) { return CSwitchOnOffTapeMeasureCommand::create(true); }, "24 ",
         "24 "},
        {"dimension mode",
         [](ControllerFixture&, IModel&, CBoard&) {
             auto* command = new CInsertDimModeCommand;
             command->setDrawingId(0);
             command->setShowOnly(true);
             command->setView(1);
             return command;
         },
         "29:3 ", "29:3 "},
        {"selection",
         [](ControllerFixture&, IModel& model, CBoard&) {
             // Selecting moves the current elements along the path; start where undo ends.
             model.setCurrentSelection({kSide, kBottom});
             model.setCurrentSelection({kDoor});
             return new CSelectItemsCommand({kSide, kBottom}, false);
         },
         "35 6:4 6:4 ", "35 8:4u "},
        {"selection added",
         [](ControllerFixture&, IModel& model, CBoard&) {
             // Two steps as in the row above: Side is made current on its path first, then the
             // door becomes the selection that undo has to return to.
             model.setCurrentSelection({kSide});
             model.setCurrentSelection({kDoor});
             return CSelectItemsCommand::create(kSide, true);
         },
         "6:4 ", "35 8:4u "},
        {"selection with a level change",
         [](ControllerFixture&, IModel& model, CBoard&) {
             // The level change selects its container (the door) and is undone first, so
             // undo ends with the door selected.
             model.setCurrentSelection({kDoor});
             // The board lies inside the door, so selecting it needs another level than the
             // current one; the change of level comes first in the records of both Do and Undo.
             return CSelectItemsCommand::create(std::vector<ItemIdentifier>{ItemIdentifier(0, 0, 0, eBoardInDoor)},
                                                false);
         },
         "1:4 35 10:4 ", "1:4 35 8:4u "},
        {"nested",
         [](ControllerFixture&, IModel&, CBoard&) {
             // Undo reports in the order of pushing, the same as Do: 23 for the slanting switch,
             // then 21 for the explode switch.
             auto* nested = new CNestedCommands;
             nested->pushCommand(CSwitchOnOffEditSlantingCommand::create(true));
             nested->pushCommand(CToggleExplodeModeCommand::create(true));
             return nested;
         },
         "23 21 ", "23 21 "},
        {"history group",
         [](ControllerFixture&, IModel&, CBoard&) {
             // The two switches are pushed in the same order as in the nested row, yet Do reports
             // 21 before 23 and only Undo reports 23 before 21. The two containers therefore
             // cannot stand in for each other where the order of records matters.
             auto* group = new CHistoryGroupCommand(true);
             group->pushCommand(CSwitchOnOffEditSlantingCommand::create(true));
             group->pushCommand(CToggleExplodeModeCommand::create(true));
             return group;
         },
         "21 23 ", "23 21 "},
        {"negation",
         [](ControllerFixture&, IModel& model, CBoard&) {
             // The switch is turned on here, before the first dump, so the starting state is the
             // one with it on; Do of the negation takes it back and Undo turns it on again.
             // Without the call there would be nothing to take back.
             ICommand* slanting = CSwitchOnOffEditSlantingCommand::create(true);
             slanting->Do(&model);
             return new OwningNegation(slanting);
         },
         "23 ", "23 "},
        {"insert",
         [](ControllerFixture&, IModel& model, CBoard&) {
             model.setCurrentItemIdentifier(kSide);
             return CInsertObjectCommand::create(eBoardInAssembly, "Shelf", nullptr, ItemIdentifier(0, eAssemblyItem));
         },
         "35 6:4 6:0 ", "35 6:4u 6:0u "},
        {"delete",
         [](ControllerFixture&, IModel& model, CBoard&) {
             model.setCurrentLevel(eAssemblyLevel);
             model.setCurrentItemIdentifier(kBottom);
             return CDeleteObjectCommand::create(kBottom);
         },
         "6:1 ", "6:1u "},
        {"clone",
         [](ControllerFixture&, IModel& model, CBoard&) {
             model.setCurrentItemIdentifier(kSide);
             return CCloneObjectCommand::create(kSide, nullptr, "", 0, 1);
         },
         "6:2 ", "6:2u "},
        {"clone and mirror",
         [](ControllerFixture&, IModel& model, CBoard&) {
             model.setCurrentItemIdentifier(kDoor);
             return CCloneAndMirrorObjectCommand::create(kDoor);
         },
         "8:2 ", "8:2u "},
        {"turn",
         [](ControllerFixture&, IModel&, CBoard&) {
             return CRotateItemCommand::create(eAssemblyItem, ItemIdentifier(0, eAssemblyItem), eRotate90, false);
         },
         "5:3 ", "5:3u "},
        {"board turn",
         [](ControllerFixture&, IModel&, CBoard&) {
             return CRotateItemCommand::create(eBoardInAssembly, kSide, eRotate270, true);
         },
         "6:3 ", "6:3u "},
        {"filter",
         [](ControllerFixture&, IModel& model, CBoard&) {
             // Undo keeps the applied column current: start from it.
             model.getFilterByType(eGeneralSpreadsheet)->setCurrentColumn(2);
             auto* command = new CApplyFilterCommand;
             command->column = 2;
             command->values = QStringList{"Oak", "Birch"};
             command->spreadsheetKind = eGeneralSpreadsheet;
             command->m_commadCuase = eSpreadsheetFilter;
             return command;
         },
         "3:3 ", "3:3u "},
        {"board colour",
         [](ControllerFixture&, IModel&, CBoard& side) {
             // The command is built from the board itself, not from an identifier, so it is tied
             // to the model that exists while this row runs.
             auto* command = new CUpdateBoardColorCommand(&side);
             command->setColor(QColor(200, 0, 0));
             return command;
         },
         "6:3 ", "6:3u "},
        {"board colour inside a door",
         [](ControllerFixture&, IModel&, CBoard& side) {
             int id = -1;
             // The door's board is reached from the side panel: up to the assembly, down to its
             // first door, then to that door's first board. The casts lead from the returned base
             // types to the concrete classes; id is only scratch space.
             auto* assembly = dynamic_cast<CAssembly*>(side.getParent());
             auto* door = dynamic_cast<CDoor*>(assembly->doors().getElemByNumber(0, id));
             auto* board = dynamic_cast<CBoard*>(door->boards().getElemByNumber(0, id));
             auto* command = new CUpdateBoardInObjectColorCmd(board);
             command->setColor(QColor(0, 0, 250));
             // The cause is set by hand, and the expected record is 10:3, where the board directly
             // in the assembly gives 6:3.
             command->setCause(eBoardInDoor);
             return command;
         },
         "10:3 ", "10:3u "},
        {"insert hole",
         [](ControllerFixture&, IModel&, CBoard& side) {
             auto* hole = new CHole;
             hole->setHoleName("pin");
             return CInsertHoleCommand::create(faceOf(*side.getEdgeByIndex(2)), hole);
         },
         "27:0 ", "27:0u "},
        {"delete hole",
         [](ControllerFixture&, IModel&, CBoard& side) {
             int id = -1;
             CSurface* surface = side.getSurfaceByNumber(0, id);
             // Number 1 is the second hole, so the surface needs at least two; id is overwritten
             // by both lookups.
             return CDeleteHoleCommand::create(holeOf(*surface->getHoleByNumber(1, id)));
         },
         "28:1 ", "28:1u "},
        {"clone hole",
         [](ControllerFixture&, IModel&, CBoard& side) {
             int id = -1;
             return CCloneHoleCommand::create(holeOf(*side.getEdgeByIndex(1)->getHoleByNumber(0, id)));
         },
         "27:2 ", "27:2u "},
        {"project information",
         [](ControllerFixture&, IModel& model, CBoard&) {
             auto* command = new CUpdateProjectInfoCommand(model.getCurrentProject());
             // Flipped rather than set to a fixed value, so Do makes a change whichever units the
             // project starts with: metric becomes imperial and imperial becomes metric.
             command->units = command->units == eUnits::eMetric ? eUnits::eImperial : eUnits::eMetric;
             return command;
         },
         "4:3 ", "4:3u "},
        {"graphical options",
         [](ControllerFixture&, IModel&, CBoard&) {
             CGraphicalOptions options;
             options.setExplosionDistance(12);
             return CUpdateGraphicalOptionsCommand::create(options);
         },
         "2 ", "2 "},
});

} // namespace

// One test runs the whole table. The checks are expectations, not assertions, so a failed check in
// one row does not keep the later rows from running.
TEST_F(ControllerFixture, EveryCommandUndoesAndRedoesToTheSameStates)
{
    for (const CommandRow& row : commandRows()) {
        SCOPED_TRACE(row.name);
        // GoogleTest has already called SetUp once and will call TearDown once more at the end, so
        // with n rows each runs n + 1 times and both have to bear repetition. The pair around each
        // row keeps a change left by one command from reaching the next.
        SetUp();
        std::unique_ptr<ICommand> command(row.make(*this, *model(), *side));
        // Taken after make, so whatever the row prepared counts as the starting state.
        const std::string before = dump();

        EXPECT_EQ(summary(command->Do(model())), row.doRecords);
        const std::string after = dump();
        // A command that changed nothing would pass all the undo comparisons, so a visible effect
        // is required.
        EXPECT_FALSE(sameState(after, before));
        EXPECT_EQ(summary(command->Undo(model())), row.undoRecords);
        EXPECT_TRUE(sameState(dump(), before));
        // The second round finds commands that work only once, such as one that hands over an
        // object on the first Do and has none left for the next.
        EXPECT_EQ(summary(command->Do(model())), row.doRecords);
        EXPECT_TRUE(sameState(dump(), after));
        EXPECT_EQ(summary(command->Undo(model())), row.undoRecords);
        EXPECT_TRUE(sameState(dump(), before));
        // The command goes before TearDown, because some rows build theirs from pointers to boards
        // of the fixture's model.
        command.reset();
        TearDown();
    }
}
