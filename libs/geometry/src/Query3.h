#pragma once

#include "Plane3.h"
#include "Vec3.h"

#include <vector>

namespace geometry {

// True when p1 and p2 lie on the same side of the line through a and b (on the line counts).
bool isOnSameSide(const Vec3& p1, const Vec3& p2, const Vec3& a, const Vec3& b);
Vec3 rotateY(const Vec3& v, double angle);

// The line through p with direction dir; false with out = p when dir lies in the plane.
bool intersectLinePlane(const Vec3& p, const Vec3& dir, const Plane3& plane, Vec3& out);

// For a point in the plane of a convex polygon: 1 inside, 0 at a vertex, -1 otherwise.
int containsPointRegion(const Vec3& p, const std::vector<Vec3>& polygon);

// -1, or the containsPointRegion result at the point reached along dir. Meant for dir along the
// polygon's unit normal: the point is then the foot of the perpendicular from the origin.
int intersectRayRegion(const Vec3& origin, const Vec3& dir, const std::vector<Vec3>& polygon, Vec3& out);

// Whether the segment crosses the triangle: its ends on either side of the plane (their
// distances' product below tolerance, their difference above it) and the crossing inside.
bool intersectSegmentTriangle(const Vec3& s0, const Vec3& s1, const Vec3& a, const Vec3& b, const Vec3& c,
                              double tolerance);
// The same with the triangle's unit normal, normalized(cross(b - a, c - a)), worked out once
// for the many segments tested against one triangle.
bool intersectSegmentTriangle(const Vec3& s0, const Vec3& s1, const Vec3& a, const Vec3& b, const Vec3& c,
                              const Vec3& unitNormal, double tolerance);

} // namespace geometry
