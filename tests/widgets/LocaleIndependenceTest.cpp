/*
 * Checks, on the GermanLocale fixture, that lengths are read and written with a decimal point,
 * first through the static conversions and then through typed commits. A reader that expected a
 * comma could stop at the point and take "1.5" as 1.
 */
#include "GermanLocale.h"
#include "SpinBoxTyping.h"
#include "Widgets/CalculatorSpinBox.h"
#include "Widgets/FractionSpinBox.h"

#include <gtest/gtest.h>

namespace
{
TEST_F(GermanLocale, MetricTextIsReadWithADecimalPoint)
{
    EXPECT_DOUBLE_EQ(FractionSpinBox::s_valueFromText("1.5", false), 1.5);
    EXPECT_DOUBLE_EQ(FractionSpinBox::s_valueFromText("1.5", true), 1.5);
    EXPECT_EQ(FractionSpinBox::s_textFromDecValue(2.5, 6), "2.5");
}

TEST_F(GermanLocale, FieldsCommitDecimalsAndExpressions)
{
    FractionSpinBox field;
    commit(field, "1.5");
    EXPECT_DOUBLE_EQ(field.value(), 1.5);
    EXPECT_EQ(shownText(field), "1.5");

    CalculatorSpinBox calculator;
    commit(calculator, "1.5*2+0.25");
    EXPECT_DOUBLE_EQ(calculator.value(), 3.25);
}
}
