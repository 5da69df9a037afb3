#pragma once

#include "Widgets/CalculatorSpinBox.h"

// A field of a plain number (a cost, a scale, a count): the length entry's whole-or-refused
// rule and its sums, always decimal, with the reasons in words of numbers. A count is a
// field of no decimals.
class NumberSpinBox : public CalculatorSpinBox
{
    Q_OBJECT
public:
    NumberSpinBox(int decimals, double minimum, double maximum, QWidget* parent = nullptr);

    int count() const { return qRound(value()); }

    // A count's box is wide enough to show its largest value whole.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QSize fittedToLargestCount(QSize size) const;
};
