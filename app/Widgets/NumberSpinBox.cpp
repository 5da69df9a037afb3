#include "Widgets/NumberSpinBox.h"

NumberSpinBox::NumberSpinBox(int decimals, double minimum, double maximum, QWidget* parent)
    : CalculatorSpinBox(parent)
{
    setPlainNumber(true);
    setDecimals(decimals);
    setRange(minimum, maximum);
}
