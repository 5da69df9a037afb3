#include "Widgets/CalculatorSpinBox.h"

#include "Utils/ValidationUtils.h"

#include <QHash>
#include <QRegExp>
#include <QStringList>

#include <functional>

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

// Folds every operator of one priority into its neighbours, left to right.
bool applyPass(int priority, QList<double>& values, QList<QChar>& operators)
{
    int i = 0;
    while (i < operators.size() && i < values.size()) {
        const BinaryOperation& operation = kOperations[operators[i]];
        if (operation.priority != priority || i + 1 >= values.size()) {
            ++i;
            continue;
        }
        if (operation.divides && values[i + 1] == 0.0)
            return false;
        values[i] = operation.function(values[i], values[i + 1]);
        values.removeAt(i + 1);
        operators.removeAt(i);
    }
    return true;
}
}

CalculatorSpinBox::CalculatorSpinBox(QWidget* parent)
    : FractionSpinBox(parent)
{
    setImperial(false);
}

QValidator::State CalculatorSpinBox::validate(QString& text, int&) const
{
    if (text.isEmpty())
        return QValidator::Acceptable;
    const QRegExp& operatorPattern = isImperial() ? kImperialOperatorPattern : kMetricOperatorPattern;
    QValidator::State state = QValidator::Acceptable;
    for (const QString& part : text.split(operatorPattern)) {
        if (part.isEmpty())
            return QValidator::Intermediate;
        const QValidator::State partState = ValidationUtils::validateFraction(part);
        if (partState == QValidator::Invalid)
            return QValidator::Invalid;
        if (partState == QValidator::Intermediate)
            state = QValidator::Intermediate;
    }
    // A division by zero is no value to commit: the field keeps its value until it is mended.
    if (state == QValidator::Acceptable && !evaluate(text))
        return QValidator::Intermediate;
    return state;
}

double CalculatorSpinBox::valueFromText(const QString& text) const
{
    return evaluate(text).value_or(value());
}

std::optional<double> CalculatorSpinBox::evaluate(const QString& text) const
{
    const bool imperial = isImperial();
    const QStringList operands =
        text.split(imperial ? kImperialOperatorPattern : kMetricOperatorPattern, Qt::SkipEmptyParts);
    if (operands.isEmpty())
        return std::nullopt;
    QList<double> values;
    for (const QString& operand : operands)
        values.append(FractionSpinBox::valueFromText(operand.trimmed()));
    QList<QChar> operators;
    for (const QString& piece : text.split(imperial ? kImperialGapPattern : kMetricGapPattern, Qt::SkipEmptyParts))
        operators.append(piece.at(0));
    if (!applyPass(0, values, operators) || !applyPass(1, values, operators))
        return std::nullopt;
    return values.first();
}
