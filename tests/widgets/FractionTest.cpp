/*
 * Checks that Fraction splits a double into sign, whole part, numerator and denominator, writes
 * these as text and gives the decimal back. The table fixes the text for chosen values. The sweep
 * then takes each reduced fraction with a denominator up to 64 through both ToDecimal and the text
 * reader of FractionSpinBox, so that the two agree. The remaining tests cover carrying, NaN, huge
 * values and the default.
 */
#include "Utils/Fraction.h"
#include "Widgets/FractionSpinBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace
{
struct FractionCase
{
    double value;
    const char* text;
};

class DecimalToFraction : public ::testing::TestWithParam<FractionCase>
{
};

TEST_P(DecimalToFraction, WritesTheContinuedFractionText)
{
    EXPECT_EQ(Fraction(GetParam().value).ToString().toStdString(), GetParam().text);
}

// The expansion stops at the first fraction that is close enough. For 0.14159 the first try, 1/7,
// is off by about 0.0013, while the next, 15/106, is off by about 0.00008 and is taken. The sign
// stays even when the number vanishes, hence "-0".
INSTANTIATE_TEST_SUITE_P(Examples, DecimalToFraction,
    ::testing::Values(FractionCase{2.5, "2 1/2"}, FractionCase{0.75, "3/4"}, FractionCase{3, "3"},
        FractionCase{0.3, "3/10"}, FractionCase{1.0 / 3.0, "1/3"}, FractionCase{3.14159, "3 15/106"},
        FractionCase{0.0001234, "1/8103"}, FractionCase{0.00004, "0"},
        // Within the precision of a whole number: plain and carried.
        FractionCase{4.00004, "4"}, FractionCase{2.99999, "3"}, FractionCase{3.99996, "4"},
        // The 1/64 boundary: exact sixty-fourths stay, finer values are not forced onto the grid.
        FractionCase{1.0 / 64, "1/64"}, FractionCase{1.0 / 64 + 0.00005, "1/64"}, FractionCase{63.0 / 64, "63/64"},
        FractionCase{0.99999, "1"}, FractionCase{1.0 / 128, "1/128"},
        FractionCase{-1.5, "-1 1/2"}, FractionCase{-0.75, "-3/4"}, FractionCase{-2.99999, "-3"},
        FractionCase{-0.00004, "-0"},
        // Whole parts beyond 32 bits.
        FractionCase{3e9, "3000000000"}, FractionCase{3e9 + 0.5, "3000000000 1/2"},
        FractionCase{-5e12 - 0.25, "-5000000000000 1/4"}));

TEST(Fraction, EveryDenominatorFromTwoTo64RoundTrips)
{
    for (int denominator = 2; denominator <= 64; ++denominator) {
        for (int numerator = 1; numerator < denominator; ++numerator) {
            // Fractions that can be reduced are skipped: 2/4 comes back as 1/2 and would not match
            // its own numerator.
            if (std::gcd(numerator, denominator) != 1)
                continue;
            for (double whole : {0.0, 7.0}) {
                const double value = whole + double(numerator) / denominator;
                const Fraction fraction(value);
                SCOPED_TRACE(testing::Message() << numerator << "/" << denominator << " + " << whole);
                EXPECT_EQ(fraction.whole, static_cast<std::int64_t>(whole));
                EXPECT_EQ(fraction.numerator, numerator);
                EXPECT_EQ(fraction.denominator, denominator);
                EXPECT_DOUBLE_EQ(fraction.ToDecimal(), value);
                EXPECT_DOUBLE_EQ(FractionSpinBox::s_FractionToDecimal(fraction.ToString(), true), value);
                EXPECT_DOUBLE_EQ(Fraction(-value).ToDecimal(), -value);
            }
        }
    }
}

TEST(Fraction, CarriedFractionReadsAsItsWholeNumber)
{
    const Fraction carried(2.99999);
    EXPECT_EQ(carried.whole, 3);
    EXPECT_EQ(carried.numerator, 0);
    // A carried value holds 0 over 0, unlike the default's 0 over 1. ToDecimal must not divide
    // these, as the result would be NaN.
    EXPECT_EQ(carried.denominator, 0);
    EXPECT_DOUBLE_EQ(carried.ToDecimal(), 3.0);
    EXPECT_DOUBLE_EQ(Fraction(-2.99999).ToDecimal(), -3.0);
}

TEST(Fraction, ValuesBeyondTheIntegerRangeDoNotWrap)
{
    // 1e300 is far above the 64-bit limit of about 9.2e18, and converting it directly to an
    // integer is undefined in C++. The test asks only that the sign stays positive, not for a
    // certain whole part.
    const Fraction huge(1e300);
    EXPECT_FALSE(huge.negative);
    EXPECT_GT(huge.whole, 0);
    EXPECT_EQ(Fraction(std::nan("")).ToString(), "0");
}

TEST(Fraction, DefaultIsZeroOverOne)
{
    const Fraction fraction;
    EXPECT_EQ(fraction.ToString(), "0");
    EXPECT_EQ(fraction.denominator, 1);
    EXPECT_DOUBLE_EQ(fraction.ToDecimal(), 0.0);
}
}
