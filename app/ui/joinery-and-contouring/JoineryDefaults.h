#pragma once

#include "Model/CJoinery.h"

// The values a joinery panel starts a kind from.
namespace JoineryDefaults {

// In imperial projects x to the nearest 1/64 (divisor 1) or 1/32 (divisor 2), halves up;
// metric values unchanged.
double roundToFractions(double x, int divisor, bool imperial);
// A record of the type for an edge of that length on a board of that thickness: offset 0,
// the whole edge, and per kind the dimension list, the vertical offset and the heigth.
CJoinery defaultJoinery(int type, double edgeLength, double thickness, bool imperial);
// Type 0 over the whole edge and the whole thickness.
CJoinery emptyJoinery(double edgeLength, double thickness);

} // namespace JoineryDefaults
