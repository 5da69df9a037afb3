// Clone and space: the dialog clicked from the panels, and the copies it makes through the
// controller as one undo step.

#include "ContainerProjectFixture.h"
#include "FieldEntries.h"
#include "LengthEntries.h"
#include "TableBounds.h"

#include "Forms/AssemblyForm.h"
#include "Forms/BoardForm.h"
#include "Forms/CloneAndSpace.h"
#include "Forms/CloneDialog.h"
#include "Forms/DoorForm.h"
#include "Widgets/FractionSpinBox.h"
#include "ui/widgets/SwitchWidget.h"

#include "Model/EntityGraphOperations.h"
#include "Widgets/NumberSpinBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <tuple>
#include <memory>

namespace {

// Holds what the clone tests share: a way to drive a dialog that blocks its caller, and a way to
// put the model's current item, level and container where a run should start.
class CloneAndSpaceRuns : public ContainerProjectFixture
{
protected:
    void TearDown() override
    {
        // One test switches project-relative coordinates on. They are switched off here, not at
        // the end of that test, so that it also happens when an assertion ends the test early.
        controller->setProjectRelatedCoords(false);
        ContainerProjectFixture::TearDown();
    }

    // Works the next modal clone dialog; the step clicks its Clone or Cancel.
    void onNextDialog(std::function<void(CloneDialog&)> step)
    {
        // A modal dialog blocks its caller, so the step is queued first and runs inside the
        // dialog's own event loop. Call this before the click or exec() that opens the dialog. The
        // step is captured by value because this function has returned by then, and it has to
        // close the dialog or the caller never continues.
        QTimer::singleShot(0, [this, step] {
            auto* dialog = qobject_cast<CloneDialog*>(QApplication::activeModalWidget());
            // Stays false if no clone dialog was the active modal window. Tests assert on it,
            // since otherwise the expectations inside a step that never ran would pass unnoticed.
            opened = dialog != nullptr;
            if (dialog)
                step(*dialog);
        });
    }

    static void clickOn(CloneDialog& dialog, const char* name)
    {
        QTest::mouseClick(dialog.findChild<QPushButton*>(name), Qt::LeftButton);
    }

    static FractionSpinBox* box(CloneDialog& dialog, const char* name)
    {
        return dialog.findChild<FractionSpinBox*>(name);
    }

    static void type(QAbstractSpinBox* field, const QString& text)
    {
        field->setFocus();
        // Makes the keys replace the present text; Return then commits it, so dependent boxes can
        // be read straight afterwards.
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    ItemIdentifier identifierOf(const IEntity& item) const
    {
        ItemIdentifier identifier;
        EntityGraphOperations::buildIdentifier(item, identifier);
        return identifier;
    }

    void selectAt(IEntity* item, eHierarchyLevelType level)
    {
        model()->setCurrentItem(item);
        ItemIdentifier container = identifierOf(*item);
        // The container comes from the item's own identifier, reduced to its parent, and not from
        // the level passed in. A test can therefore select an item at a level other than the one
        // it sits on.
        container.convert2ParentIdent();
        model()->setCurrentLevel(level);
        model()->setCurrentContainer(container);
    }

    bool opened = false;
};

} // namespace

TEST_F(CloneAndSpaceRuns, ThreeCopiesWithTheDefaultGapFollowEachOtherAndGoWithOneUndo)
{
    selectAt(find("Base"), eProjectLevel);
    AssemblyForm panel(nullptr);
    panel.show();
    const std::string before = dump();
    // Commands are counted before the run, so that the check afterwards does not depend on how
    // many the fixture issued itself.
    const int steps = controller->commandCounter();
    onNextDialog([](CloneDialog& dialog) {
        auto* count = dialog.findChild<NumberSpinBox*>("spinClonesCount");
        EXPECT_EQ(count->text(), QStringLiteral("1")) << "a count is a whole number";
        type(count, "3");
        EXPECT_EQ(count->text(), QStringLiteral("3"));
        clickOn(dialog, "btnOk");
    });
    // Does not return until the dialog has closed, which is why its step had to be queued above.
    QTest::mouseClick(panel.findChild<QPushButton*>("cloneAndSpaceButton"), Qt::LeftButton);
    ASSERT_TRUE(opened);

    // Base is 600 wide at 20: each copy one gap of 1 beyond the one before.
    for (int i = 1; i <= 3; ++i) {
        // Without a name typed in, the copies take the original's name and a running number from
        // 1.
        const IEntity* copy = find("Base " + std::to_string(i));
        ASSERT_NE(copy, nullptr) << i;
        // Only y moves: 20 becomes 621, 1222 and 1823, while x and z stay as they were.
        EXPECT_EQ(copy->getCoordinates(), (geometry::Vec3{10, 20 + 601.0 * i, 30})) << i;
    }
    EXPECT_EQ(controller->commandCounter(), steps + 1);
    // One undo has to remove all three copies, matching the single command counted above.
    controller->Undo(false);
    EXPECT_TRUE(sameState(dump(), before));
}

TEST_F(CloneAndSpaceRuns, TheDialogsFieldsTakeTheTablesRanges)
{
    selectAt(find("Front"), eAssemblyLevel);
    DoorForm panel(nullptr);
    onNextDialog([](CloneDialog& dialog) {
        expectTableBounds(dialog, "fractDistance", EditLimits::kLength);
        expectTableBounds(dialog, "spinClonesCount", EditLimits::kCount, 1);
        // Cancelling closes the dialog, so that the call below returns without making copies.
        clickOn(dialog, "btnCancel");
    });
    panel.onCloneAndSpace();
    ASSERT_TRUE(opened);
}

TEST_F(CloneAndSpaceRuns, CancelClonesNothing)
{
    selectAt(find("Front"), eAssemblyLevel);
    DoorForm panel(nullptr);
    const std::string before = dump();
    onNextDialog([](CloneDialog& dialog) { clickOn(dialog, "btnCancel"); });
    panel.onCloneAndSpace();
    ASSERT_TRUE(opened);
    EXPECT_EQ(dump(), before);
}

TEST_F(CloneAndSpaceRuns, AnEndPointSpreadsTheCopiesSoThatTheLastLandsOnIt)
{
    auto* twin = find<CAssembly>("Twin");
    selectAt(twin, eProjectLevel);
    geometry::Vec3 direction{0, 1, 0};
    geometry::Vec3 end = twin->getCoordinates() + geometry::Vec3{0, 900, 0};
    std::list<std::string> messages;
    // The gap is 0 and the flag after the name selects the end point, so the spacing comes from
    // the distance: 900 over 3 copies gives steps of 300.
    ASSERT_TRUE(CloneAndSpace::cloneAndSpace(twin, identifierOf(*twin), 3, &direction, 0.0, &end, "Row", true,
                                             &messages));
    // The direction goes in by pointer, so this makes sure the run did not scale or redirect the
    // caller's vector.
    EXPECT_EQ(direction, (geometry::Vec3{0, 1, 0}));
    // 300 wide with the last copy 900 on: the copies touch.
    for (int i = 1; i <= 3; ++i) {
        const IEntity* copy = find("Row " + std::to_string(i));
        ASSERT_NE(copy, nullptr) << i;
        EXPECT_EQ(copy->getCoordinates().y, twin->getCoordinates().y + 300.0 * i) << i;
    }
}

TEST_F(CloneAndSpaceRuns, TheEndBoxesMoveTogetherAndAcceptGivesTheLastCopysLocation)
{
    CloneDialog dialog(false, nullptr);
    dialog.setObject(find<CAssembly>("Twin"));
    onNextDialog([](CloneDialog& shown) {
        // Switches the dialog to end point spacing before the end boxes are used.
        shown.findChild<SwitchWidget*>("spaceTypeSwitch")->activateRight(false);
        // The two boxes are the near and far edges of the last copy, kept one width apart. Typing
        // 1600 for the far edge puts the near one at 1300; typing 1900 for the near edge then puts
        // the far one at 2200.
        type(box(shown, "fractEndX2"), "1600");
        EXPECT_EQ(box(shown, "fractEndX1")->value(), 1300) << "Twin is 300 wide";
        type(box(shown, "fractEndX1"), "1900");
        EXPECT_EQ(box(shown, "fractEndX2")->value(), 2200);
        clickOn(shown, "btnOk");
    });
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(dialog.endPointMethodUse());
    // The result is the location of the last copy, so it carries the near edge, 1900, and not
    // 2200.
    EXPECT_EQ(*dialog.endPointVector(), (geometry::Vec3{0, 1900, 0}));
}

TEST_F(CloneAndSpaceRuns, ProjectRelativeBoxesAddTheContainersAndTheEndPointIsInTheContainerAgain)
{
    // Must be on before setObject fills the boxes, as that is where the container's position is
    // added: 100 + 10 gives 110 for the bottom and 10 + 20 gives 30 for the left.
    controller->setProjectRelatedCoords(true);
    auto* drawer = find<CDrawer>("Box");
    ASSERT_NE(drawer, nullptr);
    CloneDialog dialog(false, nullptr);
    dialog.setObject(drawer);
    // The drawer sits at (100, 10, 20) in Base, which sits at (10, 20, 30).
    EXPECT_EQ(box(dialog, "m_spinBoxOrigBottom")->value(), 110);
    EXPECT_EQ(box(dialog, "m_spinBoxOrigLeft")->value(), 30);
    EXPECT_EQ(box(dialog, "m_spinBoxOrigBack")->value(), 550);
    onNextDialog([](CloneDialog& shown) { clickOn(shown, "btnOk"); });
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    // Base's position is taken off again on the way out. Returned as shown in the boxes, the point
    // would be shifted by (10, 20, 30) once used inside the container.
    EXPECT_EQ(*dialog.endPointVector(), (geometry::Vec3{100, 10, 20}));
}

TEST_F(CloneAndSpaceRuns, ContainersGoToTheirContainersLevelFirstBoardsNever)
{
    // An item, the level the run starts from and the level the model must be on afterwards.
    struct Case
    {
        const char* item;
        eHierarchyLevelType from;
        eHierarchyLevelType after;
    };
    // Base moves up to the project and Hinge moves to the door that holds it. Side, a board, stays
    // on the level it started from, even though that is not where it sits.
    const Case cases[] = {{"Base", eAssemblyLevel, eProjectLevel},
                          {"Hinge", eAssemblyLevel, eDoorLevel},
                          {"Side", eProjectLevel, eProjectLevel}};
    for (const Case& c : cases) {
        IEntity* item = find(c.item);
        selectAt(item, c.from);
        const int steps = controller->commandCounter();
        geometry::Vec3 direction{0, 1, 0};
        geometry::Vec3 end;
        std::list<std::string> messages;
        bool done = false;
        // find() returns the general entity type, while cloneAndSpace is called with the concrete
        // one, so the item is cast to each kind in turn. If none fits, done stays false and the
        // assertion below reports the item.
        if (auto* assembly = dynamic_cast<CAssembly*>(item))
            done = CloneAndSpace::cloneAndSpace(assembly, identifierOf(*item), 1, &direction, 0.0, &end, "", false,
                                                &messages);
        else if (auto* hardware = dynamic_cast<CHardware*>(item))
            done = CloneAndSpace::cloneAndSpace(hardware, identifierOf(*item), 1, &direction, 0.0, &end, "", false,
                                                &messages);
        else if (auto* board = dynamic_cast<CBoard*>(item))
            done = CloneAndSpace::cloneAndSpace(board, identifierOf(*item), 1, &direction, 0.0, &end, "", false,
                                                &messages);
        ASSERT_TRUE(done) << c.item << ": " << (messages.empty() ? "" : messages.front());
        EXPECT_EQ(model()->getCurrentLevel(), c.after) << c.item;
        // The container is the item's own, not the current assembly.
        ItemIdentifier container = identifierOf(*item);
        container.convert2ParentIdent();
        EXPECT_EQ(model()->getCurrentContainer(), container) << c.item;
        EXPECT_EQ(controller->commandCounter(), steps + 1) << c.item;
        controller->Undo(false);
        // Undo brings back the level as well as the content, so the level change belongs to the
        // same step. It also clears the copies away before the next case.
        EXPECT_EQ(model()->getCurrentLevel(), c.from) << c.item;
    }
}

TEST_F(CloneAndSpaceRuns, ARefusedRunChangesNothingAndTheDoorPanelListsItsMessages)
{
    selectAt(find("Front"), eProjectLevel);
    DoorForm panel(nullptr);
    const std::string before = dump();
    const int steps = controller->commandCounter();
    // Ninety-nine doors 580 wide cannot stay inside Base.
    onNextDialog([](CloneDialog& dialog) {
        type(dialog.findChild<NumberSpinBox*>("spinClonesCount"), "99");
        clickOn(dialog, "btnOk");
    });
    panel.onCloneAndSpace();
    ASSERT_TRUE(opened);
    // A refusal has to leave no partial result: the content, the command count and the current
    // level are all compared with their state before the run.
    EXPECT_TRUE(sameState(dump(), before));
    EXPECT_EQ(controller->commandCounter(), steps);
    EXPECT_EQ(model()->getCurrentLevel(), eProjectLevel);
    // The messages arrive as one note under a common heading, not as a prompt for each.
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_TRUE(prompt->notes[0].text.startsWith("The following errors occurred:"));
}

TEST_F(CloneAndSpaceRuns, TheBoardPanelsCloneAndSpaceOpensTheDialogForItsBoard)
{
    selectAt(find("Side"), eAssemblyLevel);
    BoardForm panel(nullptr, eBoardInAssembly);
    panel.show();
    QString shownName;
    onNextDialog([&shownName](CloneDialog& dialog) {
        // Copied out while the dialog is open and compared after it has closed. Capturing by
        // reference works because the click below does not return before the step has run.
        shownName = dialog.findChild<QLineEdit*>("lineEditName")->text();
        type(dialog.findChild<NumberSpinBox*>("spinClonesCount"), "2");
        type(box(dialog, "fractDistance"), "2");
        clickOn(dialog, "btnOk");
    });
    QTest::mouseClick(panel.findChild<QPushButton*>("cloneAndSpaceButton"), Qt::LeftButton);
    ASSERT_TRUE(opened);
    EXPECT_EQ(shownName, "Side");
    // Side is 18 wide: each copy 20 to the right of the one before, at the board's level.
    for (int i = 1; i <= 2; ++i) {
        const IEntity* copy = find("Side " + std::to_string(i));
        ASSERT_NE(copy, nullptr) << i;
        // Side starts at 0, so the copies stand at 20 and 40: 18 of width and the typed gap of 2
        // for each step.
        EXPECT_EQ(copy->getCoordinates().y, 20.0 * i) << i;
    }
    EXPECT_EQ(model()->getCurrentLevel(), eAssemblyLevel);
}

class CloneSpace : public ContainerProjectFixture, public ::testing::WithParamInterface<LengthEntry>
{
};

TEST_P(CloneSpace, IsTakenWholeOrRefusedWithCloneDisabled)
{
    CloneDialog dialog(false, nullptr);
    // Shown without exec(), so there is no blocking loop and the test can work the dialog
    // directly, with no queued step.
    dialog.show();
    auto* space = dialog.findChild<FractionSpinBox*>("fractDistance");
    auto* clone = dialog.findChild<QPushButton*>("btnOk");
    ASSERT_NE(space, nullptr);
    ASSERT_NE(clone, nullptr);
    const std::string before = dump();
    expectEntryHandled(GetParam(), *space, *clone, 1);
    // An accepted text ends the test here. A refused one goes on to show that clicking Clone does
    // not get past the refusal.
    if (!space->refusal().isEmpty()) {
        QTest::mouseClick(clone, Qt::LeftButton);
        EXPECT_NE(dialog.result(), QDialog::Accepted) << "no clone with a refused space";
        EXPECT_EQ(dump(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Dialog, CloneSpace, ::testing::ValuesIn(metricLengthEntries()), lengthEntryName);

namespace {

// The dialog's count and space over the table of every numeric field's texts: taken whole, or
// refused at the field with Clone disabled, no clone made and no row changed.
using CloneFieldRow = std::tuple<const char*, FieldEntry>;

// Runs one field and one text per test, so a failure names the exact pair.
class CloneField : public ContainerProjectFixture, public ::testing::WithParamInterface<CloneFieldRow>
{
};

} // namespace

TEST_P(CloneField, IsTakenWholeOrRefusedWithCloneDisabled)
{
    const auto& [name, entry] = GetParam();
    CloneDialog dialog(false, nullptr);
    dialog.show();
    // Tab moves the focus only in an active window, and leaving the field is what commits the text
    // in this test.
    QApplication::setActiveWindow(&dialog);
    auto* field = dialog.findChild<FractionSpinBox*>(name);
    auto* clone = dialog.findChild<QPushButton*>("btnOk");
    ASSERT_NE(field, nullptr);
    // Two snapshots, because the model in memory and the database rows could change independently.
    const QString before = databaseDump();
    const std::string state = dump();
    // True means that the text was taken, which leaves nothing to refuse; the rest applies to
    // refused texts.
    if (expectFieldEntry(entry, *field, *clone, 1, Qt::Key_Tab))
        return;
    QTest::mouseClick(clone, Qt::LeftButton);
    EXPECT_NE(dialog.result(), QDialog::Accepted) << "no clone with a refused field";
    EXPECT_EQ(dump(), state);
    EXPECT_EQ(databaseDump(), before);
}

// Combine pairs both fields with every metric text. The generated name joins field and entry,
// since the entry's name alone would occur once for each field and test names must be unique.
INSTANTIATE_TEST_SUITE_P(Texts, CloneField,
                         ::testing::Combine(::testing::Values("spinClonesCount", "fractDistance"),
                                            ::testing::ValuesIn(fieldEntries(false))),
                         [](const ::testing::TestParamInfo<CloneFieldRow>& info) {
                             return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });
