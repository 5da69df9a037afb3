#pragma once

// A regular outline (of 4 points: a square) around a grid of small round holes, as a board face
// drilled with many holes; each hole turned a little so that no two share a leftmost x. Shared
// by the triangulation's tests and its bench.

#include "Vec2.h"

#include <cmath>
#include <vector>

struct DrilledFace
{
    std::vector<geometry::Vec2> points;
    std::vector<int> outer;
    std::vector<std::vector<int>> holes;
};

inline DrilledFace drilledFace(int outlinePoints, int holeCount, int holePoints)
{
    DrilledFace face;
    constexpr double radius = 1000;
    for (int k = 0; k < outlinePoints; ++k) {
        const double a = M_PI / 4 + 2 * M_PI * k / outlinePoints;
        face.outer.push_back(static_cast<int>(face.points.size()));
        face.points.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    const double half = radius * std::cos(M_PI / outlinePoints) / std::sqrt(2.0) * 0.95;
    const int columns = static_cast<int>(std::ceil(std::sqrt(holeCount)));
    const double cell = 2 * half / columns;
    for (int h = 0; h < holeCount; ++h) {
        const double cx = -half + cell * (h % columns + 0.5);
        const double cy = -half + cell * (h / columns + 0.5);
        std::vector<int> hole;
        for (int k = 0; k < holePoints; ++k) {
            const double a = 0.1 * h + 2 * M_PI * k / holePoints;
            hole.push_back(static_cast<int>(face.points.size()));
            face.points.push_back({cx + 0.3 * cell * std::cos(a), cy + 0.3 * cell * std::sin(a)});
        }
        face.holes.push_back(hole);
    }
    return face;
}
