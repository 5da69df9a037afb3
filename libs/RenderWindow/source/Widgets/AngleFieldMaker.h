#pragma once

#include <QDoubleSpinBox>

#include <functional>

namespace Widgets
{
// How a window of the 3D library makes a field of degrees. The program installs its number
// field once at start-up, with the question why the field refuses what was typed (empty when
// it takes it), which the window asks before it lets anything be applied and shows. Without
// one the window gets the library's own fraction field, in decimals, which refuses nothing.
struct AngleFieldMaker
{
    std::function<QDoubleSpinBox*(QWidget* parent, int decimals, double minimum, double maximum)> make;
    std::function<QString(const QDoubleSpinBox& field)> refusal;
};

void installAngleFieldMaker(AngleFieldMaker maker);
QDoubleSpinBox* makeAngleField(QWidget* parent, int decimals, double minimum, double maximum);
QString refusalOf(const QDoubleSpinBox& field);
}
