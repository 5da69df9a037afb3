// The graphical options dialog: the explosion distance shown as a whole number from 1 to 10 on a
// slider and a spin box kept together, and what it reports to its caller.

#include "Model/CGraphicalOptions.h"
#include "Onboarding/CGraphicalOptionsDialog.h"

#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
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

struct OptionsDialog
{
    explicit OptionsDialog(float distance)
        : dialog(withDistance(distance))
    {
        dialog.show();
    }

    QSlider* slider() const { return dialog.findChild<QSlider*>("sliderExplosionDistance"); }
    QSpinBox* spinBox() const { return dialog.findChild<QSpinBox*>("spinBoxExplosionDistance"); }
    void press(const char* button) { QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton); }

    CGraphicalOptionsDialog dialog;
};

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
    EXPECT_EQ(options.dialog.areGraphicalOptionsChanged(), row.changedOnOk);
    EXPECT_FLOAT_EQ(options.dialog.getGraphicalOptions().getExplosionDistance(), static_cast<float>(row.shown));
}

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
    for (int step = 0; step < 3; ++step)
        QTest::keyClick(options.slider(), Qt::Key_Right);
    EXPECT_EQ(options.slider()->value(), 8);
    EXPECT_EQ(options.spinBox()->value(), 8);

    options.spinBox()->selectAll();
    QTest::keyClicks(options.spinBox(), "3");
    EXPECT_EQ(options.slider()->value(), 3);
    EXPECT_TRUE(options.dialog.areGraphicalOptionsChanged());

    CGraphicalOptions written = withDistance(9.0f);
    options.dialog.populateOptionsFromDialog(written);
    EXPECT_FLOAT_EQ(written.getExplosionDistance(), 3.0f);
}

TEST(GraphicalOptions, CancelRejects)
{
    OptionsDialog options(5.0f);
    options.slider()->setValue(9);
    options.press("cancelButton");
    EXPECT_EQ(options.dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(options.dialog.isVisible());
}
