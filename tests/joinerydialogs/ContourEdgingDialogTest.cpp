// The modal contour-and-edging dialog over the board-details panel and over the hole setup
// form: the parameter check, the Calc of the length, a band edging replacing the profile, the
// Bull Nose record read back unchanged, Ok on several edges, and the hole's wall.

#include "EdgeDialogFixture.h"

#include "Joinery/ContourEdgingDialog.h"

#include "ui/holes/HoleContourDialog.h"
#include "ui/materials/MaterialPickerWidget.h"

#include "Shell/Config.h"
#include "Shell/Preset.h"

#include <QProcess>
#include <QRadioButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Drives the contour-and-edging dialog by clicks and typed values, then checks its fields, the
// edges of the shelf and, in one test, the rows of the saved database. The dialog works on the
// panel's contouring handler, so what Ok applies reaches the model through the controller and can
// be undone there. The later tests put the same dialog over the hole setup form, where the profile
// goes back to the form instead of to an edge.
class ContourEdgingDialogTest : public EdgeDialogFixture
{
protected:
    std::unique_ptr<ContourEdgingDialog> open() { return shown<ContourEdgingDialog>(&handler(), panel.get()); }

    // An edge without a contouring object counts as 0, which the tests compare with
    // eContouringNone.
    int profileType(int position) const
    {
        const CContouring* contouring = edge(position)->contouring();
        return contouring ? static_cast<int>(contouring->getContouringType()) : 0;
    }

    // What sqlite3 prints for the query over the saved database, without the line's end.
    std::string stored(const QString& query) const
    {
        // A separate process reads the file, so a test sees only what has been saved. The sqlite3
        // program must be on the search path, and it opens the database read-only.
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), database.path(), query});
        EXPECT_TRUE(sqlite.waitForFinished(20000));
        EXPECT_EQ(sqlite.exitCode(), 0) << sqlite.readAllStandardError().toStdString();
        return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed().toStdString();
    }

    // Must match the thickness the fixture gives the shelf in addItems.
    static constexpr double kThickness = 18;
};

// Choosing the type fills the radius with the full thickness, 18, which is still allowed, so the
// limit itself is valid.
TEST_F(ContourEdgingDialogTest, ARoundOverRadiusAboveTheThicknessIsRefusedAndOneUpToItIsNot)
{
    auto dialog = open();
    choose(*dialog, "Round over");
    EXPECT_DOUBLE_EQ(value(*dialog, "boxRadius"), kThickness);
    EXPECT_DOUBLE_EQ(value(*dialog, "boxTotalThickness"), kThickness);
    // The typed radius is 27. The total thickness goes up to 36, the error appears and Ok is
    // disabled.
    type(box(*dialog, "boxRadius"), 1.5 * kThickness);
    EXPECT_DOUBLE_EQ(value(*dialog, "boxTotalThickness"), 2 * kThickness);
    EXPECT_EQ(text(*dialog, "labelErrorThickness"), "is greater than thickness");
    EXPECT_FALSE(okEnabled(*dialog));
    // A valid radius must undo the refusal completely: the total returns to 18, the error text
    // goes and Ok is enabled again.
    type(box(*dialog, "boxRadius"), 6);
    EXPECT_DOUBLE_EQ(value(*dialog, "boxTotalThickness"), kThickness);
    EXPECT_TRUE(text(*dialog, "labelErrorThickness").isEmpty());
    EXPECT_TRUE(okEnabled(*dialog));
}

struct CalcRow
{
    const char* name;
    bool fractional;
    // What is left of the board's length after the first stop, and so what Calc would have to
    // write.
    double remainder;
    // Whether Calc writes that remainder or leaves the length field as it was.
    bool written;
};

class CalcOfTheLength : public ContourEdgingDialogTest, public ::testing::WithParamInterface<CalcRow>
{
};

TEST_P(CalcOfTheLength, WritesOnlyARemainderOfTheSmallestLength)
{
    const CalcRow& row = GetParam();
    // Set before the dialog is opened, so that it starts with the board's kind of measure.
    shelf->setFractional(row.fractional);
    auto dialog = open();
    choose(*dialog, "Chamfer");
    const double L = handler().getBoardLength();
    // On a length of 600 the first row types 599.999, which leaves 0.001 for Calc to find.
    type(box(*dialog, "boxStop1"), L - row.remainder);
    // Starting from 0 makes a remainder that was not written visible, since the field then still
    // reads 0.
    type(box(*dialog, "boxLength"), 0);
    click(*dialog, "buttonCalcLength");
    // The remainder comes from subtracting floating-point numbers, so it is compared with a small
    // tolerance.
    EXPECT_NEAR(value(*dialog, "boxLength"), row.written ? row.remainder : 0.0, 1e-9);
}

// Each pair sits on either side of the smallest length: 0.001 is written and 0.0005 is not, 1/64
// is written and 1/128 is not. The names become part of the test names, which googletest limits to
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Boards, CalcOfTheLength,
                         ::testing::Values(CalcRow{"metric_thousandth", false, 0.001, true},
                                           CalcRow{"metric_half_thousandth", false, 0.0005, false},
                                           CalcRow{"imperial_sixty_fourth", true, 1.0 / 64, true},
                                           CalcRow{"imperial_hundred_twenty_eighth", true, 1.0 / 128, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// In inches, as the hole setup opens it in an imperial project, the offsets are inches and the
// angles degrees.
TEST_F(ContourEdgingDialogTest, TheAnglesAreDegreesInInches)
{
    auto dialog = open();
    dialog->setFractionalInfo(true);
    choose(*dialog, "Chamfer");
    EXPECT_TRUE(box(*dialog, "boxOffset")->isImperial());
    for (const char* name : {"boxAngle", "boxAngleVGroove"}) {
        SCOPED_TRACE(name);
        FractionSpinBox* angle = box(*dialog, name);
        EXPECT_TRUE(angle->isPlainNumber());
        // A value with a half tells the two displays apart: as an inch fraction it would read 22
        // 1/2.
        angle->setValue(22.5);
        EXPECT_EQ(angle->text(), QStringLiteral("22.5")) << "never an inch fraction";
        EXPECT_DOUBLE_EQ(angle->maximum(), 360);
    }
}

// Over the board-details panel of an imperial project, with no caller telling it the units:
// "1/2" is half an inch, shown as typed and stored so in the saved rows.
TEST_F(ContourEdgingDialogTest, InAnImperialProjectALengthIsTakenShownAndStoredInInches)
{
    makeImperial();
    auto dialog = open();
    choose(*dialog, "Chamfer");
    pickInList(*dialog, {0});
    FractionSpinBox* offset = box(*dialog, "boxOffset");
    offset->setFocus();
    offset->selectAll();
    // Typed by hand because the fixture's type() writes a decimal number, and the fraction as text
    // is what is being tested.
    QTest::keyClicks(offset, "1/2");
    QTest::keyClick(offset, Qt::Key_Tab);
    EXPECT_EQ(offset->text().toStdString(), "1/2");
    EXPECT_DOUBLE_EQ(offset->value(), 0.5);
    EXPECT_TRUE(box(*dialog, "boxStop1")->isImperial());
    click(*dialog, "buttonOk");
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << panelLines.join(QLatin1Char('|')).toStdString();
    // Ok changes just the model in memory; without saving, the queries below would not find the
    // new profile in the file.
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(stored("SELECT project_units FROM project WHERE project_project_name = 'Saved'"), "1")
        << "the project states inches";
    // The column ending in 1 holds the offset, the second value of a chamfer's dimensions, after
    // the thickness.
    EXPECT_EQ(stored("SELECT contouring_dimension_1 FROM contouring JOIN edge USING (contouring_id) "
                     "JOIN board USING (board_id) WHERE board_board_name = 'Shelf' AND edge_index = 0"),
              "0.5");
}

TEST_F(ContourEdgingDialogTest, BandEdgingStoresTheBandAndRemovesTheProfile)
{
    const int walnut = addMaterial("Walnut");
    auto* own = new CContouring;
    own->setContouringType(eContouringChamfer);
    own->setDimension({kThickness, 2, 45});
    // The edge starts with a chamfer, so that its removal by the band can be seen.
    edge(2)->setContouring(own);
    auto dialog = open();
    choose(*dialog, "Band edging");
    pickInList(*dialog, {2});
    child<MaterialPickerWidget>(*dialog, "materialPickerWidget")->setCurrentMat(walnut);
    type(box(*dialog, "boxEdgeBandingThickness"), 2);
    click(*dialog, "buttonOk");
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << text(*dialog, "labelError").toStdString();
    EXPECT_EQ(profileType(2), eContouringNone);
    ASSERT_NE(edge(2)->edging(), nullptr);
    EXPECT_EQ(edge(2)->edging()->getMaterialId(), walnut);
    // The thickness typed for the band is stored as the amount by which it shortens the board.
    EXPECT_DOUBLE_EQ(edge(2)->edging()->getShortensBy(), 2);
}

// Given both a profile and an edging, the dialog shows the edging: the band button is checked and
// the 1.5 fills its thickness box.
TEST_F(ContourEdgingDialogTest, AnEdgingRecordOpensOnBandEdgingEvenBesideAProfile)
{
    const int walnut = addMaterial("Walnut");
    auto dialog = open();
    CContouring profile;
    profile.setContouringType(eContouringRoundOver);
    profile.setDimension({kThickness, 12, 6});
    CEdging edging;
    edging.setMaterialId(walnut);
    edging.setShortensBy(1.5);
    dialog->setContouring(&profile, &edging);
    EXPECT_TRUE(child<QPushButton>(*dialog, "typeButton9")->isChecked());
    EXPECT_DOUBLE_EQ(value(*dialog, "boxEdgeBandingThickness"), 1.5);
    CEdging back;
    // With null for the profile, just the edging is asked for.
    dialog->getContouring(nullptr, &back);
    EXPECT_EQ(back.getMaterialId(), walnut);
}

TEST_F(ContourEdgingDialogTest, AStoredBullNoseIsShownWholeAndWrittenBackUnchanged)
{
    auto dialog = open();
    choose(*dialog, "Bull Nose");
    EXPECT_DOUBLE_EQ(value(*dialog, "boxRadiusBullNose"), kThickness) << "the defaults fill the nose";
    CContouring stored;
    stored.setContouringType(eContouringRoundOverWitt);
    // The nose box shows 10 for this record, a number that is not among the stored ones. The four
    // values must therefore survive being shown and come back exactly on Ok, not be replaced by
    // defaults.
    stored.setDimension({kThickness, 5, 4, 4});
    stored.setLenght(handler().getBoardLength());
    dialog->setContouring(&stored, nullptr);
    EXPECT_DOUBLE_EQ(value(*dialog, "boxRadiusBullNose"), 10);
    EXPECT_TRUE(text(*dialog, "labelErrorThickness").isEmpty());
    pickInList(*dialog, {0});
    click(*dialog, "buttonOk");
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << text(*dialog, "labelError").toStdString();
    ASSERT_EQ(profileType(0), eContouringRoundOverWitt);
    EXPECT_EQ(edge(0)->contouring()->getDimension(), (std::vector<double>{kThickness, 5, 4, 4}));
}

TEST_F(ContourEdgingDialogTest, OkProfilesTheChosenEdgesAsOneStepAndEdgesWithJoineryCannotBeChosen)
{
    // The dado has to be there before the dialog opens, because the list is checked as soon as it
    // is built. It bypasses the controller, so it adds no undo step.
    dado(*edge(1));
    const int steps = controller->undoCount();
    auto dialog = open();
    auto* list = child<QListWidget>(*dialog, "edgelistWidget");
    EXPECT_FALSE(list->item(1)->flags() & Qt::ItemIsEnabled);
    EXPECT_TRUE(list->item(1)->toolTip().contains("cannot be combined with contour"));
    choose(*dialog, "Cove");
    // The click on item 1 has no effect because the item is disabled, so two edges are selected,
    // not three.
    pickInList(*dialog, {0, 1, 2});
    EXPECT_EQ(handler().getSelectedEdgesCount(), 2);
    type(box(*dialog, "boxRadiusCove"), 5);
    click(*dialog, "buttonOk");
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << panelLines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(controller->undoCount(), steps + 1);
    EXPECT_EQ(profileType(0), eContouringCove);
    EXPECT_EQ(profileType(2), eContouringCove);
    EXPECT_EQ(profileType(1), eContouringNone);
    ASSERT_NE(edge(1)->joinery(), nullptr);
    EXPECT_EQ(edge(1)->joinery()->getJoineryType(), eJoineryDado);
    // Both coves came in as one step, so one undo takes both away.
    controller->Undo();
    EXPECT_EQ(profileType(0), eContouringNone);
    EXPECT_EQ(profileType(2), eContouringNone);
}

// Without a picked edge Ok must warn once, keep the dialog open and leave the undo history alone.
TEST_F(ContourEdgingDialogTest, OkWithoutAnEdgeAppliesNothingAndCancelTellsThePanelOnce)
{
    const int steps = controller->undoCount();
    auto dialog = open();
    choose(*dialog, "Chamfer");
    click(*dialog, "buttonOk");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(text(*dialog, "labelError").isEmpty());
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].title, "Error");
    EXPECT_EQ(prompt->warnings[0].text, "Please check contour values");
    EXPECT_EQ(controller->undoCount(), steps);
    // Counted after the failed Ok, so that the one extra notice can come only from closing with
    // Escape.
    const int before = panelNotified;
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(panelNotified, before + 1);
}

TEST_F(ContourEdgingDialogTest, APresetAppliedOnNoneTakesTheEdgeAndTheThicknessOfItsType)
{
    // Stops, length and radius are stored as percentages. On the 600 long edge 25, 50 and 25
    // become 150, 300 and 150, and a radius of 50 becomes half of the 18 thickness, 9.
    Preset stored;
    stored.BoxStop1 = 25;
    stored.BoxLength = 50;
    stored.BoxStop2 = 25;
    stored.BoxRadius = 50;
    stored.IsJoinery = false;
    stored.TabIndex = eContouringRoundOver;
    Config::instance()->AddPreset("Half round", stored);
    auto dialog = open();
    // No type has been chosen yet, so the preset must pick Round over itself before its radius has
    // a thickness to refer to.
    applyFirstPreset(*dialog);
    EXPECT_TRUE(child<QPushButton>(*dialog, "typeButton1")->isChecked());
    EXPECT_DOUBLE_EQ(value(*dialog, "boxStop1"), 150);
    EXPECT_DOUBLE_EQ(value(*dialog, "boxLength"), 300);
    EXPECT_DOUBLE_EQ(value(*dialog, "boxStop2"), 150);
    EXPECT_DOUBLE_EQ(value(*dialog, "boxRadius"), 9);
    EXPECT_TRUE(okEnabled(*dialog));
}

// ---------------------------------------------------------------- the hole's wall

class HoleWallTest : public ContourEdgingDialogTest
{
protected:
    void SetUp() override
    {
        ContourEdgingDialogTest::SetUp();
        // The hole form opens its contour dialog through an installed hook, which has to be in
        // place before the button is clicked.
        ContourEdgingDialog::installForHoles();
        form = cupHoleForm();
        form->show();
    }

    void TearDown() override
    {
        // The form goes first, while the project holding its hole is still loaded. The hook is
        // then emptied, since it outlives this fixture and would reach later tests in the same
        // process.
        form.reset();
        HoleContourDialog::install({});
        ContourEdgingDialogTest::TearDown();
    }

    std::unique_ptr<HoleSetupForm> form;
};

TEST_F(HoleWallTest, ContourEdgeOpensTheDialogOnTheHoleAndOkGivesTheProfileToTheForm)
{
    answeringModal(
        [&](QDialog& dialog) {
            // A hole's wall has no board edges to choose from, so the list stays empty and Ok must
            // work without a selection.
            EXPECT_EQ(child<QListWidget>(dialog, "edgelistWidget")->count(), 0);
            choose(dialog, "Round over");
            EXPECT_FALSE(child<QRadioButton>(dialog, "rdBtnTop")->isVisible());
            EXPECT_FALSE(child<QRadioButton>(dialog, "rdBtnBottom")->isVisible());
            EXPECT_DOUBLE_EQ(value(dialog, "boxRadius"), 10) << "across the hole's depth";
            type(box(dialog, "boxRadius"), 3);
            click(dialog, "buttonOk");
        },
        [&] { QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("btnContouring")), Qt::LeftButton); });
    // An unexpected prompt does not stop the test by itself, so each one is reported with its text
    // to explain a failure further down.
    for (const auto& warning : prompt->warnings)
        ADD_FAILURE() << warning.title.toStdString() << ": " << warning.text.toStdString();
    for (const auto& note : prompt->notes)
        ADD_FAILURE() << note.title.toStdString() << ": " << note.text.toStdString();
    const CContouring* chosen = form->contouringHandler().contouring.get();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->getContouringType(), eContouringRoundOver);
    // The values are the hole's depth of 10, the 7 left of it beside the radius, and the radius of
    // 3.
    EXPECT_EQ(chosen->getDimension(), (std::vector<double>{10, 7, 3}));
    EXPECT_FALSE(form->findChild<FractionSpinBox*>(QStringLiteral("spinDepth"))->isEnabled())
        << "a profiled wall keeps its depth";
}

} // namespace

// Closed with a value typed and not yet taken, the radius box sends it when the dialog's base
// class hides it; by then this dialog's members are gone, so it must reach nothing.
TEST_F(ContourEdgingDialogTest, ADialogClosedWithATypedValueTakesNothingOnItsWayOut)
{
    auto dialog = open();
    choose(*dialog, "Round over");
    FractionSpinBox* radius = box(*dialog, "boxRadius");
    radius->setFocus();
    radius->selectAll();
    // No Tab follows, so the 7 stays typed but not yet taken.
    QTest::keyClicks(radius, "7");
    // Attached after the typing, so it counts just what the box sends while the dialog is being
    // destroyed.
    QSignalSpy sent(radius, qOverload<double>(&QDoubleSpinBox::valueChanged));
    dialog.reset();
    EXPECT_EQ(sent.count(), 0);
}
