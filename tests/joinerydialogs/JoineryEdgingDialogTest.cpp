// The modal joinery dialog over the board-details panel: a kind's defaults, the Calc and Center
// buttons, the side switch, the presets, and Ok putting one joint on the chosen edges as one
// undo step while each keeps its own band edging.

#include "EdgeDialogFixture.h"
#include "FieldEntries.h"
#include "TableBounds.h"

#include "Joinery/CJoineryEdgingDialog.h"

#include "Shell/Config.h"
#include "Shell/Preset.h"

#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>

#include <QApplication>

#include <tuple>

namespace {

// Each test opens the dialog on the fixture's panel, works it through named widgets and real key
// or mouse events, then reads the outcome from the boxes, the model's edges, the undo count and
// the scripted prompt. The helpers that choose a kind, type into a box or pick list rows come from
// the base fixture. State set on the handler, the panel or the edges has to be in place before
// open(), because the dialog takes its starting values from it.
class JoineryEdgingDialogTest : public EdgeDialogFixture
{
protected:
    // The caller owns the dialog. As a local of the test it is destroyed before the fixture's
    // panel, which it was opened on.
    std::unique_ptr<CJoineryEdgingDialog> open() { return shown<CJoineryEdgingDialog>(panel.get()); }

    bool radioChecked(const QWidget& dialog, const char* name) const
    {
        return child<QRadioButton>(dialog, name)->isChecked();
    }

    // Returns 0 for an edge without a joint, so a test can compare against 0 instead of checking
    // the pointer first.
    int joineryType(int position) const
    {
        const CJoinery* joinery = edge(position)->joinery();
        return joinery ? static_cast<int>(joinery->getJoineryType()) : 0;
    }
};

// One set of inputs (unit system and thickness) with the values the seven boxes must then show;
// middle is the value of boxRadius, the tenon's own thickness.
struct DefaultsRow
{
    const char* name;
    bool imperial;
    double thickness;
    double stop1, length, stop2, shoulder1, middle, shoulder2, horizontal;
};

class TenonDefaults : public JoineryEdgingDialogTest, public ::testing::WithParamInterface<DefaultsRow>
{
};

// In metric, 18 splits evenly into 6, 6 and 6. In imperial, the tenon and the second shoulder are
// rounded and the first shoulder takes what is left: 0.8 - 0.28125 - 0.265625 = 0.253125, so the
// three still add up to the thickness.
TEST_P(TenonDefaults, CoverTheEdgeWithAThirdOfTheThicknessCentred)
{
    const DefaultsRow& row = GetParam();
    if (row.imperial)
        makeImperial();
    // The thickness must be set before the dialog opens and the kind is chosen, since the defaults
    // are worked out from it.
    handler().setV(row.thickness);
    auto dialog = open();
    choose(*dialog, "Tenon");
    EXPECT_DOUBLE_EQ(value(*dialog, "boxStop1"), row.stop1);
    EXPECT_DOUBLE_EQ(value(*dialog, "boxLength"), row.length);
    EXPECT_DOUBLE_EQ(value(*dialog, "boxStop2"), row.stop2);
    // This value comes from a subtraction with 0.8, which a double cannot hold exactly, so it is
    // compared with a tolerance.
    EXPECT_NEAR(value(*dialog, "boxShoulder1"), row.shoulder1, 1e-9);
    EXPECT_DOUBLE_EQ(value(*dialog, "boxRadius"), row.middle);
    EXPECT_DOUBLE_EQ(value(*dialog, "boxShoulder2"), row.shoulder2);
    EXPECT_DOUBLE_EQ(value(*dialog, "boxHorizontal"), row.horizontal);
    EXPECT_TRUE(okEnabled(*dialog));
}

// The row's name becomes the suffix of the test's name, so it has to be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Units, TenonDefaults,
                         ::testing::Values(DefaultsRow{"metric", false, 18, 0, 600, 0, 6, 6, 6, 6},
                                           DefaultsRow{"imperial", true, 0.8, 0, 600, 0, 0.253125, 0.28125, 0.265625,
                                                       0.28125}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JoineryEdgingDialogTest, CenterSplitsTheRestOfTheEdgeRoundedToSixtyFourthsInImperialProjects)
{
    // Metric has to come first: makeImperial() changes the fixture's project and nothing in the
    // loop changes it back.
    for (bool imperial : {false, true}) {
        if (imperial)
            makeImperial();
        handler().setBoardLength(10);
        auto dialog = open();
        choose(*dialog, "Tenon");
        type(box(*dialog, "boxLength"), 3.3);
        click(*dialog, "buttonCenterHor");
        EXPECT_DOUBLE_EQ(value(*dialog, "boxStop1"), imperial ? 3.34375 : 3.35) << imperial;
        EXPECT_NEAR(value(*dialog, "boxStop2"), imperial ? 3.35625 : 3.35, 1e-9) << imperial;
        EXPECT_TRUE(text(*dialog, "labelErrorLength").isEmpty());
    }
}

TEST_F(JoineryEdgingDialogTest, ANegativeCalcWritesNothingAndTooLongStopsDisableOk)
{
    auto dialog = open();
    choose(*dialog, "Dado");
    // The length starts at the whole edge, 600, so a second stop of 100 makes 700 and exceeds it.
    type(box(*dialog, "boxStop2"), 100);
    EXPECT_EQ(text(*dialog, "labelErrorLength"), "is greater than length");
    EXPECT_FALSE(okEnabled(*dialog));
    // A refused calculation leaves the box at its former 0 instead of clamping or showing -100, so
    // the error and the disabled Ok remain until another box is corrected.
    click(*dialog, "buttonCalcStop1");
    EXPECT_DOUBLE_EQ(value(*dialog, "boxStop1"), 0) << "600 - 600 - 100 is below 0";
    // The length is the edge less both stops, 600 - 0 - 100 = 500, which brings the sum back to
    // 600 and enables Ok again.
    click(*dialog, "buttonCalcLength");
    EXPECT_DOUBLE_EQ(value(*dialog, "boxLength"), 500);
    EXPECT_TRUE(text(*dialog, "labelErrorLength").isEmpty());
    EXPECT_TRUE(okEnabled(*dialog));
}

// On top, boxShoulder2 holds the size and boxRadius the angle; on bottom the two swap places. The
// joint's dimension keeps one order, {17.5, 45}, for either side, so only the flipped type records
// the choice. Code that read the boxes in a fixed order would store {45, 17.5} here.
TEST_F(JoineryEdgingDialogTest, TopAndBottomExchangeTheMiterBoxesSoOnlyTheTypeChanges)
{
    auto dialog = open();
    choose(*dialog, "Miter");
    pickInList(*dialog, {2});
    EXPECT_DOUBLE_EQ(value(*dialog, "boxShoulder2"), 17.5);
    EXPECT_DOUBLE_EQ(value(*dialog, "boxRadius"), 45);
    EXPECT_DOUBLE_EQ(value(*dialog, "boxHorizontal"), 0.5);
    EXPECT_DOUBLE_EQ(value(*dialog, "boxTotalThickness"), 17.5);
    QTest::mouseClick(child<QRadioButton>(*dialog, "rdBtnBottom"), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(value(*dialog, "boxShoulder2"), 45);
    EXPECT_DOUBLE_EQ(value(*dialog, "boxRadius"), 17.5);
    click(*dialog, "buttonOk");
    // The dialog's own error text is added to the failure message, since a refused Ok otherwise
    // gives no clue to its reason.
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << text(*dialog, "labelError").toStdString();
    ASSERT_EQ(joineryType(2), eJoineryMiterFlipped);
    EXPECT_EQ(edge(2)->joinery()->getDimension(), (std::vector<double>{17.5, 45}));
}

// The miter's horizontal box is hidden; a preset writes it.
TEST_F(JoineryEdgingDialogTest, AMiterRecomputesItsPartnerBoxExceptThroughAZeroDepthOrAFlatAngle)
{
    auto dialog = open();
    choose(*dialog, "Miter");
    // Set through setValue() because a hidden box cannot be typed into; the change still has to
    // reach the angle.
    box(*dialog, "boxHorizontal")->setValue(17.5);
    EXPECT_NEAR(value(*dialog, "boxRadius"), std::atan(0.5 / 17.5) * 180 / M_PI, 1e-6);
    type(box(*dialog, "boxRadius"), 45);
    EXPECT_NEAR(value(*dialog, "boxHorizontal"), 0.5, 1e-6);
    type(box(*dialog, "boxRadius"), 0);
    EXPECT_NEAR(value(*dialog, "boxHorizontal"), 0.5, 1e-6) << "a flat angle writes no depth";
    // Puts a real angle back first, so that the next check can tell an angle that was kept from
    // one that was already 0.
    type(box(*dialog, "boxRadius"), 45);
    box(*dialog, "boxHorizontal")->setValue(0);
    EXPECT_DOUBLE_EQ(value(*dialog, "boxRadius"), 45) << "a depth of 0 gives no angle";
}

// The older type value must still be understood on the way in, shown as the rabbet kind with the
// bottom side, but must not be written out again: Ok stores eJoineryRabbetFlipped.
TEST_F(JoineryEdgingDialogTest, AnOldFlippedRabbetOpensOnBottomAndIsSavedInTheCurrentForm)
{
    auto dialog = open();
    CJoinery old;
    old.setJoineryType(eJoineryRabbetFlippedOld);
    old.setDimension({0.5, 6});
    old.setLenght(600);
    dialog->setJoinery(&old);
    EXPECT_TRUE(child<QPushButton>(*dialog, "kindButton10")->isChecked());
    EXPECT_TRUE(radioChecked(*dialog, "rdBtnBottom"));
    // setJoinery() fills the boxes only; an edge still has to be chosen for Ok to have something
    // to apply to.
    pickInList(*dialog, {2});
    click(*dialog, "buttonOk");
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << text(*dialog, "labelError").toStdString();
    EXPECT_EQ(joineryType(2), eJoineryRabbetFlipped);
}

TEST_F(JoineryEdgingDialogTest, OkPutsTheJointOnTheChosenEdgesAsOneStepKeepingTheirBands)
{
    // The current edge and the one across from it, each with a band of its own.
    ASSERT_DOUBLE_EQ(edge(0)->getLength(), edge(2)->getLength());
    const int oak = addMaterial("Oak");
    const int ash = addMaterial("Ash");
    band(*edge(0), oak);
    band(*edge(2), ash);
    // Makes edge 0 the current one, with the oak band. Copying the current edge's whole treatment
    // to the others would then put oak on edge 2 as well, which the ash check catches.
    pickEdge(0);
    // Counted after the bands and the pick, so that only the step made by Ok is measured.
    const int steps = controller->undoCount();
    auto dialog = open();
    choose(*dialog, "Tenon");
    pickInList(*dialog, {0, 2});
    click(*dialog, "buttonOk");
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << text(*dialog, "labelError").toStdString();
    EXPECT_EQ(controller->undoCount(), steps + 1);
    for (int position : {0, 2})
        EXPECT_EQ(joineryType(position), eJoineryTenon) << position;
    ASSERT_NE(edge(0)->edging(), nullptr);
    ASSERT_NE(edge(2)->edging(), nullptr);
    EXPECT_EQ(edge(0)->edging()->getMaterialId(), oak);
    EXPECT_EQ(edge(2)->edging()->getMaterialId(), ash) << "not the current edge's band";
    // The edges that were not picked stay without a joint.
    EXPECT_EQ(joineryType(1), 0);
    EXPECT_EQ(joineryType(3), 0);
    // A single undo has to clear both edges; one step per edge would leave one of them with its
    // tenon.
    controller->Undo();
    EXPECT_EQ(joineryType(0), 0);
    EXPECT_EQ(joineryType(2), 0);
}

// The refusal shows in three places: the dialog stays open with an error text, the prompt gets one
// warning, and no undo step is made.
TEST_F(JoineryEdgingDialogTest, OkWithoutAChosenEdgeAppliesNothingAndSaysSo)
{
    const int steps = controller->undoCount();
    auto dialog = open();
    choose(*dialog, "Tenon");
    click(*dialog, "buttonOk");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(text(*dialog, "labelError").isEmpty());
    EXPECT_EQ(controller->undoCount(), steps);
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].title, "Error");
    EXPECT_EQ(prompt->warnings[0].text, "Please check joinery values");
}

TEST_F(JoineryEdgingDialogTest, ARefusedOkWarnsAndLeavesThePanelsJoinery)
{
    // Stands in for a rule of the model that turns the command down, so Ok fails although the
    // boxes and the chosen edge are in order.
    controller->setVerifier(
        [](IEntity*, IEntity*, ICommand*, eElementChangeSource, std::list<std::string>& messages, geometry::Vec3*) {
            messages.push_back("Refused.");
            return false;
        });
    auto* pending = new CJoinery;
    pending->setJoineryType(eJoineryDado);
    panel->setJoinery(pending);
    auto dialog = open();
    choose(*dialog, "Tenon");
    pickInList(*dialog, {1});
    click(*dialog, "buttonOk");
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].title, "Error");
    EXPECT_EQ(prompt->warnings[0].text, "Please check joinery values");
    // Compares pointers, so the panel must still hold the very object it had before, not an equal
    // copy or the tenon from the dialog.
    EXPECT_EQ(panel->getJoinery(false), pending);
    EXPECT_EQ(joineryType(1), 0);
    EXPECT_TRUE(handler().verified);
}

TEST_F(JoineryEdgingDialogTest, EdgesWithAProfileAreListedDisabledAndCancelTellsThePanelOnce)
{
    auto* profile = new CContouring;
    profile->setContouringType(eContouringRoundOver);
    // The profile is set before the dialog opens, as the list decides on opening which rows are
    // enabled.
    edge(2)->setContouring(profile);
    auto dialog = open();
    auto* list = child<QListWidget>(*dialog, "edgelistWidget");
    ASSERT_EQ(list->count(), 4);
    // Named as the board-details sheet names them.
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(list->item(i)->text(), QStringLiteral("Edge%1").arg(i + 1));
    EXPECT_FALSE(list->item(2)->flags() & Qt::ItemIsEnabled);
    EXPECT_TRUE(list->item(2)->toolTip().contains("cannot be combined with joinery"));
    choose(*dialog, "Tenon");
    // The click lands on a disabled row, so it must not reach the handler's selection either.
    pickInList(*dialog, {2});
    EXPECT_EQ(handler().getSelectedEdgesCount(), 0);
    // Taken right before Cancel, so notifications sent while opening and choosing are not counted.
    const int before = panelNotified;
    click(*dialog, "buttonCancel");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(panelNotified, before + 1);
}

// Stops and length are percentages of the edge, shoulders and middle of the thickness: 25% of 600
// is 150, 50% of 18 is 9. BoxHorizontal is an absolute size and comes through as 4. Saving turns
// the sizes back into the same percentages.
TEST_F(JoineryEdgingDialogTest, APresetOfPercentagesIsAppliedToTheEdgeAndSavedBack)
{
    Preset stored;
    stored.BoxStop1 = 25;
    stored.BoxLength = 50;
    stored.BoxStop2 = 25;
    stored.BoxShoulder1 = 25;
    stored.BoxRadius = 50;
    stored.BoxShoulder2 = 25;
    stored.BoxHorizontal = 4;
    stored.IsJoinery = true;
    stored.TabIndex = eJoineryTenon;
    // The preset has to be stored before the dialog is used, since applyFirstPreset() takes the
    // first name in the list.
    Config::instance()->AddPreset("Quarter", stored);
    auto dialog = open();
    applyFirstPreset(*dialog);
    EXPECT_TRUE(child<QPushButton>(*dialog, "kindButton3")->isChecked());
    EXPECT_DOUBLE_EQ(value(*dialog, "boxStop1"), 150);
    EXPECT_DOUBLE_EQ(value(*dialog, "boxLength"), 300);
    EXPECT_DOUBLE_EQ(value(*dialog, "boxStop2"), 150);
    EXPECT_DOUBLE_EQ(value(*dialog, "boxShoulder1"), 4.5);
    EXPECT_DOUBLE_EQ(value(*dialog, "boxRadius"), 9);
    EXPECT_DOUBLE_EQ(value(*dialog, "boxHorizontal"), 4);

    // The first function answers the save dialog that the click in the second one brings up.
    answeringModal(
        [](QDialog& save) {
            QTest::keyClicks(save.findChild<QLineEdit*>(QStringLiteral("lineEdit")), "Again");
            // Row 0 is "Quarter", so row 1 is the first free slot and no overwrite question comes
            // up.
            save.findChild<QComboBox*>(QStringLiteral("comboBox"))->setCurrentIndex(1);
            QTest::mouseClick(save.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        },
        [&] { click(*dialog, "buttonPresets"); });
    // A second Config reads the file from disk, so the checks cannot be met by values that exist
    // only in the running instance.
    Config reread;
    reread._load(configuration.configFile(), true);
    ASSERT_EQ(reread.m_preset.count("Again"), 1u);
    const Preset saved = reread.m_preset.at("Again");
    EXPECT_DOUBLE_EQ(saved.BoxStop1, 25);
    EXPECT_DOUBLE_EQ(saved.BoxLength, 50);
    EXPECT_DOUBLE_EQ(saved.BoxRadius, 50);
    EXPECT_TRUE(saved.IsJoinery);
    EXPECT_EQ(saved.TabIndex, eJoineryTenon);
}

// The tenon's Radius and Stop 1 over the table of every numeric field's texts: taken whole, or
// refused at the field with Ok disabled, no joint made and no row changed.
using TenonFieldRow = std::tuple<const char*, FieldEntry>;

class TenonField : public JoineryEdgingDialogTest, public ::testing::WithParamInterface<TenonFieldRow>
{
};

// expectFieldEntry() checks the box and the Ok button for the entry and returns true when the text
// was taken, which ends the case. For a refused text the test goes on and clicks the disabled Ok,
// to show that nothing reaches the undo list, the edge or the database.
TEST_P(TenonField, IsTakenWholeOrRefusedWithOkDisabled)
{
    const auto& [name, entry] = GetParam();
    pickEdge(0);
    const int steps = controller->undoCount();
    // Dumped before the dialog opens, so that a write made by opening it or by typing would show
    // up too.
    const QString before = databaseDump();
    auto dialog = open();
    // Keyboard focus works only in the active window, and the entry is committed by Tab moving the
    // focus on.
    QApplication::setActiveWindow(dialog.get());
    choose(*dialog, "Tenon");
    pickInList(*dialog, {0});
    // Ok must be enabled beforehand, or a disabled button later on would prove nothing about the
    // entry.
    ASSERT_TRUE(okEnabled(*dialog)) << text(*dialog, "labelError").toStdString();
    FractionSpinBox* field = box(*dialog, name);
    if (expectFieldEntry(entry, *field, *child<QPushButton>(*dialog, "buttonOk"), field->value(), Qt::Key_Tab))
        return;
    click(*dialog, "buttonOk");
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(controller->undoCount(), steps) << "no joint made";
    EXPECT_EQ(joineryType(0), 0);
    EXPECT_EQ(databaseDump(), before);
}

// Combine() runs each text against both boxes; box name and entry name together keep the generated
// test names unique.
INSTANTIATE_TEST_SUITE_P(Texts, TenonField,
                         ::testing::Combine(::testing::Values("boxRadius", "boxStop1"),
                                            ::testing::ValuesIn(fieldEntries(false))),
                         [](const ::testing::TestParamInfo<TenonFieldRow>& info) {
                             return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

} // namespace

namespace {
// The dialog's sizes end where the dock's joinery panels and the import's ranges do.
TEST_F(JoineryEdgingDialogTest, EachSizeTakesTheTablesRange)
{
    const auto dialog = open();
    choose(*dialog, "Dado");
    // These are the same seven boxes that DefaultsRow describes, all held to one range, with Tab
    // as the key that commits an entry.
    for (const char* name :
         {"boxStop1", "boxLength", "boxStop2", "boxShoulder1", "boxRadius", "boxShoulder2", "boxHorizontal"})
        expectTableBounds(*dialog, name, EditLimits::kProfileSize, 0.000001, Qt::Key_Tab);
}
} // namespace
