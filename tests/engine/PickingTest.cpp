#include "EngineFixtures.h"
#include "PickTable.h"

#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSubMesh.h>

#include <memory>

namespace {

class Picking : public HeadlessEngineTest, public ::testing::WithParamInterface<PickRow>
{
protected:
    void SetUp() override
    {
        HeadlessEngineTest::SetUp();
        scene = std::make_unique<PickScene>();
    }
    void TearDown() override
    {
        scene.reset();
        HeadlessEngineTest::TearDown();
    }

    std::unique_ptr<PickScene> scene;
};

TEST_P(Picking, Case)
{
    GetParam().check(*scene, *engine, messages);
}

INSTANTIATE_TEST_SUITE_P(Table, Picking, ::testing::ValuesIn(pickRows()),
                         [](const auto& info) { return info.param.name; });

TEST_F(Picking, SubMeshOfAnIndexPositionAddsUpTheIndexCounts)
{
    // A face of another material keeps a sub-mesh of its own.
    scene->nearBoard->setMaterial(1, "BaseWhite", {1, 1}, 0, Ogre::Vector2::ZERO);
    scene->nearBoard->update(render::Object::AllPending);
    const Ogre::MeshPtr& mesh = scene->nearBoard->mesh(render::Board::DetailedMesh);
    ASSERT_GE(mesh->getNumSubMeshes(), 2u);
    const unsigned long first = static_cast<unsigned long>(mesh->getSubMesh(0)->indexData->indexCount);
    unsigned long local = 0;
    unsigned short subMesh = 0;
    ASSERT_TRUE(engine->getSubMeshFromIndices(mesh, first + 2, local, subMesh));
    EXPECT_EQ(subMesh, 1);
    EXPECT_EQ(local, 2u);
    unsigned long total = 0;
    for (const Ogre::SubMesh* sub : mesh->getSubMeshes())
        total += static_cast<unsigned long>(sub->indexData->indexCount);
    EXPECT_FALSE(engine->getSubMeshFromIndices(mesh, total, local, subMesh));
}

TEST_F(Picking, FlattenedMeshIsPlacedScaledAndTurnedInTheWorld)
{
    const Ogre::MeshPtr& mesh = scene->nearBoard->mesh(render::Board::DetailedMesh);
    std::vector<Ogre::Vector3> vertices;
    std::vector<unsigned long> indices;
    const Ogre::Quaternion quarter(Ogre::Degree(90), Ogre::Vector3::UNIT_Y);
    engine->getMeshInformation(mesh, Ogre::Vector3(1000, 0, 0), quarter, Ogre::Vector3(2, 1, 1), vertices, indices);
    ASSERT_FALSE(vertices.empty());
    EXPECT_EQ(indices.size() % 3, 0u);
    // Every corner (100, y, 50) of the plain box scales to x 200, turns to z -200 and moves by 1000.
    Ogre::AxisAlignedBox box;
    for (const Ogre::Vector3& v : vertices)
        box.merge(v);
    EXPECT_NEAR(box.getMinimum().z, -200, 1e-3);
    EXPECT_NEAR(box.getMaximum().x, 1050, 1e-3);
    for (unsigned long i : indices)
        EXPECT_LT(i, vertices.size());
}

TEST_F(Picking, DistanceToARayCountsPointsBehindItsOrigin)
{
    const Ogre::Ray ray(Ogre::Vector3(0, 0, 0), Ogre::Vector3(0, 0, 10));
    Ogre::Vector3 closest;
    EXPECT_FLOAT_EQ(engine->getDistanceToRay(ray, Ogre::Vector3(3, 4, 7), closest), 5.0f);
    EXPECT_EQ(closest, Ogre::Vector3(0, 0, 7));
    EXPECT_FLOAT_EQ(engine->getDistanceToRay(ray, Ogre::Vector3(0, 2, -5), closest), 2.0f);
    EXPECT_EQ(closest, Ogre::Vector3(0, 0, -5));
}

TEST_F(Picking, ASlantedBoardSnapsToTheCornersOfItsBox)
{
    scene->nearBoard->slant(0, false, false, false, 30.0f, 0.0f, 0.0f);
    scene->nearBoard->update(render::Object::AllPending);
    scene->refresh();
    std::vector<Ogre::Vector3> world;
    for (const auto& entry : engine->mSceneManager->getMovableObjects("Entity")) {
        auto* entity = static_cast<Ogre::Entity*>(entry.second);
        // A hidden wireframe hangs on no node; it repeats the board's vertices anyway.
        if (render::Object::fromEntity(entity) != scene->nearBoard.get() || !entity->isInScene())
            continue;
        const Ogre::SceneNode* node = entity->getParentSceneNode();
        std::vector<Ogre::Vector3> vertices;
        std::vector<unsigned long> indices;
        engine->getMeshInformation(entity->getMesh(), node->_getDerivedPosition(), node->_getDerivedOrientation(),
                                   node->_getDerivedScale(), vertices, indices);
        world.insert(world.end(), vertices.begin(), vertices.end());
    }
    ASSERT_FALSE(world.empty());
    Ogre::AxisAlignedBox box;
    for (const Ogre::Vector3& v : world)
        box.merge(v);
    // A slanting ray through the box corner that no mesh vertex of either board comes near.
    const Ogre::Vector3 corner = box.getMaximum();
    const Ogre::Vector3 direction = Ogre::Vector3(1, -1, 1).normalisedCopy();
    const Ogre::Ray ray(corner - direction * 1000, direction);
    Ogre::Vector3 closest;
    float nearestVertex = -1;
    for (const Ogre::Vector3& v : world) {
        const float d = engine->getDistanceToRay(ray, v, closest);
        nearestVertex = nearestVertex < 0 ? d : std::min(nearestVertex, d);
    }
    ASSERT_GT(nearestVertex, 1.0f) << "the fixture's corner must not be a mesh vertex";
    Ogre::Vector3 point(7, 7, 7);
    const Ogre::Entity* found = engine->findVertexNearRay(ray, render::OgreEngine::OT_BOARD, point, 0.5f);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(render::Object::fromEntity(found), scene->nearBoard.get());
    EXPECT_LT(point.distance(corner), 1e-2f);
}

} // namespace
