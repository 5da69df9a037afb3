/*
 * Drives CalculatorSpinBox both directly, through validate, refusalFor and valueFromText, and as a
 * user does, by typing text and committing it. Tables of cases feed parameterized tests, in which
 * an empty optional marks text that must be refused. A refusal has to leave the held value alone,
 * so the refusal tests first give the field a known number. The last tests follow lengths through
 * the switch between millimetres and inches, where the number of kept decimals changes.
 */
#include "TypedLengths.h"
#include "SpinBoxTyping.h"
#include "Widgets/CalculatorSpinBox.h"

#include <QToolTip>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace
{
struct ExpressionCase
{
    const char* text;
    bool imperial;
    std::optional<double> value; // empty: the text cannot be committed
};

class Expression : public ::testing::TestWithParam<ExpressionCase>
{
};

TEST_P(Expression, EvaluatesOrCannotBeCommitted)
{
    const ExpressionCase& c = GetParam();
    CalculatorSpinBox box;
    box.setImperial(c.imperial);
    box.setValue(42);
    QString text = QString::fromUtf8(c.text);
    int pos = 0;
    // Refused text is Intermediate, not Invalid, because Qt drops a keystroke that makes the text
    // Invalid: "5+" could then never be typed on the way to "5+2".
    EXPECT_EQ(box.validate(text, pos), c.value ? QValidator::Acceptable : QValidator::Intermediate);
    EXPECT_EQ(box.refusalFor(text).isEmpty(), c.value.has_value()) << box.refusalFor(text).toStdString();
    if (c.value) {
        EXPECT_DOUBLE_EQ(box.valueFromText(text), *c.value);
    }
}

constexpr std::nullopt_t refused = std::nullopt;

// Products bind before sums, so 2+3*4 is 2+12 = 14, and equal operators go from left to right:
// 8/2/2 is 4/2 = 2. In 2-3+4 the running result dips to -1 and that is no reason to refuse. Mixed
// numbers and the foot mark are refused in metric mode.
INSTANTIATE_TEST_SUITE_P(Metric, Expression,
    ::testing::Values(ExpressionCase{"2+3*4", false, 14}, ExpressionCase{"8/2/2", false, 2},
        ExpressionCase{"2-3+4", false, 3}, ExpressionCase{"10*0.5", false, 5}, ExpressionCase{"24/3", false, 8},
        ExpressionCase{"1 1/2", false, refused}, ExpressionCase{"12 + 3 1/2", false, refused},
        ExpressionCase{"", false, refused}, ExpressionCase{"-5", false, refused},
        ExpressionCase{"2*-3", false, refused}, ExpressionCase{"5+", false, refused},
        ExpressionCase{"1.5.2+1", false, refused}, ExpressionCase{"2'", false, refused}));

// In inches a slash writes a fraction: 1/2*4 is 0.5*4 = 2. The 24/3 that gives 8 in metric mode is
// therefore refused here.
INSTANTIATE_TEST_SUITE_P(Imperial, Expression,
    ::testing::Values(ExpressionCase{"1 1/2 + 3/4", true, 2.25}, ExpressionCase{"1/2*4", true, 2},
        ExpressionCase{"12 + 3 1/2", true, 15.5}, ExpressionCase{"24/3", true, refused},
        ExpressionCase{"1/3", true, refused}, ExpressionCase{"1/5", true, refused},
        ExpressionCase{"2'", true, refused}));

// A zero divisor leaves the entry unfinished instead of producing a huge value.
INSTANTIATE_TEST_SUITE_P(DivisionByZero, Expression,
    ::testing::Values(ExpressionCase{"5/0", false, refused}, ExpressionCase{"0/0", false, refused},
        ExpressionCase{"2+6/0.0*3", false, refused}, ExpressionCase{"5/0.5", false, 10},
        ExpressionCase{"0/5", false, 0}));

TEST(CalculatorSpinBoxWidget, CommittedExpressionShowsItsValue)
{
    CalculatorSpinBox box;
    box.setImperial(true);
    commit(box, "1 1/2 + 3/4");
    EXPECT_DOUBLE_EQ(box.value(), 2.25);
    EXPECT_EQ(shownText(box), "2 1/4");
}

TEST(CalculatorSpinBoxWidget, UnfinishedOrEmptyEntryKeepsTheValue)
{
    CalculatorSpinBox box;
    box.setValue(6);
    // The value is not set again between the entries, so 6 has to survive three refusals in a row.
    for (const char* keys : {"", "5+", "5/0"}) {
        commit(box, keys);
        EXPECT_DOUBLE_EQ(box.value(), 6) << keys;
        EXPECT_EQ(shownText(box), QString::fromLatin1(keys)) << "the refused text stays with its reason";
        EXPECT_FALSE(box.refusal().isEmpty()) << keys;
    }
}

TEST(CalculatorSpinBoxWidget, StartsMetricAndRefusesWrongOperands)
{
    CalculatorSpinBox box;
    // Nothing has called setImperial, so the slash divides.
    commit(box, "24/3");
    EXPECT_DOUBLE_EQ(box.value(), 8);
    commit(box, "2+1,5");
    EXPECT_DOUBLE_EQ(box.value(), 8);
    EXPECT_EQ(box.refusal(), FractionSpinBox::notALengthMessage("2+1,5"));
}

// Operands or results too large for a double are refused, not bounded to the largest one.
QString nines(int count)
{
    // The largest double is about 1.8e308. 309 nines come to nearly 1e309 and read as infinity,
    // while 155 nines, about 1e155, are still finite.
    return QString(count, QLatin1Char('9'));
}

struct NonFiniteExpression
{
    const char* name;
    QString text;
    bool imperial;
};

class TooLargeExpression : public ::testing::TestWithParam<NonFiniteExpression>
{
};

TEST_P(TooLargeExpression, IsRefusedWithAMessageAndCommitsNothing)
{
    const NonFiniteExpression& c = GetParam();
    CalculatorSpinBox box;
    box.setImperial(c.imperial);
    box.setValue(42);
    QString text = c.text;
    int pos = 0;
    EXPECT_EQ(box.validate(text, pos), QValidator::Intermediate);
    EXPECT_EQ(box.refusalFor(text), FractionSpinBox::nonFiniteMessage());
    // For refused text valueFromText gives back the value the field already holds, here the 42 set
    // above.
    EXPECT_EQ(box.valueFromText(text), 42);
}

// Checking the result alone would miss some of these. 1 divided by an infinite operand is 0, a
// finite number, so operands have to be checked as well. Infinity minus infinity and infinity
// times zero give NaN, not infinity. In the product both operands are finite and only the result,
// about 1e310, is too large.
INSTANTIATE_TEST_SUITE_P(Calculator, TooLargeExpression,
    ::testing::Values(NonFiniteExpression{"InfinityMinusInfinity", nines(309) + "-" + nines(309), false},
        NonFiniteExpression{"InfinityTimesZero", nines(309) + "*0", false},
        NonFiniteExpression{"ProductOverflows", nines(155) + "*" + nines(155), false},
        NonFiniteExpression{"SumOverflows", "1" + nines(308) + "+" + "1" + nines(308), false},
        NonFiniteExpression{"QuotientOfAnInfiniteOperand", "1/" + nines(309), false},
        NonFiniteExpression{"ImperialProductOverflows", nines(155) + "*" + nines(155), true},
        NonFiniteExpression{"ImperialWholePartTooLarge", nines(309) + " 1/2", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CalculatorSpinBoxTyping, AnOverflowingProductIsKeptWholeAndRefusedOnCommit)
{
    CalculatorSpinBox box;
    box.setValue(5);
    const QString product = nines(155) + "*" + nines(155);
    // The product is 155 + 1 + 155 = 311 characters long. Each must survive the typing, since a
    // shortened text would be a different and perhaps finite product.
    EXPECT_EQ(typeInto(box, product), product);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.refusal(), FractionSpinBox::nonFiniteMessage());
    EXPECT_DOUBLE_EQ(box.value(), 5);
}

// A field that holds values below zero (a coordinate, an angle) takes a leading minus as the
// sign of what follows, typed as a user types it; a field of positive lengths refuses it.
struct SignedEntry
{
    const char* name;
    bool imperial;
    double minimum;
    const char* typed;
    std::optional<double> taken; // empty: refused
};

class SignedEntries : public ::testing::TestWithParam<SignedEntry>
{
};

// A field of three decimals holding 7, into which the text is typed and committed.
void commitInto(CalculatorSpinBox& box, bool imperial, double minimum, const QString& typed)
{
    // Three decimals are what make -1.0005 finer than the metric field keeps.
    box.setDecimals(3);
    box.setImperial(imperial);
    box.setMinimum(minimum);
    box.setValue(7);
    commit(box, typed);
}

TEST_P(SignedEntries, AreTakenWholeOrRefused)
{
    const SignedEntry& c = GetParam();
    CalculatorSpinBox box;
    commitInto(box, c.imperial, c.minimum, QString::fromUtf8(c.typed));
    if (c.taken) {
        EXPECT_DOUBLE_EQ(box.value(), *c.taken);
        EXPECT_TRUE(box.refusal().isEmpty()) << box.refusal().toStdString();
        return;
    }
    EXPECT_DOUBLE_EQ(box.value(), 7);
    EXPECT_FALSE(box.refusal().isEmpty());
}

// The sign belongs to the first operand: -5+2 is -3, not -(5+2) = -7. In a mixed number it covers
// the fraction too, so -1 1/2 is -1.5 and not -0.5. A value that is too fine or too low is
// refused, neither rounded to the kept decimals nor raised to the minimum.
INSTANTIATE_TEST_SUITE_P(
    Calculator, SignedEntries,
    ::testing::Values(SignedEntry{"Negative", false, -360, "-90", -90.0},
                      SignedEntry{"NegativeDecimal", false, -360, "-22.5", -22.5},
                      SignedEntry{"NegativeSum", false, -360, "-5+2", -3.0},
                      SignedEntry{"NegativeProduct", false, -360, "-5*2", -10.0},
                      SignedEntry{"NegativeQuotient", false, -360, "-1/2", -0.5},
                      SignedEntry{"NegativeFinerThanKept", false, -360, "-1.0005", std::nullopt},
                      SignedEntry{"BelowTheMinimum", false, -360, "-361", std::nullopt},
                      SignedEntry{"TwoSigns", false, -360, "--5", std::nullopt},
                      SignedEntry{"SignAlone", false, -360, "-", std::nullopt},
                      SignedEntry{"NegativeMixedNumber", true, -9999, "-1 1/2", -1.5},
                      SignedEntry{"NegativeInches", true, -9999, "-3/4", -0.75},
                      SignedEntry{"PositiveField", false, 0, "-5", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });
}

namespace
{
class CalculatorTypedLength : public ::testing::TestWithParam<TypedLength>
{
};

TEST_P(CalculatorTypedLength, IsTakenAndShownOrRefusedWithItsReason)
{
    const TypedLength& c = GetParam();
    CalculatorSpinBox box;
    commitInto(box, c.imperial, 0, c.typed);
    if (c.taken) {
        EXPECT_DOUBLE_EQ(box.value(), *c.taken);
        EXPECT_EQ(shownText(box), c.shown);
        EXPECT_TRUE(box.refusal().isEmpty()) << box.refusal().toStdString();
        // What the field shows reads back as the length it holds.
        commit(box, shownText(box));
        EXPECT_DOUBLE_EQ(box.value(), *c.taken);
        return;
    }
    EXPECT_DOUBLE_EQ(box.value(), 7);
    // The exact reason is compared here, while SignedEntries asks only that there is one.
    EXPECT_EQ(box.refusal(), c.refusal);
}

INSTANTIATE_TEST_SUITE_P(BothUnits, CalculatorTypedLength, ::testing::ValuesIn(typedLengthsInBothUnits()),
                         [](const auto& info) { return info.param.name; });

// An inch field keeps six decimals whatever its form asks, so that every sixty-fourth stays
// exact after the field is redrawn; a millimetre field keeps the form's decimals.
TEST(CalculatorSpinBoxWidget, AnInchFieldKeepsSixtyFourthsExactly)
{
    CalculatorSpinBox box;
    box.setDecimals(3);
    box.setImperial(true);
    EXPECT_EQ(box.decimals(), 6);
    // 1/64 is 0.015625, which needs all six decimals; three would make it 0.016. Sixty-fourths are
    // exact in binary, so the values can be compared with EXPECT_EQ.
    for (int n = 1; n < 64; ++n) {
        box.setValue(n / 64.0);
        EXPECT_EQ(box.value(), n / 64.0) << n;
        commit(box, shownText(box));
        EXPECT_EQ(box.value(), n / 64.0) << shownText(box).toStdString();
    }
    // The 3 asked for earlier has to be remembered while the inch mode overrides it.
    box.setImperial(false);
    EXPECT_EQ(box.decimals(), 3);
}

TEST(CalculatorSpinBoxWidget, ALengthSetBeforeTheSwitchToInchesIsKeptWhole)
{
    CalculatorSpinBox box;
    box.setDecimals(3);
    box.setValue(23 + 1.0 / 64);
    box.setImperial(true);
    // Setting the value to itself makes the field take it again at the inch precision. 23.015625
    // passes unchanged, but had the metric field cut it to three decimals, 23.016 would come back
    // and no longer show as 23 1/64.
    box.setValue(box.value());
    EXPECT_EQ(box.value(), 23 + 1.0 / 64);
    EXPECT_EQ(shownText(box), "23 1/64");
}
}
