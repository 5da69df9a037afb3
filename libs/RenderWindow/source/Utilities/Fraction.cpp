#include "Utilities/Fraction.h"

#include "Utilities/NumberConverter.h"

namespace Utilities
{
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
}
