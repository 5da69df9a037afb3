/*
 * Keeps one installed maker for the whole library and builds degree fields through it, or as a
 * metric fraction field when it has no make function.
 */
#include "Widgets/AngleFieldMaker.h"

#include "Widgets/FractionSpinBoxRW.h"

namespace Widgets
{
namespace
{
AngleFieldMaker& installed()
{
    static AngleFieldMaker maker;
    return maker;
}
}

void installAngleFieldMaker(AngleFieldMaker maker)
{
    installed() = std::move(maker);
}

QDoubleSpinBox* makeAngleField(QWidget* parent, int decimals, double minimum, double maximum)
{
    if (installed().make)
        return installed().make(parent, decimals, minimum, maximum);
    auto* field = new FractionSpinBoxRW(parent);
    // setImperial sets three decimals itself, so the caller's count comes after it, and the range
    // last, because Qt rounds the bounds to the decimals in force.
    field->setImperial(false);
    field->setDecimals(decimals);
    field->setRange(minimum, maximum);
    return field;
}

AngleFieldMaker::Range slantLimits()
{
    return installed().slant;
}

QString refusalOf(const QDoubleSpinBox& field)
{
    return installed().refusal ? installed().refusal(field) : QString();
}
}
