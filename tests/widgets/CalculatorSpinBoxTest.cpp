#include "SpinBoxTyping.h"
#include "Widgets/CalculatorSpinBox.h"

#include <QToolTip>

#include <gtest/gtest.h>

#include <cmath>

#include <limits>

namespace
{
struct ExpressionCase
{
    const char* text;
    bool imperial;
    QValidator::State state;
    double value; // read only when the text is Acceptable
};

class Expression : public ::testing::TestWithParam<ExpressionCase>
{
};

TEST_P(Expression, ValidatesAndEvaluates)
{
    const ExpressionCase& c = GetParam();
    CalculatorSpinBox box;
    box.setImperial(c.imperial);
    box.setValue(42);
    QString text = QString::fromUtf8(c.text);
    int pos = 0;
    EXPECT_EQ(box.validate(text, pos), c.state);
    if (c.state == QValidator::Acceptable) {
        EXPECT_DOUBLE_EQ(box.valueFromText(text), c.value);
    }
}

constexpr auto Acceptable = QValidator::Acceptable;
constexpr auto Intermediate = QValidator::Intermediate;
constexpr auto Invalid = QValidator::Invalid;

INSTANTIATE_TEST_SUITE_P(Metric, Expression,
    ::testing::Values(ExpressionCase{"2+3*4", false, Acceptable, 14}, ExpressionCase{"8/2/2", false, Acceptable, 2},
        ExpressionCase{"2-3+4", false, Acceptable, 3}, ExpressionCase{"10*0.5", false, Acceptable, 5},
        ExpressionCase{"24/3", false, Acceptable, 8}, ExpressionCase{"1 1/2", false, Acceptable, 0.5},
        ExpressionCase{"12 + 3 1/2", false, Acceptable, 13.5}, ExpressionCase{"", false, Acceptable, 42},
        ExpressionCase{"-5", false, Intermediate, 0}, ExpressionCase{"2*-3", false, Intermediate, 0},
        ExpressionCase{"5+", false, Intermediate, 0}, ExpressionCase{"1.5.2+1", false, Invalid, 0},
        ExpressionCase{"2'", false, Invalid, 0}));

INSTANTIATE_TEST_SUITE_P(Imperial, Expression,
    ::testing::Values(ExpressionCase{"1 1/2 + 3/4", true, Acceptable, 2.25},
        ExpressionCase{"1/2*4", true, Acceptable, 2}, ExpressionCase{"12 + 3 1/2", true, Acceptable, 15.5},
        ExpressionCase{"24/3", true, Intermediate, 0}, ExpressionCase{"1/3", true, Intermediate, 0},
        ExpressionCase{"1/5", true, Invalid, 0}, ExpressionCase{"2'", true, Invalid, 0}));

// A zero divisor leaves the entry unfinished instead of producing a huge value.
INSTANTIATE_TEST_SUITE_P(DivisionByZero, Expression,
    ::testing::Values(ExpressionCase{"5/0", false, Intermediate, 0}, ExpressionCase{"0/0", false, Intermediate, 0},
        ExpressionCase{"2+6/0.0*3", false, Intermediate, 0}, ExpressionCase{"5/0.5", false, Acceptable, 10},
        ExpressionCase{"0/5", false, Acceptable, 0}));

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
    for (const char* keys : {"", "5+", "5/0"}) {
        commit(box, keys);
        EXPECT_DOUBLE_EQ(box.value(), 6) << keys;
        EXPECT_EQ(shownText(box), "6") << keys;
    }
}

TEST(CalculatorSpinBoxWidget, StartsMetricAndRefusesWrongOperands)
{
    CalculatorSpinBox box;
    commit(box, "24/3");
    EXPECT_DOUBLE_EQ(box.value(), 8);
    EXPECT_EQ(typeInto(box, "2+1,5"), "2+15");
}

// Operands or results too large for a double are refused, not bounded to the largest one.
QString nines(int count)
{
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

TEST_P(TooLargeExpression, IsInvalidWithAMessageAndCommitsNothing)
{
    const NonFiniteExpression& c = GetParam();
    CalculatorSpinBox box;
    box.setImperial(c.imperial);
    box.setValue(42);
    QString text = c.text;
    int pos = 0;
    QToolTip::hideText();
    EXPECT_EQ(box.validate(text, pos), Invalid);
    EXPECT_EQ(QToolTip::text(), FractionSpinBox::nonFiniteMessage());
    EXPECT_EQ(box.valueFromText(text), 42);
}

INSTANTIATE_TEST_SUITE_P(Calculator, TooLargeExpression,
    ::testing::Values(NonFiniteExpression{"InfinityMinusInfinity", nines(309) + "-" + nines(309), false},
        NonFiniteExpression{"InfinityTimesZero", nines(309) + "*0", false},
        NonFiniteExpression{"ProductOverflows", nines(155) + "*" + nines(155), false},
        NonFiniteExpression{"SumOverflows", "1" + nines(308) + "+" + "1" + nines(308), false},
        NonFiniteExpression{"QuotientOfAnInfiniteOperand", "1/" + nines(309), false},
        NonFiniteExpression{"ImperialProductOverflows", nines(155) + "*" + nines(155), true},
        NonFiniteExpression{"ImperialWholePartTooLarge", nines(309) + " 1/2", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CalculatorSpinBoxTyping, TheKeystrokeThatOverflowsIsRefusedAndTheRestCommits)
{
    CalculatorSpinBox box;
    const QString typed = typeInto(box, nines(155) + "*" + nines(155));
    EXPECT_LT(typed.size(), 311);
    EXPECT_TRUE(typed.startsWith(nines(155) + "*"));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_TRUE(std::isfinite(box.value()));
    EXPECT_DOUBLE_EQ(box.value(), nines(155).toDouble() * typed.mid(156).toDouble());
}
}
