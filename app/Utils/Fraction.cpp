/*
 * Hands both ways of building from a double to NumberConverter, which applies the carry.
 */
#include "Utils/Fraction.h"

#include "Utils/NumberConverter.h"

Fraction::Fraction(double value)
{
    FromDecimal(value);
}

Fraction::Fraction(const Utilities::Fraction& fraction)
    : Utilities::Fraction(fraction)
{
}

void Fraction::FromDecimal(double value)
{
    *this = NumberConverter().GetFraction(value);
}
