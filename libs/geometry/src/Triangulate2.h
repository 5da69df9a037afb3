#pragma once

#include "Vec2.h"

#include <vector>

namespace geometry {

// Ear-clipping triangulation. The result holds three indices into points per triangle, each
// triangle counter-clockwise (y up). No points are added; rings may run either way; repeated
// and collinear points are tolerated. Too few points, an index outside points or a coordinate
// that is not finite give an empty list.

// One simple polygon whose outline is points in loop order.
std::vector<int> triangulate(const std::vector<Vec2>& points);

// outer and every hole are index rings into points; points named by no ring are ignored.
std::vector<int> triangulate(const std::vector<Vec2>& points, const std::vector<int>& outer,
                             const std::vector<std::vector<int>>& holes);

} // namespace geometry
