#include "EngineFixtures.h"

#include "Assembly.h"
#include "Hardware.h"
#include "MeshSphere.h"
#include "Project.h"
#include "Vertex.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>

namespace {

using render::Assembly;
using render::Object;

class RenderAssembly : public HeadlessEngineTest
{
protected:
    void SetUp() override
    {
        HeadlessEngineTest::SetUp();
        project = std::make_unique<render::Project>();
        assembly = std::make_unique<Assembly>(project.get());
        assembly->set({10, 20, 30});
    }

    void TearDown() override
    {
        assembly.reset();
        project.reset();
        HeadlessEngineTest::TearDown();
    }

    void build() { assembly->update(Object::AllPending); }

    std::string boxMaterial() const { return assembly->boxMesh()->getSubMesh(0)->getMaterialName(); }
    std::string outlineMaterial() const { return assembly->outlineMesh()->getSubMesh(0)->getMaterialName(); }

    std::unique_ptr<render::Project> project;
    std::unique_ptr<Assembly> assembly;
};

void expectNear(const Ogre::Vector3& actual, const Ogre::Vector3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << "y";
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << "z";
}

TEST_F(RenderAssembly, TheBoxRunsFromTheOriginToTheSizeInRenderOrder)
{
    build();
    const Ogre::SubMesh* box = assembly->boxMesh()->getSubMesh(0);
    ASSERT_EQ(box->vertexData->vertexCount, 24u);
    EXPECT_EQ(box->indexData->indexCount, 36u);
    std::vector<render::Vertex> vertices(24);
    box->vertexData->vertexBufferBinding->getBuffer(0)->readData(0, sizeof(render::Vertex) * 24, vertices.data());
    Ogre::AxisAlignedBox extent;
    const Ogre::Vector3 centre(5, 15, 10);
    for (const render::Vertex& v : vertices) {
        extent.merge(v.position);
        EXPECT_GT(v.normal.dotProduct(v.position - centre), 0) << "normals point out";
    }
    expectNear(extent.getMinimum(), Ogre::Vector3::ZERO);
    expectNear(extent.getMaximum(), {10, 30, 20});
    expectNear(assembly->boxMesh()->getBounds().getMaximum(), {10, 30, 20});
    expectNear(assembly->outlineMesh()->getBounds().getMaximum(), {10, 30, 20});
    const Ogre::SubMesh* outline = assembly->outlineMesh()->getSubMesh(0);
    EXPECT_EQ(outline->vertexData->vertexCount, 8u);
    EXPECT_EQ(outline->indexData->indexCount, 24u);
    EXPECT_EQ(outline->operationType, Ogre::RenderOperation::OT_LINE_LIST);
    EXPECT_EQ(assembly->getEntity()->getQueryFlags(), render::OgreEngine::OT_ASSEMBLY);
    EXPECT_EQ(render::Object::fromEntity(assembly->outlineEntity()), assembly.get());
}

TEST_F(RenderAssembly, TheBoxWindsCounterClockwiseSeenFromOutside)
{
    build();
    const Ogre::SubMesh* box = assembly->boxMesh()->getSubMesh(0);
    std::vector<render::Vertex> v(24);
    box->vertexData->vertexBufferBinding->getBuffer(0)->readData(0, sizeof(render::Vertex) * 24, v.data());
    std::vector<std::uint16_t> idx(36);
    box->indexData->indexBuffer->readData(0, sizeof(std::uint16_t) * 36, idx.data());
    for (size_t t = 0; t < 36; t += 3) {
        const Ogre::Vector3 n = (v[idx[t + 1]].position - v[idx[t]].position)
                                    .crossProduct(v[idx[t + 2]].position - v[idx[t]].position);
        EXPECT_GT(n.dotProduct(v[idx[t]].normal), 0) << "triangle " << t / 3;
    }
}

TEST_F(RenderAssembly, MaterialsOfTheBoxPlaneAndOutline)
{
    build();
    EXPECT_EQ(boxMaterial(), "SystemAssemblyMaterial");
    EXPECT_EQ(assembly->boxMesh()->getSubMesh(1)->getMaterialName(), "SystemProjectTransparentMaterial");
    EXPECT_EQ(assembly->getEntity()->getSubEntity(1)->getMaterialName(), "StretchPlaneTransparentMaterial");
    EXPECT_NE(engine->getMaterial("StretchPlaneTransparentMaterial"), nullptr);
    EXPECT_EQ(outlineMaterial(), "SystemProjectContourMaterial");
    EXPECT_EQ(assembly->outlineMesh()->getSubMesh(1)->getMaterialName(), "SystemProjectContourMaterial");
}

// The plane is drawn exactly when it has a face of some area, and follows a later size.
TEST_F(RenderAssembly, TheStretchPlaneIsDrawnOnlyWithAFaceOfSomeArea)
{
    const struct
    {
        Ogre::Vector3 size;
        bool drawn;
    } cases[] = {
        {{0, 0, 0}, false}, {{0, 0, 5}, false}, {{10, 0, 0}, false},
        {{10, 5, 0}, true}, {{0, 5, 5}, true},  {{10, 5, 5}, true},
    };
    build();
    const Ogre::SubEntity* plane = assembly->getEntity()->getSubEntity(1);
    EXPECT_FALSE(plane->isVisible()) << "no stretch plane";
    for (const auto& each : cases) {
        assembly->setStretchPlaneDimensions(each.size);
        build();
        EXPECT_EQ(plane->isVisible(), each.drawn) << each.size;
    }
}

TEST_F(RenderAssembly, AContainerPreviewHasItsOwnLookAndIsNeverSelected)
{
    assembly->setContainerPreview(true);
    build();
    EXPECT_EQ(outlineMaterial(), "PreviewContainerContourMaterial");
    EXPECT_NE(engine->getMaterial("PreviewContainerMaterial"), nullptr);
    EXPECT_FALSE(assembly->getEntity()->getSubEntity(1)->isVisible());
    EXPECT_FALSE(assembly->outlineEntity()->getSubEntity(1)->isVisible());
    assembly->select(true, Ogre::ColourValue::Red);
    EXPECT_EQ(boxMaterial(), "SystemAssemblyMaterial");
    EXPECT_EQ(outlineMaterial(), "PreviewContainerContourMaterial");
}

struct LookRow
{
    const char* name;
    bool selected;
    bool alternative;
    const char* box;
    const char* outline;
};

class AssemblySelectionLook : public RenderAssembly, public ::testing::WithParamInterface<LookRow>
{
};

TEST_P(AssemblySelectionLook, ChangesOnlyTheBoxAndItsOutline)
{
    const LookRow& row = GetParam();
    build();
    assembly->setAlternativeSelection(row.alternative);
    assembly->select(row.selected, Ogre::ColourValue::Red);
    EXPECT_EQ(boxMaterial(), row.box);
    EXPECT_EQ(outlineMaterial(), row.outline);
    EXPECT_EQ(assembly->getEntity()->getSubEntity(0)->getMaterialName(), row.box);
    EXPECT_EQ(assembly->outlineMesh()->getSubMesh(1)->getMaterialName(), "SystemProjectContourMaterial");
}

INSTANTIATE_TEST_SUITE_P(
    Looks, AssemblySelectionLook,
    ::testing::Values(
        LookRow{"Selected", true, false, "SystemSelectedAssemblyMaterial", "SystemProjectContourMaterial"},
        LookRow{"SelectedAlternative", true, true, "SystemAssemblyMaterial", "SystemSelectedProjectContourMaterial"},
        LookRow{"NotSelected", false, false, "SystemAssemblyMaterial", "SystemProjectContourMaterial"},
        LookRow{"NotSelectedAlternative", false, true, "SystemAssemblyMaterial", "SystemProjectContourMaterial"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderAssembly, AlternativeSelectionRestylesOnlyASelectedAssembly)
{
    build();
    assembly->setAlternativeSelection(true);
    EXPECT_EQ(boxMaterial(), "SystemAssemblyMaterial");
    EXPECT_EQ(outlineMaterial(), "SystemProjectContourMaterial");
    assembly->setAlternativeSelection(false);
    assembly->select(true, Ogre::ColourValue::Red);
    assembly->setAlternativeSelection(true);
    EXPECT_EQ(boxMaterial(), "SystemAssemblyMaterial");
    EXPECT_EQ(outlineMaterial(), "SystemSelectedProjectContourMaterial");
}

TEST_F(RenderAssembly, PlaneHandlesShowOnlyWithAStretchPlaneAndStandOutsideIt)
{
    build();
    EXPECT_FALSE(assembly->getPlaneResizePointsVisible());
    ASSERT_EQ(assembly->planeResizePoints().size(), 6u);
    EXPECT_FALSE(assembly->planeResizePoints()[0]->getEntity()->isVisible());
    assembly->setStretchPlaneDimensions({0, 0, 1});
    EXPECT_TRUE(assembly->getPlaneResizePointsVisible());
    // A plane from (0, 0, 0) of size (10, 0, 5) in render order: (10, 5, 0) in interface order.
    assembly->setStretchPlaneDimensions({10, 5, 0});
    EXPECT_EQ(assembly->getStretchPlaneDimensions(), Ogre::Vector3(10, 5, 0));
    assembly->update(Object::AllPending);
    assembly->updatePlaneResizePoints();
    engine->mSceneManager->getRootSceneNode()->_update(true, false);
    const Ogre::Vector3 expected[6] = {{-3, 0, 2.5f}, {13, 0, 2.5f}, {5, -3, 2.5f}, {5, 3, 2.5f}, {5, 0, -3}, {5, 0, 8}};
    const Ogre::Vector3 directions[6] = {Ogre::Vector3::NEGATIVE_UNIT_X, Ogre::Vector3::UNIT_X,
                                         Ogre::Vector3::NEGATIVE_UNIT_Y, Ogre::Vector3::UNIT_Y,
                                         Ogre::Vector3::NEGATIVE_UNIT_Z, Ogre::Vector3::UNIT_Z};
    for (int i = 0; i < 6; ++i) {
        expectNear(assembly->getPlaneResizePointPosition(directions[i]), expected[i]);
        Ogre::Vector3 direction;
        EXPECT_TRUE(assembly->findPlaneResizeDirection(assembly->planeResizePoints()[i]->getEntity(), direction));
        EXPECT_EQ(direction, directions[i]);
    }
    EXPECT_TRUE(assembly->planeResizePoints()[0]->getEntity()->isVisible());
    EXPECT_EQ(assembly->planeResizePointNodes()[2]->getName(), "PlaneResizePoint_2_" + std::to_string(assembly->getId()));
}

TEST_F(RenderAssembly, PlaneHandleLookupsOutsideTheHandlesAnswerNothing)
{
    Ogre::Vector3 direction(1, 1, 1);
    EXPECT_EQ(assembly->getPlaneResizePointPosition(Ogre::Vector3::UNIT_X), Ogre::Vector3::ZERO);
    build();
    EXPECT_FALSE(assembly->findPlaneResizeDirection(assembly->getEntity(), direction));
    EXPECT_EQ(direction, Ogre::Vector3::ZERO);
    EXPECT_EQ(assembly->getPlaneResizePointPosition(Ogre::Vector3(1, 1, 0)), Ogre::Vector3::ZERO);
    EXPECT_TRUE(assembly->findAndSetHoveredPlaneResizePoint(assembly->planeResizePoints()[5]->getEntity()));
    EXPECT_EQ(assembly->hoveredPlaneResizePoint(), 5);
    EXPECT_FALSE(assembly->findAndSetHoveredPlaneResizePoint(nullptr));
    EXPECT_EQ(assembly->hoveredPlaneResizePoint(), -1);
}

TEST_F(RenderAssembly, AHiddenAssemblyStaysAsItIsWhenShown)
{
    build();
    Assembly child(assembly.get());
    child.set({1, 1, 1});
    child.update(Object::AllPending);
    assembly->setHidden(true);
    assembly->show(false, true);
    EXPECT_FALSE(assembly->isVisible());
    EXPECT_FALSE(child.isVisible());
    assembly->show(true, true);
    EXPECT_FALSE(assembly->isVisible());
    EXPECT_FALSE(child.isVisible());
    // Below a hidden ancestor nothing is shown either.
    child.show(true, true);
    EXPECT_FALSE(child.isVisible());
}

TEST_F(RenderAssembly, HidingItsHandlesWithTheAssemblyButKeepingTheOriginSwitch)
{
    build();
    assembly->setOriginPointVisible(true);
    assembly->showCornerPoints(true);
    assembly->show(false, false);
    EXPECT_FALSE(assembly->cornerPointsVisible());
    EXPECT_TRUE(assembly->originPointVisible());
    assembly->show(true, false);
    EXPECT_TRUE(assembly->isVisible());
    EXPECT_TRUE(assembly->outlineEntity()->isVisible());
}

TEST_F(RenderAssembly, WallsAndContoursHideDownToEveryInnerAssembly)
{
    build();
    Assembly inner(assembly.get());
    inner.set({1, 1, 1});
    inner.update(Object::AllPending);
    assembly->hideContour(true);
    EXPECT_EQ(boxMaterial(), "SystemProjectHiddenMaterial");
    EXPECT_FALSE(inner.outlineEntity()->isVisible());
    EXPECT_EQ(inner.boxMesh()->getSubMesh(0)->getMaterialName(), "SystemProjectHiddenMaterial");
    assembly->hideContour(false);
    EXPECT_EQ(boxMaterial(), "SystemAssemblyMaterial");
    EXPECT_TRUE(inner.outlineEntity()->isVisible());
    Assembly unbuilt(project.get());
    unbuilt.hideContour(true);
    unbuilt.select(true, Ogre::ColourValue::Red);
}

TEST_F(RenderAssembly, ExplodingHidesTheBoxAndPushesTheChildrenApart)
{
    build();
    Assembly a(assembly.get());
    Assembly b(assembly.get());
    for (Assembly* child : {&a, &b}) {
        child->set({2, 2, 2});
        child->update(Object::AllPending);
    }
    assembly->explode(true);
    EXPECT_FALSE(assembly->isVisible());
    EXPECT_FALSE(assembly->outlineEntity()->isVisible());
    expectNear(b.getSceneNode()->_getDerivedPosition(), {0, -5, 0});
    assembly->explode(false);
    EXPECT_TRUE(assembly->isVisible());
}

TEST_F(RenderAssembly, AViewModeMovesTheNodeToTheLocalOriginUntilItEnds)
{
    assembly->setPosition(1, 2, 3);
    build();
    assembly->onViewModeChanged(true, render::View::VM_ASSEMBLY);
    EXPECT_EQ(assembly->getSceneNode()->getPosition(), Ogre::Vector3::ZERO);
    assembly->onViewModeChanged(false, render::View::VM_ASSEMBLY);
    EXPECT_EQ(assembly->getSceneNode()->getPosition(), Ogre::Vector3(1, 3, 2));
}

TEST_F(RenderAssembly, DoorsDrawersAndHardwareAreAssembliesOfTheirOwnKind)
{
    Assembly drawer(assembly.get(), render::OgreEngine::OT_DRAWER);
    EXPECT_EQ(drawer.getType(), 16);
    EXPECT_EQ(drawer.getName(), "Assembly");
    render::Hardware hardware(assembly.get());
    render::Hardware named(4242, assembly.get());
    EXPECT_EQ(hardware.getType(), 32);
    EXPECT_EQ(hardware.getBaseType(), 2);
    EXPECT_EQ(named.getId(), 4242);
    hardware.set({1, 2, 3});
    hardware.update(Object::AllPending);
    EXPECT_EQ(hardware.getEntity()->getName().rfind("Hardware_", 0), 0u);
    EXPECT_EQ(hardware.getEntity()->getQueryFlags(), render::OgreEngine::OT_HARDWARE);
    // A filter on kind 32 finds it, and so does one on base kind 2.
    std::vector<Object*> all;
    assembly->collectChildren(all, true);
    int hardwareKind = 0;
    int assemblyBase = 0;
    for (const Object* object : all) {
        hardwareKind += object->getType() == render::OgreEngine::OT_HARDWARE ? 1 : 0;
        assemblyBase += object->getBaseType() == render::OgreEngine::OT_ASSEMBLY ? 1 : 0;
    }
    EXPECT_EQ(hardwareKind, 2);
    EXPECT_EQ(assemblyBase, 3);
}

} // namespace
