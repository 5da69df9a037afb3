#include "Utilities/Fraction.h"

#include "Utilities/NumberConverter.h"

#include <cmath>

namespace Utilities
{
namespace
{
const int kImperialGrid = 64;
}

Fraction::Fraction(double value)
{
    FromDecimal(value);
}

void Fraction::FromDecimal(double value)
{
    *this = NumberConverter().GetFraction(value);
}

QString Fraction::ToString() const
{
    QString text = negative ? QStringLiteral("-") : QString();
    if (numerator == 0 || whole != 0) {
        text += QString::number(whole);
        if (numerator != 0)
            text += QStringLiteral(" %1/%2").arg(numerator).arg(denominator);
    } else {
        text += QStringLiteral("%1/%2").arg(numerator).arg(denominator);
    }
    return text;
}

double Fraction::ToDecimal() const
{
    return NumberConverter().GetDecimal(*this);
}

QString Fraction::ToImperialFraction(double value)
{
    Fraction fraction(value);
    const double magnitude = std::fabs(value);
    const double fractionalPart = std::isfinite(magnitude) ? magnitude - std::trunc(magnitude) : 0.0;
    // Truncated, not rounded: a label never shows more than the length is.
    int numerator = static_cast<int>(fractionalPart * kImperialGrid);
    int denominator = kImperialGrid;
    while (numerator > 0 && numerator % 2 == 0) {
        numerator /= 2;
        denominator /= 2;
    }
    fraction.numerator = numerator;
    fraction.denominator = numerator != 0 ? denominator : 1;
    return fraction.ToString();
}
}
