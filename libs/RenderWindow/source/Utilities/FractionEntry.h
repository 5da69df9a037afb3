#pragma once

#include <QString>
#include <QValidator>

// The rules of the length fields of both libraries: which texts may be typed, how a typed text
// is completed and read, and how a value is written in decimals.
namespace Utilities::FractionEntry
{
// A decimal-kind text holds "." and neither a blank nor "/"; every other text is imperial.
bool isDecimalKind(const QString& text);

// Checks a text against the imperial entry pattern (a beginning of an entry is let through
// while it is typed) or against the decimal entry pattern.
QValidator::State validate(const QString& text, bool imperialPattern);

// "1 3/" becomes "1 3/1" and "3/" becomes "3/1"; other texts are returned unchanged.
QString autocomplete(QString text);

// Reads a mixed number with an optional feet mark. The feet mark multiplies by 12 only when
// `applyFeet` is set; with `decimalFallback` a text that reads as 0 is read again as a decimal.
double readImperial(const QString& text, bool applyFeet, bool decimalFallback);

// The number at the start of a text, as the C library's atof reads it (leading blanks skipped,
// the longest prefix that forms a number, 0 when there is none), but always with a decimal
// point, whatever the user's locale.
double readDecimal(const QString& text);

// The value in fixed notation with at most `decimals` digits after the point and no trailing
// zeros.
QString decimalText(double value, int decimals);
}
