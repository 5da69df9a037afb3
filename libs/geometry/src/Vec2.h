#pragma once

#include <cmath>

namespace geometry {

// A 2D point or vector; a plain value record.
struct Vec2
{
    double x = 0.0;
    double y = 0.0;
};

inline Vec2 operator+(const Vec2& a, const Vec2& b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(const Vec2& a, const Vec2& b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator-(const Vec2& a) { return {-a.x, -a.y}; }
inline Vec2 operator*(const Vec2& a, double s) { return {a.x * s, a.y * s}; }
inline Vec2 operator*(double s, const Vec2& a) { return {a.x * s, a.y * s}; }
inline bool operator==(const Vec2& a, const Vec2& b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(const Vec2& a, const Vec2& b) { return !(a == b); }

inline double dot(const Vec2& a, const Vec2& b) { return a.x * b.x + a.y * b.y; }
// z component of the 3D cross product; positive when b lies counter-clockwise of a.
inline double cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }
inline double squaredLength(const Vec2& a) { return dot(a, a); }
inline double length(const Vec2& a) { return std::sqrt(squaredLength(a)); }

// Vectors of length 1e-8 or less are returned unscaled, so degenerate segments act as points.
inline Vec2 normalized(const Vec2& a)
{
    const double len = length(a);
    return len > 1e-8 ? a * (1.0 / len) : a;
}

} // namespace geometry
