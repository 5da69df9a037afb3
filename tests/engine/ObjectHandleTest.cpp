#include "EngineFixtures.h"

#include "Assembly.h"
#include "MeshArrow.h"
#include "MeshRotatedArrow.h"
#include "MeshSphere.h"
#include "Project.h"

#include <OgreEntity.h>
#include <OgreMaterial.h>
#include <OgrePass.h>
#include <OgreRenderQueue.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>

namespace {

using render::Object;

// An assembly of (10, 20, 30) built with its handles, at the origin.
class ObjectHandles : public HeadlessEngineTest
{
protected:
    void SetUp() override
    {
        HeadlessEngineTest::SetUp();
        project = std::make_unique<render::Project>();
        assembly = std::make_unique<render::Assembly>(project.get());
        assembly->set({10, 20, 30});
        assembly->update(Object::AllPending);
        engine->mSceneManager->getRootSceneNode()->_update(true, false);
    }

    void TearDown() override
    {
        assembly.reset();
        project.reset();
        HeadlessEngineTest::TearDown();
    }

    std::string material(const render::MeshSphere* sphere) const
    {
        return sphere->getEntity()->getSubEntity(0)->getMaterialName();
    }

    static std::string colourMaterial(const Ogre::ColourValue& c)
    {
        return "MeshSphereMaterial_" + std::to_string(c.r) + "_" + std::to_string(c.g) + "_" + std::to_string(c.b);
    }

    std::unique_ptr<render::Project> project;
    std::unique_ptr<render::Assembly> assembly;
};

void expectNear(const Ogre::Vector3& actual, const Ogre::Vector3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << "y";
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << "z";
}

TEST_F(ObjectHandles, CornerPointsStandAtTheBoxCornersInRenderOrder)
{
    assembly->showCornerPoints(true);
    engine->mSceneManager->getRootSceneNode()->_update(true, false);
    ASSERT_EQ(assembly->cornerPointCount(), 8u);
    const Ogre::Vector3 corners[8] = {{0, 0, 0},    {0, 30, 0},  {10, 30, 0}, {10, 0, 0},
                                      {10, 30, 20}, {0, 30, 20}, {0, 0, 20},  {10, 0, 20}};
    for (int k = 0; k < 8; ++k)
        expectNear(assembly->getCornerPointPosition(k), corners[k]);
    EXPECT_EQ(assembly->findCornerPoint(assembly->cornerPoints()[4]->getEntity()), 4);
    EXPECT_EQ(assembly->findCornerPoint(assembly->getEntity()), -1);
    EXPECT_EQ(assembly->cornerPoints()[4]->getEntity()->getName(),
              "CornerPointSphere_4_" + std::to_string(assembly->getId()));
}

TEST_F(ObjectHandles, HandlesAreDrawnOverTheSceneWithoutDepth)
{
    const Ogre::Entity* handles[] = {assembly->originPoint()->getEntity(),
                                     assembly->coordinateSystemArrows()[0]->getEntity(),
                                     assembly->cornerPoints()[0]->getEntity(), assembly->resizePoints()[0]->getEntity(),
                                     assembly->rotationArrows()[2]->getEntity()};
    for (const Ogre::Entity* entity : handles) {
        EXPECT_EQ(entity->getRenderQueueGroup(), Ogre::RENDER_QUEUE_OVERLAY) << entity->getName();
        const Ogre::Pass* pass = entity->getSubEntity(0)->getMaterial()->getTechnique(0)->getPass(0);
        EXPECT_FALSE(pass->getDepthCheckEnabled()) << entity->getName();
        EXPECT_FALSE(pass->getDepthWriteEnabled()) << entity->getName();
    }
}

TEST_F(ObjectHandles, CoordinateArrowsPointAlongTheAxesAndAreAsLongAsTheObject)
{
    assembly->setCoordinateSystemVisible(true);
    const auto& arrows = assembly->coordinateSystemArrows();
    ASSERT_EQ(arrows.size(), 3u);
    const float lengths[3] = {10, 30, 20};
    const Ogre::Vector3 axes[3] = {Ogre::Vector3::UNIT_X, Ogre::Vector3::UNIT_Y, Ogre::Vector3::UNIT_Z};
    for (int i = 0; i < 3; ++i) {
        const Ogre::SceneNode* node = arrows[i]->getEntity()->getParentSceneNode();
        EXPECT_TRUE(arrows[i]->getEntity()->isVisible());
        EXPECT_NEAR(node->getScale().y, lengths[i] / 12.0f, 1e-5);
        expectNear(node->getOrientation() * Ogre::Vector3::UNIT_Y, axes[i]);
    }
}

TEST_F(ObjectHandles, ResizePointsSitOnTheBoxFacesWithRotationArrowsBesideThePositiveOnes)
{
    assembly->showResizePoints(true);
    engine->mSceneManager->getRootSceneNode()->_update(true, false);
    const Ogre::Vector3 places[6] = {{0, 15, 10}, {10, 15, 10}, {5, 0, 10}, {5, 30, 10}, {5, 15, 0}, {5, 15, 20}};
    for (int i = 0; i < 6; ++i)
        expectNear(assembly->getResizePointPosition(i), places[i]);
    expectNear(assembly->getResizePointPosition(Ogre::Vector3::NEGATIVE_UNIT_Y), places[2]);
    for (int axis = 0; axis < 3; ++axis)
        expectNear(assembly->rotationArrowNodes()[axis]->_getDerivedPosition(), places[2 * axis + 1]);
    // Rotation arrows show only in multicolour mode.
    EXPECT_FALSE(assembly->rotationArrows()[0]->getEntity()->isVisible());
}

TEST_F(ObjectHandles, MulticolourPaintsTheResizePointsByAxisAndShowsTheRotationArrows)
{
    assembly->showResizePoints(true);
    assembly->setMulticolorResizePoints(true);
    const Ogre::ColourValue colours[6] = {Ogre::ColourValue::Red,  Ogre::ColourValue::Red,  Ogre::ColourValue::Blue,
                                          Ogre::ColourValue::Blue, Ogre::ColourValue::Green, Ogre::ColourValue::Green};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(material(assembly->resizePoints()[i]), colourMaterial(colours[i])) << i;
    EXPECT_TRUE(assembly->rotationArrows()[1]->getEntity()->isVisible());
    // Hiding the resize points leaves multicolour mode.
    assembly->showResizePoints(false);
    EXPECT_FALSE(assembly->multicolorResizePoints());
    EXPECT_FALSE(assembly->rotationArrows()[1]->getEntity()->isVisible());
    EXPECT_EQ(material(assembly->resizePoints()[5]), colourMaterial(Ogre::ColourValue::Red));
}

TEST_F(ObjectHandles, MulticolourBeforeTheResizePointsExistChangesNothing)
{
    render::Assembly bare(project.get());
    bare.setMulticolorResizePoints(true);
    EXPECT_FALSE(bare.multicolorResizePoints());
}

TEST_F(ObjectHandles, LookupsByEntityAnswerOnlyThisObjectsHandles)
{
    render::Assembly other(project.get());
    other.set({1, 1, 1});
    other.update(Object::AllPending);
    Ogre::Vector3 direction(9, 9, 9);
    EXPECT_FALSE(assembly->findResizeDirection(other.resizePoints()[1]->getEntity(), direction));
    EXPECT_EQ(direction, Ogre::Vector3::ZERO);
    EXPECT_TRUE(assembly->findResizeDirection(assembly->resizePoints()[3]->getEntity(), direction));
    EXPECT_EQ(direction, Ogre::Vector3::UNIT_Y);
    EXPECT_TRUE(assembly->findAndSetHoveredResizePoint(assembly->resizePoints()[4]->getEntity()));
    EXPECT_EQ(assembly->hoveredResizePoint(), 4);
    EXPECT_FALSE(assembly->findAndSetHoveredResizePoint(nullptr));
    EXPECT_EQ(assembly->hoveredResizePoint(), -1);
}

TEST_F(ObjectHandles, IndicesAndDirectionsThatNameNoHandleChangeNothing)
{
    assembly->showCornerPoints(false);
    assembly->showCornerPoint(8, true);
    assembly->showCornerPoint(-1, true);
    EXPECT_FALSE(assembly->cornerPointsVisible());
    assembly->showResizePoint(6, true);
    EXPECT_FALSE(assembly->resizePointsVisible());
    EXPECT_EQ(assembly->getCornerPointPosition(99), Ogre::Vector3::ZERO);
    EXPECT_EQ(assembly->getResizePointPosition(-2), Ogre::Vector3::ZERO);
    EXPECT_EQ(assembly->getResizePointPosition(Ogre::Vector3(1, 1, 0)), Ogre::Vector3::ZERO);
    assembly->setMulticolorResizePoint(true, static_cast<Object::ResizeDirection>(17));
    // A single switch turns the whole kind on.
    assembly->showCornerPoint(2, false);
    EXPECT_TRUE(assembly->cornerPointsVisible());
}

TEST_F(ObjectHandles, CornerPointsCanBeAddedAndRemovedFromTheEnd)
{
    assembly->addCornerPoints(2);
    EXPECT_EQ(assembly->cornerPointCount(), 10u);
    EXPECT_EQ(assembly->cornerPoints()[9]->getEntity()->getName(),
              "CornerPointSphere_9_" + std::to_string(assembly->getId()));
    assembly->deleteCornerPoints(3);
    EXPECT_EQ(assembly->cornerPointCount(), 7u);
    assembly->deleteCornerPoints(100);
    EXPECT_EQ(assembly->cornerPointCount(), 0u);
}

TEST_F(ObjectHandles, TheOriginPointFollowsItsSwitch)
{
    EXPECT_FALSE(assembly->originPoint()->getEntity()->isVisible());
    assembly->setOriginPointVisible(true);
    EXPECT_TRUE(assembly->originPoint()->getEntity()->isVisible());
    EXPECT_EQ(assembly->originPoint()->getEntity()->getName(), "OriginPointSphere_" + std::to_string(assembly->getId()));
}

} // namespace
