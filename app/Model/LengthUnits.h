#pragma once

#include "Model/eUnits.h"

// Lengths are stored in the units of whoever holds them (a project, a material); any length
// compared with or shown beside one of another holder goes through here first.
namespace LengthUnits {
constexpr double kMillimetresPerInch = 25.4;

// The length value, given in from, expressed in to.
double convert(double value, eUnits from, eUnits to);
} // namespace LengthUnits
