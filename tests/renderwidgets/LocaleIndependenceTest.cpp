#include "SpinBoxTyping.h"
#include "Utilities/FractionEntry.h"
#include "Utilities/Utilities.h"
#include "Widgets/FractionSpinBoxRW.h"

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

TEST_F(GermanLocale, NumbersAreReadAndWrittenWithADecimalPoint)
{
    EXPECT_DOUBLE_EQ(Utilities::FractionEntry::readDecimal(QStringLiteral("1.5")), 1.5);
    EXPECT_DOUBLE_EQ(Utilities::FractionEntry::readImperial(QStringLiteral("1.5"), true, true), 1.5);
    EXPECT_EQ(Utilities::FractionEntry::decimalText(2.5, 3), "2.5");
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
