#pragma once

#include "Utilities/Fraction.h"

// The main library's fraction: the 3D library's record, except that a fractional part that
// rounds to one whole carries into the whole part (2.99999 reads 3, not 2 1/1).
class Fraction : public Utilities::Fraction
{
public:
    Fraction() = default;
    Fraction(double value);
    explicit Fraction(const Utilities::Fraction& fraction);

    void FromDecimal(double value);
};
