/*
 * Checks that the form keeps its render objects in step with the model. A test loads the project,
 * then changes it through a command or undo, or alters the model directly and passes a hand-made
 * record to emitModelChanged(), and looks up the result in the registry. With hand-made records
 * the form knows just what the record says, which shows how it reads the flags. Other tests follow
 * the board count signal, the units of the views, the load warnings and the end of the form.
 */
#include "FormFixture.h"

#include "commands/ActionDetails.h"
#include "commands/AttributeActionDetails.h"
#include "commands/BoardActionDataDoUndo.h"
#include "commands/CInsertObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"

#include "RoundHole.h"
#include "Views/DimensionLineLayout.h"

#include <OgreSceneNode.h>

#include <QSignalSpy>

namespace {

// Makes the record that tells the form about a change. The geometry flag is set by the caller, so
// a record can also deny a change of size that the model did make.
std::shared_ptr<ActionDetails> details(const ItemIdentifier& id, ActionDetails::eActionType action, bool geometry)
{
    auto made = std::make_shared<ActionDetails>();
    made->setIdentifier(id);
    made->actionType = action;
    made->geometryChanged = geometry;
    return made;
}

// Unlike the selection fixture, this one does not load in a SetUp() of its own: some tests have to
// change the project between buildProject() and load().
class Sync : public FormTest
{
};

TEST_F(Sync, ABatchAskingForSeveralRepaintsRepaintsOnceAndNoProjectDisablesTheForm)
{
    load();
    EXPECT_TRUE(form->isEnabled());
    // Counting starts after the load, so the paints of opening the project are not included. The
    // three actions go out in one call and therefore form one batch.
    PaintCounter counter;
    form->layout()->installEventFilter(&counter);
    controller->emitModelChanged(
        {CActionInfo(eNestedCommands), CActionInfo(eDeselectAll), CActionInfo(eNestedCommands)});
    EXPECT_EQ(counter.paints, 1);
    form->layout()->removeEventFilter(&counter);

    controller->newModel();
    EXPECT_FALSE(form->isEnabled());
}

TEST_F(Sync, TheLoadBuildsTheRoomAndEveryAssemblyWithItsChildren)
{
    load();
    // The project's identifier carries an empty id list. The registry must hold the very object
    // that the form calls its render project, not a copy.
    EXPECT_EQ(registry().getItem<render::Project>(ItemIdentifier(eProjectItem, {})), form->renderProject());
    // Room size in render axes: width, depth, height.
    EXPECT_EQ(form->renderProject()->getDimensions(), Ogre::Vector3(3000, 3000, 2400));
    EXPECT_NE(registry().getItem<render::Assembly>(cabinet()), nullptr);
    EXPECT_NE(registry().getItem<render::Assembly>(ItemIdentifier(secondId, eAssemblyItem)), nullptr);
    EXPECT_NE(registry().getItem<render::Board>(blockIdentifier()), nullptr);
    EXPECT_NE(registry().getItem<render::Assembly>(door()), nullptr);
}

// An imperial project opened in one view: the views a layout of four brings later label their
// dimension lines in fractions too, and a metric project's in decimals.
TEST_F(Sync, EveryViewALaterLayoutShowsLabelsLengthsInTheProjectsUnits)
{
    for (const eUnits units : {eUnits::eImperial, eUnits::eMetric}) {
        SCOPED_TRACE(units == eUnits::eImperial ? "imperial" : "metric");
        // Drops the project of the pass before, so that each unit system is tested on a newly
        // built one.
        project = nullptr;
        buildProject();
        project->setUnits(units);
        load();
        // The three further views come up after the load, so they cannot have received the units
        // from it directly.
        form->setViewNum(4);
        const bool imperial = units == eUnits::eImperial;
        for (int cell = 1; cell <= OgreViewLayout::kCellCount; ++cell) {
            const render::OgreView* view = form->layout()->getOgreView(cell);
            // 34.5 has an exact float value, so the label shows the format alone: "34 1/2" with
            // fractions, "34.5" without.
            EXPECT_EQ(render::DimensionLineLayout::lengthLabel(34.5f, view->fractionsForDimLines()),
                      imperial ? "34 1/2" : "34.5")
                << "cell " << cell;
        }
        // Back to one view, so that the metric pass also opens its project in a single view.
        form->setViewNum(1);
    }
}

TEST_F(Sync, UndoingABoardInsertRemovesItsRenderBoardAndLowersTheBoardCount)
{
    load();
    // Set up after the load, so the counts below come from the insert and the undo alone.
    QSignalSpy counts(controller, &IController::boardCountChanged);
    ASSERT_TRUE(controller->executeCommand(
        CInsertObjectCommand::create(eBoardInAssembly, "Shelf", nullptr, cabinet()), nullptr));
    ASSERT_EQ(counts.count(), 1);
    const int afterInsert = counts.last().at(0).toInt();
    int shelfId = -1;
    // The command does not hand back the new board's id. The inserted board is the cabinet's
    // current one, so its id is read from there.
    ASSERT_NE(project->getAssemblyByID(cabinetId)->getCurrentBoard(shelfId), nullptr);
    const ItemIdentifier shelf(cabinetId, shelfId, eBoardInAssembly);
    render::Board* shown = registry().getItem<render::Board>(shelf);
    ASSERT_NE(shown, nullptr);

    controller->Undo(false);
    EXPECT_EQ(registry().getItem<render::Board>(shelf), nullptr);
    ASSERT_EQ(counts.count(), 2);
    // Compared with the count after the insert, which keeps the test independent of how many
    // boards the fixture's project has.
    EXPECT_EQ(counts.last().at(0).toInt(), afterInsert - 1);
}

// Undoing a selected board's insert takes the board out of the views' selection; the form must
// not turn that into a command of its own, which would cut off the redo.
TEST_F(Sync, UndoingASelectedBoardsInsertKeepsTheRedo)
{
    load();
    ASSERT_TRUE(controller->executeCommand(
        CInsertObjectCommand::create(eBoardInAssembly, "Shelf", nullptr, cabinet()), nullptr));
    int shelfId = -1;
    ASSERT_NE(project->getAssemblyByID(cabinetId)->getCurrentBoard(shelfId), nullptr);
    const ItemIdentifier shelf(cabinetId, shelfId, eBoardInAssembly);
    ASSERT_TRUE(controller->executeCommand(CSelectItemsCommand::create(shelf, false), nullptr));

    // The first undo takes back the selection, the second the insert.
    controller->Undo(false);
    controller->Undo(false);
    ASSERT_EQ(registry().getItem<render::Board>(shelf), nullptr);
    // A command issued by the form during the undos would have emptied the redo list. The single
    // redo below repeats the insert, the step undone last.
    EXPECT_TRUE(controller->isRedoAvailable());
    controller->Redo();
    EXPECT_NE(registry().getItem<render::Board>(shelf), nullptr) << "redo brings the board back";
}

TEST_F(Sync, TheFormTakesTheShownRenderObjectsAlongWhenItGoes)
{
    load();
    QSignalSpy counts(controller, &IController::boardCountChanged);
    ASSERT_NE(registry().getItem<render::Board>(blockIdentifier()), nullptr);
    // The registry and the controller outlive the form, so both can still be asked: the entries
    // must be gone and the last count sent must be 0.
    form.reset();
    EXPECT_EQ(registry().getItem<render::Board>(blockIdentifier()), nullptr);
    EXPECT_EQ(registry().getItem<render::Assembly>(cabinet()), nullptr);
    ASSERT_FALSE(counts.isEmpty());
    EXPECT_EQ(counts.last().at(0).toInt(), 0);
}

TEST_F(Sync, AnUpdateWithoutTheGeometryFlagLeavesTheRenderBoardAsItWas)
{
    load();
    render::Board* shown = registry().getItem<render::Board>(blockIdentifier());
    const Ogre::Vector3 before = shown->getDimensions();
    // Changes the model alone. The form learns of it through the records below, the first of which
    // says that the geometry is unchanged.
    block->setDimensions({300, 200, 300});

    controller->emitModelChanged(
        {CActionInfo(eBoardInAssembly, details(blockIdentifier(), ActionDetails::eUpdateAction, false))});
    EXPECT_EQ(shown->getDimensions(), before);

    controller->emitModelChanged(
        {CActionInfo(eBoardInAssembly, details(blockIdentifier(), ActionDetails::eUpdateAction, true))});
    // The model's y size is the render board's x size, so the new 200 is looked for in x.
    EXPECT_FLOAT_EQ(shown->getDimensions().x, 200.0f);
}

TEST_F(Sync, ADrawerChangedOnlyInSizeGetsNoTransformUpdateWhileADoorAlwaysDoes)
{
    load();
    auto* drawerView = registry().getItem<render::Assembly>(drawer());
    auto* doorView = registry().getItem<render::Assembly>(door());
    ASSERT_NE(drawerView, nullptr);
    ASSERT_NE(doorView, nullptr);
    // Marks the scene nodes: a transform update puts them back where the objects stand.
    const Ogre::Vector3 marker(-777, -777, -777);
    drawerView->getSceneNode()->setPosition(marker);
    doorView->getSceneNode()->setPosition(marker);
    auto* cabinetModel = project->getAssemblyByID(cabinetId);
    int id = -1;
    // The sizes change but no position does, and both records carry the geometry flag, so the two
    // items differ in their kind alone.
    cabinetModel->getDrawerByNumber(0, id)->setDimensions({160, 500, 450});
    cabinetModel->getDoorByNumber(0, id)->setDimensions({590, 450, 18});

    controller->emitModelChanged(
        {CActionInfo(eDrawerInAssembly, details(drawer(), ActionDetails::eUpdateAction, true)),
         CActionInfo(eDoorInAssembly, details(door(), ActionDetails::eUpdateAction, true))});
    // The node still stands at the marker, so no transform was applied. The next check shows that
    // the update did run: the model's first size, 160, arrives as the render z.
    EXPECT_EQ(drawerView->getSceneNode()->getPosition(), marker);
    EXPECT_FLOAT_EQ(drawerView->getDimensions().z, 160.0f);
    EXPECT_NE(doorView->getSceneNode()->getPosition(), marker);
}

TEST_F(Sync, TheFirstDeliveryOfAShapeRecordOnlyClearsItsAlreadyShownFlag)
{
    load();
    // A record as constructed goes through first; nothing is checked beyond the delivery itself.
    controller->emitModelChanged({CActionInfo(eBoardShape, std::make_shared<BoardActionDataDoUndo>())});
    auto shape = std::make_shared<BoardActionDataDoUndo>();
    // Marks the shape as already on screen. The delivery must use up that mark, so the flag is
    // read back from the same shared record.
    shape->viewCurrent = true;
    controller->emitModelChanged({CActionInfo(eBoardShape, shape)});
    EXPECT_FALSE(shape->viewCurrent);
}

TEST_F(Sync, LoadProblemsShowOneListAfterEveryAssemblyIsIn)
{
    buildProject();
    constexpr int kUnknownMaterial = 99;
    // One board in each of the two assemblies gets a material that the project does not know, so
    // loading either assembly reports a problem.
    block->setTextureId(kUnknownMaterial);
    int id = -1;
    CBoard* lid = boxBoard("Lid", {18, 300, 300});
    lid->setTextureId(kUnknownMaterial);
    project->getAssemblyByID(secondId)->insertBoard(lid, -1);
    // Lets the prompt count, when it shows a warning, how many of the two assemblies are in the
    // registry. A list shown between the two would record 1 instead of 2.
    prompt->shownAssemblies = [this] {
        int shown = 0;
        for (int assembly : {cabinetId, secondId})
            shown += registry().getItem<render::Assembly>(ItemIdentifier(assembly, eAssemblyItem)) != nullptr;
        return shown;
    };
    (void)id;
    load();

    ASSERT_EQ(prompt->listWarnings.size(), 1u);
    EXPECT_EQ(prompt->listWarnings[0].title, "Warning");
    EXPECT_EQ(prompt->listWarnings[0].text, "Errors occured during loading");
    // At least two lines, one problem from each assembly, gathered in the single list.
    EXPECT_GE(prompt->listWarnings[0].lines.size(), 2);
    EXPECT_EQ(prompt->listWarnings[0].assembliesShown, 2);
}

// An edge hole whose contouring is taken away loses its wall profile, as a surface hole does.
TEST_F(Sync, AnEdgeHoleWhoseContouringWasRemovedHasItsWallProfileCleared)
{
    buildProject();
    auto* hole = new CHole;
    hole->setHoleType(eRoundHole);
    hole->setCoordinates({150, 100, 0});
    hole->setDiameter(20);
    hole->setDepthVal(30);
    auto* roundOver = new CContouring;
    roundOver->setContouringType(1);
    roundOver->setDimension({3});
    hole->setContouring(roundOver);
    // The hole gets its contouring before it goes into the edge and before the load, so the render
    // hole is built with a wall profile.
    block->getEdgeByIndex(0)->insertHole(hole, -1);
    load();
    AttributeIdentifier attribute;
    ASSERT_TRUE(hole->getIdentifier(&attribute));
    auto* shown = dynamic_cast<render::RoundHole*>(registry().getAttribute(attribute));
    ASSERT_NE(shown, nullptr);
    // Without a profile at the start, the last check on it would pass with nothing cleared.
    ASSERT_NE(shown->getEdge().mType, 0);

    hole->setContouring(nullptr);
    auto record = std::make_shared<AttributeActionDetails>();
    record->setIdentifier(attribute);
    record->actionType = ActionDetails::eUpdateAction;
    controller->emitModelChanged({CActionInfo(eHoleInEdge, record)});
    // Looked up again, because the update may put a new render object in place of the old one and
    // the earlier pointer must not be relied on.
    shown = dynamic_cast<render::RoundHole*>(registry().getAttribute(attribute));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getEdge().mType, 0);
    // The update also makes the hole the form's current attribute. The pointer is checked before
    // it is followed.
    ASSERT_NE(form->currentAttribute(), nullptr);
    EXPECT_EQ(*form->currentAttribute(), attribute);
}

} // namespace
