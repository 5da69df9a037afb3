#include "EngineFixtures.h"

#include "Engine/IRendererIdStore.h"
#include "Engine/RendererOrder.h"

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>

#include <string>
#include <vector>

namespace {

using render::OgreEngine;
using render::RendererOrder;

struct OrderCase
{
    const char* name;
    int preferred;
    bool found;
    std::vector<int> ids;
};

class RendererOrderTable : public ::testing::TestWithParam<OrderCase>
{
};

TEST_P(RendererOrderTable, TriesThePreferredRendererFirstAndEachPluginOnce)
{
    const OrderCase& row = GetParam();
    bool found = false;
    const std::vector<RendererOrder::Candidate> order = RendererOrder::candidates(row.preferred, found);
    EXPECT_EQ(found, row.found);
    std::vector<int> ids;
    for (const RendererOrder::Candidate& candidate : order)
        ids.push_back(candidate.id);
    EXPECT_EQ(ids, row.ids);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_NE(order[0].plugin, order[1].plugin);
}

INSTANTIATE_TEST_SUITE_P(
    Preferences, RendererOrderTable,
    ::testing::Values(OrderCase{"GL3PlusPreferred", 0, true, {0, 1}},
                      OrderCase{"GLPreferred", 1, true, {1, 0}},
                      OrderCase{"AnotherGL3PlusId", 3, true, {3, 1}},
                      OrderCase{"UnknownIdKeepsTheOrder", 7, false, {0, 1}},
                      OrderCase{"NegativeIdKeepsTheOrder", -1, false, {0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RendererPlugins, OnlyIdOneIsTheGLRenderSystem)
{
    EXPECT_EQ(RendererOrder::pluginOf(0), "RenderSystem_GL3Plus");
    EXPECT_EQ(RendererOrder::pluginOf(1), "RenderSystem_GL");
    EXPECT_EQ(RendererOrder::pluginOf(4), "RenderSystem_GL3Plus");
}

class RecordingRendererIds : public render::IRendererIdStore
{
public:
    int preferredRenderId() const override { return 1; }
    void setCurrentRenderId(int id) override { written.push_back(id); }
    std::vector<int> written;
};

TEST(EngineStart, WithoutPluginsReportsEachPluginOnceAndNoRenderer)
{
    TemporarySettingsStore store;
    QTemporaryDir emptyPlugins;
    MessageRecord messages;
    RecordingRendererIds ids;
    render::EngineSetup setup;
    setup.pluginFolder = emptyPlugins.path();
    setup.sink = std::make_unique<RecordingLogManager>(messages);
    setup.rendererIds = &ids;

    EXPECT_EQ(OgreEngine::createInstance(store.path() + "/ogre.log", std::move(setup)), nullptr);
    EXPECT_EQ(OgreEngine::instance(), nullptr);

    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.countTitled("Error loading plugin"), 2);
    EXPECT_NE(messages.shown[0].text.find("RenderSystem_GL"), std::string::npos);
    EXPECT_NE(messages.shown[1].text.find("RenderSystem_GL3Plus"), std::string::npos);
    EXPECT_EQ(messages.shown[2].type, render::LogManager::LT_ERROR);
    EXPECT_EQ(messages.shown[2].title, "Plankvane3D");
    EXPECT_EQ(messages.shown[2].text,
              "Could not start application. No available renderers found.\nSee details in the log file.");
    EXPECT_TRUE(ids.written.empty());
}

using HeadlessEngine = HeadlessEngineTest;

TEST_F(HeadlessEngine, HasSceneManagersAndSystemMaterialsButNoRenderSystem)
{
    EXPECT_EQ(OgreEngine::instance(), engine);
    EXPECT_FALSE(engine->hasRenderSystem());
    EXPECT_EQ(engine->mSceneManager->getName(), "Main Scene Manager");
    EXPECT_EQ(engine->mPreviewSceneManager->getName(), "Preview Scene Manager");
    EXPECT_EQ(engine->getPreviewSceneManager(true), engine->getPreviewSceneManager(false));
    EXPECT_NE(engine->mRaySceneQuery, nullptr);
    EXPECT_TRUE(Ogre::MaterialManager::getSingleton().resourceExists("SystemProjectMaterial", Ogre::RGN_DEFAULT));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(HeadlessEngine, BuildsMeshesWithReadableBounds)
{
    Ogre::MeshPtr cube = Ogre::MeshManager::getSingleton().createPlane(
        "TestPlane", Ogre::RGN_DEFAULT, Ogre::Plane(Ogre::Vector3::UNIT_Z, 0), 20, 10);
    Ogre::Entity* entity = engine->mSceneManager->createEntity(cube);
    Ogre::SceneNode* node = engine->mSceneManager->getRootSceneNode()->createChildSceneNode();
    node->attachObject(entity);
    node->setPosition(5, 0, 0);
    node->_update(true, false);
    const Ogre::AxisAlignedBox box = entity->getWorldBoundingBox(true);
    EXPECT_FLOAT_EQ(box.getMinimum().x, -5.0f);
    EXPECT_FLOAT_EQ(box.getMaximum().x, 15.0f);
}

TEST_F(HeadlessEngine, StopsAndStartsAgainInOneProcess)
{
    session.stop();
    EXPECT_EQ(OgreEngine::instance(), nullptr);
    render::EngineSetup setup;
    setup.rendering = render::EngineSetup::Rendering::None;
    ASSERT_TRUE(session.start(logPath(), std::move(setup)));
    EXPECT_NE(session.engine()->getMaterial("Default"), nullptr);
}

} // namespace
