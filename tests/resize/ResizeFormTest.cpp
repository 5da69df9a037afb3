// The resize panel driven by clicks and keys: the slider's range and steps, the plane it moves,
// the Error lines of typed values, the step menu, Add Space and the actions.

#include "BoxProject.h"
#include "LengthEntries.h"
#include "SpinBoxTyping.h"

#include "ui/resize/ResizeForm.h"

#include "Model/CDoor.h"
#include "Widgets/FractionSpinBox.h"
#include "ui/widgets/Switcher.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <string>
#include <tuple>
#include <vector>

namespace {

// Holds a shown ResizeForm on top of the box project and records what its message strip would
// show. A test places the box, calls start, then drives the child widgets with mouse and key
// events and reads the result from the widgets, the manager and the recorded lines.
class Panel : public BoxProject
{
protected:
    void SetUp() override
    {
        // The base installs the manager, the step window and the render side, so they are in place
        // before the form is made.
        BoxProject::SetUp();
        form = std::make_unique<ResizeForm>();
        // Each message is kept as its type number, a space and its text. The erase signal below
        // empties the list, so it holds what stands in the strip now and not a history of what was
        // written.
        QObject::connect(form.get(), &AbstractDockablePanelForm::writeMessageSignal, form.get(),
                         [this](Messaging::MessageType type, const QString&, const QString& text) {
                             lines.push_back(std::to_string(type) + " " + text.toStdString());
                         });
        QObject::connect(form.get(), &AbstractDockablePanelForm::eraseAllMessagesSignal, form.get(),
                         [this] { lines.clear(); });
    }

    void TearDown() override
    {
        // The form goes before the base takes down the manager and the step window that it works
        // with. This also ends both connections while the recorded lines they write to still
        // exist.
        form.reset();
        BoxProject::TearDown();
    }

    // Starts the panel as the dock does: the tool switched on first.
    void start(IResizeSetupForm::Mode mode, bool imperial = false)
    {
        // The manager has to be in the matching mode before init. Any mode other than Resize turns
        // on stretching with batch move, which is how Add Space works here.
        if (mode == IResizeSetupForm::Resize)
            manager->toggleShrinkStretch(true);
        else
            manager->toggleShrinkStretchAndBatchMove();
        IResizeSetupForm::Parameters parameters;
        parameters.mode = mode;
        parameters.fractional = imperial;
        const geometry::Vec3 size = model()->getCurrentProject()->getProjectDimension();
        // A size vector holds height, width and depth as x, y and z, while this array starts with
        // the width. That is why y goes into slot 0 and x into slot 1.
        parameters.dimensions[0] = size.y;
        parameters.dimensions[1] = size.x;
        parameters.dimensions[2] = size.z;
        parameters.assembly = box;
        form->init(parameters);
        form->show();
        // Qt gives keyboard focus only within the active window, and the slider keys and the
        // focused field both depend on it.
        QApplication::setActiveWindow(form.get());
    }

    template <class T>
    T* child(const char* name) const
    {
        // Widgets are looked up by object name, so renaming one in the form breaks the tests that
        // use it. The failed expectation prints the name that was not found.
        T* found = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QSlider* slider() const { return child<QSlider>("valueSlider"); }
    FractionSpinBox* spin(const char* name) const { return child<FractionSpinBox>(name); }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }

    void clickShrink() const
    {
        // The clickable part is found by its type inside the named widget. One click flips the
        // mode, so a test calls this once to go from the stretch that start leaves to a shrink.
        auto* switcher = child<QWidget>("resizeModeSwitcher")->findChild<Switcher*>();
        ASSERT_NE(switcher, nullptr);
        QTest::mouseClick(switcher, Qt::LeftButton);
    }

    void focus(const char* name) const
    {
        // The click goes to the line edit inside the spin box, as a user's would. Pending events
        // are then run so that the form has taken in the focus change before the next action: the
        // focused field decides what a chosen step applies to.
        QTest::mouseClick(spin(name)->findChild<QLineEdit*>(), Qt::LeftButton);
        QApplication::processEvents();
    }

    // A right click on the slider, then the entry of the step menu.
    void chooseStep(const QString& entry) const
    {
        // The timer is set before the event is sent because an open menu runs its own event loop
        // and holds sendEvent until it closes. The zero timeout fires inside that loop, when the
        // menu is the active popup.
        QTimer::singleShot(0, qApp, [entry] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions())
                if (action->text() == entry) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                    return;
                }
            // An entry that is not there must still close the menu, or its loop would go on
            // waiting and the test would hang instead of failing.
            menu->close();
            FAIL() << "no step " << entry.toStdString();
        });
        QSlider* s = slider();
        const QPoint at = s->rect().center();
        // The event is sent straight to the form and not to the slider, so the slider's centre is
        // given in the form's coordinates as well as on the screen.
        QContextMenuEvent event(QContextMenuEvent::Mouse, s->mapTo(form.get(), at), s->mapToGlobal(at));
        QApplication::sendEvent(form.get(), &event);
    }

    void slideTo(Qt::Key key, int presses = 1) const
    {
        // Home and End take the slider to its minimum and maximum, and an arrow key moves it by
        // one position, so the number of presses is the number of steps.
        slider()->setFocus();
        for (int i = 0; i < presses; ++i)
            QTest::keyClick(slider(), key);
    }

    std::unique_ptr<ResizeForm> form;
    std::vector<std::string> lines;
};

TEST_F(Panel, ShrinkingTenByOneSlidesFromOneToNine)
{
    placeBox(0, 50);
    start(IResizeSetupForm::Resize);
    clickShrink();
    EXPECT_DOUBLE_EQ(spin("resizeStepSpinBox")->value(), 1);
    // Slider positions count steps, not lengths. With an amount of 1 the new width is 1 plus the
    // position: 0 gives 1 and 8 gives 9, so neither a width of 0 nor the present 10 can be
    // reached.
    EXPECT_EQ(slider()->minimum(), 0);
    EXPECT_EQ(slider()->maximum(), 8);
    slideTo(Qt::Key_Home);
    EXPECT_DOUBLE_EQ(spin("newValueSpinBox")->value(), 1);
    slideTo(Qt::Key_End);
    EXPECT_DOUBLE_EQ(spin("newValueSpinBox")->value(), 9);
    EXPECT_EQ(child<QLabel>("currentValueLabel")->text(), "Current Width: 10");
    EXPECT_EQ(child<QLabel>("newValueLabel")->text(), "New Width");
}

// In an inch project the panel writes a size as its fields do: 24 9/32, not 24.2812.
TEST_F(Panel, AnInchSizeIsWrittenAsTheLengthFieldsWriteIt)
{
    placeBox(0, 50);
    geometry::Vec3 size = box->getDimensions();
    // 24.28125 is exactly 24 and 9/32, as 9 divided by 32 is 0.28125, so the label has a fraction
    // to show without rounding.
    size.y = 24.28125;
    box->setDimensions(size);
    start(IResizeSetupForm::Resize, true);
    clickShrink();
    EXPECT_EQ(child<QLabel>("currentValueLabel")->text(), "Current Width: 24 9/32");
}

// One stretch case: the room after the box, the slider's last position and the new width read
// there.
struct SpaceRow
{
    const char* name;
    double room;
    int maximum;
    double atMaximum;
};

class StretchRoom : public Panel, public ::testing::WithParamInterface<SpaceRow>
{
};

TEST_P(StretchRoom, SlidesByWholeAmountsUpToTheRoomAfterTheBox)
{
    placeBox(0, GetParam().room);
    start(IResizeSetupForm::Resize);
    // The box stands at 0 and the panel starts with Left, so there is nothing to stretch into
    // until Right is chosen.
    EXPECT_FALSE(button("actionButton")->isEnabled()) << "Left: no room before the box";
    EXPECT_FALSE(slider()->isEnabled());
    QTest::mouseClick(button("rightDirectionButton"), Qt::LeftButton);
    EXPECT_TRUE(button("actionButton")->isEnabled());
    // The first position is 11, one amount above the present 10. With 10 of room the last is 20,
    // which is 9 steps on. With 10.5 the limit is 20.5, and since 21 would pass it the slider
    // still ends at 20.
    EXPECT_EQ(slider()->maximum(), GetParam().maximum);
    slideTo(Qt::Key_End);
    EXPECT_DOUBLE_EQ(spin("newValueSpinBox")->value(), GetParam().atMaximum);
    slideTo(Qt::Key_Home);
    EXPECT_DOUBLE_EQ(spin("newValueSpinBox")->value(), 11);
}

INSTANTIATE_TEST_SUITE_P(Panel, StretchRoom,
                         ::testing::Values(SpaceRow{"TenOfRoom", 10, 9, 20}, SpaceRow{"TenAndAHalfOfRoom", 10.5, 9, 20}),
                         [](const ::testing::TestParamInfo<SpaceRow>& info) { return std::string(info.param.name); });

TEST_F(Panel, TheCuttingPlaneSlidesByTheChosenStep)
{
    placeBox(0, 50);
    start(IResizeSetupForm::Resize, true);
    // The plane starts in the middle of the box, at half of its width of 10.
    EXPECT_FLOAT_EQ(manager->planePos()[eWidth], 5);
    EXPECT_DOUBLE_EQ(spin("cuttingPlaneSpinBox")->value(), 5) << "the box shows the plane";
    // With this field focused, the step menu and the slider act on the plane instead of on the new
    // width.
    focus("cuttingPlaneSpinBox");
    chooseStep("1/4");
    EXPECT_DOUBLE_EQ(form->planeStep(), 0.25);
    // The range is the box's width over the step: 10 / 0.25 = 40. Six presses from 0 then give 6 *
    // 0.25 = 1.5.
    EXPECT_EQ(slider()->maximum(), 40);
    slideTo(Qt::Key_Home);
    slideTo(Qt::Key_Right, 6);
    EXPECT_FLOAT_EQ(manager->planePos()[eWidth], 1.5f);
    EXPECT_DOUBLE_EQ(spin("cuttingPlaneSpinBox")->value(), 1.5);
}

TEST_F(Panel, AnEighthFromTheStepMenuGoesIntoTheFocusedAmount)
{
    placeBox(0, 50);
    start(IResizeSetupForm::Resize, true);
    // Right has room after the box, so the amount set below is within its limits and the action
    // stays enabled.
    QTest::mouseClick(button("rightDirectionButton"), Qt::LeftButton);
    focus("resizeStepSpinBox");
    chooseStep("1/8");
    EXPECT_DOUBLE_EQ(spin("resizeStepSpinBox")->value(), 0.125);
    EXPECT_DOUBLE_EQ(spin("newValueSpinBox")->value(), 10.125) << "checked and applied as if typed";
    EXPECT_TRUE(button("actionButton")->isEnabled());
}

// One refused entry: whether the panel is switched to shrink first, the field typed into, the text
// and the single line expected. Limits in the lines follow from a width of 10 and 50 of room, so a
// stretch ends at 60.
struct ErrorRow
{
    const char* name;
    bool shrink;
    const char* box;
    const char* typed;
    const char* line;
};

class TypedValue : public Panel, public ::testing::WithParamInterface<ErrorRow>
{
};

// The box is 10 wide with 50 of room after it.
TEST_P(TypedValue, OutsideItsLimitsIsAnErrorLineAndDisablesTheAction)
{
    const ErrorRow& row = GetParam();
    placeBox(0, 50);
    start(IResizeSetupForm::Resize);
    QTest::mouseClick(button("rightDirectionButton"), Qt::LeftButton);
    if (row.shrink)
        clickShrink();
    // The clicks above may have written lines of their own, so the list is emptied to leave just
    // what the typing causes.
    lines.clear();
    // The text goes in key by key and each key is checked. For 80 in a stretch, the 8 is below the
    // size of 10, but its line must be gone once the 0 makes the value break the upper limit of 60
    // instead.
    typeInto(*spin(row.box), QString::fromLatin1(row.typed));
    EXPECT_EQ(lines, std::vector<std::string>{std::string("3 ") + row.line})
        << "the strip shows the value as it is now, not the values typed on the way";
    EXPECT_FALSE(button("actionButton")->isEnabled());
}

TEST_F(Panel, AStretchToAWidthInsideTheRoomLeavesTheStripEmptyAndSetsTheAmount)
{
    placeBox(0, 50);
    start(IResizeSetupForm::Resize);
    QTest::mouseClick(button("rightDirectionButton"), Qt::LeftButton);
    lines.clear();
    typeInto(*spin("newValueSpinBox"), QStringLiteral("25"));
    EXPECT_TRUE(lines.empty()) << "the 2 typed on the way leaves no line";
    // The two fields follow each other: a new width of 25 less the present 10 makes an amount of
    // 15.
    EXPECT_DOUBLE_EQ(spin("resizeStepSpinBox")->value(), 15);
    EXPECT_TRUE(button("actionButton")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Panel, TypedValue,
    ::testing::Values(
        ErrorRow{"StretchBelowTheSize", false, "newValueSpinBox", "5", "The New Value should be greater than 10."},
        ErrorRow{"StretchToTheSize", false, "newValueSpinBox", "10", "The New Value should be greater than 10."},
        ErrorRow{"StretchBeyondTheRoom", false, "newValueSpinBox", "80", "The New Value shouldn't be greater than 60."},
        ErrorRow{"ShrinkToTheSize", true, "newValueSpinBox", "10", "The New Value should be less than 10."},
        ErrorRow{"ZeroAmount", false, "resizeStepSpinBox", "0", "Amount should have positive value."},
        ErrorRow{"ShrinkByMoreThanTheSize", true, "resizeStepSpinBox", "12", "Amount shouldn't be greater than 10"},
        ErrorRow{"PlaneBeyondTheBox", false, "cuttingPlaneSpinBox", "11",
                 "The Cutting Plane parameter shouldn't be greater than 10."}),
    [](const ::testing::TestParamInfo<ErrorRow>& info) { return std::string(info.param.name); });

TEST_F(Panel, AZeroAmountLeavesTheSliderDisabled)
{
    placeBox(0, 50);
    start(IResizeSetupForm::Resize);
    // Zero is typed while stretching and the mode is switched afterwards, so the slider must stay
    // disabled when its range is worked out again for a shrink.
    typeInto(*spin("resizeStepSpinBox"), "0");
    clickShrink();
    EXPECT_FALSE(slider()->isEnabled());
    EXPECT_EQ(slider()->maximum(), 0);
}

TEST_F(Panel, AddSpaceKeepsThePlaneAtTheFaceOfTheDirection)
{
    // The box has room on both sides here, 20 before it and 50 after it, so both directions can be
    // chosen.
    placeBox(20, 50);
    start(IResizeSetupForm::AddSpace);
    EXPECT_EQ(form->windowTitle(), "Add Space");
    EXPECT_EQ(button("actionButton")->text(), "Add Space");
    EXPECT_EQ(child<QLabel>("directionSectionLabel")->text(), "Space Direction");
    EXPECT_FALSE(spin("cuttingPlaneSpinBox")->isVisible());
    EXPECT_FALSE(child<QWidget>("resizeModeSwitcher")->isVisible());
    // Plane positions are measured from the box's own edge. The far face is therefore 10, though
    // it stands at 30 in the project, and the near face is 0.
    EXPECT_FLOAT_EQ(manager->planePos()[eWidth], 10) << "Left: at the box's far face";
    QTest::mouseClick(button("rightDirectionButton"), Qt::LeftButton);
    EXPECT_FLOAT_EQ(manager->planePos()[eWidth], 0);
    QTest::mouseClick(button("leftDirectionButton"), Qt::LeftButton);
    EXPECT_FLOAT_EQ(manager->planePos()[eWidth], 10);
}

TEST_F(Panel, TheActionStretchesOrShrinksAndCancelThenReadsDone)
{
    placeBox(0, 50);
    start(IResizeSetupForm::Resize);
    EXPECT_EQ(button("cancelButton")->text(), "Cancel");
    QTest::mouseClick(button("rightDirectionButton"), Qt::LeftButton);
    typeInto(*spin("resizeStepSpinBox"), "2");
    QTest::mouseClick(button("actionButton"), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(width(), 12);
    EXPECT_EQ(button("cancelButton")->text(), "Done");
    // The new width is worked out again from the stretched box with the amount left at 2, hence 12
    // + 2 = 14.
    EXPECT_DOUBLE_EQ(spin("newValueSpinBox")->value(), 14) << "the panel refreshes keeping the amount";

    // The amount of 2 still stands, so the same button now takes the box from 12 back to 10.
    clickShrink();
    QTest::mouseClick(button("actionButton"), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(width(), 10);

    bool finished = false;
    QObject::connect(form.get(), &ResizeForm::finished, form.get(), [&finished] { finished = true; });
    QTest::mouseClick(button("cancelButton"), Qt::LeftButton);
    EXPECT_TRUE(finished);
}

TEST_F(Panel, AContainerThatGoesDisablesTheAction)
{
    placeBox(0, 50);
    start(IResizeSetupForm::Resize);
    QTest::mouseClick(button("rightDirectionButton"), Qt::LeftButton);
    ASSERT_TRUE(button("actionButton")->isEnabled());
    // The project is replaced while the panel is open. The box pointer belongs to the old project,
    // so nothing below reads it.
    controller->newModel();
    EXPECT_FALSE(button("actionButton")->isEnabled());
    // A disabled button ignores the click, so the action does not run without a container.
    QTest::mouseClick(button("actionButton"), Qt::LeftButton);
    EXPECT_EQ(manager->getEntity(), nullptr);
}

// Two doors meeting at a seam of a 1000 wide carcass, with a bottom across the whole inside: a
// shrink at the seam shortens what the plane crosses and what stood in the band it takes out, and
// moves what lies beyond; no two fronts are left over each other.
struct SeamRow
{
    const char* name;
    const char* direction;
    double door2From; // where the second door begins; the first ends at 500
};

class SeamShrink : public Panel, public ::testing::WithParamInterface<SeamRow>
{
};

TEST_P(SeamShrink, LeavesNoFrontsOverlapping)
{
    const SeamRow& row = GetParam();
    box->setDimensions({720, 1000, 560});
    // The project is made wider than the carcass so that the width of 1000 fits with room to
    // spare.
    model()->getCurrentProject()->setProjectDimension({1000, 3000, 1000});
    const auto addDoor = [this](const char* name, double from, double to) {
        auto* door = new CDoor;
        door->setName(name);
        door->setCoordinates({0, from, 0});
        door->setDimensions({720, to - from, 19});
        box->insertDoor(door, -1);
        return door;
    };
    CDoor* door1 = addDoor("Door 1", 19, 500);
    CDoor* door2 = addDoor("Door 2", row.door2From, 981);
    // The bottom lies between two sides of 19: 1000 - 2 * 19 = 962, from 19 to 981, where the
    // second door also ends.
    CBoard* bottom = addBoard("Bottom", eHeight, {19, 962, 540}, {0, 19, 19});
    start(IResizeSetupForm::Resize);
    QTest::mouseClick(button(row.direction), Qt::LeftButton);
    clickShrink();
    // Going from 1000 to 900 sets an amount of 100. With the plane at 500, the band taken out runs
    // from 500 to 600.
    commit(*spin("newValueSpinBox"), "900");
    commit(*spin("cuttingPlaneSpinBox"), "500");
    ASSERT_TRUE(button("actionButton")->isEnabled()) << (lines.empty() ? "" : lines.front());
    const int before = controller->commandCounter();
    QTest::mouseClick(button("actionButton"), Qt::LeftButton);

    EXPECT_DOUBLE_EQ(width(), 900);
    const auto from = [](const IEntity* e) { return e->getCoordinates().y; };
    const auto to = [](const IEntity* e) { return e->getCoordinates().y + e->getDimensions().y; };
    EXPECT_DOUBLE_EQ(from(door1), 19);
    EXPECT_DOUBLE_EQ(to(door1), 500);
    // The second door begins in the band, at 500 or 550 by the row, and reaches past it. Both
    // therefore end up beginning at the plane, while the far side goes from 981 to 881.
    EXPECT_DOUBLE_EQ(from(door2), 500) << "the second door meets the seam";
    EXPECT_DOUBLE_EQ(to(door2), 881) << "its far side moves with the carcass";
    EXPECT_LE(to(door1), from(door2)) << "the doors overlap";
    EXPECT_DOUBLE_EQ(from(bottom), 19);
    // The plane crosses the bottom, so its near end stays and its far end moves by 100, which
    // leaves it 862 wide.
    EXPECT_DOUBLE_EQ(to(bottom), 881);
    EXPECT_EQ(controller->commandCounter(), before + 1) << "one undo step";
}

INSTANTIATE_TEST_SUITE_P(Panel, SeamShrink,
                         ::testing::Values(SeamRow{"LeftAtTheSeam", "leftDirectionButton", 500},
                                           SeamRow{"RightAtTheSeam", "rightDirectionButton", 500},
                                           SeamRow{"LeftWithAGapInTheBand", "leftDirectionButton", 550}),
                         [](const ::testing::TestParamInfo<SeamRow>& info) { return std::string(info.param.name); });

// A door that lies wholly in the band a shrink at the seam takes out: the panel's action refuses
// the shrink naming it, and the carcass and its doors stay as they were.
TEST_F(Panel, AShrinkThatWouldTakeAWholeDoorOutIsRefusedNamingIt)
{
    box->setDimensions({720, 1000, 560});
    model()->getCurrentProject()->setProjectDimension({1000, 3000, 1000});
    // The band is again 500 to 600. Door 2, from 510 to 560, lies inside it and would have no
    // width left, while Door 3 begins in it but reaches past.
    const std::pair<const char*, std::pair<double, double>> doors[] = {
        {"Door 1", {19, 500}}, {"Door 2", {510, 560}}, {"Door 3", {570, 981}}};
    for (const auto& [name, span] : doors) {
        auto* door = new CDoor;
        door->setName(name);
        door->setCoordinates({0, span.first, 0});
        door->setDimensions({720, span.second - span.first, 19});
        box->insertDoor(door, -1);
    }
    start(IResizeSetupForm::Resize);
    QTest::mouseClick(button("rightDirectionButton"), Qt::LeftButton);
    clickShrink();
    commit(*spin("newValueSpinBox"), "900");
    commit(*spin("cuttingPlaneSpinBox"), "500");
    const int before = controller->commandCounter();
    QTest::mouseClick(button("actionButton"), Qt::LeftButton);

    // This is an assertion because the next line reads the first note, which must exist.
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_TRUE(prompt->notes.front().text.contains("\"Door 2\" lies wholly in the part the shrink takes out"))
        << prompt->notes.front().text.toStdString();
    EXPECT_EQ(controller->commandCounter(), before) << "nothing changed";
    EXPECT_DOUBLE_EQ(width(), 1000);
}

using PanelLengthRow = std::tuple<const char*, LengthEntry>;

class PanelLengths : public Panel, public ::testing::WithParamInterface<PanelLengthRow>
{
};

TEST_P(PanelLengths, AreTakenWholeOrRefusedWithTheActionDisabled)
{
    // The 990 of room after a box of 10 lets a new width go up to 1000.
    placeBox(0, 990);
    start(IResizeSetupForm::Resize);
    FractionSpinBox* field = spin(std::get<0>(GetParam()));
    const int before = controller->commandCounter();
    // The field's value is read before the call, so the helper gets what stood there before the
    // entry was typed.
    expectEntryHandled(std::get<1>(GetParam()), *field, *button("actionButton"), field->value());
    // Just the refused entries go on to the click: the disabled action must neither run a command
    // nor change the width.
    if (!field->refusal().isEmpty()) {
        QTest::mouseClick(button("actionButton"), Qt::LeftButton);
        EXPECT_EQ(controller->commandCounter(), before) << "the model is left as it was";
        EXPECT_DOUBLE_EQ(width(), 10);
    }
}

// Every entry is tried in both fields. The field name is put before the entry name because test
// names must be unique within the suite, and an underscore is allowed in them.
INSTANTIATE_TEST_SUITE_P(Panel, PanelLengths,
                         ::testing::Combine(::testing::Values("newValueSpinBox", "cuttingPlaneSpinBox"),
                                            ::testing::ValuesIn(metricLengthEntries())),
                         [](const ::testing::TestParamInfo<PanelLengthRow>& info) {
                             return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

} // namespace
