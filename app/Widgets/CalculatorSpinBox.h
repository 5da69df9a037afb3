#pragma once

#include "Widgets/FractionSpinBox.h"

#include <optional>

// A length field that also takes a small expression of lengths (+ - * /, usual precedence);
// in imperial mode "/" belongs to the fractions and is no operator. A field whose minimum is
// below zero takes a leading minus.
class CalculatorSpinBox : public FractionSpinBox
{
public:
    explicit CalculatorSpinBox(QWidget* parent = nullptr);

    QString refusalFor(const QString& text) const override;
    double valueFromText(const QString& text) const override;

private:
    // In a field that holds values below zero a leading minus negates what follows: "-5" is
    // read as 0-5, "-1 1/2" as 0-1 1/2.
    QString signedSum(const QString& text) const;
    // Empty when the text holds no operand or divides by zero; not finite when an operand or
    // the result is too large for a double.
    std::optional<double> evaluate(const QString& text) const;
};
