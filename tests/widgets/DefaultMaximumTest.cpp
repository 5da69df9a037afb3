// A length field whose form sets no maximum takes lengths up to its named limit and refuses a
// longer one with the limit in words, in millimetres and in inches.

#include "SpinBoxTyping.h"
#include "Widgets/CalculatorSpinBox.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
struct LimitCase
{
    const char* name;
    bool calculator;
    bool imperial;
    const char* typed;
    bool taken;
};

class DefaultMaximum : public ::testing::TestWithParam<LimitCase>
{
};

TEST_P(DefaultMaximum, TakesUpToTheLimitAndRefusesBeyondIt)
{
    const LimitCase& c = GetParam();
    std::unique_ptr<FractionSpinBox> box =
        c.calculator ? std::make_unique<CalculatorSpinBox>() : std::make_unique<FractionSpinBox>();
    box->setImperial(c.imperial);
    // This is the value that a refused entry has to leave in place.
    box->setValue(7);
    box->show();
    commit(*box, QString::fromLatin1(c.typed));
    if (c.taken) {
        // The limit has 15 significant digits, which a double carries, so the typed text reads
        // back as the constant.
        EXPECT_DOUBLE_EQ(box->value(), FractionSpinBox::kLargestLength);
        EXPECT_TRUE(box->refusal().isEmpty()) << box->refusal().toStdString();
        return;
    }
    EXPECT_DOUBLE_EQ(box->value(), 7);
    EXPECT_EQ(box->refusal(), FractionSpinBox::tr("The length must be at most %1.").arg("999999999.999999"));
}

// The limit is the same number in both units and applies to the result, not to the digits typed.
// 100000000' is below it as typed but comes to 1200000000 inches, and 999999999+1 passes it
// although both operands are within it.
INSTANTIATE_TEST_SUITE_P(Fields, DefaultMaximum,
    ::testing::Values(LimitCase{"MillimetresAtTheLimit", false, false, "999999999.999999", true},
        LimitCase{"MillimetresBeyond", false, false, "1000000000", false},
        LimitCase{"InchesAtTheLimit", false, true, "999999999.999999", true},
        LimitCase{"InchesBeyond", false, true, "1000000000 1/2", false},
        LimitCase{"CalculatorBeyond", true, false, "999999999+1", false},
        LimitCase{"FeetBeyond", false, true, "100000000'", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
