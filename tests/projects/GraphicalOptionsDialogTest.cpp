// The graphical options dialog: the explosion distance shown as a whole number from 1 to 10 on a
// slider and a spin box kept together, and what it reports to its caller.

#include "FieldEntries.h"

#include "Model/CGraphicalOptions.h"
#include "Onboarding/CGraphicalOptionsDialog.h"
#include "Widgets/NumberSpinBox.h"

#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
CGraphicalOptions withDistance(float distance)
{
    CGraphicalOptions options;
    options.setExplosionDistance(distance);
    return options;
}

// Keeps a dialog on screen for one test, opened with the given stored distance, and finds its
// widgets by object name.
struct OptionsDialog
{
    explicit OptionsDialog(float distance)
        : dialog(withDistance(distance))
    {
        dialog.show();
    }

    QSlider* slider() const { return dialog.findChild<QSlider*>("sliderExplosionDistance"); }
    NumberSpinBox* spinBox() const { return dialog.findChild<NumberSpinBox*>("spinBoxExplosionDistance"); }
    void press(const char* button) { QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton); }

    CGraphicalOptionsDialog dialog;
};

// A stored distance and the whole number that both widgets have to show and OK has to report. The
// name becomes the test's suffix.
struct ShownRow
{
    const char* name;
    float stored;
    int shown;
    bool changedOnOk;
};

class StoredDistance : public ::testing::TestWithParam<ShownRow>
{
};
}

TEST_P(StoredDistance, IsShownAsAWholeNumberWithinTheRangeAndOkReportsIt)
{
    const ShownRow& row = GetParam();
    OptionsDialog options(row.stored);
    EXPECT_EQ(options.slider()->value(), row.shown);
    EXPECT_EQ(options.spinBox()->value(), row.shown);
    options.press("okButton");
    EXPECT_EQ(options.dialog.result(), QDialog::Accepted);
    // Compared with the stored distance, not with user input: 5.5 is reported as 5 and counts as
    // changed although nothing was touched.
    EXPECT_EQ(options.dialog.areGraphicalOptionsChanged(), row.changedOnOk);
    EXPECT_FLOAT_EQ(options.dialog.getGraphicalOptions().getExplosionDistance(), static_cast<float>(row.shown));
}

// 5.5 becomes 5 and not 6, so the fraction is cut off and not rounded. 20 and 0 lie outside the
// range and are moved to its nearest end, 10 and 1.
INSTANTIATE_TEST_SUITE_P(GraphicalOptions, StoredDistance,
                         ::testing::Values(ShownRow{"DefaultFiveUnchanged", 5.0f, 5, false},
                                           ShownRow{"FivePointFiveTruncated", 5.5f, 5, true},
                                           ShownRow{"TwentyHeldAtTen", 20.0f, 10, true},
                                           ShownRow{"BelowOneHeldAtOne", 0.0f, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GraphicalOptions, SliderAndSpinBoxFollowEachOther)
{
    OptionsDialog options(5.0f);
    EXPECT_EQ(options.dialog.windowTitle(), "Set Graphical Options");
    EXPECT_EQ(options.slider()->minimum(), 1);
    EXPECT_EQ(options.slider()->maximum(), 10);
    options.slider()->setFocus();
    // Three steps of one lead from 5 to 8, and the spin box has to follow.
    for (int step = 0; step < 3; ++step)
        QTest::keyClick(options.slider(), Qt::Key_Right);
    EXPECT_EQ(options.slider()->value(), 8);
    EXPECT_EQ(options.spinBox()->value(), 8);

    // The other direction: a number entered in the spin box moves the slider.
    commit(*options.spinBox(), "3");
    EXPECT_EQ(options.slider()->value(), 3);
    EXPECT_TRUE(options.dialog.areGraphicalOptionsChanged());

    // Starts at 9, so the 3 found afterwards can only have been written by the dialog.
    CGraphicalOptions written = withDistance(9.0f);
    options.dialog.populateOptionsFromDialog(written);
    EXPECT_FLOAT_EQ(written.getExplosionDistance(), 3.0f);
}

TEST(GraphicalOptions, CancelRejects)
{
    OptionsDialog options(5.0f);
    // Moves the slider first, so that there is a change for the cancel to reject.
    options.slider()->setValue(9);
    options.press("cancelButton");
    EXPECT_EQ(options.dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(options.dialog.isVisible());
}

// Runs the shared list of field entries, valid and refused ones, against the distance's spin box.
class DistanceEntries : public ::testing::TestWithParam<FieldEntry>
{
};

// The distance is a whole number from 1 to 10 typed whole or refused with OK disabled; a refused
// text leaves the options the dialog reports as they were.
TEST_P(DistanceEntries, AreTakenWholeOrRefusedWithOkDisabled)
{
    OptionsDialog options(5.0f);
    auto* ok = options.dialog.findChild<QPushButton*>("okButton");
    ASSERT_TRUE(ok->isEnabled());
    // The helper returns true for an entry that was taken. Only then is meaning read; in the other
    // case the slider has to stay at the 5 it was opened with.
    if (expectFieldEntry(GetParam(), *options.spinBox(), *ok, 5)) {
        EXPECT_EQ(options.slider()->value(), int(*GetParam().meaning));
        EXPECT_TRUE(ok->isEnabled());
    } else {
        // The spin box's refusal must not speak of a length, since the distance here is a plain
        // number.
        EXPECT_FALSE(options.spinBox()->refusal().contains("length")) << options.spinBox()->refusal().toStdString();
        EXPECT_EQ(options.slider()->value(), 5);
        EXPECT_FALSE(options.dialog.areGraphicalOptionsChanged());
    }
}

// The lambda is called on the spot to build the list: the entries for false, the last of those for
// true, and 7 as a plain value within 1 to 10.
INSTANTIATE_TEST_SUITE_P(GraphicalOptions, DistanceEntries, ::testing::ValuesIn([] {
                             std::vector<FieldEntry> entries = fieldEntries(false);
                             entries.push_back(fieldEntries(true).back());
                             entries.push_back({"InRange", "7", 7.0});
                             return entries;
                         }()),
                         fieldEntryName);
