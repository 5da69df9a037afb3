#include "Triangulate2.h"

#include "EarClipper.h"
#include "Query2.h"

#include <cmath>
#include <cstdint>

namespace geometry {

namespace {

void appendCcw(std::vector<int>& out, const std::vector<Vec2>& points, int a, int b, int c)
{
    out.push_back(a);
    if (orientedArea(points[a], points[b], points[c]) < 0.0) {
        out.push_back(c);
        out.push_back(b);
    } else {
        out.push_back(b);
        out.push_back(c);
    }
}

bool isFinite(const Vec2& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Copies the ring's points; false when an index is outside points or a point is not finite.
bool appendRing(const std::vector<Vec2>& points, const std::vector<int>& ring, std::vector<Vec2>& out,
                std::vector<int>& map)
{
    out.reserve(ring.size());
    for (int index : ring) {
        if (index < 0 || static_cast<std::size_t>(index) >= points.size() || !isFinite(points[index]))
            return false;
        out.push_back(points[index]);
        map.push_back(index);
    }
    return true;
}

std::vector<int> mapTriangles(const std::vector<Vec2>& points, const std::vector<std::vector<Vec2>>& rings,
                              const std::vector<int>& map)
{
    std::vector<std::uint32_t> indices;
    EarClipper().run(rings, indices);
    std::vector<int> result;
    result.reserve(indices.size());
    for (std::size_t k = 0; k + 2 < indices.size(); k += 3)
        appendCcw(result, points, map[indices[k]], map[indices[k + 1]], map[indices[k + 2]]);
    return result;
}

} // namespace

std::vector<int> triangulate(const std::vector<Vec2>& points)
{
    if (points.size() < 3)
        return {};
    std::vector<int> ring(points.size());
    for (std::size_t k = 0; k < points.size(); ++k)
        ring[k] = static_cast<int>(k);
    return triangulate(points, ring, {});
}

std::vector<int> triangulate(const std::vector<Vec2>& points, const std::vector<int>& outer,
                             const std::vector<std::vector<int>>& holes)
{
    if (outer.size() < 3)
        return {};
    std::size_t total = outer.size();
    for (const std::vector<int>& hole : holes)
        total += hole.size();

    std::vector<std::vector<Vec2>> rings(1 + holes.size());
    std::vector<int> map;
    map.reserve(total);
    if (!appendRing(points, outer, rings[0], map))
        return {};
    for (std::size_t h = 0; h < holes.size(); ++h) {
        if (!appendRing(points, holes[h], rings[h + 1], map))
            return {};
    }
    return mapTriangles(points, rings, map);
}

} // namespace geometry
