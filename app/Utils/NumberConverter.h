#pragma once

#include "Utils/Fraction.h"

#include "Utilities/NumberConverter.h"

// The 3D library's continued-fraction converter with the carry of the main library: a
// fractional part that rounds to one whole becomes the next whole number, with 0/0 as its
// fraction.
class NumberConverter
{
public:
    NumberConverter() = default;

    Fraction GetFraction(double value) const;
    double GetDecimal(const Fraction& fraction) const;

private:
    Utilities::NumberConverter m_converter;
};
