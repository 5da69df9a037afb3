// The scale a printed drawing names and the rectangle it is framed by.

#include "Drawings/DrawingScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct RoundingRow
{
    const char* name;
    double ratio;
    bool imperial;
    double scale;
};

class ScaleRounding : public ::testing::TestWithParam<RoundingRow>
{
};

TEST_P(ScaleRounding, RoundsTheFitRatioUp)
{
    EXPECT_DOUBLE_EQ(DrawingScale::roundUp(GetParam().ratio, GetParam().imperial), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(Ratios, ScaleRounding,
                         ::testing::Values(RoundingRow{"metric_below_one_to_thousandths", 0.4213, false, 0.422},
                                           RoundingRow{"metric_thousandths_kept", 0.422, false, 0.422},
                                           RoundingRow{"imperial_below_one_to_64ths", 0.3, true, 0.3125},
                                           RoundingRow{"exactly_one_hundred", 100, false, 100},
                                           RoundingRow{"just_below_one_hundred", 99.5, false, 100},
                                           RoundingRow{"one_digit", 7.3, false, 8},
                                           RoundingRow{"two_digits", 57.2, false, 58},
                                           RoundingRow{"three_digits_to_tens", 123.4, false, 130},
                                           RoundingRow{"four_digits_to_hundreds", 1234, false, 1300}),
                         [](const auto& info) { return std::string(info.param.name); });

// A 200 x 100 mm paper picture of an object 2000 x 1000 mm in a metric project: ratio 10.
const QSizeF kPaper(200, 100);
const QRectF kObject(-1000, -500, 2000, 1000);

TEST(DrawingScaleChoice, AutomaticZoomsAboutTheCentreByTheRoundedScale)
{
    const QRectF object(0, 0, 2100, 1000);   // ratio 10.5, scale 11
    const DrawingScale::Choice choice =
        DrawingScale::choose(DrawingScale::Mode::Automatic, object, QRectF(), 1, kPaper, false);
    ASSERT_TRUE(choice.scale);
    EXPECT_DOUBLE_EQ(*choice.scale, 11);
    ASSERT_TRUE(choice.zoom);
    EXPECT_NEAR(choice.zoom->width(), 2100 * 11 / 10.5, 1e-9);
    EXPECT_NEAR(choice.zoom->center().x(), object.center().x(), 1e-9);
    EXPECT_NEAR(choice.zoom->center().y(), object.center().y(), 1e-9);
}

TEST(DrawingScaleChoice, ManualOneOnALargeObjectShowsOnlyItsMiddle)
{
    const DrawingScale::Choice choice = DrawingScale::choose(DrawingScale::Mode::Manual, kObject, QRectF(), 1, kPaper, false);
    ASSERT_TRUE(choice.zoom);
    EXPECT_DOUBLE_EQ(*choice.scale, 1);
    EXPECT_NEAR(choice.zoom->width(), 200, 1e-9);
    EXPECT_TRUE(kObject.contains(*choice.zoom));
    EXPECT_EQ(choice.zoom->center(), kObject.center());
}

TEST(DrawingScaleChoice, CroppedAreaFramesThePrintRectangleAtItsOwnRatioOrFallsBackToAutomatic)
{
    const QRectF print(0, 0, 500, 100);   // 500 / 200 = 2.5 across, 100 / 100 = 1 up
    const DrawingScale::Choice cropped =
        DrawingScale::choose(DrawingScale::Mode::CroppedArea, kObject, print, 1, kPaper, false);
    EXPECT_EQ(cropped.zoom, print);
    EXPECT_DOUBLE_EQ(*cropped.scale, 2.5) << "not rounded";

    const DrawingScale::Choice withoutRect =
        DrawingScale::choose(DrawingScale::Mode::CroppedArea, kObject, QRectF(), 1, kPaper, false);
    const DrawingScale::Choice automatic =
        DrawingScale::choose(DrawingScale::Mode::Automatic, kObject, QRectF(), 1, kPaper, false);
    EXPECT_EQ(withoutRect.zoom, automatic.zoom);
    EXPECT_EQ(withoutRect.scale, automatic.scale);
}

TEST(DrawingScaleChoice, ARatioOfZeroOrNotFiniteKeepsTheFitAndNamesNoScale)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto mode : {DrawingScale::Mode::Automatic, DrawingScale::Mode::Manual, DrawingScale::Mode::CroppedArea}) {
        const DrawingScale::Choice perspective = DrawingScale::choose(mode, QRectF(), QRectF(), 1, kPaper, false);
        EXPECT_FALSE(perspective.zoom);
        EXPECT_FALSE(perspective.scale);
        const DrawingScale::Choice noPaper = DrawingScale::choose(mode, kObject, QRectF(), 1, QSizeF(0, 0), false);
        EXPECT_FALSE(noPaper.scale);
        const DrawingScale::Choice nanObject =
            DrawingScale::choose(mode, QRectF(0, 0, nan, 1), QRectF(), 1, kPaper, false);
        EXPECT_FALSE(nanObject.scale);
    }
}

TEST(DrawingScaleChoice, ViewUnitsAreTheProjectsMillimetresOrInches)
{
    EXPECT_DOUBLE_EQ(DrawingScale::fitRatio(QRectF(0, 0, 10, 1), QSizeF(254, 100), true), 1.0);
    EXPECT_DOUBLE_EQ(DrawingScale::fitRatio(QRectF(0, 0, 1000, 1000), QSizeF(100, 200), false), 10.0);
}

} // namespace
