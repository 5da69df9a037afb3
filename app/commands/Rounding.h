#pragma once

#include "Vec3.h"

// Lengths rounded to the current project's unit grid (1/64 in imperial projects, else 0.001).
namespace Rounding {

double UnitRound(double value);
// Safe with the same vector as input and output.
void Vec3UnitRound(const geometry::Vec3& value, geometry::Vec3& rounded);

} // namespace Rounding
