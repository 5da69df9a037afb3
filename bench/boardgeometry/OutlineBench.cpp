/*
 * Times two kinds of board geometry work without opening a window: turning a curved outline with
 * profiled edges into points, and grouping crossing grooves into merged holes. Each benchmark
 * builds its input once, before the timed loop, and reuses it in every iteration, so the loop
 * first puts that input back to work. Counters set after the loop report the size of the last
 * result, which shows whether the timed work produced anything.
 */
#include "MergedHole.h"
#include "NonRoundHole.h"
#include "OuterContour.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace render;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Eight control points on an ellipse, every edge a bulging curve with a banding profile.
OuterContour curvedOutline()
{
    // The centre is (400, 300) with radii 380 and 280. For k = 0 the angle is 0, so p is (780,
    // 300), along is (0, 1) and the handles are (780, 210) and (780, 390). Both handles lie on one
    // line through p, so neighbouring curves meet there without a corner.
    OuterContour outline;
    const int n = 8;
    for (int k = 0; k < n; ++k) {
        const double a = 2.0 * kPi * k / n;
        const Ogre::Vector2 p(float(400 + 380 * std::cos(a)), float(300 + 280 * std::sin(a)));
        const Ogre::Vector2 along(float(-std::sin(a)), float(std::cos(a)));
        const Ogre::Vector2 t1 = p - along * 90.0f;
        const Ogre::Vector2 t2 = p + along * 90.0f;
        outline.addPoint(p, &t1, &t2);
    }
    outline.setHeight(19);
    float width[] = {2.0f};
    float height[] = {19.0f};
    for (int k = 0; k < n; ++k)
        outline.setEdge(k, Edge::eBanding, width, 1, height, 1, nullptr, 0, false, false);
    return outline;
}

void BM_CurvedProfiledOutline(benchmark::State& state)
{
    OuterContour outline = curvedOutline();
    for (auto _ : state) {
        // The same outline serves every iteration, so it is marked dirty again before each call.
        outline.dirty = 1;
        outline.tesselate();
        benchmark::DoNotOptimize(outline.points.data());
    }
    state.counters["points"] = double(outline.points.size());
    int profiled = 0;
    for (const Edge& e : outline.edges)
        profiled += e.mValid ? 1 : 0;
    state.counters["profiled"] = profiled;
}
BENCHMARK(BM_CurvedProfiledOutline)->Unit(benchmark::kMillisecond);

// 100 crosses of two grooves: the board's grouping over every ordered pair, then the merges.
void BM_TwoHundredMergedHoles(benchmark::State& state)
{
    std::vector<std::unique_ptr<NonRoundHole>> holes;
    for (int row = 0; row < 10; ++row) {
        for (int col = 0; col < 10; ++col) {
            // Crosses repeat every 30 units while a groove is at most 20 long, so neighbouring
            // crosses stay apart and only the two grooves of one cross meet.
            const float x = 30.0f * col, y = 30.0f * row;
            holes.push_back(std::make_unique<NonRoundHole>(0, Ogre::Vector3(x, 0, y + 8), Ogre::Vector3(20, 6, 4)));
            holes.push_back(std::make_unique<NonRoundHole>(0, Ogre::Vector3(x + 8, 0, y), Ogre::Vector3(4, 3, 20)));
        }
    }
    std::size_t groups = 0;
    for (auto _ : state) {
        // Declared inside the loop, so freeing the groups is part of the measured time too.
        std::vector<std::unique_ptr<MergedHole>> merged;
        for (auto& h : holes) {
            h->setPosition(h->mPosition);
            h->tesselate();
        }
        for (auto& a : holes) {
            for (auto& b : holes) {
                // With 200 holes this leaves 39,800 intersection tests per iteration, since each
                // pair is met in both orders.
                if (a == b || !a->intersects(b.get()))
                    continue;
                // Once (a, b) has formed a group, (b, a) ends here. The null check comes first, so
                // two ungrouped holes are not mistaken for members of one group.
                if (a->mMergedHole && a->mMergedHole == b->mMergedHole)
                    continue;
                if (a->mMergedHole) {
                    a->mMergedHole->addHole(b.get());
                } else if (b->mMergedHole) {
                    b->mMergedHole->addHole(a.get());
                } else {
                    auto group = std::make_unique<MergedHole>();
                    // A group is kept only if it accepted both holes.
                    if (group->addHole(a.get()) && group->addHole(b.get()))
                        merged.push_back(std::move(group));
                }
            }
        }
        groups = merged.size();
        benchmark::DoNotOptimize(merged.data());
    }
    state.counters["groups"] = double(groups);
}
BENCHMARK(BM_TwoHundredMergedHoles)->Unit(benchmark::kMillisecond);

} // namespace
