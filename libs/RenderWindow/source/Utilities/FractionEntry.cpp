#include "Utilities/FractionEntry.h"

#include "Utilities/Fraction.h"

#include <QLocale>
#include <QRegExp>
#include <QRegularExpression>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <algorithm>
#include <locale>
#include <sstream>

namespace Utilities::FractionEntry
{
namespace
{
const QRegExp kImperialEntryPattern(QStringLiteral(R"(-?\d+((\s\d+/(2|4|8|16|32|64))|(/(2|4|8|16|32|64)))?'?)"));
const QRegExp kDecimalEntryPattern(QStringLiteral(R"(-?\d*((\.)|(\.\d+))?)"));
const QRegExp kMixedCompletionPattern(QStringLiteral(R"(-?\d*\s\d+/)"));
const QRegExp kFractionCompletionPattern(QStringLiteral(R"(-?\d*/)"));
// The part patterns of a mixed number. A run of digits is only tried from its first digit
// ("(?<!\d)"): the leftmost match starts there anyway, and trying every digit of a long run
// again would make reading quadratic in the text's length. Unicode digits and blanks, as the
// entry pattern lets them through.
const QRegularExpression::PatternOption kUnicode = QRegularExpression::UseUnicodePropertiesOption;
const QRegularExpression kWholePartPattern(
    QStringLiteral(R"(-?(?<!\d)(\d+\s)|((^)-?(\d+)($))|((^)-?(\d+')($))|((^)?-?(^/)(\d+')($)?))"), kUnicode);
const QRegularExpression kNumeratorPattern(QStringLiteral(R"((\s\d+)|((?<!\d)\d+/))"), kUnicode);
const QRegularExpression kDenominatorPattern(QStringLiteral(R"(/\d+)"), kUnicode);
const QRegularExpression kNumberPattern(QStringLiteral(R"(-?\d+)"), kUnicode);
const QString kFeetMark = QStringLiteral("'");
const QRegExp kFractionDigitsPattern(QStringLiteral(R"(\.\d+)"));
const QRegExp kDigitsPattern(QStringLiteral(R"(\d+)"));
const QRegularExpression kLeadingNumberPattern(QStringLiteral(R"(^\s*([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?))"));
const int kDecimalsWithoutFractionDigits = 6;
// A whole number not part of a fraction or a decimal, a dash, and a fraction that ends there.
const QRegularExpression kDashedMixedNumber(QStringLiteral(R"((?<![\d./])(\d+)-(\d+/\d+)(?![\d/.]))"));
const QRegularExpression kFractionDenominator(QStringLiteral(R"((?<!\d)\d+/(\d+))"));
// An imperial length kept to six decimals counts in millionths of an inch, 15625 to the 1/64.
const std::int64_t kMillionths = 1000000;
const std::int64_t kMillionthsPerStep = kMillionths / kFinestDenominator;
// Below this a length's millionths are still whole numbers in a double.
const double kLargestCountedLength = 9e9;

// The magnitude of the number inside the leftmost match of a part pattern, or `fallback`.
// Read as a double, so that long whole parts never overflow an integer.
double partValue(const QString& text, const QRegularExpression& partPattern, double fallback)
{
    const QRegularExpressionMatch part = partPattern.match(text);
    if (!part.hasMatch())
        return fallback;
    const QRegularExpressionMatch number = kNumberPattern.match(part.capturedRef(0));
    if (!number.hasMatch())
        return fallback;
    return std::fabs(number.captured(0).toDouble());
}

QString fixedText(double value, int decimals)
{
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream.setf(std::ios::fixed, std::ios::floatfield);
    stream.precision(decimals);
    stream << value;
    return QString::fromStdString(stream.str());
}
}

bool isDecimalKind(const QString& text)
{
    return text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char(' ')) && !text.contains(QLatin1Char('/'));
}

QValidator::State validate(const QString& text, bool imperialPattern)
{
    if (text.isEmpty())
        return QValidator::Acceptable;
    if (text == QLatin1String("-"))
        return QValidator::Intermediate;
    QRegExp pattern = imperialPattern ? kImperialEntryPattern : kDecimalEntryPattern;
    if (pattern.exactMatch(text))
        return QValidator::Acceptable;
    if (!imperialPattern)
        return QValidator::Invalid;
    return pattern.matchedLength() == text.size() ? QValidator::Acceptable : QValidator::Invalid;
}

QString autocomplete(QString text)
{
    QRegExp mixed = kMixedCompletionPattern;
    QRegExp fraction = kFractionCompletionPattern;
    if (mixed.exactMatch(text) || fraction.exactMatch(text))
        text += QLatin1Char('1');
    return text;
}

double readImperial(const QString& text, bool applyFeet, bool decimalFallback)
{
    const bool negative = text.startsWith(QLatin1Char('-'));
    const double whole = partValue(text, kWholePartPattern, 0.0);
    const double numerator = partValue(text, kNumeratorPattern, 0.0);
    const double denominator = partValue(text, kDenominatorPattern, 1.0);
    double value = denominator != 0.0 ? whole + numerator / denominator : whole;
    if (negative)
        value = -value;
    if (applyFeet && text.contains(kFeetMark))
        value *= 12.0;
    else if (decimalFallback && value == 0.0)
        value = text.toDouble();
    return value;
}

double readDecimal(const QString& text)
{
    const QRegularExpressionMatch match = kLeadingNumberPattern.match(text);
    if (!match.hasMatch())
        return 0.0;
    bool ok = false;
    const double value = QLocale::c().toDouble(match.capturedRef(1), &ok);
    // Like atof, a number too large for a double reads as infinity, which a field bounds.
    return ok || std::isinf(value) ? value : 0.0;
}

QString decimalText(double value, int decimals)
{
    const QString text = fixedText(value, decimals);
    // A field of no decimals holds whole numbers (a count): shown whole, never "1.000000".
    if (decimals == 0 && std::isfinite(value))
        return text;
    int kept = kDecimalsWithoutFractionDigits;
    QRegExp fractionPart = kFractionDigitsPattern;
    if (fractionPart.indexIn(text) >= 0) {
        QRegExp digits = kDigitsPattern;
        digits.indexIn(fractionPart.cap(0));
        QString fractionDigits = digits.cap(0);
        while (fractionDigits.endsWith(QLatin1Char('0')))
            fractionDigits.chop(1);
        kept = fractionDigits.size();
    }
    return fixedText(value, kept);
}

QString imperialText(double value)
{
    if (!(std::fabs(value) < kLargestCountedLength))
        return decimalText(value, kImperialDecimals);
    const std::int64_t kept = std::llround(value * kMillionths);
    if (kept % kMillionthsPerStep != 0)
        return decimalText(value, kImperialDecimals);
    const std::int64_t magnitude = std::llabs(kept);
    int numerator = static_cast<int>((magnitude % kMillionths) / kMillionthsPerStep);
    int denominator = kFinestDenominator;
    while (numerator > 0 && numerator % 2 == 0) {
        numerator /= 2;
        denominator /= 2;
    }
    Fraction fraction;
    fraction.negative = kept < 0;
    fraction.whole = magnitude / kMillionths;
    fraction.numerator = numerator;
    fraction.denominator = numerator != 0 ? denominator : 1;
    return fraction.ToString();
}

QString imperialTextOfSingle(float value)
{
    // The views add and subtract positions in floats: a length of 24 may come out a few steps of
    // a float off, which would be written "23.999998".
    constexpr double kFloatSteps = 8.0;
    const double length = value;
    const double onGrid = std::round(length * kFinestDenominator) / kFinestDenominator;
    const double slack = kFloatSteps * std::numeric_limits<float>::epsilon() * std::max(1.0, std::fabs(length));
    return imperialText(std::fabs(length - onGrid) <= slack ? onGrid : length);
}

QString lengthText(double value, bool imperial)
{
    return imperial ? imperialText(value) : decimalText(value, kMetricTextDecimals);
}

QString stockLengthText(double value, bool imperial, bool boughtInMillimetres)
{
    constexpr double kMillimetresPerInch = 25.4;
    if (!imperial || !boughtInMillimetres)
        return lengthText(value, imperial);
    return decimalText(value * kMillimetresPerInch, kMetricTextDecimals) + QStringLiteral(" mm");
}

QString joinMixedNumbers(const QString& text)
{
    QString joined = text;
    joined.replace(kDashedMixedNumber, QStringLiteral("\\1 \\2"));
    return joined;
}

bool holdsFinerFraction(const QString& text)
{
    QRegularExpressionMatchIterator fractions = kFractionDenominator.globalMatch(text);
    while (fractions.hasNext())
        if (fractions.next().captured(1).toDouble() > kFinestDenominator)
            return true;
    return false;
}

bool holdsOffGridFraction(const QString& text)
{
    QRegularExpressionMatchIterator fractions = kFractionDenominator.globalMatch(text);
    while (fractions.hasNext()) {
        const double denominator = fractions.next().captured(1).toDouble();
        // A zero denominator is refused for its division, not for the grid.
        if (denominator > kFinestDenominator
            || (denominator > 0 && std::fmod(kFinestDenominator, denominator) != 0))
            return true;
    }
    return false;
}
}
