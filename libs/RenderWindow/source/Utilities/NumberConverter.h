#pragma once

#include "Utilities/Fraction.h"

#include <cstdint>
#include <utility>

namespace Utilities
{
// Approximates decimals by fractions through their continued-fraction expansion.
class NumberConverter
{
public:
    NumberConverter() = default;

    // A fractional part that rounds to one whole stays as 1/1 (2.99999 gives 2 1/1).
    Fraction GetFraction(double value) const;
    double GetDecimal(const Fraction& fraction) const;

private:
    std::pair<int, int> _toFraction(double value) const;
    double _toDecimal(const Fraction& fraction) const;

    double m_precision = 0.0001;
    std::uint32_t m_maxValue = 4294967295u;
    int m_maxNumerator = 1000;
    int m_maxDenominator = 1000;
};
}
