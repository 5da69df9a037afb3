// Side walls of straight edges that carry edge holes: the wall with its holes cut out, the holes'
// floors and tunnels, placed on the edge and facing where their normals point.

#include "RenderBoardFixture.h"

#include "CombinedContour.h"
#include "NonRoundHole.h"

#include <cmath>
#include <set>
#include <utility>

namespace {

using render::Board;

class HoledWall : public RenderBoard
{
protected:
    // The sub-mesh that holds the walls of the board's own material.
    const Ogre::SubMesh* walls() const { return subMesh(Board::DetailedMesh, edge(0).subMesh); }
    const render::Group& edge(std::size_t e) const { return board->edgeRanges(Board::DetailedMesh)[e]; }
    const render::CombinedContour& wallOf(int e) { return board->getEdge(e)->mWallContour; }

    // The vertices of edge e's range in its sub-mesh.
    std::vector<render::Vertex> edgeVertices(std::size_t e) const
    {
        const std::vector<render::Vertex> all = vertices(walls());
        const render::Group& g = edge(e);
        return {all.begin() + static_cast<long>(g.vertexStart),
                all.begin() + static_cast<long>(g.vertexStart + g.vertexCount)};
    }

    // Every triangle of edge e shows its front (counter-clockwise) side where its vertex
    // normals point; returns how many were checked.
    int expectTrianglesFaceTheirNormals(std::size_t e) const
    {
        const std::vector<render::Vertex> v = vertices(walls());
        const std::vector<std::uint32_t> idx = indices(walls());
        const render::Group& g = edge(e);
        int checked = 0;
        for (std::size_t k = g.indexStart; k + 2 < g.indexStart + g.indexCount; k += 3) {
            const render::Vertex& a = v[idx[k]];
            const render::Vertex& b = v[idx[k + 1]];
            const render::Vertex& c = v[idx[k + 2]];
            const Ogre::Vector3 face = (b.position - a.position).crossProduct(c.position - a.position);
            if (face.length() < 1e-4f)
                continue;
            ++checked;
            EXPECT_GT(face.dotProduct(a.normal + b.normal + c.normal), 0.0f) << "triangle at " << k;
        }
        return checked;
    }
};

TEST_F(HoledWall, ARoundEdgeHoleIsCutOutOfTheWallWithItsFloorAndTunnel)
{
    flatBoard();
    const int id = board->addEdgeHole(0, Ogre::Vector2(50, 10), 8, 12, true);
    build();
    EXPECT_FALSE(refusedBuild());
    const render::CombinedContour& wall = wallOf(0);
    ASSERT_EQ(wall.pieces.size(), 1u);
    const std::set<std::pair<float, float>> corners = [&] {
        std::set<std::pair<float, float>> out;
        for (const Ogre::Vector2& p : wall.pieces[0].points)
            out.insert({p.x, p.y});
        return out;
    }();
    EXPECT_EQ(corners, (std::set<std::pair<float, float>>{{0, 0}, {100, 0}, {100, 20}, {0, 20}}))
        << "the whole edge, 100 long and 20 high";
    ASSERT_EQ(wall.pieces[0].holes.size(), 1u);
    render::Hole* hole = board->getEdgeHole(0, id);
    EXPECT_EQ(wall.pieces[0].holes[0], hole);

    // The wall ring and the hole ring, the floor, and a quad per wall of the hole.
    const std::uint64_t n = hole->getPoints().size();
    EXPECT_EQ(edge(0).vertexCount, 4 + n + n + 4 * n);
    EXPECT_EQ(edge(0).indexCount, 3 * (n + 4) + 3 * (n - 2) + 6 * n);
    EXPECT_EQ(edge(1).vertexStart, edge(0).vertexStart + edge(0).vertexCount) << "the next edge follows";
    EXPECT_EQ(board->getEdgeFromIndice(edge(0).indexStart + edge(0).indexCount - 1, edge(0).subMesh), 0);

    // Edge 0 runs along x at z = 0; the hole goes 12 into the board.
    float deepest = 0;
    for (const render::Vertex& v : edgeVertices(0)) {
        EXPECT_GE(v.position.x, -1e-3f);
        EXPECT_LE(v.position.x, 100 + 1e-3f);
        EXPECT_GE(v.position.y, -1e-3f);
        EXPECT_LE(v.position.y, 20 + 1e-3f);
        EXPECT_GE(v.position.z, -1e-3f) << "nothing of the hole stands outside the wall";
        deepest = std::max(deepest, v.position.z);
    }
    EXPECT_NEAR(deepest, 12, 1e-4);
    EXPECT_GT(expectTrianglesFaceTheirNormals(0), 0);
}

TEST_F(HoledWall, AFlippedBoardMirrorsTheHoleInHeightAndKeepsItsFacesOutward)
{
    flatBoard(Board::ThicknessAlongX);
    board->addEdgeHole(0, Ogre::Vector2(50, 6), 4, 10, true);
    build();
    EXPECT_FALSE(refusedBuild());
    float low = 20;
    float high = 0;
    for (const render::Vertex& v : edgeVertices(0)) {
        if (v.position.z > 1e-3f) {
            low = std::min(low, v.position.y);
            high = std::max(high, v.position.y);
        }
    }
    // The circle's chords come within the arc tolerance of its extremes.
    EXPECT_NEAR(low, 12, 0.01) << "a hole 6 above the bottom lies 6 below the top when flipped";
    EXPECT_NEAR(high, 16, 0.01);
    EXPECT_GT(expectTrianglesFaceTheirNormals(0), 0);
}

TEST_F(HoledWall, AHoleThroughTheOutlineSplitsTheWallAndANotchStepsIt)
{
    struct Row
    {
        const char* name;
        float start;
        float depth;
        std::size_t pieces;
    };
    for (const Row& row : {Row{"through", 0, 20, 2}, Row{"open at the top", 12, 8, 1}}) {
        SCOPED_TRACE(row.name);
        board = std::make_unique<Board>(assembly.get());
        flatBoard();
        board->addHole({50, 0, row.start}, 10, row.depth, true);
        board->addEdgeHole(0, Ogre::Vector2(20, 10), 4, 5, true);
        build();
        EXPECT_FALSE(refusedBuild());
        const render::CombinedContour& wall = wallOf(0);
        ASSERT_EQ(wall.pieces.size(), row.pieces);
        EXPECT_EQ(wall.pieces[0].holes.size(), 1u) << "the edge hole lies in the first piece";
        if (row.pieces == 1) {
            const auto stepped = std::any_of(wall.pieces[0].points.begin(), wall.pieces[0].points.end(),
                                             [](const Ogre::Vector2& p) { return std::fabs(p.y - 12) < 1e-3f; });
            EXPECT_TRUE(stepped) << "the top steps down to the notch's bottom";
        }
        EXPECT_GT(expectTrianglesFaceTheirNormals(0), 0);
    }
}

TEST_F(HoledWall, TouchingGroovesAreMergedForTheBuildAndHideTheirInnerWalls)
{
    flatBoard();
    const int a = board->addEdgeHole(0, 1, 0, Ogre::Vector2(30, 5), Ogre::Vector3(20, 6, 8), true, false);
    build();
    const std::uint64_t apart = edge(0).vertexCount;
    // Starts where the first ends, half across it: the two meet in a T.
    const int b = board->addEdgeHole(0, 1, 0, Ogre::Vector2(50, 8), Ogre::Vector3(20, 6, 8), true, false);
    build();
    EXPECT_FALSE(refusedBuild());
    const render::CombinedContour& wall = wallOf(0);
    ASSERT_EQ(wall.pieces.size(), 1u);
    EXPECT_EQ(wall.pieces[0].holes.size(), 2u);
    auto* first = static_cast<render::NonRoundHole*>(board->getEdgeHole(0, a));
    auto* second = static_cast<render::NonRoundHole*>(board->getEdgeHole(0, b));
    EXPECT_EQ(first->mMergedHole, nullptr) << "the merge lives for one build";
    EXPECT_LT(first->getVisibleEdgesCount() + second->getVisibleEdgesCount(),
              first->getPoints().size() + second->getPoints().size())
        << "walls inside the other groove are hidden";
    const std::uint64_t merged = edge(0).vertexCount;
    EXPECT_GT(merged, apart);
    EXPECT_GT(expectTrianglesFaceTheirNormals(0), 0);
    for (int i = 0; i < 20; ++i) {
        board->moveSurface(0, Ogre::Vector2::ZERO);
        build();
    }
    EXPECT_EQ(edge(0).vertexCount, merged) << "every build merges the grooves afresh";
}

TEST_F(HoledWall, OfTwoOverlappingGroovesOnlyTheFirstIsCutOutAndNeitherIsMerged)
{
    flatBoard();
    const int a = board->addEdgeHole(0, 1, 0, Ogre::Vector2(30, 5), Ogre::Vector3(20, 6, 8), true, false);
    build();
    const std::uint64_t alone = edge(0).vertexCount;
    // Given as valid, but its corner lies inside the first groove.
    const int b = board->addEdgeHole(0, 1, 0, Ogre::Vector2(40, 8), Ogre::Vector3(20, 6, 8), true, false);
    build();
    EXPECT_TRUE(board->getEdgeHole(0, a)->mValid);
    EXPECT_FALSE(board->getEdgeHole(0, b)->mValid);
    ASSERT_EQ(wallOf(0).pieces.size(), 1u);
    EXPECT_EQ(wallOf(0).pieces[0].holes.size(), 1u);
    EXPECT_EQ(board->getEdgeHole(0, a)->getPoints().size(), 4u) << "the undrawn groove reshapes nothing";
    EXPECT_EQ(edge(0).vertexCount, alone);
}

} // namespace
