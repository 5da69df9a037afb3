#include "EngineFixtures.h"

#include "Assembly.h"
#include "Engine/EditorMap.h"
#include "Project.h"

#include <OgreLight.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>

#include <algorithm>

namespace {

using render::OgreEngine;

using EngineScene = HeadlessEngineTest;

// How many times the engine's registry of objects, which frames walk, holds the object.
long listed(const OgreEngine& engine, const render::Object* object)
{
    const std::map<int, render::Object*>& objects = engine.objects();
    return std::count_if(objects.begin(), objects.end(), [&](const auto& entry) { return entry.second == object; });
}

void expectDirection(const Ogre::Light* light, const Ogre::Vector3& direction)
{
    const Ogre::Vector3 actual = light->getDerivedDirection();
    const Ogre::Vector3 expected = direction.normalisedCopy();
    EXPECT_NEAR(actual.x, expected.x, 1e-5);
    EXPECT_NEAR(actual.y, expected.y, 1e-5);
    EXPECT_NEAR(actual.z, expected.z, 1e-5);
}

TEST_F(EngineScene, CreatesTheTwoDirectionalLights)
{
    engine->createScene(engine->mSceneManager);
    Ogre::SceneManager* scene = engine->mSceneManager;
    EXPECT_EQ(scene->getAmbientLight(), Ogre::ColourValue(0.3f, 0.3f, 0.3f, 1));
    Ogre::Light* main = scene->getLight("MainLight");
    Ogre::Light* counter = scene->getLight("ConterLight");
    main->getParentSceneNode()->_update(true, false);
    counter->getParentSceneNode()->_update(true, false);
    EXPECT_EQ(main->getType(), Ogre::Light::LT_DIRECTIONAL);
    EXPECT_EQ(main->getDiffuseColour(), Ogre::ColourValue(200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1));
    EXPECT_EQ(main->getSpecularColour(), Ogre::ColourValue(1, 1, 1, 1));
    expectDirection(main, Ogre::Vector3(0.65f, -0.75f, -0.5f));
    EXPECT_EQ(counter->getType(), Ogre::Light::LT_DIRECTIONAL);
    EXPECT_EQ(counter->getDiffuseColour(), Ogre::ColourValue(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(counter->getSpecularColour(), Ogre::ColourValue(0, 0, 0, 1));
    expectDirection(counter, Ogre::Vector3(-0.5f, 0.5f, 0.5f));
}

TEST_F(EngineScene, ASecondCreateSceneOnlyResetsTheAmbientLight)
{
    engine->createScene(engine->mSceneManager);
    Ogre::Light* main = engine->mSceneManager->getLight("MainLight");
    engine->mSceneManager->setAmbientLight(Ogre::ColourValue::Black);
    engine->createScene(engine->mSceneManager);
    EXPECT_EQ(engine->mSceneManager->getLight("MainLight"), main);
    EXPECT_EQ(engine->mSceneManager->getAmbientLight(), Ogre::ColourValue(0.3f, 0.3f, 0.3f, 1));
}

TEST_F(EngineScene, TheLightColourReachesOnlyTheMainScene)
{
    const Ogre::ColourValue warm(1, 0.9f, 0.8f, 1);
    engine->setMainLightColor(warm);
    engine->createScene(engine->mSceneManager);
    EXPECT_EQ(engine->mSceneManager->getLight("MainLight")->getDiffuseColour(), warm);

    engine->createScene(engine->mPreviewSceneManager);
    const Ogre::ColourValue cold(0.5f, 0.6f, 1, 1);
    engine->setMainLightColor(cold);
    EXPECT_EQ(engine->mSceneManager->getLight("MainLight")->getDiffuseColour(), cold);
    EXPECT_EQ(engine->mPreviewSceneManager->getLight("MainLight")->getDiffuseColour(), warm);
}

TEST_F(EngineScene, RegistryAnswersEachObjectWhileItExists)
{
    auto project = std::make_unique<render::Project>();
    auto assembly = std::make_unique<render::Assembly>(project.get());
    const int id = assembly->getId();
    EXPECT_EQ(engine->getObject(project->getId()), project.get());
    EXPECT_EQ(engine->getObject(id), assembly.get());
    EXPECT_EQ(listed(*engine, project.get()), 1);
    EXPECT_EQ(listed(*engine, assembly.get()), 1);
    const render::Object* gone = assembly.get();
    assembly.reset();
    EXPECT_EQ(engine->getObject(id), nullptr);
    EXPECT_EQ(engine->getObject(-1), nullptr);
    EXPECT_EQ(listed(*engine, gone), 0);
    EXPECT_EQ(listed(*engine, project.get()), 1);
}

TEST_F(EngineScene, AnExplicitIdThatIsTakenPointsAtTheNewerObject)
{
    render::Project project;
    auto first = std::make_unique<render::Assembly>(5000, &project);
    auto second = std::make_unique<render::Assembly>(5000, &project);
    EXPECT_EQ(engine->getObject(5000), second.get());
    EXPECT_EQ(listed(*engine, first.get()), 0);
    EXPECT_EQ(listed(*engine, second.get()), 1);
    // The older one leaving does not take the newer one's entry with it.
    first.reset();
    EXPECT_EQ(engine->getObject(5000), second.get());
    EXPECT_EQ(listed(*engine, second.get()), 1);
    const render::Object* gone = second.get();
    second.reset();
    EXPECT_EQ(engine->getObject(5000), nullptr);
    EXPECT_EQ(listed(*engine, gone), 0);
}

TEST_F(EngineScene, CollectsNodesDepthFirstParentsBeforeChildren)
{
    Ogre::SceneNode* root = engine->mSceneManager->getRootSceneNode()->createChildSceneNode("a");
    Ogre::SceneNode* b = root->createChildSceneNode("b");
    b->createChildSceneNode("c");
    root->createChildSceneNode("d");
    QList<Ogre::SceneNode*> nodes;
    OgreEngine::collectAllChildNodes(root, nodes);
    QStringList names;
    for (Ogre::SceneNode* node : nodes)
        names << QString::fromStdString(node->getName());
    EXPECT_EQ(names, QStringList({"a", "b", "c", "d"}));
}

TEST_F(EngineScene, ShowNormalsDrawsALinePerVertex)
{
    Ogre::MeshPtr plane = Ogre::MeshManager::getSingleton().createPlane(
        "NormalsPlane", Ogre::RGN_DEFAULT, Ogre::Plane(Ogre::Vector3::UNIT_Z, 0), 2, 2);
    const size_t vertices = plane->getSubMesh(0)->vertexData
                                ? plane->getSubMesh(0)->vertexData->vertexCount
                                : plane->sharedVertexData->vertexCount;
    engine->showNormals(plane);
    engine->showNormals(plane);
    ASSERT_EQ(plane->getNumSubMeshes(), 2u);
    const Ogre::SubMesh* normals = plane->getSubMesh(1);
    EXPECT_EQ(normals->operationType, Ogre::RenderOperation::OT_LINE_LIST);
    EXPECT_EQ(normals->getMaterialName(), "BaseWhiteNoLighting");
    EXPECT_EQ(normals->vertexData->vertexCount, vertices * 2);
    EXPECT_EQ(normals->indexData->indexCount, vertices * 2);
    EXPECT_EQ(normals->indexData->indexBuffer->getType(), Ogre::HardwareIndexBuffer::IT_32BIT);
    float line[6];
    normals->vertexData->vertexBufferBinding->getBuffer(0)->readData(0, sizeof(line), line);
    EXPECT_FLOAT_EQ(line[5] - line[2], 1.0f);
}

// An editor that counts how many exist, as the engine's shape and slanting editors would.
struct CountedEditor
{
    explicit CountedEditor(int* target)
        : target(target)
    {
        ++alive;
    }
    ~CountedEditor() { --alive; }
    int* target;
    static int alive;
};
int CountedEditor::alive = 0;

TEST(SharedEditors, TheLastUserDeletesTheEditor)
{
    int board = 0;
    render::EditorMap<int, CountedEditor> editors;
    CountedEditor* first = editors.acquire(&board);
    EXPECT_EQ(first->target, &board);
    EXPECT_EQ(editors.acquire(&board), first);
    EXPECT_EQ(editors.useCount(&board), 2);
    EXPECT_EQ(CountedEditor::alive, 1);
    editors.release(&board);
    EXPECT_EQ(editors.find(&board), first);
    EXPECT_EQ(CountedEditor::alive, 1);
    editors.release(&board);
    EXPECT_EQ(editors.find(&board), nullptr);
    EXPECT_EQ(CountedEditor::alive, 0);
    int other = 0;
    editors.release(&other);
    EXPECT_EQ(editors.useCount(&other), 0);
}

TEST(SharedEditors, ClearingDeletesEveryEditor)
{
    int a = 0;
    int b = 0;
    render::EditorMap<int, CountedEditor> editors;
    editors.acquire(&a);
    editors.acquire(&b);
    editors.acquire(&b);
    editors.clear();
    EXPECT_EQ(CountedEditor::alive, 0);
    EXPECT_EQ(editors.find(&b), nullptr);
}

} // namespace
