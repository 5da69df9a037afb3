/*
 * Checks how lengths become fractions and text, and how that text reads back. Two ways of writing
 * are kept apart: Fraction approximates any value by a continued fraction, with whatever
 * denominator comes out, while imperialText and convertUnits write a fraction only on the 1/64
 * grid and decimals elsewhere. The same number can therefore have two texts, as 2.99999 is "2 1/1"
 * in the first and "2.99999" in the second.
 */
#include "Utilities/Fraction.h"
#include "Utilities/FractionEntry.h"
#include "Utilities/NumberConverter.h"
#include "Utilities/Utilities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numeric>

namespace
{
struct TextCase
{
    double value;
    const char* text;
};

class ContinuedFractionText : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(ContinuedFractionText, WritesTheFractionWithoutCarry)
{
    EXPECT_EQ(Utilities::Fraction(GetParam().value).ToString().toStdString(), GetParam().text);
}

// The fraction is an approximation: 3.14159 stops at 15/106, about 0.00008 off, though 16/113 lies
// closer. Parts too small for a fraction vanish, but the sign stays, so -0.00004 gives "-0".
// Not-a-number gives "0".
INSTANTIATE_TEST_SUITE_P(Examples, ContinuedFractionText,
    ::testing::Values(TextCase{2.5, "2 1/2"}, TextCase{0.75, "3/4"}, TextCase{3, "3"}, TextCase{0.3, "3/10"},
        TextCase{3.14159, "3 15/106"}, TextCase{0.0001234, "1/8103"}, TextCase{0.00004, "0"},
        TextCase{4.00004, "4"},
        // A fractional part that rounds to one whole stays 1/1 here.
        TextCase{2.99999, "2 1/1"}, TextCase{3.99996, "3 1/1"}, TextCase{-2.99999, "-2 1/1"},
        TextCase{-1.5, "-1 1/2"}, TextCase{-0.00004, "-0"}, TextCase{3e9 + 0.5, "3000000000 1/2"},
        TextCase{std::nan(""), "0"}));

TEST(UtilitiesFraction, EveryDenominatorFromTwoTo64RoundTrips)
{
    for (int denominator = 2; denominator <= 64; ++denominator) {
        for (int numerator = 1; numerator < denominator; ++numerator) {
            // Fractions not in lowest terms are skipped, since 2/4 comes back as 1/2 and the
            // numerator would not match.
            if (std::gcd(numerator, denominator) != 1)
                continue;
            // Runs each fraction both without a whole part and with one, as the two are written
            // differently.
            for (double whole : {0.0, 7.0}) {
                const double value = whole + double(numerator) / denominator;
                SCOPED_TRACE(testing::Message() << numerator << "/" << denominator << " + " << whole);
                const Utilities::Fraction fraction(value);
                EXPECT_EQ(fraction.whole, static_cast<std::int64_t>(whole));
                EXPECT_EQ(fraction.numerator, numerator);
                EXPECT_EQ(fraction.denominator, denominator);
                EXPECT_DOUBLE_EQ(fraction.ToDecimal(), value);
                EXPECT_DOUBLE_EQ(Utilities::FractionEntry::readImperial(fraction.ToString(), true, false), value);
                EXPECT_DOUBLE_EQ(Utilities::Fraction(-value).ToDecimal(), -value);
            }
        }
    }
}

TEST(UtilitiesFraction, EverySixtyFourthIsWrittenInLowestTermsAndReadsBack)
{
    for (int sixtyFourths = 0; sixtyFourths < 64; ++sixtyFourths) {
        const double value = 5 + sixtyFourths / 64.0;
        const int common = std::gcd(sixtyFourths, 64);
        // Zero needs its own branch: gcd(0, 64) is 64, so the general form would expect "5 0/1".
        // Otherwise 48/64 has the divisor 16 and becomes "5 3/4".
        const QString expected = sixtyFourths == 0
            ? QStringLiteral("5")
            : QStringLiteral("5 %1/%2").arg(sixtyFourths / common).arg(64 / common);
        const QString text = Utilities::FractionEntry::imperialText(value);
        EXPECT_EQ(text, expected);
        EXPECT_DOUBLE_EQ(Utilities::FractionEntry::readImperial(text, true, false), value) << text.toStdString();
    }
}

TEST(UtilitiesFraction, UnitOneFractionKeepsItsValue)
{
    const Utilities::Fraction fraction = Utilities::NumberConverter().GetFraction(2.99999);
    EXPECT_EQ(fraction.whole, 2);
    EXPECT_EQ(fraction.numerator, 1);
    EXPECT_EQ(fraction.denominator, 1);
    // Adding the parts gives 2 + 1/1 = 3, so the missing carry affects the text and not the sum.
    EXPECT_DOUBLE_EQ(fraction.ToDecimal(), 3.0);
}

TEST(ConvertUnits, WritesMetricWithSixDigitsAndImperialAsItsFieldsDo)
{
    // Metric text has six significant digits, so 1234567 turns to exponent form. Imperial text off
    // the grid has up to six decimals, so a third is "0.333333" and not "1/3".
    const struct {
        double value;
        bool imperial;
        const char* text;
    } cases[] = {{1234567, false, "1.23457e+06"}, {2.5, false, "2.5"}, {1234.5, false, "1234.5"},
        {0.1, false, "0.1"}, {2.5, true, "2 1/2"}, {2.99999, true, "2.99999"}, {0.001, true, "0.001"},
        {18 / 25.4, true, "0.708661"}, {1.0 / 3, true, "0.333333"}};
    for (const auto& c : cases)
        EXPECT_EQ(Utilities::convertUnits(c.value, c.imperial).toStdString(), c.text) << c.value;
}
}
