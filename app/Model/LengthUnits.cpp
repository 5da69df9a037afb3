/*
 * Converts lengths between inches and millimetres: 2 inches become 50.8 mm.
 */
#include "Model/LengthUnits.h"

double LengthUnits::convert(double value, eUnits from, eUnits to)
{
    if (from == to)
        return value;
    return to == eUnits::eMetric ? value * kMillimetresPerInch : value / kMillimetresPerInch;
}
