#include "SpinBoxTestSupport.h"
#include "Widgets/CalculatorSpinBox.h"
#include "Widgets/FractionSpinBox.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace
{
// A user with a German locale, where the C library reads "1.5" as 1.
class GermanLocale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_numeric = std::setlocale(LC_NUMERIC, nullptr);
        ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr) << "de_DE.UTF-8 is not installed";
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ASSERT_DOUBLE_EQ(std::atof("1.5"), 1.0);
    }

    void TearDown() override
    {
        std::setlocale(LC_NUMERIC, m_numeric.c_str());
        QLocale::setDefault(QLocale::c());
    }

private:
    std::string m_numeric;
};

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
