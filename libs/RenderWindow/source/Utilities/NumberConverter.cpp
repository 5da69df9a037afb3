#include "Utilities/NumberConverter.h"

#include <cmath>
#include <limits>

namespace Utilities
{
namespace
{
const int kMaxIterations = 10000;

// Truncation of a magnitude that may lie beyond the 64-bit range (or be NaN) must not overflow.
std::int64_t wholePartOf(double magnitude)
{
    if (!(magnitude >= 0.0))
        return 0;
    if (magnitude >= 9223372036854775807.0)
        return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(magnitude);
}
}

Fraction NumberConverter::GetFraction(double value) const
{
    Fraction fraction;
    fraction.negative = value < 0;
    const double magnitude = std::fabs(value);
    fraction.whole = wholePartOf(magnitude);
    const double fractionalPart = std::isfinite(magnitude) ? magnitude - std::trunc(magnitude) : 0.0;
    const auto [numerator, denominator] = _toFraction(fractionalPart);
    fraction.numerator = numerator;
    fraction.denominator = denominator;
    return fraction;
}

double NumberConverter::GetDecimal(const Fraction& fraction) const
{
    return _toDecimal(fraction);
}

// The terms stay small: y is inverted only while it is at least the precision, so no term
// exceeds 1 / precision, and the convergents stop once they pass the maximum numerator or
// denominator.
std::pair<int, int> NumberConverter::_toFraction(double value) const
{
    if (value > m_maxValue)
        return {0, 0};
    int h1 = 1, h2 = 0;
    int k1 = 0, k2 = 1;
    double y = value;
    for (int iteration = 1;; ++iteration) {
        const int a = static_cast<int>(y);
        const int h = a * h1 + h2;
        const int k = a * k1 + k2;
        y -= a;
        if (std::fabs(y) < m_precision)
            return {h, k};
        if (k != 0 && std::fabs(static_cast<double>(h) / k - value) < m_precision)
            return {h, k};
        if (iteration >= kMaxIterations || h >= m_maxNumerator || k >= m_maxDenominator)
            return {h, k};
        h2 = h1;
        h1 = h;
        k2 = k1;
        k1 = k;
        y = 1.0 / y;
        if (y > m_maxValue)
            return {h, k};
    }
}

double NumberConverter::_toDecimal(const Fraction& fraction) const
{
    // A carried fraction is 0/0; it adds nothing rather than turning the value into NaN.
    double magnitude = static_cast<double>(fraction.whole);
    if (fraction.denominator != 0)
        magnitude += static_cast<double>(fraction.numerator) / fraction.denominator;
    return fraction.negative ? -magnitude : magnitude;
}
}
