/*
 * Gives the spin box a FractionLineEdit, which it then owns.
 */
#include "Widgets/PVDoubleSpinBox.h"

#include "Widgets/FractionLineEdit.h"

PVDoubleSpinBox::PVDoubleSpinBox(QWidget* parent)
    : QDoubleSpinBox(parent)
{
    setLineEdit(new Widgets::FractionLineEdit(this));
}
