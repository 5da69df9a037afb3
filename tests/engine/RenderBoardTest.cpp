#include "RenderBoardFixture.h"

#include "Assembly.h"
#include "Board.h"
#include "CombinedShape.h"
#include "MeshArrow.h"
#include "MeshBuffers.h"
#include "MeshSphere.h"
#include "MeshShape.h"
#include "NonRoundHole.h"
#include "Project.h"
#include "RoundHole.h"
#include "Vertex.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSceneQuery.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>

#include <QColor>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <set>

namespace {

using render::Board;
using render::Object;

// ---------------------------------------------------------------- size and orientation

struct OrientationRow
{
    Board::BoardOrientation orientation;
    Ogre::Vector3 size;       // interface
    Ogre::Vector3 boardSpace; // width, thickness, length
};

class BoardOrientationTable : public RenderBoard, public ::testing::WithParamInterface<OrientationRow>
{
};

TEST_P(BoardOrientationTable, MapsTheInterfaceSizeToBoardSpaceAndBack)
{
    const OrientationRow& row = GetParam();
    board->set(row.size, row.orientation, true);
    EXPECT_EQ(board->boardDimensions(), row.boardSpace);
    EXPECT_EQ(board->getDimensions(), row.size);
    EXPECT_FLOAT_EQ(board->outline().getHeight(), row.boardSpace.y);
    EXPECT_TRUE(board->original());
}

INSTANTIATE_TEST_SUITE_P(Orientations, BoardOrientationTable,
                         ::testing::Values(OrientationRow{Board::ThicknessAlongZ, {10, 20, 2}, {10, 2, 20}},
                                           OrientationRow{Board::ThicknessAlongX, {2, 20, 10}, {10, 2, 20}},
                                           OrientationRow{Board::ThicknessAlongY, {10, 2, 20}, {10, 2, 20}}));

TEST_F(RenderBoard, ChangingOrientationKeepsTheInterfaceSize)
{
    board->setOrientation(Board::ThicknessAlongY, true);
    EXPECT_EQ(board->getBoardOrientation(), Board::ThicknessAlongY);
    EXPECT_FALSE(board->original()) << "an unsized board only stores the orientation";
    board->setOrientation(Board::ThicknessAlongZ, true);

    board->set({10, 20, 2});
    board->setOrientation(Board::ThicknessAlongY, true);
    EXPECT_EQ(board->getDimensions(), Ogre::Vector3(10, 20, 2));
    EXPECT_EQ(board->boardDimensions(), Ogre::Vector3(10, 20, 2));
}

TEST_F(RenderBoard, ResizeScalesPointsAndOnlyTheFlaggedTangents)
{
    board->set({10, 20, 2});
    const Ogre::Vector2 t1(1, 2);
    const Ogre::Vector2 t2(3, 4);
    board->outline().clean();
    board->outline().addPoint({0, 0});
    board->outline().addPoint({10, 0}, &t1, &t2);
    board->outline().addPoint({10, 20});
    board->outline().controlPoints[2]->tangent1 = Ogre::Vector2(5, 5);
    board->resize({20, 20, 2});
    const auto& points = board->outline().controlPoints;
    EXPECT_EQ(points[1]->location, Ogre::Vector2(20, 0));
    EXPECT_EQ(points[1]->tangent1, Ogre::Vector2(2, 2));
    EXPECT_EQ(points[1]->tangent2, Ogre::Vector2(6, 4));
    EXPECT_EQ(points[2]->location, Ogre::Vector2(20, 20));
    EXPECT_EQ(points[2]->tangent1, Ogre::Vector2(5, 5)) << "no tangent flag, tangent kept";
    EXPECT_FLOAT_EQ(board->outline().getHeight(), 2);
}

TEST_F(RenderBoard, SetWithoutOutlineResetKeepsTheShapeAndChangesTheHeight)
{
    board->set({10, 20, 2});
    board->outline().insertPoint(1, Ogre::Vector2(5, 3));
    const std::size_t shaped = board->outline().controlPoints.size();
    board->set({10, 20, 4}, false);
    EXPECT_EQ(board->outline().controlPoints.size(), shaped);
    EXPECT_FLOAT_EQ(board->outline().getHeight(), 4);
    board->set({10, 20, 4}, true);
    EXPECT_EQ(board->outline().controlPoints.size(), 4u);
}

// ---------------------------------------------------------------- materials

TEST_F(RenderBoard, AFaceWithoutMaterialFallsBackToTheBoardMaterial)
{
    board->setMaterial("Oak", {1, 1}, 0, Ogre::Vector2::ZERO);
    board->setMaterial(0, "Walnut", {2, 2}, 0.5f, Ogre::Vector2(1, 1));
    EXPECT_EQ(board->getMaterial(0, true).material->getName(), "Walnut");
    EXPECT_EQ(board->getMaterial(1, true).material->getName(), "Oak");
    EXPECT_FALSE(board->getMaterial(1, false).material);
    board->setMaterial(1, "NoSuchMaterial", {1, 1}, 0, Ogre::Vector2::ZERO);
    EXPECT_EQ(board->getMaterial(1, true).material->getName(), "Oak");
}

TEST_F(RenderBoard, TemporaryColourIsShownAndTheOwnMaterialsComeBack)
{
    board->setMaterial("Oak", {1, 1}, 0, Ogre::Vector2::ZERO);
    board->setMaterial(1, "Walnut", {1, 1}, 0, Ogre::Vector2::ZERO);
    board->setTemporaryColorMaterial(QColor(255, 0, 0, 255));
    ASSERT_NE(engine->getMaterial("Color 255 0 0 255"), nullptr);
    EXPECT_EQ(board->getMaterial().material->getName(), "Color 255 0 0 255");
    EXPECT_EQ(board->getMaterial(1, true).material->getName(), "Color 255 0 0 255");

    const render::Material* red = engine->getMaterial("Color 255 0 0 255");
    board->setTemporaryColorMaterial(QColor(255, 0, 0, 255));
    EXPECT_EQ(engine->getMaterial("Color 255 0 0 255"), red) << "the same colour reuses its material";

    board->setTemporaryColorMaterial(QColor(0, 0, 255, 128));
    EXPECT_EQ(board->getMaterial().material->getName(), "Color 0 0 255 128");
    board->setMaterial(0, "Steel", {1, 1}, 0, Ogre::Vector2::ZERO);
    EXPECT_EQ(board->getMaterial(0, true).material->getName(), "Color 0 0 255 128")
        << "a material set meanwhile waits";

    board->resetTemporaryColorMaterial();
    EXPECT_FALSE(board->temporaryMaterialActive());
    EXPECT_EQ(board->getMaterial().material->getName(), "Oak");
    EXPECT_EQ(board->getMaterial(0, true).material->getName(), "Steel");
    EXPECT_EQ(board->getMaterial(1, true).material->getName(), "Walnut");
}

TEST_F(RenderBoard, ANamedTemporaryMaterialEndsTheSameWay)
{
    board->setMaterial("Oak", {1, 1}, 0, Ogre::Vector2::ZERO);
    board->setTemporaryMaterial("Steel", {2, 2}, 0, Ogre::Vector2::ZERO);
    EXPECT_EQ(board->getMaterial(0, false).material->getName(), "Steel");
    board->resetTemporaryColorMaterial();
    EXPECT_EQ(board->getMaterial().material->getName(), "Oak");
    EXPECT_FALSE(board->getMaterial(0, false).material);
}

// ---------------------------------------------------------------- holes

TEST_F(RenderBoard, HoleIdsFollowEachOtherAndAreNeverReused)
{
    flatBoard();
    const int a = board->addHole({1, 2, 3}, 5, 10, true);
    const int b = board->addHole({1, 2, 3}, 5, 10, true);
    EXPECT_EQ(b, a + 1);
    board->removeHole(b);
    board->removeHole(12345);
    EXPECT_EQ(board->getHolesCount(), 1u);
    EXPECT_GT(board->addHole({1, 2, 3}, 5, 10, true), b);
    const auto* hole = dynamic_cast<const render::RoundHole*>(board->getHole(a));
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->getPosition(), Ogre::Vector3(1, 3, 2)) << "model (x, y, z) reaches the hole as (x, z, y)";
    EXPECT_EQ(board->getHole(b), nullptr);
}

TEST_F(RenderBoard, ACornerValueOfZeroTakesOffOnlyTheCornerRounding)
{
    flatBoard();
    const int id = board->addHole(0, {10, 10, 0}, {20, 10, 5}, 3, false, true, false);
    auto* hole = dynamic_cast<render::NonRoundHole*>(board->getHole(id));
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->getEdge(0).mType, render::Edge::eSlant);
    EXPECT_FLOAT_EQ(hole->getEdge(0).mC[0], 3);
    board->updateHole(id, 0, {10, 10, 0}, {20, 10, 5}, 0, false, true, true);
    EXPECT_EQ(hole->getEdge(0).mType, render::Edge::eNoProfile);
    EXPECT_TRUE(hole->mNoMerge);

    float radius = 2;
    board->setHoleEdge(id, 0, render::Edge::eRoundOver, &radius, 1, nullptr, 0, nullptr, 0, false, false);
    board->updateHole(id, 0, {10, 10, 0}, {20, 10, 5}, 0, false, true, false);
    EXPECT_EQ(hole->getEdge(0).mType, render::Edge::eRoundOver) << "another rim profile stays";
    board->updateHole(id, {1, 1, 1}, 3, 3, true); // names a non-round hole: ignored
    EXPECT_EQ(hole->getPosition(), Ogre::Vector3(10, 0, 10));
}

// ---------------------------------------------------------------- faces

TEST_F(RenderBoard, FacesOfOneMaterialShareSurface0)
{
    flatBoard();
    wireframeWanted();
    build();
    const Ogre::MeshPtr& mesh = board->mesh(Board::DetailedMesh);
    ASSERT_EQ(board->meshParts(Board::DetailedMesh).size(), 2u) << "the faces and the side walls";
    EXPECT_EQ(mesh->getNumSubMeshes(), 1u) << "of one material, drawn together";
    EXPECT_EQ(mesh->getSubMeshNameMap().count("Surface0"), 1u);
    EXPECT_EQ(mesh->getSubMeshNameMap().count("Edge0"), 0u) << "the joined piece's sub-mesh is gone";
    EXPECT_EQ(board->mesh(Board::WireframeMesh)->getNumSubMeshes(), 1u) << "the lines follow";
    EXPECT_EQ(mesh->getSubMeshNameMap().count("Surface1"), 0u);
    const render::Group& a = board->faceRange(Board::DetailedMesh, 0);
    const render::Group& b = board->faceRange(Board::DetailedMesh, 1);
    EXPECT_EQ(a.indexCount, 6u);
    EXPECT_EQ(a.vertexCount, 4u);
    EXPECT_EQ(b.subMesh, 0u);
    EXPECT_EQ(b.vertexStart, 4u);
    EXPECT_EQ(b.indexStart, 6u);
    EXPECT_EQ(b.wireframeIndexStart, a.wireframeIndexCount);

    const Piece surface = piece(Board::DetailedMesh, "Surface0");
    EXPECT_EQ(surface.material, "Oak");
    const std::vector<render::Vertex>& v = surface.vertices;
    const std::vector<std::uint32_t>& idx = surface.indices;
    ASSERT_EQ(v.size(), 8u);
    ASSERT_EQ(idx.size(), 12u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(v[i].position.y, 0);
        EXPECT_EQ(v[i].normal, Ogre::Vector3::NEGATIVE_UNIT_Y);
        EXPECT_FLOAT_EQ(v[4 + i].position.y, 20);
        EXPECT_EQ(v[4 + i].normal, Ogre::Vector3::UNIT_Y);
    }
    // Both faces wind counter-clockwise seen from outside.
    for (std::size_t t = 0; t < idx.size(); t += 3) {
        const Ogre::Vector3 n = (v[idx[t + 1]].position - v[idx[t]].position)
                                    .crossProduct(v[idx[t + 2]].position - v[idx[t]].position);
        EXPECT_GT(n.dotProduct(v[idx[t]].normal), 0) << "triangle " << t / 3;
    }
    const Ogre::AxisAlignedBox& bounds = mesh->getBounds();
    EXPECT_TRUE(bounds.contains(Ogre::AxisAlignedBox(0, 0, 0, 100, 20, 50)));
}

TEST_F(RenderBoard, FacesOfTwoMaterialsGetTwoSubMeshesAndTurnedBoardsSwapThem)
{
    for (Board::BoardOrientation orientation : {Board::ThicknessAlongZ, Board::ThicknessAlongX}) {
        flatBoard(orientation);
        board->setMaterial(1, "Walnut", {1, 1}, 0, Ogre::Vector2::ZERO);
        wireframeWanted();
        build();
        const Ogre::MeshPtr& mesh = board->mesh(Board::DetailedMesh);
        ASSERT_EQ(board->meshParts(Board::DetailedMesh).size(), 3u) << "two faces and the side walls";
        EXPECT_EQ(mesh->getNumSubMeshes(), 2u) << "the walls join the face of the board's material";
        const render::Group& b = board->faceRange(Board::DetailedMesh, 1);
        EXPECT_EQ(b.subMesh, 1u);
        EXPECT_EQ(b.vertexStart, 0u);
        EXPECT_EQ(b.indexStart, 0u);
        const bool turned = orientation != Board::ThicknessAlongZ;
        EXPECT_EQ(subMesh(Board::DetailedMesh, 0)->getMaterialName(), turned ? "Walnut" : "Oak");
        EXPECT_EQ(subMesh(Board::DetailedMesh, 1)->getMaterialName(), turned ? "Oak" : "Walnut");
        EXPECT_FLOAT_EQ(vertices(subMesh(Board::DetailedMesh, 0))[0].position.y, 0);
        EXPECT_FLOAT_EQ(vertices(subMesh(Board::DetailedMesh, 1))[0].position.y, 20);
        EXPECT_EQ(mesh->getSubMeshNameMap().count("Surface1"), 1u);
        EXPECT_EQ(board->mesh(Board::WireframeMesh)->getSubMeshNameMap().count("WireframeSurface1"), 1u);
    }
}

TEST_F(RenderBoard, TextureCoordinatesFollowThePlacement)
{
    flatBoard();
    board->setMaterial(0, "Walnut", {10, 5}, Ogre::Math::HALF_PI, Ogre::Vector2::ZERO);
    build();
    for (const render::Vertex& v : piece(Board::DetailedMesh, "Surface0").vertices) {
        // A quarter turn counter-clockwise, then the scale.
        EXPECT_NEAR(v.uv.x, -v.position.z / 10, 1e-4);
        EXPECT_NEAR(v.uv.y, v.position.x / 5, 1e-4);
    }
}

TEST_F(RenderBoard, AThroughHoleHasWallsAndNoCapsABlindHoleOneCap)
{
    flatBoard();
    board->addHole({30, 25, 0}, 10, 20, true);
    build();
    ASSERT_EQ(board->meshParts(Board::DetailedMesh).size(), 3u) << "faces, one hole wall group, side walls";
    EXPECT_EQ(board->mesh(Board::DetailedMesh)->getNumSubMeshes(), 1u);
    const Piece walls = piece(Board::DetailedMesh, 1);
    EXPECT_EQ(walls.material, "Oak");
    const render::Hole* hole = board->holes().begin()->second.get();
    const std::size_t n = hole->getPoints().size();
    EXPECT_EQ(walls.vertices.size(), 4 * n);
    EXPECT_EQ(walls.indices.size(), 6 * n);
    for (const render::Vertex& v : walls.vertices) {
        EXPECT_NEAR(v.position.distance(Ogre::Vector3(30, v.position.y, 25)), 5, 0.05);
        EXPECT_TRUE(v.position.y == 0 || v.position.y == 20) << v.position.y;
    }
    const std::size_t throughFaceVertices = piece(Board::DetailedMesh, 0).vertices.size();
    EXPECT_EQ(throughFaceVertices, 2 * (4 + n)) << "the hole ring is part of both faces";

    board->clean();
    flatBoard();
    board->addHole({30, 25, 0}, 10, 8, true);
    build();
    const Piece blind = piece(Board::DetailedMesh, 1);
    EXPECT_EQ(blind.vertices.size(), 4 * n + n) << "walls and one cap";
    int caps = 0;
    for (const render::Vertex& v : blind.vertices) {
        if (v.normal == Ogre::Vector3::NEGATIVE_UNIT_Y) {
            EXPECT_FLOAT_EQ(v.position.y, 8);
            ++caps;
        }
    }
    EXPECT_EQ(caps, static_cast<int>(n));
    EXPECT_EQ(piece(Board::DetailedMesh, 0).vertices.size(), 4 + n + 4) << "only face 0 is cut";
}

TEST_F(RenderBoard, HoleWallsAreGroupedByMaterialInNameOrder)
{
    flatBoard();
    const int steel = board->addHole({20, 25, 0}, 6, 20, true);
    board->addHole({50, 25, 0}, 6, 20, true);
    board->setHoleMaterial(steel, "Steel", {1, 1}, 0, Ogre::Vector2::ZERO);
    wireframeWanted();
    build();
    ASSERT_EQ(board->meshParts(Board::DetailedMesh).size(), 4u);
    EXPECT_EQ(piece(Board::DetailedMesh, 1).material, "Oak");
    EXPECT_EQ(piece(Board::DetailedMesh, 2).material, "Steel");
    // Oak: the faces, the oak holes and the walls; Steel: the steel holes.
    EXPECT_EQ(board->mesh(Board::DetailedMesh)->getNumSubMeshes(), 2u);
    EXPECT_EQ(board->mesh(Board::WireframeMesh)->getNumSubMeshes(), 2u);
}

TEST_F(RenderBoard, AHoleOutsideBothFacesIsMarkedInvalidAndNotOutlined)
{
    flatBoard();
    const int inside = board->addHole({30, 25, 0}, 10, 5, true);
    const int outside = board->addHole({500, 500, 0}, 10, 5, true);
    build();
    EXPECT_TRUE(board->getHole(inside)->mValid);
    EXPECT_FALSE(board->getHole(outside)->mValid);
    const Ogre::SubMesh* outlines = board->mesh(Board::HoleOutlineMesh)->getSubMesh(0);
    const std::size_t n = board->getHole(inside)->getPoints().size();
    EXPECT_EQ(outlines->vertexData->vertexCount, n) << "one loop below face 0";
    EXPECT_EQ(outlines->indexData->indexCount, 2 * n);
    EXPECT_EQ(outlines->getMaterialName(), "SystemHoleContourMaterial");
}

TEST_F(RenderBoard, ListedHoleOutlinesShowInvalidHolesInTheirOwnColour)
{
    flatBoard();
    const int through = board->addHole({30, 25, 0}, 10, 20, true);
    const int outside = board->addHole({500, 500, 0}, 10, 5, true);
    build();
    board->createHolesContourMesh(false, {outside});
    EXPECT_EQ(board->mesh(Board::ListedHoleOutlineMesh)->getSubMesh(0)->getMaterialName(),
              "SystemInvalidHoleContourMaterial");
    board->createHolesContourMesh(false, {through});
    const Ogre::SubMesh* listed = board->mesh(Board::ListedHoleOutlineMesh)->getSubMesh(0);
    EXPECT_EQ(listed->getMaterialName(), "SystemHoleContourMaterial");
    const std::size_t n = board->getHole(through)->getPoints().size();
    ASSERT_EQ(listed->vertexData->vertexCount, 2 * n) << "below face 0 and above face 1";
    std::vector<Ogre::Vector3> points(2 * n);
    listed->vertexData->vertexBufferBinding->getBuffer(0)->readData(0, sizeof(Ogre::Vector3) * points.size(),
                                                                     points.data());
    EXPECT_FLOAT_EQ(points.front().y, -0.005f);
    EXPECT_FLOAT_EQ(points.back().y, 20.005f);
}

TEST_F(RenderBoard, RebuildsKeepTheMeshSize)
{
    flatBoard();
    board->addHole({30, 25, 0}, 10, 20, true);
    board->addHole({60, 25, 0}, 10, 5, true);
    wireframeWanted();
    build();
    const std::size_t subMeshes = board->mesh(Board::DetailedMesh)->getNumSubMeshes();
    const std::size_t wireframes = board->mesh(Board::WireframeMesh)->getNumSubMeshes();
    for (int i = 0; i < 100; ++i) {
        board->moveSurface(0, Ogre::Vector2::ZERO);
        build();
    }
    EXPECT_EQ(board->mesh(Board::DetailedMesh)->getNumSubMeshes(), subMeshes);
    EXPECT_EQ(board->mesh(Board::WireframeMesh)->getNumSubMeshes(), wireframes);
    board->removeHole(board->holes().begin()->first);
    board->removeHole(board->holes().begin()->first);
    build();
    EXPECT_EQ(board->meshParts(Board::DetailedMesh).size(), 2u) << "the hole walls of before are gone";
}

TEST_F(RenderBoard, AnInvalidBoardHidesInsteadOfBuilding)
{
    build();
    EXPECT_FALSE(board->mesh(Board::DetailedMesh));
    flatBoard();
    build();
    EXPECT_TRUE(board->isVisible());
    board->outline().clean();
    build();
    EXPECT_FALSE(board->isVisible());
}

TEST_F(RenderBoard, TheTransformTurnsTheThicknessOntoItsAxis)
{
    struct Row
    {
        Board::BoardOrientation orientation;
        Ogre::Vector3 size;
    };
    for (const Row& row : {Row{Board::ThicknessAlongZ, {100, 50, 20}}, Row{Board::ThicknessAlongX, {20, 50, 100}},
                           Row{Board::ThicknessAlongY, {100, 20, 50}}}) {
        board = std::make_unique<Board>(assembly.get());
        board->set(row.size, row.orientation, true);
        build();
        board->getSceneNode()->_update(true, false);
        Ogre::AxisAlignedBox box = board->mesh(Board::DetailedMesh)->getBounds();
        box.transform(board->getSceneNode()->_getFullTransform());
        // The render frame keeps the interface size with its second and third axes exchanged.
        const Ogre::Vector3 expected(row.size.x, row.size.z, row.size.y);
        EXPECT_NEAR(box.getSize().x, expected.x, 2.5) << row.orientation;
        EXPECT_NEAR(box.getSize().y, expected.y, 2.5) << row.orientation;
        EXPECT_NEAR(box.getSize().z, expected.z, 2.5) << row.orientation;
    }
}

// ---------------------------------------------------------------- side walls

TEST_F(RenderBoard, ARectangleHasOneWallPieceWithAQuadPerEdge)
{
    flatBoard();
    wireframeWanted();
    build();
    EXPECT_FALSE(piece(Board::DetailedMesh, "UnusedEdges").part);
    const Piece walls = piece(Board::DetailedMesh, "Edge0");
    ASSERT_TRUE(walls.part);
    EXPECT_EQ(walls.vertices.size(), 16u);
    EXPECT_EQ(walls.indices.size(), 24u);
    EXPECT_EQ(walls.material, "Oak");
    const render::Group& at = walls.part->range;
    EXPECT_EQ(at.wireframeIndexCount, 32u) << "a line loop per quad";
    const Ogre::SubMesh* wire = subMesh(Board::WireframeMesh, at.subMesh);
    EXPECT_EQ(wire->vertexData->vertexCount, at.vertexStart + 16);
    EXPECT_EQ(wire->indexData->indexCount, at.wireframeIndexStart + 32);
    const std::vector<render::Group>& edges = board->edgeRanges(Board::DetailedMesh);
    ASSERT_EQ(edges.size(), 4u);
    for (std::size_t e = 0; e < 4; ++e) {
        EXPECT_EQ(edges[e].subMesh, at.subMesh);
        EXPECT_EQ(edges[e].indexStart, at.indexStart + 6 * e);
        EXPECT_EQ(edges[e].indexCount, 6u);
        EXPECT_EQ(edges[e].vertexStart, at.vertexStart + 4 * e);
        EXPECT_EQ(edges[e].vertexCount, 4u);
        EXPECT_EQ(edges[e].wireframeIndexStart, at.wireframeIndexStart + 8 * e);
        EXPECT_EQ(board->getEdgeFromIndice(at.indexStart + 6 * e + 5, at.subMesh), static_cast<int>(e));
    }
    EXPECT_EQ(board->getEdgeFromIndice(at.indexStart + 24, at.subMesh), -1);
    EXPECT_EQ(board->getEdgeFromIndice(at.indexStart - 1, at.subMesh), -1) << "the faces before the walls";
    EXPECT_EQ(board->edgeRanges(Board::PlainMesh).front().wireframeIndexCount, 0u) << "the plain mesh has no twin";
    // Walls stand between the faces and face outwards.
    const Ogre::Vector3 centre(50, 10, 25);
    for (const render::Vertex& v : walls.vertices) {
        EXPECT_TRUE(v.position.y == 0 || v.position.y == 20);
        EXPECT_GT(v.normal.dotProduct(v.position - centre), 0);
    }
}

TEST_F(RenderBoard, BandedEdgesAddTheirBandsToTheWallsAndTheBox)
{
    flatBoard();
    for (int e = 0; e < 4; ++e) {
        float a[] = {2.0f};
        float b[] = {10.0f};
        board->outline().setEdge(e, render::Edge::eBanding, a, 1, b, 1, nullptr, 0, false, false);
    }
    build();
    const Ogre::MeshPtr& mesh = board->mesh(Board::DetailedMesh);
    const Piece walls = piece(Board::DetailedMesh, "Edge0");
    ASSERT_TRUE(walls.part);
    EXPECT_GT(walls.vertices.size(), 16u);
    const std::vector<render::Group>& edges = board->edgeRanges(Board::DetailedMesh);
    ASSERT_EQ(edges.size(), 4u);
    for (std::size_t e = 0; e < 4; ++e) {
        EXPECT_GT(edges[e].indexCount, 6u) << e;
        EXPECT_EQ(board->getEdgeFromIndice(edges[e].indexStart + edges[e].indexCount - 1, edges[e].subMesh),
                  static_cast<int>(e));
    }
    EXPECT_EQ(edges[3].indexStart + edges[3].indexCount, walls.part->range.indexStart + walls.indices.size());
    EXPECT_FALSE(mesh->getBounds().isNull());
}

TEST_F(RenderBoard, WallsAreGroupedByBandingMaterialInNameOrder)
{
    flatBoard();
    board->outline().setEdgeMaterial(0, "Walnut", {1, 1}, 0, Ogre::Vector2::ZERO);
    board->outline().setEdgeMaterial(2, "Walnut", {1, 1}, 0, Ogre::Vector2::ZERO);
    board->outline().setEdgeMaterial(1, "Steel", {1, 1}, 0, Ogre::Vector2::ZERO);
    build();
    const Ogre::MeshPtr& mesh = board->mesh(Board::DetailedMesh);
    // Oak (edge 3, the board's own), Steel (edge 1), Walnut (edges 0 and 2).
    ASSERT_TRUE(piece(Board::DetailedMesh, "Edge2").part);
    EXPECT_EQ(piece(Board::DetailedMesh, "Edge0").material, "Oak");
    EXPECT_EQ(piece(Board::DetailedMesh, "Edge1").material, "Steel");
    EXPECT_EQ(piece(Board::DetailedMesh, "Edge2").material, "Walnut");
    EXPECT_EQ(mesh->getNumSubMeshes(), 3u) << "one a material";
    const std::vector<render::Group>& edges = board->edgeRanges(Board::DetailedMesh);
    EXPECT_EQ(edges[0].subMesh, edges[2].subMesh);
    EXPECT_EQ(edges[0].indexStart, 0u);
    EXPECT_EQ(edges[2].indexStart, 6u);
}

TEST_F(RenderBoard, MovedFacesLeanTheWallsAndTheFlipRuleFoldsThemBack)
{
    flatBoard();
    board->moveSurface(1, Ogre::Vector2(5, 0));
    build();
    for (const render::Vertex& v : piece(Board::DetailedMesh, "Edge0").vertices) {
        if (v.position.y == 20)
            EXPECT_TRUE(v.position.x == 5 || v.position.x == 105) << v.position.x;
        else
            EXPECT_TRUE(v.position.x == 0 || v.position.x == 100) << v.position.x;
    }
    board->moveSurface(1, Ogre::Vector2(-5, 0));
    board->flipExceededPointsOfMovedSurfaceInside({1, Ogre::Vector2(1, 0)});
    build();
    for (const render::Vertex& v : piece(Board::DetailedMesh, "Edge0").vertices) {
        if (v.position.y != 20)
            continue;
        EXPECT_FLOAT_EQ(v.position.x, v.position.x < 50 ? 5 : 95) << "pushed outside at x = 0, folded inside";
    }
}

// ---------------------------------------------------------------- selection and display

std::vector<std::uint32_t> colours(const Ogre::SubMesh* sub)
{
    std::vector<std::uint32_t> out(sub->vertexData->vertexCount);
    sub->vertexData->vertexBufferBinding->getBuffer(1)->readData(0, sizeof(std::uint32_t) * out.size(), out.data());
    return out;
}

TEST_F(RenderBoard, PicksInASharedSurfaceMapToTheirFaceAndHighlightsOnlyIt)
{
    flatBoard();
    build();
    EXPECT_EQ(board->getSurfaceFromIndice(2, 0), 0);
    EXPECT_EQ(board->getSurfaceFromIndice(9, 0), 1);
    EXPECT_EQ(board->getSurfaceFromIndice(12, 0), -1);
    EXPECT_EQ(board->getSurfaceFromIndice(2, 1), -1);

    const std::uint32_t white = render::MeshBuffers::packedColour(Ogre::ColourValue::White);
    const std::uint32_t red = render::MeshBuffers::packedColour(Ogre::ColourValue::Red);
    ASSERT_TRUE(board->selectSurface(1, true, Ogre::ColourValue::Red));
    for (int slot : {Board::DetailedMesh, Board::PlainMesh}) {
        const std::vector<std::uint32_t> c = colours(subMesh(slot, 0));
        ASSERT_EQ(c.size(), 24u) << "the faces, then the walls";
        for (std::size_t i = 0; i < c.size(); ++i)
            EXPECT_EQ(c[i], i >= 4 && i < 8 ? red : white) << "slot " << slot << " vertex " << i;
    }
    board->selectSurface(1, false, Ogre::ColourValue::Red);
    for (std::uint32_t c : colours(subMesh(Board::DetailedMesh, 0)))
        EXPECT_EQ(c, white);

    ASSERT_TRUE(board->selectEdge(2, true, Ogre::ColourValue::Red));
    const render::Group& walls = piece(Board::DetailedMesh, "Edge0").part->range;
    const std::vector<std::uint32_t> shared = colours(subMesh(Board::DetailedMesh, walls.subMesh));
    const std::size_t third = walls.vertexStart + 8;
    for (std::size_t i = 0; i < shared.size(); ++i)
        EXPECT_EQ(shared[i], i >= third && i < third + 4 ? red : white) << i;

    board->select(true, Ogre::ColourValue::Red);
    for (std::uint32_t c : colours(subMesh(Board::PlainMesh, 0)))
        EXPECT_EQ(c, red);
}

TEST_F(RenderBoard, AnInvalidBoardWritesNoHighlight)
{
    EXPECT_FALSE(board->selectSurface(0, true, Ogre::ColourValue::Red));
    EXPECT_FALSE(board->selectEdge(0, true, Ogre::ColourValue::Red));
}

TEST_F(RenderBoard, PicksFollowTheShownMesh)
{
    flatBoard();
    board->addHole({30, 25, 0}, 10, 20, true);
    build();
    const std::size_t detailedFaceB = board->faceRange(Board::DetailedMesh, 1).indexStart;
    const std::size_t plainFaceB = board->faceRange(Board::PlainMesh, 1).indexStart;
    ASSERT_GT(detailedFaceB, plainFaceB) << "the hole adds triangles to face A";
    EXPECT_EQ(board->getSurfaceFromIndice(plainFaceB, 0), 0);
    board->showDetails(false);
    EXPECT_EQ(board->getSurfaceFromIndice(plainFaceB, 0), 1);
    EXPECT_FALSE(board->entity(Board::DetailedMesh)->getVisible());
    EXPECT_TRUE(board->entity(Board::PlainMesh)->getVisible());
    EXPECT_FALSE(board->entity(Board::HoleOutlineMesh)->getVisible());
}

// The face mesh a board does not show is off its node, so that frames skip it; a ray, the
// bounds and the handles meet the one shown, through a change of look and a rebuild.
TEST_F(RenderBoard, OnlyTheShownFaceMeshStaysOnTheNodeAndAnswersForTheBoard)
{
    flatBoard();
    board->addHole({30, 25, 0}, 10, 20, true);
    build();
    struct Step
    {
        const char* what;
        bool details;
        bool rebuild;
        int shown;
        int other;
    };
    const Step steps[] = {
        {"built with details", true, false, Board::DetailedMesh, Board::PlainMesh},
        {"details turned off", false, false, Board::PlainMesh, Board::DetailedMesh},
        {"rebuilt without details", false, true, Board::PlainMesh, Board::DetailedMesh},
        {"details turned on again", true, false, Board::DetailedMesh, Board::PlainMesh},
        {"rebuilt with details", true, true, Board::DetailedMesh, Board::PlainMesh},
    };
    for (const Step& step : steps) {
        board->showDetails(step.details);
        if (step.rebuild) {
            board->set(Ogre::Vector3(100, 50, 18), Board::ThicknessAlongZ, true);
            build();
        }
        Ogre::Entity* shown = board->entity(step.shown);
        Ogre::Entity* other = board->entity(step.other);
        ASSERT_TRUE(shown && other) << step.what;
        EXPECT_TRUE(shown->isInScene()) << step.what;
        EXPECT_FALSE(other->isAttached()) << step.what;
        EXPECT_EQ(board->getEntity(), shown) << step.what;

        const Ogre::Vector3 centre = board->getWorldBoundingBox().getCenter();
        Ogre::SceneManager* scene = shown->_getManager();
        Ogre::RaySceneQuery* query = scene->createRayQuery(Ogre::Ray(centre + Ogre::Vector3(0, 0, 1000), -Ogre::Vector3::UNIT_Z));
        std::set<const Ogre::MovableObject*> hit;
        for (const Ogre::RaySceneQueryResultEntry& entry : query->execute())
            hit.insert(entry.movable);
        scene->destroyQuery(query);
        EXPECT_EQ(hit.count(shown), 1u) << step.what;
        EXPECT_EQ(hit.count(other), 0u) << step.what;
    }
}

TEST_F(RenderBoard, AHiddenAssemblyKeepsItsBoardHidden)
{
    flatBoard();
    build();
    board->show(false, false);
    EXPECT_FALSE(board->isVisible());
    assembly->setHidden(true);
    board->show(true, false);
    EXPECT_FALSE(board->isVisible());
    assembly->setHidden(false);
    board->show(true, false);
    EXPECT_TRUE(board->entity(Board::DetailedMesh)->getVisible());
    EXPECT_FALSE(board->entity(Board::PlainMesh)->getVisible());

    board->showWireframe(true);
    EXPECT_TRUE(board->entity(Board::WireframeMesh)->getVisible());
    EXPECT_FALSE(board->entity(Board::DetailedMesh)->getVisible());
    board->showWireframe(false);
    EXPECT_TRUE(board->entity(Board::DetailedMesh)->getVisible());
}

TEST_F(RenderBoard, TheWireframeIsBuiltWhenFirstShownAndFollowsTheRebuildsFromThen)
{
    flatBoard();
    build();
    EXPECT_EQ(board->entity(Board::WireframeMesh), nullptr) << "no wireframe view asked for it";
    board->showWireframe(true);
    ASSERT_NE(board->entity(Board::WireframeMesh), nullptr);
    EXPECT_TRUE(board->entity(Board::WireframeMesh)->getVisible());
    EXPECT_FALSE(board->entity(Board::DetailedMesh)->getVisible());
    EXPECT_EQ(board->mesh(Board::WireframeMesh)->getNumSubMeshes(), 1u);
    board->showWireframe(false);
    board->setMaterial(1, "Walnut", {1, 1}, 0, Ogre::Vector2::ZERO);
    build();
    EXPECT_EQ(board->mesh(Board::WireframeMesh)->getNumSubMeshes(), 2u) << "the lines of each material";
    EXPECT_FALSE(board->entity(Board::WireframeMesh)->getVisible());
    EXPECT_TRUE(board->entity(Board::DetailedMesh)->getVisible());
}

TEST_F(RenderBoard, ListedHoleOutlinesComeAndGo)
{
    flatBoard();
    const int id = board->addHole({30, 25, 0}, 10, 20, true);
    build();
    board->showHoleContourEx(true, {id});
    ASSERT_NE(board->entity(Board::ListedHoleOutlineMesh), nullptr);
    EXPECT_TRUE(board->entity(Board::ListedHoleOutlineMesh)->getVisible());
    board->showHoleContourEx(false, {});
    EXPECT_EQ(board->entity(Board::ListedHoleOutlineMesh), nullptr);
    EXPECT_FALSE(board->mesh(Board::ListedHoleOutlineMesh));
}

TEST_F(RenderBoard, BoardViewModesPlaceTheBoardAtTheOrigin)
{
    flatBoard();
    board->setPosition(10, 20, 30);
    build();
    board->enterViewMode(true, render::View::VM_BOARD_SURFACE);
    EXPECT_TRUE(board->atOrigin());
    EXPECT_TRUE(board->unrotated());
    EXPECT_EQ(board->getSceneNode()->getPosition(), Ogre::Vector3::ZERO);
    board->enterViewMode(true, render::View::VM_ASSEMBLY);
    EXPECT_FALSE(board->atOrigin());
    EXPECT_NE(board->getSceneNode()->getPosition(), Ogre::Vector3::ZERO);
    EXPECT_EQ(&board->getName(), &Board(assembly.get()).getName());
}

// ---------------------------------------------------------------- edges and shapes

TEST_F(RenderBoard, TheEdgeShapeIsARectangleAlongTheEdge)
{
    std::unique_ptr<render::MeshShape> shape(Board::buildEdgeShape(100, 18));
    ASSERT_EQ(shape->mVerticesCount, 4u);
    ASSERT_EQ(shape->mIndicesCount, 6u);
    const Ogre::AxisAlignedBox& box = shape->getBound();
    EXPECT_EQ(box.getMinimum(), Ogre::Vector3::ZERO);
    EXPECT_EQ(box.getMaximum(), Ogre::Vector3(100, 18, 0));
}

TEST_F(RenderBoard, ACurvedEdgeShapeIsABandOverItsTessellatedPoints)
{
    board->set({100, 50, 20});
    const Ogre::Vector2 leaving(30, -20);
    const Ogre::Vector2 arriving(70, -20);
    board->outline().modifyPoint(0, Ogre::Vector2(0, 0), nullptr, &leaving);
    board->outline().modifyPoint(1, Ogre::Vector2(100, 0), &arriving, nullptr);
    board->outline().tesselate();
    EXPECT_EQ(board->buildCurvedEdgeShape(4), nullptr);
    EXPECT_EQ(board->buildCurvedEdgeShape(-1), nullptr);
    std::unique_ptr<render::MeshShape> band(board->buildCurvedEdgeShape(0));
    ASSERT_NE(band, nullptr);
    const std::uint64_t points = board->outline().controlPoints[1]->first - board->outline().controlPoints[0]->first + 1;
    ASSERT_GE(points, 3u);
    EXPECT_EQ(band->mVerticesCount, 2 * points);
    EXPECT_EQ(band->mIndicesCount, 3 * 2 * (points - 1));
    EXPECT_FLOAT_EQ(band->mVertices[0].y, 20);
    EXPECT_FLOAT_EQ(band->mVertices[1].y, 0);
    // Every triangle spans both heights.
    for (std::uint32_t t = 0; t < band->mIndicesCount; t += 3) {
        std::set<float> heights;
        for (std::uint32_t k = 0; k < 3; ++k)
            heights.insert(band->mVertices[band->mIndices[t + k]].y);
        EXPECT_EQ(heights.size(), 2u);
    }
}

TEST_F(RenderBoard, TheMeshShapeHasAPartPerNamedSubMesh)
{
    flatBoard();
    build();
    std::unique_ptr<render::CombinedShape> shape(board->buildShape());
    ASSERT_NE(shape, nullptr);
    EXPECT_NE(shape->getShapeByName("Surface0"), nullptr);
    EXPECT_EQ(shape->getShapeByName("Surface1"), nullptr) << "both faces share one material";
    EXPECT_NE(shape->getShapeByName("Edge0"), nullptr);
    EXPECT_EQ(board->getJoineryType(2), 0);
    EXPECT_EQ(Board(assembly.get()).buildShape(), nullptr);
}

TEST_F(RenderBoard, AProfileRunningIntoTheCornerOffsetsTheNextEdgesHoles)
{
    flatBoard();
    float radius = 5;
    float rest = 15;
    board->setEdge(0, render::Edge::eRoundOver, &radius, 1, &rest, 1, nullptr, 0, false, false);
    const float width = board->getEdge(0)->getExtrusionWidth(20);
    ASSERT_GT(width, 0);
    EXPECT_EQ(board->getPrevEdgeOffset(1), Ogre::Vector2(width, 0));
    const int id = board->addEdgeHole(1, Ogre::Vector2(20, 10), 5, 10, true);
    EXPECT_EQ(board->getEdgeHole(1, id)->mOffset, Ogre::Vector2(width, 0));
    board->setEdge(0, 5.0f, 10.0f); // stops short of the corner
    EXPECT_EQ(board->getEdgeHole(1, id)->mOffset, Ogre::Vector2::ZERO);
    EXPECT_EQ(board->getNextEdgeOffset(3), Ogre::Vector2::ZERO) << "edge 0 starts 5 into the edge";
}

// ---------------------------------------------------------------- handles

TEST_F(RenderBoard, HandlesFollowTheTurnedFrame)
{
    flatBoard(Board::ThicknessAlongY); // width 100, thickness 20, length 50
    build();
    board->setCoordinateSystemVisible(true);
    std::vector<Ogre::SceneNode*> arrows;
    for (render::MeshArrow* arrow : board->coordinateSystemArrows())
        arrows.push_back(arrow->getEntity()->getParentSceneNode());
    ASSERT_EQ(arrows.size(), 3u);
    const float unit = render::MeshArrow::getMeshHeigth();
    EXPECT_FLOAT_EQ(arrows[0]->getScale().y, 100 / unit) << "X as long as the width";
    EXPECT_FLOAT_EQ(arrows[1]->getScale().y, 50 / unit) << "Y as long as the length";
    EXPECT_FLOAT_EQ(arrows[2]->getScale().y, 20 / unit) << "Z as long as the thickness";
    EXPECT_EQ(arrows[2]->getPosition(), Ogre::Vector3(0, 20, 0));
    EXPECT_TRUE(arrows[2]->getOrientation().equals(Ogre::Quaternion(Ogre::Radian(Ogre::Math::PI), Ogre::Vector3::UNIT_Z),
                                                   Ogre::Radian(1e-4f)));

    board->setOriginPointVisible(true);
    ASSERT_NE(board->originPoint(), nullptr);
    EXPECT_EQ(board->originPoint()->getEntity()->getParentSceneNode()->getPosition(), Ogre::Vector3(0, 20, 0));
}

TEST_F(RenderBoard, ResizePointsChangePlacesForTurnedBoards)
{
    struct Row
    {
        Board::BoardOrientation orientation;
        std::array<std::size_t, 6> from; // where point i stands among the untouched places
    };
    for (const Row& row : {Row{Board::ThicknessAlongZ, {0, 1, 2, 3, 4, 5}}, Row{Board::ThicknessAlongX, {3, 2, 0, 1, 4, 5}},
                           Row{Board::ThicknessAlongY, {0, 1, 4, 5, 3, 2}}}) {
        board = std::make_unique<Board>(assembly.get());
        flatBoard(row.orientation);
        build();
        board->Object::showResizePoints(true);
        std::array<Ogre::Vector3, 6> places;
        for (std::size_t i = 0; i < 6; ++i)
            places[i] = board->resizePointNodes()[i]->getPosition();
        board->showResizePoints(true);
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(board->resizePointNodes()[i]->getPosition(), places[row.from[i]])
                << "orientation " << row.orientation << " point " << i;
    }
}

// ---------------------------------------------------------------- large and random boards

TEST_F(RenderBoard, AWallOverSixtyFiveThousandVerticesGets32BitIndicesAndItsPicksMapBack)
{
    board->set({10000, 10000, 20});
    board->setMaterial("Oak", {1, 1}, 0, Ogre::Vector2::ZERO);
    board->outline().clean();
    constexpr int kPoints = 17000; // 68,000 wall vertices
    for (int i = 0; i < kPoints; ++i) {
        const float a = Ogre::Math::TWO_PI * static_cast<float>(i) / kPoints;
        board->outline().addPoint(Ogre::Vector2(5000 + 4900 * std::cos(a), 5000 + 4900 * std::sin(a)));
    }
    build();
    const Piece wallPiece = piece(Board::DetailedMesh, "Edge0");
    ASSERT_TRUE(wallPiece.part);
    ASSERT_GT(wallPiece.vertices.size(), 65536u);
    const Ogre::SubMesh* walls = subMesh(Board::DetailedMesh, wallPiece.part->range.subMesh);
    EXPECT_EQ(walls->indexData->indexBuffer->getType(), Ogre::HardwareIndexBuffer::IT_32BIT);
    const std::vector<std::uint32_t> idx = indices(walls);
    EXPECT_EQ(*std::max_element(idx.begin(), idx.end()), walls->vertexData->vertexCount - 1);
    const render::Group& last = board->edgeRanges(Board::DetailedMesh).back();
    EXPECT_EQ(board->getEdgeFromIndice(last.indexStart + 1, last.subMesh), kPoints - 1);
    EXPECT_FALSE(refusedBuild());
}

// The piece whose range holds the record, or none.
const render::MeshPart* pieceHolding(const std::vector<render::MeshPart>& parts, const render::Group& record)
{
    for (const render::MeshPart& part : parts) {
        const render::Group& r = part.range;
        if (r.subMesh == record.subMesh && r.indexStart <= record.indexStart &&
            record.indexStart + record.indexCount <= r.indexStart + r.indexCount && r.vertexStart <= record.vertexStart &&
            record.vertexStart + record.vertexCount <= r.vertexStart + r.vertexCount)
            return &part;
    }
    return nullptr;
}

// Every sub-mesh of a build is its pieces one after another, each piece addresses only its own
// vertices, and the face and edge records add up to what the pieces hold.
void expectConsistent(const Board& board, int slot)
{
    const Ogre::MeshPtr& mesh = board.mesh(slot);
    const std::vector<render::MeshPart>& parts = board.meshParts(slot);
    std::map<unsigned short, render::Group> filled;
    for (const render::MeshPart& part : parts) {
        const render::Group& r = part.range;
        ASSERT_LT(r.subMesh, mesh->getNumSubMeshes()) << part.name;
        render::Group& sum = filled[r.subMesh];
        EXPECT_EQ(r.vertexStart, sum.vertexCount) << part.name << " follows the pieces before it";
        EXPECT_EQ(r.indexStart, sum.indexCount) << part.name;
        sum.vertexCount += r.vertexCount;
        sum.indexCount += r.indexCount;
        const std::vector<std::uint32_t> idx = RenderBoard::indices(mesh->getSubMesh(r.subMesh));
        ASSERT_LE(r.indexStart + r.indexCount, idx.size()) << part.name;
        for (std::uint64_t k = r.indexStart; k < r.indexStart + r.indexCount; ++k) {
            ASSERT_GE(idx[k], r.vertexStart) << part.name;
            ASSERT_LT(idx[k], r.vertexStart + r.vertexCount) << part.name;
        }
    }
    for (const auto& entry : mesh->getSubMeshNameMap())
        EXPECT_LT(entry.second, mesh->getNumSubMeshes()) << "the name " << entry.first << " outlived its sub-mesh";
    for (unsigned short s = 0; s < mesh->getNumSubMeshes(); ++s) {
        const Ogre::SubMesh* sub = mesh->getSubMesh(s);
        const std::size_t vertexCount = sub->vertexData->vertexCount;
        const std::size_t indexCount = sub->indexData->indexCount;
        EXPECT_EQ(indexCount % 3, 0u) << "sub-mesh " << s;
        EXPECT_EQ(filled[s].vertexCount, vertexCount) << "sub-mesh " << s;
        EXPECT_EQ(filled[s].indexCount, indexCount) << "sub-mesh " << s;
        if (indexCount == 0)
            continue;
        ASSERT_GE(sub->indexData->indexBuffer->getNumIndexes(), indexCount);
        ASSERT_GE(sub->vertexData->vertexBufferBinding->getBuffer(0)->getNumVertices(), vertexCount);
    }
    std::map<const render::MeshPart*, std::uint64_t> recorded;
    for (const render::Group& edge : board.edgeRanges(slot)) {
        if (edge.indexCount == 0)
            continue;
        const render::MeshPart* in = pieceHolding(parts, edge);
        ASSERT_NE(in, nullptr);
        EXPECT_EQ(in->name.rfind("Edge", 0), 0u) << in->name;
        recorded[in] += edge.indexCount;
    }
    for (const auto& entry : recorded)
        EXPECT_EQ(entry.second, entry.first->range.indexCount) << "edge records of " << entry.first->name;
    const render::Group& a = board.faceRange(slot, 0);
    const render::Group& b = board.faceRange(slot, 1);
    const render::MeshPart* first = pieceHolding(parts, a);
    const render::MeshPart* second = pieceHolding(parts, b);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->name, "Surface0");
    if (first == second) {
        EXPECT_EQ(a.indexCount + b.indexCount, first->range.indexCount);
        EXPECT_EQ(a.vertexCount + b.vertexCount, first->range.vertexCount);
    } else {
        EXPECT_EQ(second->name, "Surface1");
        EXPECT_EQ(a.indexCount, first->range.indexCount);
        EXPECT_EQ(b.indexCount, second->range.indexCount);
    }
}

TEST_F(RenderBoard, RandomBoardsWriteExactlyWhatTheySized)
{
    std::mt19937 random(2718);
    const auto uniform = [&random](float from, float to) {
        return std::uniform_real_distribution<float>(from, to)(random);
    };
    const char* materials[] = {"Oak", "Walnut", "Steel"};
    int withHoleWalls = 0;
    for (int round = 0; round < 30; ++round) {
        board = std::make_unique<Board>(assembly.get());
        const float w = uniform(50, 400);
        const float l = uniform(50, 400);
        const float t = uniform(5, 40);
        board->set({w, l, t}, static_cast<Board::BoardOrientation>(round % 3), true);
        board->setMaterial("Oak", {1, 1}, 0, Ogre::Vector2::ZERO);
        board->setMaterial(1, materials[round % 3], {1, 1}, 0, Ogre::Vector2::ZERO);
        if (round % 2) {
            // A corner cut off and a bulge on one side.
            board->outline().insertPoint(1, Ogre::Vector2(w, l * 0.3f));
            board->outline().controlPoints[1]->location = Ogre::Vector2(w * 0.8f, 0);
        }
        for (int e = 0; e < 4; ++e) {
            if (uniform(0, 1) < 0.3f)
                board->setEdgeMaterial(e, materials[e % 3], {1, 1}, 0, Ogre::Vector2::ZERO);
        }
        const int holes = static_cast<int>(uniform(0, 12));
        for (int h = 0; h < holes; ++h) {
            // From face 0, or down to face 1.
            const float depth = uniform(1, t + 2);
            const float start = h % 2 ? 0 : t - depth;
            const Ogre::Vector3 at(uniform(-10, w + 10), uniform(-10, l + 10), start);
            if (h % 3 == 2) {
                const int id =
                    board->addHole(0, at, {uniform(5, 40), uniform(5, 40), depth}, 0, false, true, false);
                board->setHoleMaterial(id, materials[h % 3], {1, 1}, 0, Ogre::Vector2::ZERO);
            } else {
                board->addHole(at, uniform(2, 20), depth, true);
            }
        }
        const float reach = 0.4f * std::min(w, l);
        for (int e = 0; e < 4; ++e) {
            const float u = uniform(0, 1);
            if (u < 0.25f) {
                float radius = uniform(1, 0.9f * t);
                float rest = t - radius;
                board->setEdge(e, render::Edge::eRoundOver, &radius, 1, &rest, 1, nullptr, 0, false, false);
            }
            if (u > 0.5f) {
                board->addEdgeHole(e, Ogre::Vector2(uniform(5, reach), t / 2), uniform(1, 0.8f * t), uniform(1, 15),
                                   true);
            } else if (u > 0.3f) {
                // Two grooves that may overlap.
                for (int g = 0; g < 2; ++g)
                    board->addEdgeHole(e, 1, 0, Ogre::Vector2(uniform(2, reach), uniform(0.1f, 0.4f) * t),
                                       Ogre::Vector3(uniform(2, 30), uniform(1, 10), 0.3f * t), true, false);
            }
        }
        build();
        SCOPED_TRACE("round " + std::to_string(round));
        if (!board->mesh(Board::DetailedMesh))
            continue;
        expectConsistent(*board, Board::DetailedMesh);
        expectConsistent(*board, Board::PlainMesh);
        if (board->meshParts(Board::DetailedMesh).size() > board->meshParts(Board::PlainMesh).size())
            ++withHoleWalls;
    }
    EXPECT_GT(withHoleWalls, 10) << "the boards hardly had holes";
    EXPECT_FALSE(refusedBuild());
}

} // namespace
