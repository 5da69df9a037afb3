/*
 * Drives the dimension settings dialog as a user would, through the widgets of its form, and reads
 * the outcome with getSettings(). The parameterised test makes a round trip: settings go in, the
 * shown unit and size are compared, OK is clicked and the settings come back out. The remaining
 * tests cover a size missing from the list, changes made by mouse and keyboard, Cancel, and the
 * list itself. Each test builds its own dialog, so no selection carries over.
 */
#include "Dimensioning/DimensionSettingsDialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Settings = DimensionSettingsDialog::DimensionSettings;

// The returned settings are kept apart from the given ones because they can differ: a size of 22
// goes in and 16 comes out.
struct ShownRow
{
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters, digits or underscores.
    const char* name;
    Settings given;
    const char* unitShown;
    const char* sizeShown;
    Settings returned;
};

class SettingsShown : public ::testing::TestWithParam<ShownRow>
{
};

TEST_P(SettingsShown, OpensWithTheCallersValuesAndOkReturnsWhatIsShown)
{
    const ShownRow& row = GetParam();
    DimensionSettingsDialog dialog(nullptr);
    dialog.setSettings(row.given);
    const QRadioButton* checked =
        dialog.form().radioButtonImperial->isChecked() ? dialog.form().radioButtonImperial : dialog.form().radioButtonMetric;
    EXPECT_EQ(checked->text().toStdString(), row.unitShown);
    EXPECT_EQ(dialog.form().dimensionFontSizeComboBox->currentText().toStdString(), row.sizeShown);
    // A spy records only what is emitted after it is made, so it has to exist before the click.
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QTest::mouseClick(dialog.form().okButton, Qt::LeftButton);
    ASSERT_EQ(accepted.count(), 1);
    EXPECT_EQ(dialog.getSettings().imperial, row.returned.imperial);
    EXPECT_EQ(dialog.getSettings().fontSize, row.returned.fontSize);
}

INSTANTIATE_TEST_SUITE_P(Dialog, SettingsShown,
                         ::testing::Values(ShownRow{"MetricAnd16", {false, 16}, "Metric", "16", {false, 16}},
                                           ShownRow{"ImperialAnd40", {true, 40}, "Imperial", "40", {true, 40}},
                                           ShownRow{"SizeNotOfferedShows16", {false, 22}, "Metric", "16", {false, 16}},
                                           ShownRow{"SmallestSize", {false, 6}, "Metric", "6", {false, 6}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A size missing from the list leaves the selection alone: 28 stays after 22 is asked for. The 16
// shown for the same request in the table above is what a fresh dialog starts with.
TEST(SettingsDialog, ASizeNotOfferedKeepsTheSizeChosenBefore)
{
    DimensionSettingsDialog dialog(nullptr);
    dialog.setSettings({false, 28});
    dialog.setSettings({false, 22});
    EXPECT_EQ(dialog.getSettings().fontSize, 28);
}

TEST(SettingsDialog, ImperialAnd8ChosenByTheUserAreReturned)
{
    DimensionSettingsDialog dialog(nullptr);
    dialog.setSettings({false, 16});
    dialog.show();
    QTest::mouseClick(dialog.form().radioButtonImperial, Qt::LeftButton);
    // The arrow keys go to the closed combo box, where each press moves the choice one entry
    // towards the start of the list.
    QComboBox* sizes = dialog.form().dimensionFontSizeComboBox;
    sizes->setFocus();
    // From 16 four steps up: 14, 12, 10, 8.
    for (int n = 0; n < 4; ++n)
        QTest::keyClick(sizes, Qt::Key_Up);
    QTest::mouseClick(dialog.form().okButton, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.getSettings().imperial);
    EXPECT_EQ(dialog.getSettings().fontSize, 8);
}

TEST(SettingsDialog, CancelRejects)
{
    DimensionSettingsDialog dialog(nullptr);
    dialog.setSettings({false, 16});
    dialog.show();
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QTest::mouseClick(dialog.form().radioButtonImperial, Qt::LeftButton);
    QTest::mouseClick(dialog.form().cancelButton, Qt::LeftButton);
    // The signal is the real evidence here. Rejected is 0, which is also the result of a dialog
    // nobody has closed.
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// Other tests lean on this list: 22 must be absent from it, and 8 must stand exactly four entries
// before 16.
TEST(SettingsDialog, OffersTheThirteenSizes)
{
    DimensionSettingsDialog dialog(nullptr);
    QStringList sizes;
    for (int n = 0; n < dialog.form().dimensionFontSizeComboBox->count(); ++n)
        sizes << dialog.form().dimensionFontSizeComboBox->itemText(n);
    EXPECT_EQ(sizes.join(' ').toStdString(), "6 8 10 12 14 16 18 20 24 28 32 36 40");
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Dimension Settings");
}

} // namespace
