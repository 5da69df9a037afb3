#pragma once

namespace geometry {

// Angle step that splits an arc of the given angle and radius into 1 to 4096 chords whose
// sagitta stays within tolerance. Keeps the sign of angle; non-finite or non-positive input
// gives angle back (one segment).
double arcStep(double angle, double radius, double tolerance);

} // namespace geometry
