// The hole setup form, constructed as a caller would, on surface 0 of the board: its starting
// depth, its live check, what OK and Cancel leave in the model and the undo list, its clone
// mode, the names of the face and its neighbours, the flip boxes and the units.

#include "HoleFormsFixture.h"
#include "KeptNote.h"
#include "TableBounds.h"
#include "SpinBoxTyping.h"

#include "ui/holes/HoleContourDialog.h"
#include "ui/holes/HoleSetupDialog.h"
#include "ui/holes/HoleSetupForm.h"
#include "Utils/EditLimits.h"

#include "Widgets/FractionSpinBox.h"
#include "Widgets/NumberSpinBox.h"
#include "Widgets/PendingEdits.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace {

// Works the hole setup form through its named child widgets and reads the result back from the
// model. A test first puts the holes it needs on the board, then builds the form with makeNew or
// makeFor, types values and presses OK or Clone. The base fixture supplies the controller, whose
// undo list shows how many steps were made, and a prompt that records each box instead of showing
// it. The form is destroyed before the base class replaces the model. FaceNames builds on this
// class to open the form on other faces.
class HoleSetup : public HoleFormsFixture
{
protected:
    void makeNew(HoleType type)
    {
        form = std::make_unique<HoleSetupForm>(identifierOf<FaceIdentifier>(*surface(0)), false, type, nullptr, 3);
        // The form has to be shown, because isVisible() is false for every child of a hidden
        // window.
        form->show();
    }

    template <class Widget>
    Widget* child(const char* name) const
    {
        auto* widget = form->findChild<Widget*>(QString::fromLatin1(name));
        // A missing widget is only recorded here, and the caller then uses a null pointer; the
        // name in the output tells which one it was.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // An existing hole of surface 0, edited or cloned.
    void makeFor(CHole& hole, bool clone)
    {
        // The hole is passed twice, as an identifier and as a pointer, and must already be in the
        // model. If a form is open, the new one is built before the old one is destroyed.
        form = std::make_unique<HoleSetupForm>(identifierOf<AttributeIdentifier>(hole), false, &hole,
                                               static_cast<HoleType>(hole.getHoleType()), nullptr, clone, 0);
        form->show();
    }

    // Point B of the surface holes after the first, in id order.
    std::vector<double> copiesAlongB() const
    {
        std::vector<double> positions;
        for (const CHole* hole : holesOf(*surface(0)))
            positions.push_back(hole->getCoordinates().y);
        // Removes the source, which has the lowest id. At least one hole must be on the surface.
        positions.erase(positions.begin());
        return positions;
    }

    FractionSpinBox* box(const char* name) const { return child<FractionSpinBox>(name); }
    void type(const char* name, const QString& value) { commit(*box(name), value); }
    // On its indicator: the button spans more than its text.
    void clickRadio(const char* name)
    {
        auto* radio = child<QRadioButton>(name);
        // Six pixels in from the left and at half the height, which is where the indicator is
        // drawn.
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    }
    // A disabled button ignores the click. Tests that want to get past that call on_btnOk()
    // themselves.
    void clickOk() { QTest::mouseClick(child<QPushButton>("btnOk"), Qt::LeftButton); }

    // A 10 by 20 rectangle at A 40, B 50.
    void typeRectangle()
    {
        // The depth is not typed, so unless the test sets it the hole goes through the whole
        // board. The rectangle covers A 40 to 50 and B 50 to 70.
        type("spinBottom", "40");
        type("spinLeft", "50");
        type("spinHeight", "10");
        type("spinWidth", "20");
    }

    void TearDown() override
    {
        // The form was made for a face or hole of this model, so it goes before the model does.
        form.reset();
        HoleFormsFixture::TearDown();
    }

    std::unique_ptr<HoleSetupForm> form;
};

TEST_F(HoleSetup, ANewSurfaceHoleStartsThroughTheBoard)
{
    makeNew(eRectangularHole);
    EXPECT_EQ(box("spinDepth")->value(), kThickness);
    // Nothing has been typed yet; after typeRectangle() the next test finds the button enabled.
    EXPECT_FALSE(child<QPushButton>("btnOk")->isEnabled());
    EXPECT_EQ(child<QLineEdit>("editHoleName")->text(), "Hole 1");
}

TEST_F(HoleSetup, ADepthAboveTheThicknessWarnsAndSavesNothingUntilOkAgain)
{
    makeNew(eRectangularHole);
    typeRectangle();
    type("spinDepth", "25");
    // 25 is more than the 18 of the board, but the live check lets it pass; only OK reacts to it.
    ASSERT_TRUE(child<QPushButton>("btnOk")->isEnabled());
    // The first click warns and puts 18 into the field without inserting a hole, so the user sees
    // the changed depth before it is saved.
    clickOk();
    EXPECT_EQ(prompt->boxes,
              QStringList{"Hole depth: Hole depth is larger than board thickness. Using board thickness instead."});
    EXPECT_EQ(box("spinDepth")->value(), kThickness);
    EXPECT_TRUE(holesOf(*surface(0)).empty());
    // Created after the first click, so it counts only the second.
    QSignalSpy ok(form.get(), &HoleSetupForm::ok);
    clickOk();
    EXPECT_EQ(ok.count(), 1);
    ASSERT_EQ(holesOf(*surface(0)).size(), 1u);
    EXPECT_EQ(holesOf(*surface(0))[0]->getDepthVal(), kThickness);
}

TEST_F(HoleSetup, AnOverlapShowsTheBoardsReasonAndLeavesTheModel)
{
    // The centre at A 45, B 60 lies inside the rectangle typed below, so the two are sure to
    // overlap.
    addHole(*surface(0), eRoundHole, {45, 60, 0}, {10, 10, 8}, "Hole 7");
    makeNew(eRectangularHole);
    typeRectangle();
    EXPECT_FALSE(child<QPushButton>("btnOk")->isEnabled()) << "the live check refuses it";
    EXPECT_EQ(child<QLabel>("lableMessage")->text(), "Hole intersects another hole.");
    EXPECT_TRUE(child<QLabel>("lableMessage")->isVisibleTo(form.get()));
    // Called directly because the disabled button would swallow a click. OK checks again by itself
    // and gives the same reason in a warning box.
    form->on_btnOk();
    EXPECT_EQ(prompt->boxes, QStringList{"Warning: Hole intersects another hole."});
    EXPECT_EQ(holesOf(*surface(0)).size(), 1u);
    // The first hole was added outside the undo list, so an entry here could only come from the
    // refused OK.
    EXPECT_FALSE(controller->isUndoAvailable());
}

TEST_F(HoleSetup, AValidOkInsertsOneHoleInOneUndoStep)
{
    makeNew(eRectangularHole);
    typeRectangle();
    type("spinDepth", "6");
    EXPECT_TRUE(child<QLabel>("lableMessage")->isHidden());
    clickOk();
    ASSERT_EQ(holesOf(*surface(0)).size(), 1u);
    // Surface 0 stores the fields as typed: bottom and left become the position, height, width and
    // depth the size.
    EXPECT_EQ(holesOf(*surface(0))[0]->getCoordinates(), (geometry::Vec3{40, 50, 0}));
    EXPECT_EQ(holesOf(*surface(0))[0]->getDimensions(), (geometry::Vec3{10, 20, 6}));
    // One undo has to remove the hole and empty the list; a second entry would mean that OK had
    // recorded more than the insertion.
    controller->Undo(false);
    EXPECT_TRUE(holesOf(*surface(0)).empty());
    EXPECT_FALSE(controller->isUndoAvailable());
}

TEST_F(HoleSetup, CancelLeavesTheUndoListAsItWas)
{
    CHole* before = addHole(*surface(0), eRoundHole, {150, 200, 0}, {10, 10, 8}, "Cup");
    makeNew(eRoundHole);
    // For a round hole the width alone is typed, and that is enough for OK to insert it.
    type("spinWidth", "8");
    type("spinBottom", "40");
    type("spinLeft", "50");
    // Puts one real step into the undo list, which the cancel further down must not take back.
    clickOk();
    ASSERT_EQ(holesOf(*surface(0)).size(), 2u);
    form.reset();
    // The dialog owns the form it frames.
    HoleSetupDialog dialog;
    // Left as a plain pointer because setForm() passes it to the dialog; a second owner would
    // delete it twice.
    auto* edit =
        new HoleSetupForm(identifierOf<AttributeIdentifier>(*before), false, before, eRoundHole, nullptr, false, 5);
    dialog.setForm(edit);
    EXPECT_EQ(dialog.windowTitle(), "Round hole");
    EXPECT_EQ(edit->findChild<QLineEdit*>(QStringLiteral("editHoleName"))->text(), "Cup");
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QTest::mouseClick(edit->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
    EXPECT_EQ(rejected.count(), 1);
    // The cup and the hole inserted above. A cancel that undid the latest step would leave only
    // one.
    EXPECT_EQ(holesOf(*surface(0)).size(), 2u) << "the user's own step stays";
    EXPECT_TRUE(controller->isUndoAvailable());
}

TEST_F(HoleSetup, ContourEdgeRunsTheInstalledDialogAcrossTheHolesDepth)
{
    std::vector<double> depths;
    std::vector<bool> imperial;
    // Stands in for the contour dialog and notes what it is given. It captures local variables by
    // reference, so it must not stay installed after this test.
    HoleContourDialog::install([&](ContouringHandler& handler, CAbstractForm&, bool inFractions) {
        depths.push_back(handler.getV());
        imperial.push_back(inFractions);
        return false;
    });
    makeNew(eRectangularHole);
    // Differs from the starting depth of 18, so the handler is shown to get the typed value.
    type("spinDepth", "6");
    QTest::mouseClick(child<QPushButton>("btnContouring"), Qt::LeftButton);
    // Uninstalled before the checks, while the captured vectors still exist.
    HoleContourDialog::install({});
    EXPECT_EQ(depths, std::vector<double>{6.0});
    EXPECT_EQ(imperial, std::vector<bool>{false});
    EXPECT_TRUE(prompt->boxes.isEmpty());
}

// ---------------------------------------------------------------- clone mode

TEST_F(HoleSetup, CloneModeShowsOnlyTheCopiesSettings)
{
    CHole* hole = addHole(*surface(0), eRectangularHole, {40, 50, 0}, {10, 20, 8}, "Slot");
    makeFor(*hole, true);
    EXPECT_TRUE(child<QGroupBox>("groupBoxCloneAndSpace")->isVisible());
    EXPECT_EQ(child<QGroupBox>("groupBoxLocation")->title(), "Location of original");
    EXPECT_FALSE(child<QGroupBox>("groupBoxLocation")->isEnabled());
    EXPECT_FALSE(child<QGroupBox>("groupBox")->isEnabled());
    EXPECT_FALSE(child<QLineEdit>("editHoleName")->isEnabled());
    // Looked up directly, because child() would count the missing widget as a failure.
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("label")), nullptr) << "no notes label";
    EXPECT_FALSE(child<QLineEdit>("notesLineEdit")->isVisible());
    EXPECT_FALSE(child<QPushButton>("btnContouring")->isVisible());
    EXPECT_EQ(child<QPushButton>("btnOk")->text(), "Clone");
    EXPECT_EQ(child<QRadioButton>("determineSpacingRadioBtn")->text(), "Spacing");
    EXPECT_TRUE(child<QRadioButton>("fixedSpaceRadioBtn")->isChecked());
    EXPECT_FALSE(child<FractionSpinBox>("spinDetermineSpaceA")->isEnabled());
    // The final position starts at the source's own B, although the field is disabled until that
    // way of spacing is chosen.
    EXPECT_EQ(box("spinDetermineSpaceB")->value(), 50);

    // The same hole opened for editing, to show that the clone flag alone makes the difference.
    makeFor(*hole, false);
    EXPECT_FALSE(child<QGroupBox>("groupBoxCloneAndSpace")->isVisible()) << "editing has no clone settings";
    EXPECT_EQ(child<QPushButton>("btnOk")->text(), "OK");
}

// The step is 5 + 20 = 25, so the copies follow the source at 50 with 75, 100 and 125.
TEST_F(HoleSetup, AFixedGapFromTheLeftSpacesCopiesByGapAndWidthInOneStep)
{
    CHole* hole = addHole(*surface(0), eRectangularHole, {40, 50, 0}, {10, 20, 8}, "Slot");
    makeFor(*hole, true);
    child<NumberSpinBox>("spinClonesCount")->setValue(3);
    type("spinFixedSpace", "5");
    // If the live check refuses the copies, its reason is printed, and the test stops before a
    // click that would do nothing.
    ASSERT_TRUE(child<QPushButton>("btnOk")->isEnabled()) << child<QLabel>("lableMessage")->text().toStdString();
    QSignalSpy ok(form.get(), &HoleSetupForm::ok);
    clickOk();
    EXPECT_EQ(ok.count(), 1);
    EXPECT_EQ(copiesAlongB(), (std::vector<double>{75, 100, 125}));
    controller->Undo(false);
    EXPECT_EQ(holesOf(*surface(0)).size(), 1u) << "the copies go in one undo step";
    EXPECT_FALSE(controller->isUndoAvailable());
}

// From the bottom the step is 4 + 10 = 14, which takes A from 40 to 54 and 68. The first value is
// the source itself.
TEST_F(HoleSetup, FromTheBottomTheStepIsGapAndHeight)
{
    CHole* hole = addHole(*surface(0), eRectangularHole, {40, 50, 0}, {10, 20, 8}, "Slot");
    makeFor(*hole, true);
    child<NumberSpinBox>("spinClonesCount")->setValue(2);
    clickRadio("radioBtnFixedFromBottom");
    type("spinFixedSpace", "4");
    clickOk();
    std::vector<double> alongA;
    for (const CHole* copy : holesOf(*surface(0)))
        alongA.push_back(copy->getCoordinates().x);
    EXPECT_EQ(alongA, (std::vector<double>{40, 54, 68}));
}

// The way from the source to the final hole is divided by the number of copies: (110 - 50) / 3 =
// 20.
TEST_F(HoleSetup, DetermineSpacingEndsAtTheFinalHole)
{
    CHole* hole = addHole(*surface(0), eRectangularHole, {40, 50, 0}, {10, 20, 8}, "Slot");
    makeFor(*hole, true);
    child<NumberSpinBox>("spinClonesCount")->setValue(3);
    clickRadio("determineSpacingRadioBtn");
    EXPECT_TRUE(box("spinDetermineSpaceA")->isEnabled());
    // The two ways of spacing exclude each other, so choosing one disables the other's field.
    EXPECT_FALSE(box("spinFixedSpace")->isEnabled());
    type("spinDetermineSpaceB", "110");
    clickOk();
    EXPECT_EQ(copiesAlongB(), (std::vector<double>{70, 90, 110}));
}

TEST_F(HoleSetup, CopiesOffTheFaceKeepCloneOffAndShowTheReason)
{
    CHole* hole = addHole(*surface(0), eRectangularHole, {40, 50, 0}, {10, 20, 8}, "Slot");
    makeFor(*hole, true);
    // 50 + 20 × 25 runs past the 400 wide face.
    child<NumberSpinBox>("spinClonesCount")->setValue(20);
    type("spinFixedSpace", "5");
    EXPECT_FALSE(child<QPushButton>("btnOk")->isEnabled());
    EXPECT_TRUE(child<QLabel>("lableMessage")->isVisibleTo(form.get()));
    EXPECT_FALSE(child<QLabel>("lableMessage")->text().isEmpty());
    // Goes past the disabled button: even when called directly, OK must insert none of the copies,
    // not just those that still fit.
    form->on_btnOk();
    EXPECT_EQ(holesOf(*surface(0)).size(), 1u);
    EXPECT_FALSE(controller->isUndoAvailable());
    // Two copies end at 50 + 2 × 25 + 20 = 120, well inside the 400. The live check has to run
    // again on a change of the count alone.
    child<NumberSpinBox>("spinClonesCount")->setValue(2);
    EXPECT_TRUE(child<QPushButton>("btnOk")->isEnabled()) << "two copies fit again";
    EXPECT_TRUE(child<QLabel>("lableMessage")->isHidden());
}

// ---------------------------------------------------------------- the face's names

struct FaceNamesRow
{
    const char* name;
    bool edge;
    // A surface number or an edge position, depending on the flag above.
    int index;
    QString view;
    QStringList topRightBottomLeft;
};

// HoleSetup already is a test class, so only the parameter interface is added to it.
class FaceNames : public HoleSetup, public ::testing::WithParamInterface<FaceNamesRow>
{
};

// The board is 18 thick along its depth; its outline runs from (0, 0) to (400, 0), (400, 300).
TEST_P(FaceNames, NameTheViewOfTheFaceAndItsNeighbours)
{
    const FaceNamesRow& row = GetParam();
    // Surfaces and edges are both named by a FaceIdentifier, so the form also needs the edge flag
    // to tell them apart.
    const FaceIdentifier face = row.edge ? identifierOf<FaceIdentifier>(*board->getEdgeByIndex(row.index))
                                         : identifierOf<FaceIdentifier>(*surface(row.index));
    // makeNew() only opens surface 0, so the form is built here for the face of the row.
    form = std::make_unique<HoleSetupForm>(face, row.edge, eRoundHole, nullptr, 0);
    EXPECT_EQ(child<QLabel>("labelViewNameHint")->text(), row.view);
    QStringList hints;
    // The order has to match topRightBottomLeft, because the texts are compared as one list.
    for (const char* name : {"labelTopHint", "labelRightHint", "labelBottomHint", "labelLeftHint"})
        hints << child<QLabel>(name)->text();
    EXPECT_EQ(hints, row.topRightBottomLeft);
    EXPECT_EQ(child<QLabel>("labelTopHint")->styleSheet(), "color: rgb(0, 0, 255);");
}

// The second surface is seen from behind, so left and right change places. On an edge two of the
// neighbours are the surfaces: edge 0 runs from (0, 0) to (400, 0) with front above and back below
// it, edge 1 from (400, 0) to (400, 300) with back to the right and front to the left.
const FaceNamesRow kFaceNames[] = {
    {"FirstSurface", false, 0, "Front Surface", {"Top", "Right", "Bottom", "Left"}},
    {"SecondSurface", false, 1, "Back Surface", {"Top", "Left", "Bottom", "Right"}},
    {"EdgeRunningAlongTheFirstAxis", true, 0, "Bottom Edge", {"Front", "Right", "Back", "Left"}},
    {"EdgeRunningAlongTheSecondAxis", true, 1, "Right Edge", {"Top", "Back", "Bottom", "Front"}},
};

INSTANTIATE_TEST_SUITE_P(Faces, FaceNames, ::testing::ValuesIn(kFaceNames),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- flips and units

TEST_F(HoleSetup, TheFlipBoxesKeepTheHolesOrientation)
{
    CHole* hole = addHole(*surface(0), eRectangularHole, {40, 50, 0}, {10, 20, 8}, "Slot");
    // A value other than the one new holes are saved with by habit of zero-filled fields, so
    // losing it on saving would show.
    hole->setOrientation(1);
    makeFor(*hole, false);
    EXPECT_FALSE(child<QCheckBox>("checkBoxFlipX")->isVisible());
    // The box is hidden but still carries the hole's orientation through the form, so it must be
    // filled in when a hole is opened.
    EXPECT_TRUE(child<QCheckBox>("checkBoxFlipX")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("checkBoxFlipX")->isEnabled()) << "on a surface";
    // Changes something else, so that OK saves the hole and the orientation has to survive it.
    type("spinDepth", "6");
    clickOk();
    ASSERT_EQ(holesOf(*surface(0)).size(), 1u);
    EXPECT_EQ(holesOf(*surface(0))[0]->getOrientation(), 1);
    EXPECT_EQ(holesOf(*surface(0))[0]->getDepthVal(), 6);

    form = std::make_unique<HoleSetupForm>(identifierOf<FaceIdentifier>(*board->getEdgeByIndex(0)), true, eRoundHole,
                                           nullptr, 0);
    EXPECT_FALSE(child<QCheckBox>("checkBoxFlipX")->isEnabled()) << "not on an edge";
}

TEST_F(HoleSetup, TheUnitsGroupIsHiddenAndImperialCanBeChosen)
{
    makeNew(eRectangularHole);
    EXPECT_FALSE(child<QGroupBox>("groupBoxUnits")->isVisible());
    EXPECT_TRUE(child<QRadioButton>("radioMetric")->isChecked());
    EXPECT_FALSE(box("spinWidth")->isImperial());
    // Set from code, because the group is hidden and there is nothing to click.
    child<QRadioButton>("radioImperial")->setChecked(true);
    for (const char* name : {"spinHeight", "spinWidth", "spinDepth", "spinBottom", "spinLeft", "spinFixedSpace"})
        EXPECT_TRUE(box(name)->isImperial()) << name;
}

TEST_F(HoleSetup, InAnImperialProjectABoxsSwitchToMetricLeavesEveryBoxImperial)
{
    // Set before the form is made, which takes its starting units from the project.
    controller->accessModel()->getCurrentProject()->setUnits(eUnits::eImperial);
    makeNew(eRectangularHole);
    EXPECT_TRUE(child<QRadioButton>("radioImperial")->isChecked());
    // Only the signal is sent; the box itself is not switched. What is tested is the form's answer
    // to it, which must keep all boxes on the project's units.
    emit box("spinDepth")->metricChanged(false);
    for (const char* name : {"spinHeight", "spinWidth", "spinDepth", "spinBottom", "spinLeft", "spinDetermineSpaceA"})
        EXPECT_TRUE(box(name)->isImperial()) << name;
    EXPECT_TRUE(child<QRadioButton>("radioImperial")->isChecked());
}

} // namespace

// The hole editor's fields end where the import's ranges for the same columns do.
TEST_F(HoleSetup, EachFieldTakesTheTablesRange)
{
    makeNew(eRoundHole);
    // The two sizes share one range, while depth and position share the general one for lengths.
    for (const char* size : {"spinHeight", "spinWidth"})
        expectTableBounds(*form, size, EditLimits::kHoleSize);
    for (const char* length : {"spinDepth", "spinBottom", "spinLeft"})
        expectTableBounds(*form, length, EditLimits::kLength);
}

// A save or a leave takes the length typed into the setup as Return takes it, or stops with the
// field's reason, also after a click on a button elsewhere took the focus from the field.
TEST_F(HoleSetup, TheTextTypedIsTakenOrRefusedBeforeTheProjectIsWritten)
{
    // Started before any field gets the focus, so that the later moves are followed.
    PendingEdits::followFocus();
    makeNew(eRectangularHole);
    struct Row
    {
        const char* name;
        QString keys;
        bool focusMoved;
        bool taken;
    };
    // Each length differs from the one before, so a value left in the field by an earlier row
    // cannot pass for the new one.
    const Row rows[] = {{"a length", "12", false, true},
                        {"not a length", "abc", false, false},
                        {"a length, the focus moved", "14", true, true},
                        {"not a length, the focus moved", "abc", true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FractionSpinBox* height = box("spinHeight");
        // A widget gets the keyboard focus only in the active window, and an earlier row may have
        // made another window active.
        QApplication::setActiveWindow(form.get());
        height->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([height] { return height->hasFocus(); }));
        // The field keeps its text between rows, and a refused "abc" may still stand there, so the
        // typing has to replace it all.
        height->selectAll();
        // Return is not pressed, so the text is still pending when applyFocused() is called.
        QTest::keyClicks(height, row.keys);
        // Without a parent the button is a window of its own, so a click on it takes the focus out
        // of the form altogether. It is destroyed at the end of each row.
        QPushButton elsewhere(QStringLiteral("Save"));
        if (row.focusMoved) {
            elsewhere.show();
            QApplication::setActiveWindow(&elsewhere);
            QTest::mouseClick(&elsewhere, Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([&elsewhere] { return elsewhere.hasFocus(); }));
        }
        QString reason;
        EXPECT_EQ(PendingEdits::applyFocused(reason), row.taken) << reason.toStdString();
        if (row.taken) {
            EXPECT_TRUE(reason.isEmpty()) << reason.toStdString();
            EXPECT_EQ(height->value(), row.keys.toDouble());
        } else {
            // The reason has to quote the typed text, so that the user can find the field meant.
            EXPECT_TRUE(reason.contains(row.keys)) << reason.toStdString();
        }
    }
}

// The dialog's notes field is a line: a note longer than a line field's default holds, or one
// an older version let in past the shown bound, is saved whole with the hole.
TEST_F(HoleSetup, AKeptNoteIsShownWithinBoundsAndSavedWhole)
{
    const struct
    {
        const char* name;
        double a;
        // 40000 characters are more than the 32767 a QLineEdit takes by default, so a field left
        // at that limit would cut the first note.
        std::string note;
    } holes[] = {{"Within", 40, std::string(40000, 'W')}, {"Past", 200, kept_note::note()}};
    // The holes are 160 apart along A and 10 high, so they do not overlap and both can be saved.
    for (const auto& each : holes)
        addHole(*surface(0), eRectangularHole, {each.a, 50, 0}, {10, 20, 6}, each.name)->setNotes(each.note);
    for (const auto& each : holes) {
        SCOPED_TRACE(each.name);
        // Holes are found by name, so the test does not depend on their order on the face.
        const auto named = [&each](const CHole* hole) { return hole->getHoleName() == each.name; };
        std::vector<CHole*> all = holesOf(*surface(0));
        makeFor(**std::find_if(all.begin(), all.end(), named), false);
        const auto* notes = child<QLineEdit>("notesLineEdit");
        // A note within the bound is shown whole and can be edited. A longer one is shown
        // shortened and read-only, so the shortened text cannot be taken for the note.
        const bool whole = each.note.size() <= std::size_t(EditLimits::kMaxShownNoteLength);
        EXPECT_EQ(notes->isReadOnly(), !whole);
        // Allows for the text that follows the cut, but not for the whole note.
        EXPECT_LT(notes->text().size(), EditLimits::kMaxShownNoteLength + 200);
        EXPECT_EQ(notes->text().startsWith(QString(EditLimits::kMaxShownNoteLength, 'N') + "…"), !whole);
        // Changes another field, so that the hole is really written and the note has to come
        // through the save.
        type("spinLeft", "60");
        clickOk();
        // Read from the model again, so that the check sees what was saved and does not rely on
        // pointers from before.
        all = holesOf(*surface(0));
        const CHole* saved = *std::find_if(all.begin(), all.end(), named);
        EXPECT_EQ(saved->getCoordinates().y, 60);
        // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both notes, tens of thousands
        // of characters, on a failure.
        EXPECT_TRUE(saved->getNotes() == each.note) << "the note was changed by the save";
        form.reset();
    }
}
