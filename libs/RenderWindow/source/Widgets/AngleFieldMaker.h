#pragma once

#include <QDoubleSpinBox>

#include <functional>

namespace Widgets
{
// How a window of the 3D library makes a field of degrees. The program installs its number
// field once at start-up, with the question whether the field refuses what was typed, which
// the window asks before it lets anything be applied. Without one the window gets the
// library's own fraction field, in decimals, which refuses nothing.
struct AngleFieldMaker
{
    std::function<QDoubleSpinBox*(QWidget* parent, int decimals, double minimum, double maximum)> make;
    std::function<bool(const QDoubleSpinBox& field)> refuses;
};

void installAngleFieldMaker(AngleFieldMaker maker);
QDoubleSpinBox* makeAngleField(QWidget* parent, int decimals, double minimum, double maximum);
bool refusesText(const QDoubleSpinBox& field);
}
