/*
 * Times the triangulation of faces with holes, with each face built before its loop so that only
 * geometry::triangulate is measured. A face is one shared array of points, and its outline and
 * holes are lists of indices into it. One case is a single large face made here, the others take
 * their sizes from the benchmark arguments.
 */
#include "DrilledFace.h"
#include "Triangulate2.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// A wavy outline of 5000 points around a 10 x 10 grid of round holes of 16 points each.
struct Face
{
    std::vector<geometry::Vec2> points;
    std::vector<int> outer;
    std::vector<std::vector<int>> holes;
};

Face makeFace()
{
    Face face;
    constexpr int outlinePoints = 5000;
    for (int k = 0; k < outlinePoints; ++k) {
        // k stops short of outlinePoints, so the first point is not repeated at the end; the
        // outline is closed implicitly.
        const double a = 2 * M_PI * k / outlinePoints;
        const double r = 1000 + 15 * std::sin(37 * a);
        face.outer.push_back(static_cast<int>(face.points.size()));
        face.points.push_back({r * std::cos(a), r * std::sin(a)});
    }
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            std::vector<int> hole;
            for (int k = 0; k < 16; ++k) {
                const double a = 2 * M_PI * k / 16;
                hole.push_back(static_cast<int>(face.points.size()));
                // Hole centres run from -450 to 450, so the farthest hole reaches about 656 from
                // the origin, well inside the outline's smallest radius of 985.
                face.points.push_back({-450 + 100.0 * i + 20 * std::cos(a), -450 + 100.0 * j + 20 * std::sin(a)});
            }
            face.holes.push_back(hole);
        }
    }
    return face;
}

void BM_TriangulateOutlineWithHoles(benchmark::State& state)
{
    const Face face = makeFace();
    for (auto _ : state)
        benchmark::DoNotOptimize(geometry::triangulate(face.points, face.outer, face.holes));
}
BENCHMARK(BM_TriangulateOutlineWithHoles)->Unit(benchmark::kMillisecond);

void BM_TriangulateManySmallHoles(benchmark::State& state)
{
    const DrilledFace face = drilledFace(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                      static_cast<int>(state.range(2)));
    for (auto _ : state)
        benchmark::DoNotOptimize(geometry::triangulate(face.points, face.outer, face.holes));
}
// Outline points, holes, points per hole.
BENCHMARK(BM_TriangulateManySmallHoles)
    ->ArgNames({"outline", "holes", "hole"})
    ->Args({4, 50, 8})
    ->Args({4, 200, 32})
    ->Args({40, 50, 32})
    ->Args({40, 200, 8})
    ->Unit(benchmark::kMillisecond);

} // namespace
