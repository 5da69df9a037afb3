// The plain mesh of a board without holes or edge profiles is taken from its detailed mesh; it
// must hold exactly what building it would have written, through every change of a board.
#include "RenderBoardFixture.h"

#include "MeshBuffers.h"

#include <OgreEntity.h>
#include <OgreMesh.h>

#include <functional>
#include <map>

namespace {

using render::Board;

struct SubMeshContent
{
    std::string material;
    std::vector<render::Vertex> vertices;
    std::vector<std::uint32_t> colours;
    std::vector<std::uint32_t> indices;
};

struct MeshContent
{
    std::vector<SubMeshContent> subMeshes;
    std::map<std::string, unsigned short> names;
    Ogre::AxisAlignedBox bounds;
    float radius = 0.0f;
    std::vector<render::Group> ranges;
    std::vector<std::string> parts;
};

void expectSameRange(const render::Group& a, const render::Group& b, const std::string& what)
{
    EXPECT_EQ(a.subMesh, b.subMesh) << what;
    EXPECT_EQ(a.indexStart, b.indexStart) << what;
    EXPECT_EQ(a.indexCount, b.indexCount) << what;
    EXPECT_EQ(a.vertexStart, b.vertexStart) << what;
    EXPECT_EQ(a.vertexCount, b.vertexCount) << what;
    EXPECT_EQ(a.wireframeIndexStart, b.wireframeIndexStart) << what;
    EXPECT_EQ(a.wireframeIndexCount, b.wireframeIndexCount) << what;
}

class PlainMesh : public RenderBoard
{
protected:
    // A board beside the fixture's whose hole lies off both faces: it draws the same, but its
    // plain mesh is built rather than taken from the detailed one.
    void SetUp() override
    {
        RenderBoard::SetUp();
        built = std::make_unique<Board>(assembly.get());
    }

    void TearDown() override
    {
        built.reset();
        RenderBoard::TearDown();
    }

    void onBoth(const std::function<void(Board&)>& change)
    {
        change(*board);
        change(*built);
        board->update(render::Object::AllPending);
        built->update(render::Object::AllPending);
    }

    static MeshContent contentOf(const Board& b)
    {
        MeshContent out;
        const Ogre::Mesh& mesh = *b.mesh(Board::PlainMesh);
        for (unsigned short s = 0; s < mesh.getNumSubMeshes(); ++s) {
            const Ogre::SubMesh* sub = mesh.getSubMesh(s);
            SubMeshContent content{sub->getMaterialName(), vertices(sub), {}, indices(sub)};
            content.colours.resize(sub->vertexData->vertexCount);
            sub->vertexData->vertexBufferBinding->getBuffer(1)->readData(
                0, sizeof(std::uint32_t) * content.colours.size(), content.colours.data());
            out.subMeshes.push_back(content);
        }
        for (const auto& entry : mesh.getSubMeshNameMap())
            out.names.insert(entry);
        out.bounds = mesh.getBounds();
        out.radius = mesh.getBoundingSphereRadius();
        out.ranges = {b.faceRange(Board::PlainMesh, 0), b.faceRange(Board::PlainMesh, 1)};
        for (const render::Group& edge : b.edgeRanges(Board::PlainMesh))
            out.ranges.push_back(edge);
        for (const render::MeshPart& part : b.meshParts(Board::PlainMesh)) {
            out.ranges.push_back(part.range);
            out.parts.push_back(part.name);
        }
        return out;
    }

    void expectSamePlainMeshes(const std::string& step)
    {
        SCOPED_TRACE(step);
        ASSERT_TRUE(board->plainLikeDetailed()) << "the board without holes takes the detailed mesh";
        ASSERT_FALSE(built->plainLikeDetailed()) << "the board with a hole builds its plain mesh";
        const MeshContent copied = contentOf(*board);
        const MeshContent made = contentOf(*built);
        ASSERT_EQ(copied.subMeshes.size(), made.subMeshes.size());
        for (std::size_t s = 0; s < made.subMeshes.size(); ++s) {
            const SubMeshContent& a = copied.subMeshes[s];
            const SubMeshContent& b = made.subMeshes[s];
            EXPECT_EQ(a.material, b.material) << "sub-mesh " << s;
            ASSERT_EQ(a.vertices.size(), b.vertices.size()) << "sub-mesh " << s;
            for (std::size_t v = 0; v < b.vertices.size(); ++v) {
                EXPECT_EQ(a.vertices[v].position, b.vertices[v].position) << "sub-mesh " << s << " vertex " << v;
                EXPECT_EQ(a.vertices[v].normal, b.vertices[v].normal) << "sub-mesh " << s << " vertex " << v;
                EXPECT_EQ(a.vertices[v].uv, b.vertices[v].uv) << "sub-mesh " << s << " vertex " << v;
            }
            EXPECT_EQ(a.colours, b.colours) << "sub-mesh " << s;
            EXPECT_EQ(a.indices, b.indices) << "sub-mesh " << s;
        }
        EXPECT_EQ(copied.names, made.names);
        EXPECT_EQ(copied.bounds, made.bounds);
        EXPECT_FLOAT_EQ(copied.radius, made.radius);
        EXPECT_EQ(copied.parts, made.parts);
        ASSERT_EQ(copied.ranges.size(), made.ranges.size());
        for (std::size_t r = 0; r < made.ranges.size(); ++r)
            expectSameRange(copied.ranges[r], made.ranges[r], "range " + std::to_string(r));
        EXPECT_EQ(board->entity(Board::PlainMesh)->getNumSubEntities(), copied.subMeshes.size());
        EXPECT_EQ(board->entity(Board::PlainMesh)->getBoundingBox(), built->entity(Board::PlainMesh)->getBoundingBox());
    }

    std::unique_ptr<Board> built;
};

TEST_F(PlainMesh, TakenFromTheDetailedMeshItEqualsABuiltOneThroughResizesMaterialsShapesAndTurns)
{
    struct Step
    {
        std::string name;
        std::function<void(Board&)> change;
    };
    const std::vector<Step> steps{
        {"a flat oak board", [](Board& b) { b.set({100, 50, 20}); b.setMaterial("Oak", {1, 1}, 0, Ogre::Vector2::ZERO); }},
        {"with its wireframe", [](Board& b) { b.showWireframe(true); }},
        {"resized", [](Board& b) { b.resize({240, 60, 18}); }},
        {"face 1 of walnut", [](Board& b) { b.setMaterial(1, "Walnut", {1, 1}, 0, Ogre::Vector2::ZERO); }},
        {"face 1 back to oak", [](Board& b) { b.setMaterial(1, "Oak", {1, 1}, 0, Ogre::Vector2::ZERO); }},
        {"an edge of steel", [](Board& b) { b.setEdgeMaterial(2, "Steel", {1, 1}, 0, Ogre::Vector2::ZERO); }},
        {"a point more", [](Board& b) { b.insertPoint(1, Ogre::Vector2(120, -20)); }},
        {"a curve", [](Board& b) { b.edgeToCurve(3); }},
        {"smaller", [](Board& b) { b.set({90, 40, 12}, true); }},
        {"turned", [](Board& b) { b.set({12, 40, 90}, Board::ThicknessAlongX, true); }},
        {"picked", [](Board& b) { b.selectSurface(1, true, Ogre::ColourValue::Red); }},
    };
    built->addHole({900, 900, 0}, 10, 5, true);
    for (const Step& step : steps) {
        onBoth(step.change);
        expectSamePlainMeshes(step.name);
    }
}

TEST_F(PlainMesh, ABoardThatGainsAHoleBuildsItsPlainMeshWithoutItAndTakesItAgainOnceTheHoleIsGone)
{
    flatBoard();
    build();
    ASSERT_TRUE(board->plainLikeDetailed());
    const int hole = board->addHole({30, 25, 0}, 10, 20, true);
    build();
    EXPECT_FALSE(board->plainLikeDetailed());
    EXPECT_GT(board->meshParts(Board::DetailedMesh).size(), board->meshParts(Board::PlainMesh).size())
        << "the hole's walls are in the detailed mesh only";
    board->removeHole(hole);
    build();
    EXPECT_TRUE(board->plainLikeDetailed());
    EXPECT_EQ(board->meshParts(Board::PlainMesh).size(), board->meshParts(Board::DetailedMesh).size());

    float radius = 5;
    float rest = 15;
    board->setEdge(0, render::Edge::eRoundOver, &radius, 1, &rest, 1, nullptr, 0, false, false);
    build();
    EXPECT_FALSE(board->plainLikeDetailed()) << "a profiled edge is left out of the plain mesh";
}

} // namespace
