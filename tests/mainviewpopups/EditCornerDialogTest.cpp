// The corner popup without the views: the labels of its rows and the copy buffer that every
// corner popup shares.

#include "FieldEntries.h"
#include "EngineFixtures.h"
#include "PopupFixture.h"
#include "SpinBoxTyping.h"

#include "MainView/EditCornerDialog.h"
#include "Shell/ApplicationSettings.h"
#include "Utils/EditLimits.h"
#include "Widgets/FractionSpinBox.h"
#include "ui/dialogs/BaseDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <tuple>

namespace {

// Adds settings of its own to the popup fixture, which supplies the host, the controller and the
// prompt that the tests read.
class CornerPopup : public PopupFixture
{
protected:
    void SetUp() override
    {
        PopupFixture::SetUp();
        settings.setSaveOnExit(false);
    }

    // Returns the texts in row order, so a test can compare all three labels at once. The names
    // must be those of the dialog's labels, as the lookups are used without a null check.
    static QStringList labels(const EditCornerDialog& popup)
    {
        QStringList texts;
        for (const char* name : {"lblFirstDim", "lblSecDim", "lblThirdDim"})
            texts << popup.findChild<QLabel*>(name)->text();
        return texts;
    }

    static FractionSpinBox& box(const EditCornerDialog& popup, const char* name)
    {
        return *popup.findChild<FractionSpinBox*>(name);
    }

    // Declared before settings, so the store is built first and destroyed last, and settings lives
    // wholly within its lifetime.
    TemporarySettingsStore store;
    ApplicationSettings settings;
};

TEST_F(CornerPopup, LabelsNameTheSidesOfTheCorner)
{
    // Corners 0 to 3 lie in front and 4 to 7 at the back, but the back ones do not repeat the
    // front order: behind 0, 1, 2 and 3 lie 6, 5, 4 and 7. One popup serves all rows, so each call
    // must replace the labels of the corner before.
    const struct
    {
        int corner;
        QStringList labels;
    } rows[] = {{0, {"Left", "Bottom", "Front"}}, {1, {"Left", "Top", "Front"}},  {2, {"Right", "Top", "Front"}},
                {3, {"Right", "Bottom", "Front"}}, {4, {"Right", "Top", "Back"}},  {5, {"Left", "Top", "Back"}},
                {6, {"Left", "Bottom", "Back"}},   {7, {"Right", "Bottom", "Back"}}};
    EditCornerDialog popup(&host);
    for (const auto& row : rows) {
        popup.updateLabels(row.corner);
        EXPECT_EQ(labels(popup), row.labels) << "corner " << row.corner;
    }
}

TEST_F(CornerPopup, ConventionalCoordinatesLabelTheRowsXZY)
{
    settings.setCornerPointConventionalCoordinates(true);
    EditCornerDialog popup(&host);
    // Corners 0 and 4 differ in all three sides, yet the labels must be the same for each corner
    // listed.
    for (int corner : {0, 4, 7}) {
        popup.updateLabels(corner);
        EXPECT_EQ(labels(popup), (QStringList{"X", "Z", "Y"})) << "corner " << corner;
    }
}

TEST_F(CornerPopup, APositionCopiedInOnePopupIsPastedInTheNext)
{
    // Held by pointer so that this popup can be destroyed before the next one is built; the values
    // pasted later cannot come from a living popup.
    auto first = std::make_unique<EditCornerDialog>(&host);
    commit(box(*first, "frSpBxFirstDim"), "12.5");
    commit(box(*first, "frSpBxSecDim"), "30");
    commit(box(*first, "frSpBxThirdDim"), "7.25");
    QTest::mouseClick(first->findChild<QPushButton*>("copyPushButton"), Qt::LeftButton);
    // release() gives the popup up without deleting it, so the unique_ptr does not delete it a
    // second time once its frame is gone.
    delete first.release()->frame();

    EditCornerDialog next(&host);
    QTest::mouseClick(next.findChild<QPushButton*>("pastePushButton"), Qt::LeftButton);
    // The three values differ, so a paste into the wrong row would show.
    EXPECT_DOUBLE_EQ(box(next, "frSpBxFirstDim").value(), 12.5);
    EXPECT_DOUBLE_EQ(box(next, "frSpBxSecDim").value(), 30);
    EXPECT_DOUBLE_EQ(box(next, "frSpBxThirdDim").value(), 7.25);
}

TEST_F(CornerPopup, ApplyWithoutACornerDoesNothing)
{
    EditCornerDialog popup(&host);
    // No item has been given to the popup, so setCorner() reports false. Ok must then neither run
    // a command nor warn, even with a newly typed value.
    EXPECT_FALSE(popup.setCorner(0));
    const int commands = controller->commandCounter();
    commit(box(popup, "frSpBxFirstDim"), "40");
    QTest::mouseClick(popup.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
    EXPECT_EQ(controller->commandCounter(), commands);
    EXPECT_TRUE(prompt->warnings.isEmpty());
}

// Each position over the table of every numeric field's texts: taken whole, or refused at the
// field with Ok disabled and nothing moved.
using CornerFieldRow = std::tuple<const char*, FieldEntry>;

class CornerField : public CornerPopup, public ::testing::WithParamInterface<CornerFieldRow>
{
};

TEST_P(CornerField, IsTakenWholeOrRefusedWithOkDisabled)
{
    const auto& [name, entry] = GetParam();
    EditCornerDialog popup(&host);
    auto* ok = popup.findChild<QPushButton*>("btnOk");
    // Ok has to start enabled, or finding it disabled after a refusal would prove nothing.
    ASSERT_TRUE(ok->isEnabled());
    const int commands = controller->commandCounter();
    FractionSpinBox& field = box(popup, name);
    // The helper returns true for a text the field takes, and the test ends there. field.value()
    // is read before the call, so it hands over the value the field had before any typing. For a
    // refused text the click below lands on a disabled button and must leave the command count
    // alone.
    if (expectFieldEntry(entry, field, *ok, field.value()))
        return;
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(controller->commandCounter(), commands) << "nothing moved";
}

INSTANTIATE_TEST_SUITE_P(Texts, CornerField,
                         ::testing::Combine(::testing::Values("frSpBxFirstDim", "frSpBxThirdDim"),
                                            ::testing::ValuesIn(fieldEntries(false))),
                         [](const ::testing::TestParamInfo<CornerFieldRow>& info) {
                             // Both fields run through the same entries, so the field's name goes
                             // in front to keep the test names unique.
                             return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

// A corner lies where its item does, either side of the origin: each field takes the table's
// farthest position either way and refuses one past it with its reason, Apply off.
struct CornerBoundRow
{
    const char* name;
    const char* typed;
    bool taken;
};

const CornerBoundRow kCornerBoundRows[] = {
    {"Farthest", "999999999.999999", true},
    {"FarthestBelowTheOrigin", "-999999999.999999", true},
    {"BelowTheOrigin", "-250", true},
    {"OnePast", "1000000000.999999", false},
    {"OnePastBelowTheOrigin", "-1000000000.999999", false},
};

class CornerBound : public CornerPopup, public ::testing::WithParamInterface<CornerBoundRow>
{
};

TEST_P(CornerBound, TakesTheTablesPositionsAndRefusesOnePast)
{
    const CornerBoundRow& row = GetParam();
    EditCornerDialog popup(&host);
    auto* ok = popup.findChild<QPushButton*>("btnOk");
    const int commands = controller->commandCounter();
    // All three fields share one popup and one Ok button. Each pass therefore puts the old value
    // back at its end; a refused text left in one field would keep Ok disabled for the next.
    for (const char* name : {"frSpBxFirstDim", "frSpBxSecDim", "frSpBxThirdDim"}) {
        SCOPED_TRACE(name);
        FractionSpinBox& field = box(popup, name);
        const double before = field.value();
        commit(field, QString::fromLatin1(row.typed));
        if (row.taken) {
            EXPECT_TRUE(field.refusalNow().isEmpty()) << field.refusalNow().toStdString();
            // The value must equal the typed number itself, so a field that quietly pulled it to
            // another bound would fail.
            EXPECT_DOUBLE_EQ(field.value(), QString::fromLatin1(row.typed).toDouble()) << "never clamped";
            EXPECT_TRUE(ok->isEnabled());
            commit(field, field.textFromValue(before));
            continue;
        }
        const double farthest = EditLimits::highestShown(EditLimits::kPosition, EditLimits::kLengthDecimals);
        // The sign of the typed text picks the expected message: -1000000000.999999 must name the
        // lower bound, -farthest, and 1000000000.999999 the upper one.
        const bool below = row.typed[0] == '-';
        // The bound goes through the field's own textFromValue(), so the expected message has the
        // same number format as the field.
        EXPECT_EQ(field.refusal(), below ? FractionSpinBox::tr("The length must be at least %1.")
                                               .arg(field.textFromValue(-farthest))
                                         : FractionSpinBox::tr("The length must be at most %1.")
                                               .arg(field.textFromValue(farthest)));
        // A refused text leaves the last accepted value in place, which is also what gets typed
        // back at the end of the pass.
        EXPECT_DOUBLE_EQ(field.value(), before);
        EXPECT_FALSE(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_EQ(controller->commandCounter(), commands) << "nothing moved";
        commit(field, field.textFromValue(before));
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, CornerBound, ::testing::ValuesIn(kCornerBoundRows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
