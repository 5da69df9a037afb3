#include "CachedContour.h"
#include "CombinedContour.h"
#include "Edge.h"
#include "Hole.h"
#include "MaterialEx.h"
#include "MeshArea.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace render;

namespace {

constexpr double kPi = 3.14159265358979323846;

// A hole outline fixed at construction, reaching through the board.
class BenchHole : public Hole
{
public:
    explicit BenchHole(std::vector<Ogre::Vector2> outline)
    {
        points = std::move(outline);
        normals.resize(points.size());
        computeFlatNormals();
    }
    Ogre::AxisAlignedBox getBound() const override
    {
        Ogre::AxisAlignedBox box;
        for (const Ogre::Vector2& p : points) {
            box.merge(Ogre::Vector3(p.x, -1.0f, p.y));
            box.merge(Ogre::Vector3(p.x, 20.0f, p.y));
        }
        return box;
    }
    void tesselate() override {}
    int getType() const override { return 3; }

    Ogre::Vector2 getDepthLimits() const override { return Ogre::Vector2(-1.0f, 20.0f); }
    void getEdgeSize(std::uint64_t& v, std::uint64_t& i, std::uint64_t& w) override { v = i = w = 0; }
    void appendEdges(std::uint64_t&, std::uint64_t&, std::uint64_t&, MeshArea&, MeshArea*,
                     const MaterialEx&, Ogre::AxisAlignedBox&, bool, float, bool,
                     const Ogre::Vector3&, const Ogre::Quaternion&) override
    {
    }
    void setEdgeMaterial(const std::string&, const Ogre::Vector2&, float, const Ogre::Vector2&) override {}
    const MaterialEx& getMaterial() const override { return mMaterial; }
    const Ogre::Vector3& getPosition() const override { return mPosition; }
    float getDepth() const override { return 21.0f; }

private:
    MaterialEx mMaterial;
    Ogre::Vector3 mPosition = Ogre::Vector3::ZERO;
};

std::vector<Ogre::Vector2> circle(float cx, float cy, float r, int n = 32)
{
    std::vector<Ogre::Vector2> out;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n;
        out.emplace_back(float(cx + r * std::cos(a)), float(cy + r * std::sin(a)));
    }
    return out;
}

std::vector<Ogre::Vector2> rectangle(float x0, float y0, float x1, float y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Four round-over edges of a 600 by 400 by 19 board, each swept as one mitred segment.
void BM_FourRoundOverEdges(benchmark::State& state)
{
    const Ogre::Vector2 corners[4] = {{0, 0}, {600, 0}, {600, 400}, {0, 400}};
    const float a[1] = {10}, b[1] = {9};
    for (auto _ : state) {
        std::vector<Edge> edges(4);
        std::uint64_t vertices = 0, indices = 0, lines = 0;
        for (Edge& edge : edges) {
            edge.mType = Edge::eRoundOver;
            edge.setParameters(a, 1, b, 1, nullptr, 0, false, false);
            edge.tesselate(19);
            std::uint64_t ring, sides, sideLines, cap, capIndices, capLines;
            edge.getSize(ring, sides, sideLines, cap, capIndices, capLines);
            vertices += ring;
            indices += sides;
            lines += sideLines;
        }
        std::vector<Vertex> vertex(vertices), twinVertex(vertices);
        std::vector<std::uint32_t> colour(vertices), twinColour(vertices);
        std::vector<std::uint16_t> index(indices), twinIndex(lines);
        MeshArea area(vertex.data(), colour.data(), vertices, index.data(), indices,
                      MeshArea::indexTypeFor(vertices));
        MeshArea twin(twinVertex.data(), twinColour.data(), vertices, twinIndex.data(), lines,
                      MeshArea::indexTypeFor(vertices));
        std::uint64_t v = 0, i = 0, w = 0;
        float textureLength = 0;
        for (int k = 0; k < 4; ++k) {
            Edge::Segment s;
            s.p0 = corners[k];
            s.p1 = corners[(k + 1) % 4];
            const Ogre::Vector2 d = (s.p1 - s.p0).normalisedCopy();
            const Ogre::Vector2 r(d.y, -d.x);
            s.startNormal = s.endNormal = r;
            s.startCut = (r - d).normalisedCopy(); // mitre with the previous edge
            s.endCut = (r + d).normalisedCopy(); // mitre with the next edge
            s.startJoined = s.endJoined = true;
            Ogre::AxisAlignedBox box;
            edges[std::size_t(k)].appendMesh(v, i, w, textureLength, MaterialEx(), s, area, &twin, box);
        }
        benchmark::DoNotOptimize(vertex.data());
    }
}
BENCHMARK(BM_FourRoundOverEdges)->Unit(benchmark::kMicrosecond);

// Both faces of a 600 by 400 board cut by 50 face holes (ten of them notches across the
// outline), and the wall of one edge laid out flat around 10 edge holes.
void BM_FiftyFaceAndTenEdgeHoles(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<std::unique_ptr<BenchHole>> holes;
        for (int k = 0; k < 40; ++k) {
            const float x = 30.0f + 13.5f * k, y = 60.0f + 7.0f * (k % 7) * 4;
            if (k % 2)
                holes.push_back(std::make_unique<BenchHole>(circle(x, y, 4)));
            else
                holes.push_back(std::make_unique<BenchHole>(rectangle(x - 4, y - 3, x + 4, y + 3)));
        }
        for (int k = 0; k < 10; ++k) {
            const float x = 40.0f + 55.0f * k;
            holes.push_back(std::make_unique<BenchHole>(rectangle(x, -10, x + 20, 15)));
        }
        for (int faceIndex = 0; faceIndex < 2; ++faceIndex) {
            CombinedContour face;
            CachedContour outline;
            outline.points = rectangle(0, 0, 600, 400);
            outline.bottom = outline.top = faceIndex * 19.0f;
            face.set(outline);
            Contour::ContourList inner;
            for (const auto& hole : holes) {
                if (!face.subtract(hole.get()))
                    inner.push_back(hole.get());
            }
            face.forceIndicesUpdate();
            benchmark::DoNotOptimize(face.getIndices(inner).data());
            benchmark::DoNotOptimize(face.getIndicesWireframe(inner).data());
            face.updateUV(nullptr);
            benchmark::DoNotOptimize(face.getPoints().data());
        }
        Edge edge;
        CachedContour wall;
        wall.points = rectangle(0, 0, 600, 19);
        edge.mWallContour.set(wall);
        std::vector<std::unique_ptr<BenchHole>> edgeHoles;
        Contour::ContourList edgeList;
        for (int k = 0; k < 10; ++k) {
            edgeHoles.push_back(std::make_unique<BenchHole>(circle(30.0f + 60.0f * k, 9.5f, 4)));
            edgeList.push_back(edgeHoles.back().get());
        }
        edge.mWallContour.forceIndicesUpdate();
        benchmark::DoNotOptimize(edge.mWallContour.getIndices(edgeList).data());
        benchmark::DoNotOptimize(edge.mWallContour.getPoints().data());
    }
}
BENCHMARK(BM_FiftyFaceAndTenEdgeHoles)->Unit(benchmark::kMicrosecond);

} // namespace
