#pragma once

#include "Vec2.h"

#include <vector>

namespace geometry {

// Line intersections. The first line runs through a1 and a2, the second through b1 and b2.
// A segment lies between its points, a ray starts at its first point. Parallel lines and
// rejected crossings give false with out = a1 (see each function for the exceptions).

// Parallel below 0.0001; ends count with a slack of 0.001, so touching segments intersect.
// When rejected at the end test, out keeps the computed crossing.
bool intersectSegmentSegment(const Vec2& a1, const Vec2& a2, const Vec2& b1, const Vec2& b2, Vec2& out);
bool intersectLineSegment(const Vec2& a1, const Vec2& a2, const Vec2& b1, const Vec2& b2, Vec2& out);
bool intersectRayRay(const Vec2& a1, const Vec2& a2, const Vec2& b1, const Vec2& b2, Vec2& out);
bool intersectRaySegment(const Vec2& a1, const Vec2& a2, const Vec2& b1, const Vec2& b2, Vec2& out);
bool intersectLineRay(const Vec2& a1, const Vec2& a2, const Vec2& b1, const Vec2& b2, Vec2& out);
bool intersectLineLine(const Vec2& a1, const Vec2& a2, const Vec2& b1, const Vec2& b2, Vec2& out);

// Unsigned distance from p to the line through a and b; foot receives the projection.
double distancePointLine(const Vec2& p, const Vec2& a, const Vec2& b, Vec2& foot);
bool isOnLine(const Vec2& p, const Vec2& a, const Vec2& b, double tolerance);
bool isOnSegment(const Vec2& p, const Vec2& a, const Vec2& b, double tolerance);

// 1 inside, 0 within 0.001 of the outline, -1 outside or for an empty polygon.
int containsPointRegion(const Vec2& p, const std::vector<Vec2>& polygon);

// Positive when a, b, c run counter-clockwise (y up).
double orientedArea(const Vec2& a, const Vec2& b, const Vec2& c);
// Shoelace area over every edge, the closing one included; positive for counter-clockwise loops.
double signedArea(const std::vector<Vec2>& polygon);

// True as soon as an edge of a meets an edge of b by intersectSegmentSegment.
bool edgesIntersect(const std::vector<Vec2>& a, const std::vector<Vec2>& b);

// Unsigned angle in [0, pi].
double angleBetween(const Vec2& a, const Vec2& b);
// Counter-clockwise rotation by angle (radians).
Vec2 rotate(const Vec2& v, double angle);

} // namespace geometry
