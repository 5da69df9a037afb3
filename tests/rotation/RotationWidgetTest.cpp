// The rotation panel over the real controller, the main view form and its real ghost: typed
// angles, quick turns, Done, Cancel's one-step reversal, refusals and the disabled states.

#include "FieldEntries.h"
#include "Widgets/NumberSpinBox.h"
#include "GhostFixture.h"
#include "SpinBoxTyping.h"

#include "Forms/ItemFormController.h"
#include "Forms/RotationWidget.h"
#include "ui/docks/DockWidget.h"
#include "MainView/RotationCommands.h"
#include "commands/CDeleteObjectCommand.h"
#include "commands/CInsertObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/ProjectEditModes.h"
#include "ui/widgets/RotationAnglesSlider.h"

#include <QMainWindow>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>

#include <functional>

namespace {

using Corner = Ogre::AxisAlignedBox::CornerEnum;

// Narrows the model's double coordinates to Ogre's floats so that expectSame can take them. The
// rounding is one reason to compare places with a tolerance such as 0.01 and not exactly.
Ogre::Vector3 vec(const geometry::Vec3& v)
{
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

// Shared ground for the panel's tests. A test arranges the block, calls load(), opens the panel
// with open() or openBlock(), then works it through its named child widgets and reads the outcome
// from the model, the ghost and the command counter.
class Rotation : public GhostTest
{
protected:
    void SetUp() override
    {
        // The base comes first because it attaches the preview to the form and builds the project
        // that the panel is then opened on.
        GhostTest::SetUp();
        panel = std::make_unique<RotationWidget>(nullptr, &preview);
        panel->resize(320, 600);
    }

    void TearDown() override
    {
        // The panel holds a pointer to the preview, so it goes before the base clears that
        // preview. The edit modes are looked up by project outside the fixture, so a mode switched
        // on by one test has to be forgotten here or it could reach the next.
        panel.reset();
        ProjectEditModes::forgetAll();
        GhostTest::TearDown();
    }

    // Makes the item current at the level and opens the panel with the corner.
    void open(IEntity* item, eHierarchyLevelType level, int corner = -1)
    {
        model()->setCurrentLevel(level);
        model()->setCurrentItem(item);
        // Showing a visible widget does nothing in Qt, so the panel is hidden first. Each call
        // then gives a real opening with the new corner already set, even when a test opens the
        // panel in a loop.
        panel->hide();
        panel->setPivotCorner(corner);
        panel->show();
        // A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    }
    void openBlock(int corner = -1) { open(block, eAssemblyLevel, corner); }

    // Looks through the whole widget tree under the panel by object name. ASSERT macros need a
    // void function, so a wrong name is recorded as a failure and null goes back to the caller.
    template <class T>
    T* child(const char* name) const
    {
        auto* found = panel->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The axis must be a capital letter, as it becomes part of the object name: 'Z' gives
    // "rotationAngleZSpinBox".
    NumberSpinBox* spinBox(char axis) const
    {
        const std::string name = std::string("rotationAngle") + axis + "SpinBox";
        return child<NumberSpinBox>(name.c_str());
    }
    // Sends a real mouse click, so a disabled button ignores it. RotationAngleEntry depends on
    // that when it clicks refused buttons.
    void click(const char* button) const { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    void type(char axis, int angle) const { typeInto(*spinBox(axis), QString::number(angle)); }

    // Gives the stored angles in degrees as they stand. They are not brought back below 360, so a
    // block turned repeatedly may read 390 or 570.
    Ogre::Vector3 anglesOf(const IEntity& item) const
    {
        return {static_cast<float>(EntityGraphOperations::rotationAngleX(item)),
                static_cast<float>(EntityGraphOperations::rotationAngleY(item)),
                static_cast<float>(EntityGraphOperations::rotationAngleZ(item))};
    }
    // Writes the angles straight into the model without a command, so nothing is added to the undo
    // history. Tests call it before load(), so that what is shown starts from these angles.
    void turnBlock(double x, double y, double z)
    {
        block->setRotAngleX(x);
        block->setRotAngleY(y);
        block->setRotAngleZ(z);
    }

    std::unique_ptr<RotationWidget> panel;
};

// The typed angle replaces the whole rotation: 10, 20, 30 becomes 45, 0, 0, and neither 55, 20, 30
// nor 45, 20, 30.
TEST_F(Rotation, RotateOfOneAxisGivesThatAngleAndNoughtOnTheOthers)
{
    turnBlock(10, 20, 30);
    load();
    openBlock();
    type('X', 45);
    click("rotateXButton");
    expectSame(anglesOf(*block), {45, 0, 0}, "after Rotate X");
    EXPECT_TRUE(panel->isVisible()) << "the panel stays open";
    EXPECT_TRUE(prompt->warnings.isEmpty());
}

TEST_F(Rotation, AQuickTurnAddsItsAngleAboutTheCentreAndLeavesTheEntries)
{
    turnBlock(0, 0, 30);
    load();
    openBlock();
    // Taken before the first click, as the turn has to leave this point where it is.
    const Ogre::Vector3 centre = RotationUtils::findPivotPointCoordinates(block, RotationUtils::eCentre);
    click("buttonRotateLeft90");
    EXPECT_DOUBLE_EQ(EntityGraphOperations::rotationAngleZ(*block), 120);
    expectSame(RotationUtils::findPivotPointCoordinates(block, RotationUtils::eCentre), centre, "centre", 0.01f);
    EXPECT_EQ(spinBox('Z')->value(), 30);
    // The ghost follows the entries and not the block: the block now stands at 120, while the
    // ghost stays at the entered 30. Component 0 of its orientation holds the Z angle in radians
    // with the sign reversed.
    EXPECT_NEAR(ghost()->getOrientation()[0], -30 * Ogre::Math::fDeg2Rad, 1e-5);

    // The turns build on one another from 120. A right turn adds 270 instead of taking off 90,
    // giving 390, and the half turn adds 180, giving 570. The order of the rows therefore matters.
    const struct
    {
        const char* button;
        double z;
    } turns[] = {{"buttonRotateRight90", 390}, {"buttonRotate180", 570}};
    for (const auto& turn : turns) {
        click(turn.button);
        EXPECT_DOUBLE_EQ(EntityGraphOperations::rotationAngleZ(*block), turn.z) << turn.button;
    }
}

TEST_F(Rotation, TheEntriesFollowEachOtherAndTheGhostTheSpinBoxes)
{
    load();
    openBlock();
    auto* slider = child<RotationAnglesSlider>("rotationAngleAroundZAxisSlider");
    type('Z', 345);
    EXPECT_EQ(spinBox('Z')->value(), 345);
    // The slider settles at 330 for a typed 345, and must not write that back: the spin box and
    // the ghost both keep 345.
    EXPECT_EQ(slider->value(), 330);
    EXPECT_NEAR(ghost()->getOrientation()[0], -345 * Ogre::Math::fDeg2Rad, 1e-4);

    // The other direction: moving the slider does set the spin box, and the ghost goes with it to
    // minus a quarter turn.
    slider->setValue(90);
    EXPECT_EQ(spinBox('Z')->value(), 90);
    EXPECT_NEAR(ghost()->getOrientation()[0], -Ogre::Math::HALF_PI, 1e-5);
}

TEST_F(Rotation, OpeningShowsTheItemsAnglesItsGhostOverItAndItsName)
{
    turnBlock(10, 20, 30);
    load();
    openBlock();
    EXPECT_EQ(spinBox('X')->value(), 10);
    EXPECT_EQ(spinBox('Y')->value(), 20);
    EXPECT_EQ(spinBox('Z')->value(), 30);
    EXPECT_EQ(panel->windowTitle(), "Rotation > Block");
    ASSERT_NE(ghost(), nullptr);
    EXPECT_TRUE(ghost()->isVisible());
    expectCovers(*ghost(), *shownBlock());

    panel->hide();
    // Hiding leaves the ghost registered and only makes it invisible, so it can still be fetched
    // here.
    EXPECT_FALSE(ghost()->isVisible()) << "hiding the panel hides the ghost";
}

// Done turns the item about the panel's corner, which therefore keeps its place.
TEST_F(Rotation, DoneTurnsAboutTheCornerAndCloses)
{
    // Ogre numbers the corners 0 to 7, so -1 and 8 lie just outside either end. Both fall back to
    // the far left bottom corner, while a valid corner is itself the one kept.
    const struct
    {
        int corner;
        Corner kept;
    } rows[] = {{-1, Corner::FAR_LEFT_BOTTOM},
                {8, Corner::FAR_LEFT_BOTTOM},
                {Corner::NEAR_LEFT_BOTTOM, Corner::NEAR_LEFT_BOTTOM},
                {Corner::FAR_RIGHT_TOP, Corner::FAR_RIGHT_TOP}};
    load();
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "corner " << row.corner);
        openBlock(row.corner);
        const Ogre::Vector3 corner = RotationUtils::findCornerCoordinates(block, row.kept);
        QSignalSpy closes(panel.get(), &RotationWidget::closeRequested);
        type('Y', 30);
        type('Z', 90);
        click("doneButton");
        expectSame(anglesOf(*block), {0, 30, 90}, "angles");
        expectSame(RotationUtils::findCornerCoordinates(block, row.kept), corner, "corner", 0.01f);
        EXPECT_EQ(closes.count(), 1);
        // Done records a single command, so one undo brings the block back to its unturned state
        // for the next row.
        controller->Undo(false);
    }
}

// The angles go from 10, 20, 30 to 45, 0, 0, then 0, 0, 90, and after the quick turn 0, 0, 180.
// The shelf is inserted between those turns, so stepping back through the history would take it
// away too; Cancel has to add one new command that reverses the turns alone.
TEST_F(Rotation, CancelReversesThePanelsTurnsInOneStepAndKeepsOtherCommands)
{
    turnBlock(10, 20, 30);
    load();
    const geometry::Vec3 place = block->getCoordinates();
    openBlock();
    type('X', 45);
    click("rotateXButton");
    type('Z', 90);
    click("rotateZButton");
    ASSERT_TRUE(controller->executeCommand(
            CInsertObjectCommand::create(eBoardInAssembly, "Shelf", nullptr, cabinet()), nullptr));
    click("buttonRotateLeft90");
    ASSERT_DOUBLE_EQ(EntityGraphOperations::rotationAngleZ(*block), 180);
    const geometry::Vec3 turnedPlace = block->getCoordinates();
    const int boards = project->getAssemblyByID(cabinetId)->boards().size();
    const int before = controller->commandCounter();
    QSignalSpy closes(panel.get(), &RotationWidget::closeRequested);

    click("cancelButton");
    EXPECT_EQ(closes.count(), 1);
    EXPECT_EQ(controller->commandCounter(), before + 1) << "one new step";
    expectSame(anglesOf(*block), {10, 20, 30}, "angles after Cancel");
    expectSame(vec(block->getCoordinates()), vec(place), "place after Cancel", 0.01f);
    EXPECT_EQ(project->getAssemblyByID(cabinetId)->boards().size(), boards) << "the shelf stays";

    // The reversal is an ordinary step, so undoing it brings back the state just before Cancel,
    // both angles and place.
    controller->Undo(false);
    expectSame(anglesOf(*block), {0, 0, 180}, "angles after its undo");
    expectSame(vec(block->getCoordinates()), vec(turnedPlace), "place after its undo", 0.01f);
}

TEST_F(Rotation, CancelWithoutTurnsAddsNothing)
{
    load();
    openBlock();
    // This command runs while the panel is open but does not come from it, so Cancel must not
    // count it as a turn to reverse.
    ASSERT_TRUE(controller->executeCommand(
            CInsertObjectCommand::create(eBoardInAssembly, "Shelf", nullptr, cabinet()), nullptr));
    const int before = controller->commandCounter();
    click("cancelButton");
    EXPECT_EQ(controller->commandCounter(), before);
}

TEST_F(Rotation, ARefusedTurnWarnsOfItsContainerAndIsNotCancelledLater)
{
    // At the cabinet's left and front sides: a quarter turn leaves the cabinet.
    block->setCoordinates({200, 0, 0});
    // The two ways of turning word their refusals differently: Rotate Z names the panel, the block
    // and the container it would leave, while a quick turn's warning begins with "Information: ".
    // In both cases the command counter stays put.
    load();
    openBlock();
    const int before = controller->commandCounter();
    type('Z', 90);
    click("rotateZButton");
    EXPECT_EQ(prompt->warnings, QStringList{"Rotation > Block: Rotation causes corner to exit Cabinet"});
    EXPECT_DOUBLE_EQ(EntityGraphOperations::rotationAngleZ(*block), 0);
    EXPECT_TRUE(panel->isVisible());

    // Emptied so that the quick turn's warning is counted by itself.
    prompt->warnings.clear();
    click("buttonRotateLeft90");
    ASSERT_EQ(prompt->warnings.size(), 1);
    EXPECT_TRUE(prompt->warnings[0].startsWith("Information: ")) << prompt->warnings[0].toStdString();
    EXPECT_EQ(controller->commandCounter(), before);

    click("cancelButton");
    EXPECT_EQ(controller->commandCounter(), before) << "nothing was recorded to reverse";
}

// The values index the items array in the RotationStates test, so their order must match it:
// block, cabinet, project.
enum class Item
{
    Block,
    Cabinet,
    Project
};

// One case: the item made current, the level it is viewed from, a change made to the project
// before the panel opens, and whether the panel and the ghost should then be available.
struct StateRow
{
    const char* name;
    Item item;
    eHierarchyLevelType level;
    std::function<void(CProject&, CAssembly& cabinet)> arrange;
    bool enabled;
};

// Stands in rows that need no change, because calling an empty std::function would throw.
void noArrangement(CProject&, CAssembly&) {}

// The level decides as much as the item: the block can be turned from its assembly's level but not
// from its own. The drawing and edit mode rows repeat the first row's item and level, so only
// their arrangement can account for the panel being disabled.
const StateRow kStates[] = {
        {"ABoardAtItsAssemblysLevel", Item::Block, eAssemblyLevel, noArrangement, true},
        {"AnAssemblyAtTheProjectLevel", Item::Cabinet, eProjectLevel, noArrangement, true},
        {"AnAssemblyAtItsOwnLevel", Item::Cabinet, eAssemblyLevel, noArrangement, false},
        {"ABoardAtItsOwnLevel", Item::Block, eBoardInAssemblyLevel, noArrangement, false},
        {"TheProject", Item::Project, eProjectLevel, noArrangement, false},
        {"AnOpenDrawing", Item::Block, eAssemblyLevel,
         [](CProject&, CAssembly& cabinet) { cabinet.openDrawingPerView[2] = 0; }, false},
        {"SurfaceEdit", Item::Block, eAssemblyLevel,
         [](CProject& project, CAssembly&) { ProjectEditModes::of(project).surfaceEditMode = true; }, false},
        {"SlantingEdit", Item::Block, eAssemblyLevel,
         [](CProject& project, CAssembly&) { ProjectEditModes::of(project).slantingEditMode = true; }, false},
        {"ShrinkStretch", Item::Block, eAssemblyLevel,
         [](CProject& project, CAssembly&) { ProjectEditModes::of(project).shrinkStretchMode = true; }, false},
};

// Only the parameter interface is added, since Rotation already brings in the test base class.
class RotationStates : public Rotation, public ::testing::WithParamInterface<StateRow>
{
};

TEST_P(RotationStates, ThePanelTurnsOnlyItemsInsideTheLevelOutsideEditModesAndDrawings)
{
    const StateRow& row = GetParam();
    load();
    CAssembly* cabinetModel = project->getAssemblyByID(cabinetId);
    // The arrangement comes before open(), so the panel meets the state when it is shown and not
    // as a later change.
    row.arrange(*project, *cabinetModel);
    IEntity* const items[] = {block, cabinetModel, project};
    open(items[static_cast<int>(row.item)], row.level);
    EXPECT_EQ(panel->isEnabled(), row.enabled);
    render::Assembly* shown = ghost();
    // There may be no ghost at all for an item that cannot be turned, so a null counts as not
    // shown.
    EXPECT_EQ(shown && shown->isVisible(), row.enabled) << "the ghost shows only a turnable item";
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Panel, RotationStates, ::testing::ValuesIn(kStates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rotation, AnItemDeletedWhileThePanelIsOpenDisablesIt)
{
    load();
    openBlock();
    ASSERT_TRUE(panel->isEnabled());
    ASSERT_TRUE(controller->executeCommand(CDeleteObjectCommand::create(blockIdentifier()), nullptr));
    // The change is announced by hand, so the panel has been notified by the time its state is
    // read.
    controller->emitModelChanged({CActionInfo(eDeselectAll)});
    EXPECT_FALSE(panel->isEnabled());
}

// With no item there is no name to add, so the title loses its " > Block" part.
TEST_F(Rotation, WithoutACurrentItemThePanelIsTitledRotationAndDisabled)
{
    load();
    open(nullptr, eAssemblyLevel);
    EXPECT_EQ(panel->windowTitle(), "Rotation");
    EXPECT_FALSE(panel->isEnabled());
}

} // namespace

namespace {

// The dock runs the panel as its rotation setup, with the window's ghost.
class RotationSetup : public Rotation
{
};

TEST_F(RotationSetup, TheDockOpensThePanelAtTheCornerAndDoneClosesIt)
{
    load();
    QMainWindow window;
    // Declared after the window, so it is destroyed before the window it was set up on.
    ItemFormController dock;
    dock.init(&window, Qt::RightDockWidgetArea, &preview);
    window.resize(1200, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The setup is started with a corner alone, so the level and the item have to be current
    // beforehand.
    model()->setCurrentLevel(eAssemblyLevel);
    model()->setCurrentItem(block);
    const Ogre::Vector3 corner = RotationUtils::findCornerCoordinates(block, Corner::NEAR_LEFT_BOTTOM);

    dock.startRotationSetup(Corner::NEAR_LEFT_BOTTOM);
    auto* rotation = dock.getCastedForm<RotationWidget>(ItemFormController::eRotationForm);
    ASSERT_NE(rotation, nullptr);
    ASSERT_TRUE(rotation->isVisible());
    EXPECT_EQ(dock.dockWidget()->windowTitle(), "Rotation > Block");
    ASSERT_NE(ghost(), nullptr);
    EXPECT_TRUE(ghost()->isVisible());

    // The dock has its own panel. The fixture's click and type helpers search the fixture's panel,
    // which stays unopened here, so the widgets are looked up directly.
    typeInto(*rotation->findChild<NumberSpinBox*>(QStringLiteral("rotationAngleZSpinBox")), QStringLiteral("90"));
    QTest::mouseClick(rotation->findChild<QPushButton*>(QStringLiteral("doneButton")), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(EntityGraphOperations::rotationAngleZ(*block), 90);
    expectSame(RotationUtils::findCornerCoordinates(block, Corner::NEAR_LEFT_BOTTOM), corner, "corner", 0.01f);
    EXPECT_FALSE(rotation->isVisible()) << "Done ends the setup";
    EXPECT_FALSE(ghost()->isVisible());
}

// The Z angle over the table of every numeric field's texts: whole degrees taken as typed, or
// refused at the field with Rotate Z and Done disabled and the block left as it was.
class RotationAngleEntry : public Rotation, public ::testing::WithParamInterface<FieldEntry>
{
};

TEST_P(RotationAngleEntry, IsTakenWholeOrRefusedWithRotateAndDoneDisabled)
{
    load();
    openBlock();
    // Keyboard focus belongs to the active window, so the panel is activated before text goes into
    // its field.
    QApplication::setActiveWindow(panel.get());
    auto* rotate = child<QPushButton>("rotateZButton");
    ASSERT_TRUE(rotate->isEnabled());
    const int commands = controller->commandCounter();
    auto* done = child<QPushButton>("doneButton");
    ASSERT_TRUE(done->isEnabled());
    // A true result means the text was taken, which leaves only Done to check. Otherwise the lines
    // below click both disabled buttons and prove that neither turns the block nor records a
    // command.
    if (expectFieldEntry(GetParam(), *spinBox('Z'), *rotate, 0)) {
        EXPECT_TRUE(done->isEnabled());
        return;
    }
    EXPECT_FALSE(done->isEnabled()) << "Done would turn by the angle refused";
    click("rotateZButton");
    click("doneButton");
    EXPECT_DOUBLE_EQ(EntityGraphOperations::rotationAngleZ(*block), 0);
    EXPECT_EQ(controller->commandCounter(), commands) << "nothing turned";
    EXPECT_TRUE(panel->isVisible()) << "the panel stays with the text to mend";
}

INSTANTIATE_TEST_SUITE_P(Texts, RotationAngleEntry, ::testing::ValuesIn(fieldEntries(false)), fieldEntryName);

} // namespace
