// The clone-and-space holes dialog on a hole of a board surface: where the copies land, why
// they are refused, the rounding to woodworking fractions and the keys.

#include "HoleFormsFixture.h"
#include "SpinBoxTyping.h"

#include "ui/holes/CloneHoleDialog.h"

#include "Shell/ApplicationSettings.h"
#include "Widgets/FractionSpinBox.h"
#include "Widgets/NumberSpinBox.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace {

// ---------------------------------------------------------------- rounding

struct RoundingRow
{
    // Becomes the suffix of the test's name, so it has to be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    double value;
    double rounded;
};

class WoodworkingRounding : public ::testing::TestWithParam<RoundingRow>
{
};

// The result is cut towards zero and not rounded to the nearest eighth: 1.7 is closer to 1.75 but
// gives 1.625, and -2.3 gives -2.25.
TEST_P(WoodworkingRounding, GoesToTheNearestGridBelow)
{
    EXPECT_DOUBLE_EQ(convertToNextFraction(GetParam().value), GetParam().rounded);
}

// One third gives 0 although the eighth 0.25 lies below it, so a plain cut to eighths would not
// pass this table.
const RoundingRow kRoundings[] = {
    {"TenthsGoToEighths", 2.3, 2.25},
    {"AWholeNumberStays", 3.0, 3.0},
    {"AQuarterStays", 2.25, 2.25},
    {"WithinOneStepOfTheWholeGivesTheWhole", 2.05, 2.0},
    {"ANegativeValueKeepsItsSign", -2.3, -2.25},
    {"ThirdsWithinTheFirstHalfGiveTheWhole", 1.0 / 3.0, 0.0},
    {"TenthsAboveTheFirstStep", 1.7, 1.625},
};

INSTANTIATE_TEST_SUITE_P(Values, WoodworkingRounding, ::testing::ValuesIn(kRoundings),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the face's border rules

struct BorderRow
{
    const char* name;
    int type;
    geometry::Vec3 at;
    geometry::Vec3 size;
    // The expected reason; an empty string means that the hole is accepted.
    QString failure;
};

// HoleFormsFixture already is a test class, so only the parameter interface is added.
// TestWithParam would bring in a second test base.
class FaceBorder : public HoleFormsFixture, public ::testing::WithParamInterface<BorderRow>
{
};

// On surface 0 of the 300 by 400 face, 18 thick.
TEST_P(FaceBorder, RefusesHolesThatTouchOrCutTheBoard)
{
    const BorderRow& row = GetParam();
    CHole* hole = addHole(*surface(0), row.type, row.at, row.size, "Hole 1");
    // Calls the rule directly, without the dialog, because there the board's own check comes first
    // and can hide these reasons.
    EXPECT_EQ(faceBorderFailure(*board, *hole, 0, row.type == eRoundHole), row.failure);
}

// The first coordinate runs along the 300 side, the second along the 400 side. A radius of 5 at
// 396 reaches 401, and at 4 it reaches -1. A cut through all 18 that takes in a corner only makes
// the board smaller, while one 400 long leaves two pieces. The last row is the same corner cut at
// depth 8, which leaves material below and is accepted.
const BorderRow kBorders[] = {
    {"RoundClearOfTheBorders", eRoundHole, {150, 200, 0}, {10, 10, 8}, ""},
    {"RoundWithinItsRadiusOfTheRight", eRoundHole, {150, 396, 0}, {10, 10, 8}, "Round hole touches the board"},
    {"RoundWithinItsRadiusOfTheBottom", eRoundHole, {4, 200, 0}, {10, 10, 8}, "Round hole touches the board"},
    {"ThroughOnTheBottomToTheRight", eRectangularHole, {0, 300, 0}, {10, 100, 18}, "Hole simply down-size the board"},
    {"ThroughOnTheLeftToTheTop", eRectangularHole, {20, 0, 0}, {280, 10, 18}, "Hole simply down-size the board"},
    {"ThroughFromTheLeftAcrossTheWidth", eRectangularHole, {20, 0, 0}, {10, 400, 18}, "Board is split to two"},
    {"NotThroughOnTheBorder", eRectangularHole, {0, 300, 0}, {10, 100, 8}, ""},
};

INSTANTIATE_TEST_SUITE_P(Holes, FaceBorder, ::testing::ValuesIn(kBorders),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the dialog

class CloneDialog : public HoleFormsFixture
{
protected:
    void open(const CHole& hole)
    {
        // The dialog gets an identifier and not the hole itself, so the hole must already be in
        // the model when this is called.
        dialog = std::make_unique<CloneHoleDialog>(identifierOf<AttributeIdentifier>(hole), nullptr);
        dialog->show();
    }

    void TearDown() override
    {
        // The dialog was opened on a hole of this model, so it has to go before the base class
        // gives the controller a new one.
        dialog.reset();
        HoleFormsFixture::TearDown();
    }

    template <class Widget>
    Widget* child(const char* name) const
    {
        auto* widget = dialog->findChild<Widget*>(QString::fromLatin1(name));
        // This only records the failure; the caller then uses a null pointer. The name in the
        // output tells which widget was not found.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    void type(const char* name, const QString& value) { commit(*child<FractionSpinBox>(name), value); }
    void count(int copies) { child<NumberSpinBox>("cloneCountSpinBox")->setValue(copies); }
    // A disabled button ignores the click, so tests that expect copies depend on the button being
    // enabled.
    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void clickClone() { click(child<QPushButton>("cloneButton")); }

    QStringList information() const
    {
        QStringList lines;
        auto* list = child<QListWidget>("informationListWidget");
        for (int row = 0; row < list->count(); ++row)
            lines << list->item(row)->text();
        return lines;
    }

    // Point B of the surface holes after the first, in id order.
    std::vector<double> copiesAlongB() const
    {
        std::vector<double> positions;
        for (const CHole* hole : holesOf(*surface(0)))
            positions.push_back(hole->getCoordinates().y);
        // Drops the source, which was added first and so has the lowest id. The surface must hold
        // at least one hole.
        positions.erase(positions.begin());
        return positions;
    }

    std::unique_ptr<CloneHoleDialog> dialog;
};

// The step is gap plus width, 5 + 10 = 15, so the copies land at 20 + 15 = 35, then 50 and 65.
// Mode and direction are left as the dialog opens with them.
TEST_F(CloneDialog, FixedGapToTheRightSpacesCopiesByGapAndWidth)
{
    CHole* hole = addHole(*surface(0), eRectangularHole, {100, 20, 0}, {10, 10, 8}, "Slot");
    open(*hole);
    auto* copies = child<NumberSpinBox>("cloneCountSpinBox");
    EXPECT_EQ(copies->text(), QStringLiteral("1")) << "a count is a whole number";
    commit(*copies, QStringLiteral("3"));
    EXPECT_EQ(copies->text(), QStringLiteral("3"));
    type("fixedSpaceSpinBox", "5");
    ASSERT_TRUE(child<QPushButton>("cloneButton")->isEnabled()) << information().join('\n').toStdString();
    QSignalSpy accepted(dialog.get(), &QDialog::accepted);
    clickClone();
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(copiesAlongB(), (std::vector<double>{35, 50, 65}));
    // The source was placed outside the undo list, so one undo must remove all three copies and
    // leave the list empty.
    controller->Undo(false);
    EXPECT_EQ(holesOf(*surface(0)).size(), 1u) << "the copies go in one undo step";
    EXPECT_FALSE(controller->isUndoAvailable());
}

// The step upward is 4 + 10 = 14. The hole is 30 wide, so a step that used the width by mistake
// would give 34 instead.
TEST_F(CloneDialog, UpwardTheStepIsGapAndHeight)
{
    CHole* hole = addHole(*surface(0), eRectangularHole, {20, 100, 0}, {10, 30, 8}, "Slot");
    open(*hole);
    count(2);
    click(child<QPushButton>("cloneToTheTopButton"));
    type("fixedSpaceSpinBox", "4");
    clickClone();
    std::vector<double> alongA;
    // The source is kept in this list, hence the leading 20.
    for (const CHole* copy : holesOf(*surface(0)))
        alongA.push_back(copy->getCoordinates().x);
    EXPECT_EQ(alongA, (std::vector<double>{20, 34, 48}));
}

// The distance to the last location is divided by the number of copies: (80 - 20) / 3 = 20. The
// last copy sits exactly on the typed location.
TEST_F(CloneDialog, EqualDistributionEndsAtTheLastLocation)
{
    CHole* hole = addHole(*surface(0), eRectangularHole, {10, 20, 0}, {10, 10, 8}, "Slot");
    open(*hole);
    count(3);
    QTest::mouseClick(child<QRadioButton>("equallyDistributedSpacingRadioButton"), Qt::LeftButton);
    type("lastHoleCoordinateLeftSpinBox", "80");
    // The source's own height on the face, so the row of copies stays level.
    type("lastHoleCoordinateBottomSpinBox", "10");
    clickClone();
    EXPECT_EQ(copiesAlongB(), (std::vector<double>{40, 60, 80}));
}

TEST_F(CloneDialog, ALastLocationAtTheSourceStacksEveryCopyOnIt)
{
    CHole* hole = addHole(*surface(0), eRectangularHole, {10, 20, 0}, {10, 10, 8}, "Slot");
    open(*hole);
    count(2);
    QTest::mouseClick(child<QRadioButton>("equallyDistributedSpacingRadioButton"), Qt::LeftButton);
    // 20 and 10 are the source's own position, which makes the step (20 - 20) / 2 = 0.
    type("lastHoleCoordinateLeftSpinBox", "20");
    type("lastHoleCoordinateBottomSpinBox", "10");
    EXPECT_EQ(information(),
              (QStringList{"[Errors]: Hole intersects another hole.", "[Errors]: Hole intersects another hole."}))
        << "step 0: both copies on the source, one line each";
    EXPECT_FALSE(child<QPushButton>("cloneButton")->isEnabled());
}

TEST_F(CloneDialog, ACopyOnTheFaceBorderIsRefusedByTheBoardFirst)
{
    // 370 + 10 + 15: the copy's rim on the right border. The board's own check comes before the
    // face's border rules, and on a plain board it already refuses the touching hole.
    CHole* hole = addHole(*surface(0), eRoundHole, {150, 370, 0}, {10, 10, 8}, "Cup");
    open(*hole);
    type("fixedSpaceSpinBox", "15");
    EXPECT_EQ(information(), QStringList{"[Errors]: Hole intersects an edge or hole on edge."});
    // The copy's centre moves to 385 and its rim to 390, clear of the border. The list disappears
    // once there is nothing to report.
    type("fixedSpaceSpinBox", "5");
    EXPECT_TRUE(child<QListWidget>("informationListWidget")->isHidden());
    EXPECT_TRUE(child<QPushButton>("cloneButton")->isEnabled());
}

TEST_F(CloneDialog, TheRoundingBoxWritesTheSettingAtOnce)
{
    // Declared before the settings object, so it is in place when that is made and is destroyed
    // after it.
    TemporarySettingsStore settingsStore;
    ApplicationSettings settings;
    // Starts switched off, so the value read after the click can only come from the box.
    settings.setUseRoundingToWholeWoodworkingFraction(false);
    // Must be set before the dialog opens, because a metric project is not offered the box.
    controller->accessModel()->getCurrentProject()->setUnits(eUnits::eImperial);
    CHole* hole = addHole(*surface(0), eRectangularHole, {100, 20, 0}, {10, 10.3, 8}, "Slot");
    open(*hole);
    click(child<QCheckBox>("roundToWholeFractionCheckBox"));
    EXPECT_TRUE(settings.getUseRoundingToWholeWoodworkingFraction());
    type("fixedSpaceSpinBox", "2");
    clickClone();
    // The step is rounded, not the position: 2 + 10.3 = 12.3 becomes 12.25, and 20 + 12.25 =
    // 32.25.
    EXPECT_EQ(copiesAlongB(), (std::vector<double>{32.25})) << "12.3 rounds to 12 1/4";
}

TEST_F(CloneDialog, AMetricProjectIsOfferedNoRoundingToInchFractions)
{
    TemporarySettingsStore settingsStore;
    ApplicationSettings settings;
    // The setting is on, yet the fixture's project is metric, so the step stays 12.3.
    settings.setUseRoundingToWholeWoodworkingFraction(true);
    CHole* hole = addHole(*surface(0), eRectangularHole, {100, 20, 0}, {10, 10.3, 8}, "Slot");
    open(*hole);
    EXPECT_FALSE(child<QCheckBox>("roundToWholeFractionCheckBox")->isVisible());
    type("fixedSpaceSpinBox", "2");
    clickClone();
    EXPECT_EQ(copiesAlongB(), (std::vector<double>{32.3})) << "the millimetres as they are";
}

// Return in a QDialog normally presses the default button, which here could make copies while a
// value is still being typed.
TEST_F(CloneDialog, ReturnAndEnterAreSwallowedAndEscapeRejects)
{
    CHole* hole = addHole(*surface(0), eRectangularHole, {100, 20, 0}, {10, 10, 8}, "Slot");
    open(*hole);
    // finished is emitted for accepting and rejecting alike, so a count of 0 rules out both.
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    QTest::keyClick(dialog.get(), Qt::Key_Enter);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(holesOf(*surface(0)).size(), 1u);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(CloneDialog, ARefusedCloneStaysOpenWithTheControllersMessages)
{
    CHole* hole = addHole(*surface(0), eRectangularHole, {100, 20, 0}, {10, 10, 8}, "Slot");
    open(*hole);
    // Installed after the dialog has opened, and it refuses every command. The dialog's own checks
    // still pass, so the refusal arises only when the copies are to be inserted.
    controller->setVerifier(
        [](IEntity*, IEntity*, ICommand*, eElementChangeSource, std::list<std::string>& messages, geometry::Vec3*) {
            messages.push_back("Refused for the test.");
            return false;
        });
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    clickClone();
    // The controller is shared with other tests, so the verifier is removed before the results are
    // checked.
    controller->setVerifier(nullptr);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(information().contains("[Errors]: Refused for the test.")) << information().join('\n').toStdString();
    EXPECT_EQ(holesOf(*surface(0)).size(), 1u);
}

} // namespace
