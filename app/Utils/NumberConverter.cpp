/*
 * Adds the carry only on the way from double to fraction; the way back is the library's own.
 */
#include "Utils/NumberConverter.h"

#include <cstdint>
#include <limits>

Fraction NumberConverter::GetFraction(double value) const
{
    Fraction fraction(m_converter.GetFraction(value));
    if (fraction.numerator == fraction.denominator) {
        // Adding one to the largest 64-bit whole part would overflow.
        if (fraction.whole < std::numeric_limits<std::int64_t>::max())
            ++fraction.whole;
        fraction.numerator = 0;
        fraction.denominator = 0;
    }
    return fraction;
}

double NumberConverter::GetDecimal(const Fraction& fraction) const
{
    return m_converter.GetDecimal(fraction);
}
