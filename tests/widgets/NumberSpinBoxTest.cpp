// A field of a plain number: the length entry's whole-or-refused rule in words of numbers, whole
// counts, and no inches.

#include "SpinBoxTyping.h"
#include "Widgets/NumberSpinBox.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
// One typed text with its outcome; reason is compared only when taken is empty, so accepted rows
// pass "".
struct NumberCase
{
    const char* name;
    int decimals;
    const char* typed;
    std::optional<double> taken; // empty: refused with the reason
    const char* reason;
};

class PlainNumber : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(PlainNumber, IsTakenWholeOrRefusedInWordsOfNumbers)
{
    const NumberCase& c = GetParam();
    // Each row shares the range 1 to 99, and decimals alone varies. The starting value 3 is inside
    // that range and is no accepted row's result, so it shows whether the commit changed anything.
    NumberSpinBox box(c.decimals, 1, 99);
    box.setValue(3);
    commit(box, QString::fromUtf8(c.typed));
    if (c.taken) {
        EXPECT_DOUBLE_EQ(box.value(), *c.taken);
        EXPECT_TRUE(box.refusal().isEmpty()) << box.refusal().toStdString();
        return;
    }
    EXPECT_DOUBLE_EQ(box.value(), 3) << "the field keeps its value";
    EXPECT_EQ(box.refusal(), QString::fromUtf8(c.reason));
}

// The rows also fix which reason wins when several could apply. "-5" is below the minimum but is
// called negative, while "0" gets the bound. "1e400" overflows a double and still gets the upper
// bound, as "1e308" does; "1e1" would be 10, inside the range, so its notation is refused. "1.005"
// has three decimals where two are kept and is refused, not rounded.
INSTANTIATE_TEST_SUITE_P(
    Texts, PlainNumber,
    ::testing::Values(NumberCase{"Whole", 0, "12", 12.0, ""}, NumberCase{"Sum", 0, "2*12+1", 25.0, ""},
                      NumberCase{"Decimal", 2, "42.5", 42.5, ""},
                      NumberCase{"Letters", 0, "abc", std::nullopt, "\"abc\" is not a number."},
                      NumberCase{"Empty", 0, "", std::nullopt, "The field needs a number."},
                      NumberCase{"Negative", 0, "-5", std::nullopt, "A number here cannot be negative."},
                      NumberCase{"Zero", 0, "0", std::nullopt, "The value must be at least 1."},
                      NumberCase{"TooMany", 0, "999", std::nullopt, "The value must be at most 99."},
                      NumberCase{"Huge", 0, "1e308", std::nullopt, "The value must be at most 99."},
                      NumberCase{"BeyondADouble", 0, "1e400", std::nullopt, "The value must be at most 99."},
                      NumberCase{"ExponentInside", 0, "1e1", std::nullopt, "\"1e1\" is not a number."},
                      NumberCase{"MixedNumber", 0, "23 1/2", std::nullopt, "\"23 1/2\" is not a number."},
                      NumberCase{"Part", 0, "2.5", std::nullopt, "This field takes whole numbers."},
                      NumberCase{"FinerThanKept", 2, "1.005", std::nullopt, "This field keeps numbers to 2 decimal(s)."},
                      NumberCase{"DivisionByZero", 0, "1/0", std::nullopt, "\"1/0\" divides by zero."}),
    [](const auto& info) { return std::string(info.param.name); });

// setImperial(true) must have no effect on this field. Read in inches, "12 1/2" would be 12.5, a
// value the range 0.001 to 1000 admits, so its refusal can only come from the notation; "12.5" is
// then taken.
TEST(PlainNumber, IsNeverReadInInches)
{
    NumberSpinBox box(3, 0.001, 1000);
    box.setImperial(true);
    EXPECT_FALSE(box.isImperial());
    commit(box, QStringLiteral("12 1/2"));
    EXPECT_EQ(box.refusal(), QStringLiteral("\"12 1/2\" is not a number."));
    commit(box, QStringLiteral("12.5"));
    EXPECT_DOUBLE_EQ(box.value(), 12.5);
}

} // namespace
