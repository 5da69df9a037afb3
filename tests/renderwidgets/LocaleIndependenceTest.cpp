/*
 * Repeats number reading and writing under a German locale, whose decimal separator is a comma, to
 * show that both the text functions and a metric field keep to the point.
 */
#include "GermanLocale.h"
#include "SpinBoxTyping.h"
#include "Utilities/FractionEntry.h"
#include "Utilities/Utilities.h"
#include "Widgets/FractionSpinBoxRW.h"

#include <gtest/gtest.h>

namespace
{
TEST_F(GermanLocale, NumbersAreReadAndWrittenWithADecimalPoint)
{
    EXPECT_DOUBLE_EQ(Utilities::FractionEntry::readDecimal(QStringLiteral("1.5")), 1.5);
    EXPECT_DOUBLE_EQ(Utilities::FractionEntry::readImperial(QStringLiteral("1.5"), true, true), 1.5);
    EXPECT_EQ(Utilities::FractionEntry::decimalText(2.5, 3), "2.5");
    // Text formed by the locale's rules would have a comma here, as in "1,23457e+06".
    EXPECT_EQ(Utilities::convertUnits(1234567, false), "1.23457e+06");
    EXPECT_EQ(Utilities::convertUnits(2.5, false), "2.5");
}

TEST_F(GermanLocale, MetricFieldCommitsADecimal)
{
    Widgets::FractionSpinBoxRW box;
    box.setImperial(false);
    commit(box, QStringLiteral("1.5"));
    EXPECT_DOUBLE_EQ(box.value(), 1.5);
    EXPECT_EQ(shownText(box), "1.5");
}
}
