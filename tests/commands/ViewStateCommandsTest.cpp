/*
 * Runs the commands that change what is being viewed or picked: level, selection, current face or
 * hole, explode and tape modes, and the drawing open in a view. Some tests go through the
 * controller to cover its undo history and signals, others call Do and Undo on the model directly
 * to read the returned records. Records are compared as short text: the change source, then a
 * colon and the action type if there are details, with "u" marking an undo. Several commands
 * deliberately do not restore everything on undo, and the expected values pin that down.
 */
#include "CommandFixture.h"

#include "commands/CChangeCurrentAttribute.h"
#include "commands/CChangeCurrentFace.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CInsertDimModeCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"
#include "commands/CSwitchOnOffTapeMeasureCommand.h"
#include "commands/CToggleExplodeModeCommand.h"
#include "commands/DimLineActionDetails.h"
#include "commands/ProjectEditModes.h"

namespace {

const ItemIdentifier kProject(eProjectItem, {});
const ItemIdentifier kAssembly(0, eAssemblyItem);
const ItemIdentifier kSide(0, 0, eBoardInAssembly);
const ItemIdentifier kBottom(0, 1, eBoardInAssembly);
const ItemIdentifier kDoor(0, 0, eDoorInAssembly);
const ItemIdentifier kPanel(0, 0, 0, eBoardInDoor);
const ItemIdentifier kHandle(0, 0, 0, eHardwareInDoor);

// A board has one collection() from its edge mixin and another from its surface mixin, so the base
// class must be named to choose between them. The result is -1 when no edge is current.
int currentEdge(CBoard& board)
{
    return board.CEdgeMixinCollection::collection().getCurrentId();
}

int currentSurface(CBoard& board)
{
    return board.CSurfaceMixinCollection::collection().getCurrentId();
}

} // namespace

TEST_F(ControllerFixture, ChangingToABoardLevelClearsTheBoardsFacesForGood)
{
    model()->setCurrentItemIdentifier(kSide);
    // The fixture starts with an edge and a surface current; without that, the -1 values below
    // would prove nothing.
    ASSERT_EQ(currentEdge(*side), 3);
    ASSERT_EQ(currentSurface(*side), 1);

    ASSERT_TRUE(controller->executeCommand(CChangeCurrentLevelCommand::create(eBoardInAssemblyLevel, kSide, false),
                                           nullptr));
    EXPECT_EQ(model()->getCurrentLevel(), eBoardInAssemblyLevel);
    EXPECT_EQ(model()->getCurrentContainer(), kSide);
    EXPECT_EQ(currentEdge(*side), -1);
    EXPECT_EQ(currentSurface(*side), -1);

    // Undo brings back the level and its container, while the cleared edge and surface stay at -1.
    controller->Undo(false);
    EXPECT_EQ(model()->getCurrentLevel(), eProjectLevel);
    EXPECT_EQ(model()->getCurrentContainer(), kProject);
    EXPECT_EQ(currentEdge(*side), -1);
    EXPECT_EQ(currentSurface(*side), -1);
}

TEST_F(ControllerFixture, ChangingLevelSwitchesSlantingAndExplodeOffInTheSameStep)
{
    // Both modes are set directly on the model, so the level change is the only step there is to
    // undo.
    ProjectEditModes::of(*project).slantingEditMode = true;
    assembly->setExplodeMode(true);
    std::vector<QString> status;
    connections.push_back(QObject::connect(controller, &CController::broadcastInfoMessage,
                                           [&status](const QString& message) { status.push_back(message); }));

    ASSERT_TRUE(controller->executeCommand(CChangeCurrentLevelCommand::create(eAssemblyLevel, kAssembly, false),
                                           nullptr));
    EXPECT_FALSE(ProjectEditModes::of(*project).slantingEditMode);
    EXPECT_FALSE(assembly->getExplodeMode());

    controller->Undo(false);
    EXPECT_TRUE(ProjectEditModes::of(*project).slantingEditMode);
    EXPECT_TRUE(assembly->getExplodeMode());
    // Leaving explode mode announces "Ready" and the undo announces the mode again. The slanting
    // mode changes without a status message.
    EXPECT_EQ(status, (std::vector<QString>{"Ready", "Explode mode ON"}));
}

TEST_F(ControllerFixture, ALevelChangeSelectsTheCurrentItemOnlyWhenThereIsOne)
{
    struct Case
    {
        std::vector<ItemIdentifier> selection;
        bool selectCurrentItem;
        std::string records;
    };
    // The extra records "35 6:4 " appear only in the last row, where the flag is set and exactly
    // one item is selected. No selection, a cleared flag or two items give the level record alone.
    const Case cases[] = {
        {{}, true, "1:4 "},
        {{kSide}, false, "1:4 "},
        {{kSide, kBottom}, true, "1:4 "},
        {{kSide}, true, "35 6:4 1:4 "},
    };
    for (const Case& c : cases) {
        model()->setCurrentSelection(c.selection);
        std::unique_ptr<CNestedCommands> change(
            CChangeCurrentLevelCommand::create(eAssemblyLevel, kAssembly, c.selectCurrentItem));
        EXPECT_EQ(summary(change->Do(model())), c.records) << c.selection.size() << c.selectCurrentItem;
        // Taking the change back lets the next row start from the same level.
        change->Undo(model());
    }
}

TEST_F(ControllerFixture, PickingAFaceClearsTheOtherKindAndUndoRestoresOnlyThePickedKind)
{
    struct Case
    {
        const char* name;
        // A function rather than a value, because the identifier has to be read from the board
        // after the row's own SetUp has run.
        std::function<FaceIdentifier()> face;
        int edgeAfter, surfaceAfter, edgeUndone, surfaceUndone;
    };
    // The start is edge 3 and surface 1. Picking edge 1 gives 1 and -1, and undo gives 3 and -1:
    // the surface cleared along the way does not return. Picking surface 0 mirrors this, ending at
    // -1 and 1.
    const Case cases[] = {
        {"edge", [this] { return faceOf(*side->getEdgeByIndex(1)); }, 1, -1, 3, -1},
        {"surface", [this] { int id = -1; return faceOf(*side->getSurfaceByNumber(0, id)); }, -1, 0, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        FaceIdentifier face = c.face();
        ASSERT_TRUE(controller->executeCommand(CChangeCurrentFace::create(face), nullptr));
        EXPECT_EQ(currentEdge(*side), c.edgeAfter);
        EXPECT_EQ(currentSurface(*side), c.surfaceAfter);
        controller->Undo(false);
        EXPECT_EQ(currentEdge(*side), c.edgeUndone);
        EXPECT_EQ(currentSurface(*side), c.surfaceUndone);
        TearDown();
    }
}

TEST_F(ControllerFixture, AFaceThatIsGoneChangesNothingAndReportsNothing)
{
    FaceIdentifier gone = faceOf(*side->getEdgeByIndex(1));
    // The path still leads to the right board, but its last id matches no edge there.
    gone.ids.back() = 42;
    const std::string before = dump();
    CChangeCurrentFace command(gone);

    EXPECT_TRUE(command.Do(model()).empty());
    EXPECT_TRUE(sameState(dump(), before));
}

TEST_F(ControllerFixture, AHoleChangeToAMissingHoleKeepsTheCurrentHoleButStillReports)
{
    int id = -1;
    CSurface* surface = side->getSurfaceByNumber(0, id);
    AttributeIdentifier missing = holeOf(*surface->getHoleByID(0));
    missing.ids.back() = 9;
    const int current = surface->collection().getCurrentId();
    std::unique_ptr<CChangeCurrentAttribute> command(CChangeCurrentAttribute::create(missing));

    // The record is sent although hole 9 was not found, so listeners cannot take it as proof that
    // the current hole changed.
    EXPECT_EQ(summary(command->Do(model())), "28:4 ");
    EXPECT_EQ(surface->collection().getCurrentId(), current);

    // A default identifier names no owner, which shows as change source -1 in both directions.
    std::unique_ptr<CChangeCurrentAttribute> nowhere(CChangeCurrentAttribute::create(AttributeIdentifier()));
    EXPECT_EQ(summary(nowhere->Do(model())), "-1:4 ");
    EXPECT_EQ(summary(nowhere->Undo(model())), "-1:4u ");
}

TEST_F(ControllerFixture, ExplodeWithoutACurrentAssemblyOnlyAnnounces)
{
    // With -1 no assembly is current, so the command has nothing to switch.
    project->assemblies().setCurrentId(-1);
    std::vector<QString> status;
    connections.push_back(QObject::connect(controller, &CController::broadcastInfoMessage,
                                           [&status](const QString& message) { status.push_back(message); }));
    const std::string before = dump();
    CToggleExplodeModeCommand command(true);

    EXPECT_EQ(summary(command.Do(model())), "21 ");
    EXPECT_TRUE(sameState(dump(), before));
    command.Undo(model());
    // The status line still follows Do and Undo, though no assembly changed its mode.
    EXPECT_EQ(status, (std::vector<QString>{"Explode mode ON", "Ready"}));
    EXPECT_FALSE(assembly->getExplodeMode());
}

TEST_F(ControllerFixture, TheTapeSwitchStoresItsValueInTheProjectAndTwoRunsRestoreTheFlag)
{
    // A reference into the project's own modes, so it shows what each run writes.
    bool& shown = ProjectEditModes::of(*project).tapeMeasureMode;
    CSwitchOnOffTapeMeasureCommand command(true);

    EXPECT_EQ(summary(command.Do(model())), "24 ");
    EXPECT_TRUE(shown);
    // Do and Undo both write the held value and leave the opposite for the next run: true, false,
    // then true again.
    EXPECT_EQ(summary(command.Undo(model())), "24 ");
    EXPECT_FALSE(shown);
    command.Do(model());
    EXPECT_TRUE(shown);
}

TEST_F(ControllerFixture, WithoutAModelTheTapeSwitchFlipsItsOwnValue)
{
    CSwitchOnOffTapeMeasureCommand command(true);
    // Without a model the held value still turns from true to false. The next run therefore writes
    // false over the true set in between.
    EXPECT_EQ(summary(command.Do(nullptr)), "24 ");
    ProjectEditModes::of(*project).tapeMeasureMode = true;
    command.Do(model());
    EXPECT_FALSE(ProjectEditModes::of(*project).tapeMeasureMode);
}

TEST_F(ControllerFixture, OpeningADrawingInAViewSwapsWithWhatWasOpen)
{
    struct Case
    {
        const char* name;
        // Null means that the drawing belongs to the container of the current level, which is the
        // project here.
        const ItemIdentifier* owner;
        std::function<CDimensionDrawingMixinCollection&()> drawings;
    };
    const Case cases[] = {
        {"current level's container", nullptr, [this]() -> CDimensionDrawingMixinCollection& { return *project; }},
        {"named owner", &kAssembly, [this]() -> CDimensionDrawingMixinCollection& { return *assembly; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDimensionDrawingMixinCollection& drawings = c.drawings();
        // A drawing already open in view 1 makes the exchange visible: Do puts 0 there and keeps
        // 5, Undo puts 5 back.
        drawings.openDrawingPerView[1] = 5;
        auto* command = new CInsertDimModeCommand;
        command->setDrawingId(0);
        command->setShowOnly(true);
        command->setView(1);
        command->setDrawingItemIdentifier(c.owner);
        std::vector<const DimLineActionDetails*> details;
        connections.push_back(QObject::connect(controller, &IController::ModelChanged,
                                               [&details](const std::vector<CActionInfo>& records) {
                                                   // The cast gives null for details of another type,
                                                   // which is why the pointer is asserted before it is
                                                   // read.
                                                   details.push_back(
                                                       dynamic_cast<const DimLineActionDetails*>(records[0].getDetails()));
                                               }));

        ASSERT_TRUE(controller->executeCommand(command, nullptr));
        EXPECT_EQ(drawings.openDrawingPerView[1], 0);
        EXPECT_EQ(drawings.readOnlyPerView[1], 1);
        ASSERT_TRUE(details.back());
        EXPECT_EQ(details.back()->viewNumber, 1);
        EXPECT_FALSE(details.back()->undo);
        controller->Undo(false);
        EXPECT_EQ(drawings.openDrawingPerView[1], 5);
        EXPECT_EQ(drawings.readOnlyPerView[1], 0);
        ASSERT_TRUE(details.back());
        EXPECT_EQ(details.back()->viewNumber, 1);
        // Undo is the same exchange run again and is reported as an ordinary opening, not flagged
        // as an undo.
        EXPECT_FALSE(details.back()->undo);
        // The details carry an identifier only if the command was given an owner.
        EXPECT_EQ(details.back()->getIdentifier() != nullptr, c.owner != nullptr);
        // The slot writes to this iteration's vector by reference, so it must be disconnected
        // before the vector goes out of scope.
        QObject::disconnect(connections.back());
    }
}

TEST_F(ControllerFixture, ADimensionModeForAViewOutsideTheLayoutChangesNothing)
{
    const std::string before = dump();
    // One view number below the range and one above it; neither may reach the per-view arrays.
    for (int view : {-1, 10}) {
        CInsertDimModeCommand command;
        command.setDrawingId(0);
        command.setView(view);
        EXPECT_TRUE(command.Do(model()).empty()) << view;
        EXPECT_TRUE(command.Undo(model()).empty()) << view;
    }
    EXPECT_TRUE(sameState(dump(), before));
}

TEST_F(ControllerFixture, SelectingFromAnotherLevelChangesLevelFirstAndUndoesBothAtOnce)
{
    // The items lie in a door while the project level is current, so a level change has to come
    // before the selection.
    std::unique_ptr<CNestedCommands> probe(CSelectItemsCommand::create({kPanel, kHandle}, false));
    ASSERT_EQ(probe->children().size(), 2u) << "a level change, then the selection";
    EXPECT_FALSE(probe->editModel());

    ASSERT_TRUE(controller->executeCommand(CSelectItemsCommand::create({kPanel, kHandle}, false), nullptr));
    EXPECT_EQ(model()->getCurrentLevel(), eDoorLevel);
    EXPECT_EQ(model()->getCurrentContainer(), kDoor);
    EXPECT_EQ(model()->getCurrentSelection(), (std::vector<ItemIdentifier>{kPanel, kHandle}));

    // The door level is current by now, which leaves the selection as the only child.
    std::unique_ptr<CNestedCommands> sameLevel(CSelectItemsCommand::create(std::vector<ItemIdentifier>{kPanel}, false));
    EXPECT_EQ(sameLevel->children().size(), 1u);

    controller->Undo(false);
    EXPECT_EQ(model()->getCurrentLevel(), eProjectLevel);
    EXPECT_EQ(model()->getCurrentContainer(), kProject);
    // The empty history shows that level and selection went in as one step.
    EXPECT_FALSE(controller->isUndoAvailable());
}

TEST_F(ControllerFixture, SelectionRecordsTellWhatToHighlight)
{
    // Adding reports just the new item, while replacing starts with the bare record "35". Undo
    // back to two items repeats a flagged record for each; undo back to one gives a single record
    // without the flag.
    struct Case
    {
        const char* name;
        std::vector<ItemIdentifier> before;
        std::vector<ItemIdentifier> items;
        bool add;
        std::string doRecords;
        std::string undoRecords;
        std::vector<ItemIdentifier> selected;
    };
    // Selection flags are shown as "s" after the record.
    const Case cases[] = {
        {"empty list", {kSide}, {}, false, "35 ", "35 6:4u ", {}},
        {"added to two", {kSide, kBottom}, {kDoor}, true, "8:4s ", "35 6:4us 6:4us ", {kSide, kBottom, kDoor}},
        {"replacing one", {kSide}, {kBottom}, false, "35 6:4s ", "35 6:4u ", {kBottom}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model()->setCurrentSelection(c.before);
        CSelectItemsCommand command(c.items, c.add);
        // Formats a record with its selection flag as well: source 6, action type 4, undone and
        // flagged, becomes "6:4us ".
        const auto text = [](const std::vector<CActionInfo>& records) {
            std::string out;
            for (const CActionInfo& record : records) {
                out += std::to_string(record.getChangeSource());
                if (const ActionDetails* d = record.getDetails())
                    out += ":" + std::to_string(d->actionType) + (d->undo ? "u" : "") + (d->selection ? "s" : "");
                out += " ";
            }
            return out;
        };

        EXPECT_EQ(text(command.Do(model())), c.doRecords);
        EXPECT_EQ(model()->getCurrentSelection(), c.selected);
        // The source is the type of the first item selected. An empty list has none, so the first
        // item of the earlier selection supplies it, as it does after an undo.
        EXPECT_EQ(command.getChangeSource(), c.items.empty() ? c.before.front().type : c.items.front().type);
        EXPECT_EQ(text(command.Undo(model())), c.undoRecords);
        EXPECT_EQ(model()->getCurrentSelection(), c.before);
        EXPECT_EQ(command.getChangeSource(), c.before.front().type);
    }
}
