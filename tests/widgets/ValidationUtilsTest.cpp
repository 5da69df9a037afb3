/*
 * Checks how typed measurements are classed as common fractions, as decimal fractions and as
 * either of the two. Each row of the table at the end holds one text with its three expected
 * states, and the single parameterized test passes that text to all three validators.
 */
#include "Utils/ValidationUtils.h"

#include <gtest/gtest.h>

namespace
{
using State = QValidator::State;
constexpr State Invalid = QValidator::Invalid;
constexpr State Intermediate = QValidator::Intermediate;
constexpr State Acceptable = QValidator::Acceptable;

struct ValidationCase
{
    const char* text;
    State common;
    State decimal;
    // In every row below this is the better of the two states before it, with Acceptable above
    // Intermediate above Invalid.
    State either;
};

class Validation : public ::testing::TestWithParam<ValidationCase>
{
};

TEST_P(Validation, ClassifiesTheText)
{
    const ValidationCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(ValidationUtils::validateCommonFraction(text), c.common);
    EXPECT_EQ(ValidationUtils::validateDecimalFraction(text), c.decimal);
    EXPECT_EQ(ValidationUtils::validateFraction(text), c.either);
}

// Intermediate marks a text that more typing can complete: "1 1/6" may become "1 1/64", and "3/"
// still awaits its denominator. "1/5", "1/08" and "1 1/128" are refused outright, as no further
// digit mends them. The empty text and a lone "-" are Intermediate for all three validators, so a
// field can be cleared or begun with a sign. A decimal takes a point, not a comma.
INSTANTIATE_TEST_SUITE_P(Texts, Validation,
    ::testing::Values(ValidationCase{"1 1/2", Acceptable, Invalid, Acceptable},
        ValidationCase{"3", Acceptable, Acceptable, Acceptable},
        ValidationCase{"1 2", Acceptable, Invalid, Acceptable},
        ValidationCase{" -1 3/64 ", Acceptable, Invalid, Acceptable},
        ValidationCase{"1/3", Intermediate, Invalid, Intermediate},
        ValidationCase{"1 1/6", Intermediate, Invalid, Intermediate},
        ValidationCase{"3/", Intermediate, Invalid, Intermediate},
        ValidationCase{"-", Intermediate, Intermediate, Intermediate},
        ValidationCase{"", Intermediate, Intermediate, Intermediate},
        ValidationCase{"1/5", Invalid, Invalid, Invalid}, ValidationCase{"1/08", Invalid, Invalid, Invalid},
        ValidationCase{"1 1/128", Invalid, Invalid, Invalid},
        ValidationCase{"1.5", Invalid, Acceptable, Acceptable},
        ValidationCase{".5", Invalid, Acceptable, Acceptable},
        ValidationCase{"12", Acceptable, Acceptable, Acceptable},
        ValidationCase{"1.", Invalid, Intermediate, Intermediate},
        ValidationCase{".", Invalid, Intermediate, Intermediate},
        ValidationCase{"1.5.2", Invalid, Invalid, Invalid}, ValidationCase{"1,5", Invalid, Invalid, Invalid},
        ValidationCase{"abc", Invalid, Invalid, Invalid}));
}
