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
    struct Range
    {
        double lowest;
        double highest;
    };

    std::function<QDoubleSpinBox*(QWidget* parent, int decimals, double minimum, double maximum)> make;
    std::function<QString(const QDoubleSpinBox& field)> refusal;
    // A slant's angles, as the program's table of limits gives them: this library lies below it.
    Range slant{};
};

void installAngleFieldMaker(AngleFieldMaker maker);
QDoubleSpinBox* makeAngleField(QWidget* parent, int decimals, double minimum, double maximum);
QString refusalOf(const QDoubleSpinBox& field);
// The slant's angles the program installed.
AngleFieldMaker::Range slantLimits();
}
