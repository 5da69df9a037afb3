#pragma once

#include <QString>

#include <cstdint>

namespace Utilities
{
// A length as a mixed number: ±(whole + numerator / denominator).
class Fraction
{
public:
    Fraction() = default;
    Fraction(double value);

    void FromDecimal(double value);
    QString ToString() const;
    double ToDecimal() const;

    // 64-bit so that large lengths (3e9 and more) keep their whole part.
    std::int64_t whole = 0;
    int numerator = 0;
    int denominator = 1;
    bool negative = false;
};
}
