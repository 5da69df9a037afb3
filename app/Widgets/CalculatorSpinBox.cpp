#include "Widgets/CalculatorSpinBox.h"

#include "Utilities/FractionEntry.h"
#include "Utils/ValidationUtils.h"

#include <QHash>
#include <QRegExp>
#include <QStringList>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace
{
struct BinaryOperation
{
    int priority;
    std::function<double(double, double)> function;
    bool divides;
};

double add(double a, double b) { return a + b; }
double subtract(double a, double b) { return a - b; }
double multiply(double a, double b) { return a * b; }
double divide(double a, double b) { return a / b; }

const QHash<QChar, BinaryOperation> kOperations = {
    {QLatin1Char('+'), {1, add, false}},
    {QLatin1Char('-'), {1, subtract, false}},
    {QLatin1Char('*'), {0, multiply, false}},
    {QLatin1Char('/'), {0, divide, true}},
};

const QRegExp kImperialOperatorPattern(QStringLiteral(R"([\+\*-])"));
const QRegExp kImperialGapPattern(QStringLiteral(R"([^\+\*-])"));
const QRegExp kMetricOperatorPattern(QStringLiteral(R"([/\+\*-])"));
const QRegExp kMetricGapPattern(QStringLiteral(R"([^/\+\*-])"));

// Folds every operator of one priority into its neighbours, left to right, in one walk:
// operator i stands between value i and value i + 1; an operator with no value to its right
// is kept and skipped. False on a division by zero.
bool applyPass(int priority, std::vector<double>& values, std::vector<QChar>& operators)
{
    std::vector<double> keptValues{values.front()};
    std::vector<QChar> keptOperators;
    for (std::size_t i = 0; i < operators.size(); ++i) {
        const BinaryOperation& operation = kOperations[operators[i]];
        if (i + 1 >= values.size()) {
            keptOperators.push_back(operators[i]);
            continue;
        }
        if (operation.priority != priority) {
            keptOperators.push_back(operators[i]);
            keptValues.push_back(values[i + 1]);
            continue;
        }
        if (operation.divides && values[i + 1] == 0.0)
            return false;
        keptValues.back() = operation.function(keptValues.back(), values[i + 1]);
    }
    values = std::move(keptValues);
    operators = std::move(keptOperators);
    return true;
}

// An imperial operand is a mixed number; a metric one a decimal number, whole: "23 1" is none.
bool isOperand(const QString& part, bool imperial)
{
    if (imperial)
        return ValidationUtils::validateFraction(part) == QValidator::Acceptable;
    return Utilities::FractionEntry::validate(part.trimmed(), false) == QValidator::Acceptable;
}
}

CalculatorSpinBox::CalculatorSpinBox(QWidget* parent)
    : FractionSpinBox(parent)
{
    setImperial(false);
}

QString CalculatorSpinBox::refusalFor(const QString& text) const
{
    if (text.trimmed().isEmpty())
        return emptyRefusal();
    // A leading minus leaves the first operand empty; in a field of positive lengths the
    // reason is the sign.
    const bool negated = text.trimmed().startsWith(QLatin1Char('-'));
    if (negated && minimum() >= 0)
        return negativeRefusal();
    const QString sum = signedSum(entryOf(text));
    const QRegExp& operatorPattern = isImperial() ? kImperialOperatorPattern : kMetricOperatorPattern;
    for (const QString& part : sum.split(operatorPattern))
        if (part.isEmpty() || !isOperand(part, isImperial()))
            return notAValueRefusal(text);
    const std::optional<double> result = evaluate(sum);
    if (!result)
        return divisionByZeroMessage(text);
    const QString refused = refusalOfValue(*result);
    // A result is rounded to the field's decimals as any computed length is; a number typed
    // alone, signed or not, is the user's own and is not cut.
    const bool alone = sum.split(operatorPattern).size() == (negated ? 2 : 1);
    return refused.isEmpty() && alone ? refusalOfDigits(*result) : refused;
}

double CalculatorSpinBox::valueFromText(const QString& text) const
{
    const std::optional<double> result = evaluate(signedSum(entryOf(text)));
    // Kept as shown, so that the text the field then shows reads back as the same length.
    return result && std::isfinite(*result) ? keptToDecimals(*result) : value();
}

QString CalculatorSpinBox::signedSum(const QString& text) const
{
    const QString trimmed = text.trimmed();
    return minimum() < 0 && trimmed.startsWith(QLatin1Char('-')) ? QStringLiteral("0") + trimmed : text;
}

std::optional<double> CalculatorSpinBox::evaluate(const QString& text) const
{
    const bool imperial = isImperial();
    const QStringList operands =
        text.split(imperial ? kImperialOperatorPattern : kMetricOperatorPattern, Qt::SkipEmptyParts);
    if (operands.isEmpty())
        return std::nullopt;
    std::vector<double> values;
    for (const QString& operand : operands) {
        const double value = s_valueFromText(operand.trimmed(), imperial);
        // An operand too large for a double is no length, whatever the rest makes of it.
        if (!std::isfinite(value))
            return std::numeric_limits<double>::quiet_NaN();
        values.push_back(value);
    }
    std::vector<QChar> operators;
    for (const QString& piece : text.split(imperial ? kImperialGapPattern : kMetricGapPattern, Qt::SkipEmptyParts))
        operators.push_back(piece.at(0));
    if (!applyPass(0, values, operators) || !applyPass(1, values, operators))
        return std::nullopt;
    return values.front();
}
