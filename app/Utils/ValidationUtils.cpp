/*
 * Sorts typed text into acceptable, unfinished or wrong by trying the strictest pattern first and
 * looser ones after it. Common fractions pass through a pattern and then a list of allowed
 * denominators, while decimals need a pattern alone. The combined check runs both and keeps the
 * more favourable answer.
 */
#include "Utils/ValidationUtils.h"

#include <QRegularExpression>
#include <QStringList>

namespace
{
namespace CommonFraction
{
// In "1 3/4" the blank after 1 makes it the integer part, 3 is the mandatory part and 4 the
// denominator; a plain "12" has only the mandatory part.
const QRegularExpression kAcceptableStatePattern(
    QStringLiteral(R"(^\s*(?<minus>-)?(?<integerPart>\d+\s+)?(?<mandatoryPart>\d+)(?:/(?<denominator>\d+))?\s*$)"));
// Takes a fraction with one side still missing, such as "1 3/" or "/4", and also an empty text or
// a lone minus.
const QRegularExpression kIntermediateStatePattern(QStringLiteral(
    R"(^\s*(?<minus>-)?(?:(?<integerPart>\d+\s+)?(?:(?:(?<numerator>\d+)/)|(?:/(?<denominator>\d+))))?\s*$)"));
const QStringList kValidAcceptableDenominators = {"2", "4", "8", "16", "32", "64"};
// The acceptable ones plus the digits a user passes through while typing 16, 32 and 64.
const QStringList kValidIntermediateDenominators = {"1", "3", "6", "2", "4", "8", "16", "32", "64"};
}

namespace DecimalFraction
{
const QRegularExpression kAcceptableStatePattern(
    QStringLiteral(R"(^\s*(?P<minus>-)?(?:(?:(?<integerPart>\d+)\.)|\.)?(?<mandatoryPart>\d+)\s*$)"));
// Covers "", "-", "." and "1.", which have no digit after the point yet.
const QRegularExpression kIntermediateStatePattern(
    QStringLiteral(R"(^\s*(?<minus>-)?(?<integerPart>\d+)?(?:(?:\.)|(?:\s*))$)"));
}

bool matchesWithDenominator(const QString& text, const QRegularExpression& pattern, const QStringList& denominators)
{
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    // A start of -1 means the group took no part in the match, as in "5" or "3/", so there is no
    // denominator to check.
    if (match.capturedStart(QStringLiteral("denominator")) < 0)
        return true;
    return denominators.contains(match.captured(QStringLiteral("denominator")));
}
}

namespace ValidationUtils
{
QValidator::State validateCommonFraction(const QString& text)
{
    using namespace CommonFraction;
    if (matchesWithDenominator(text, kAcceptableStatePattern, kValidAcceptableDenominators))
        return QValidator::Acceptable;
    // "1/3" ends up here because 3 may grow into 32, whereas "1/5" fails all three tests and is
    // invalid.
    if (matchesWithDenominator(text, kAcceptableStatePattern, kValidIntermediateDenominators))
        return QValidator::Intermediate;
    if (matchesWithDenominator(text, kIntermediateStatePattern, kValidIntermediateDenominators))
        return QValidator::Intermediate;
    return QValidator::Invalid;
}

QValidator::State validateDecimalFraction(const QString& text)
{
    if (DecimalFraction::kAcceptableStatePattern.match(text).hasMatch())
        return QValidator::Acceptable;
    if (DecimalFraction::kIntermediateStatePattern.match(text).hasMatch())
        return QValidator::Intermediate;
    return QValidator::Invalid;
}

QValidator::State validateFraction(const QString& text)
{
    const QValidator::State common = validateCommonFraction(text);
    if (common == QValidator::Acceptable)
        return QValidator::Acceptable;
    const QValidator::State decimal = validateDecimalFraction(text);
    if (decimal == QValidator::Acceptable)
        return QValidator::Acceptable;
    // "1." is unfinished only as a decimal and "1 3/" only as a common fraction, so either answer
    // is enough to let typing go on.
    if (common == QValidator::Intermediate || decimal == QValidator::Intermediate)
        return QValidator::Intermediate;
    return QValidator::Invalid;
}

bool isBlankName(const QString& name) { return QString(name).remove(QLatin1Char(' ')).isEmpty(); }
}
