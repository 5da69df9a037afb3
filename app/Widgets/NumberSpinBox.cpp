/*
 * Sets up a plain-number field and widens both its size hints through one helper, so that a field
 * without decimals has room for its maximum.
 */
#include "Widgets/NumberSpinBox.h"

#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>

namespace {
// The line edit's own margins and its cursor beside the text.
constexpr int kTextPadding = 6;
} // namespace

NumberSpinBox::NumberSpinBox(int decimals, double minimum, double maximum, QWidget* parent)
    : CalculatorSpinBox(parent)
{
    setPlainNumber(true);
    setDecimals(decimals);
    setRange(minimum, maximum);
}

QSize NumberSpinBox::sizeHint() const
{
    return fittedToLargestCount(CalculatorSpinBox::sizeHint());
}

QSize NumberSpinBox::minimumSizeHint() const
{
    return fittedToLargestCount(CalculatorSpinBox::minimumSizeHint());
}

QSize NumberSpinBox::fittedToLargestCount(QSize size) const
{
    // Fields with decimals keep the base class's hint.
    if (decimals() != 0)
        return size;
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const int text = fontMetrics().horizontalAdvance(textFromValue(maximum())) + kTextPadding;
    // The style adds its frame and buttons to the text width; only the width may grow, the height
    // stays as given.
    const QSize fitted = style()->sizeFromContents(QStyle::CT_SpinBox, &option, QSize(text, size.height()), this);
    return QSize(std::max(size.width(), fitted.width()), size.height());
}
