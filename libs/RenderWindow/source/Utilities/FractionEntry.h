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

// The decimals an imperial length is kept to: every fraction to 1/64 has at most six.
constexpr int kImperialDecimals = 6;
// The finest fraction of an inch a length is written or typed in.
constexpr int kFinestDenominator = 64;

// The text of an imperial length, which reads back as the value kept to six decimals: a mixed
// number when that value is a whole number of 1/64 ("48 1/32", "45/64"), its decimals otherwise
// ("0.708661"), never a fraction of another denominator.
QString imperialText(double value);
// A length computed in single precision, as the views measure: a value within a few steps of a
// float of the 1/64 grid is that grid length; then as imperialText.
QString imperialTextOfSingle(float value);
// A length in the project's unit as every field, list and report writes it: imperialText in
// inches, the decimals a field keeps in millimetres.
QString lengthText(double value, bool imperial);
// The decimals a length in millimetres is written with.
constexpr int kMetricTextDecimals = 6;
// A stock length where stock is listed, given in the project's unit: stock bought by the
// millimetre in an inch project reads in the millimetres it is bought in ("18 mm"), as the shop
// names it; any other as lengthText.
QString stockLengthText(double value, bool imperial, bool boughtInMillimetres);

// The way tape measures and shop drawings write a mixed number: a dash directly between a whole
// number and a fraction ("23-1/2") joins them as a blank does ("23 1/2"); a dash with a blank
// on either side ("23 - 1/2") is left, so it still subtracts.
QString joinMixedNumbers(const QString& text);

// Whether the text holds a fraction finer than 1/64 ("1/128", "3 5/256").
bool holdsFinerFraction(const QString& text);
// Whether the text holds a fraction that is no whole number of 1/64 ("1 1/6", "2/3", "1/128").
bool holdsOffGridFraction(const QString& text);
}
