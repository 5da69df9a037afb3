#include "EngineFixtures.h"

#include "Engine/RenderFailureLog.h"
#include "Engine/RenderObjectTracker.h"

#include <OgreException.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreSceneManager.h>
#include <OgreTechnique.h>

#include <QStringList>

namespace {

using render::renderObjectTracker;

using RenderTracking = HeadlessEngineTest;

Ogre::Renderable* section(Ogre::ManualObject* object)
{
    return object->getSections().front();
}

Ogre::ManualObject* triangle(Ogre::SceneManager* scene, bool normals, bool uv)
{
    Ogre::ManualObject* object = scene->createManualObject();
    object->begin("Default", Ogre::RenderOperation::OT_TRIANGLE_LIST);
    for (int i = 0; i < 3; ++i) {
        object->position(static_cast<float>(i), 0, static_cast<float>(i % 2));
        if (normals)
            object->normal(0, 1, 0);
        if (uv)
            object->textureCoord(0, 0);
    }
    object->end();
    return object;
}

TEST_F(RenderTracking, NothingSubmittedYet)
{
    EXPECT_EQ(engine->describeLastRenderedObject(), "no object had been submitted yet");
}

TEST_F(RenderTracking, NamesTheMaterialPassAndVertexLayout)
{
    Ogre::ManualObject* object = triangle(engine->mSceneManager, true, true);
    const Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName("Default", Ogre::RGN_DEFAULT);
    renderObjectTracker().notifyRenderSingleObject(section(object), material->getTechnique(0)->getPass(1), nullptr,
                                                   nullptr, false);
    EXPECT_EQ(engine->describeLastRenderedObject(),
              "material 'Default' pass 1, mesh supplies [POSITION, NORMAL, TEXCOORD]");
}

TEST_F(RenderTracking, WithoutAPassTheMaterialIsUnnamed)
{
    Ogre::ManualObject* object = triangle(engine->mSceneManager, false, false);
    renderObjectTracker().notifyRenderSingleObject(section(object), nullptr, nullptr, nullptr, false);
    EXPECT_EQ(engine->describeLastRenderedObject(), "material '' pass 0, mesh supplies [POSITION]");
}

TEST_F(RenderTracking, TheEngineEndForgetsTheLastObject)
{
    Ogre::ManualObject* object = triangle(engine->mSceneManager, false, false);
    renderObjectTracker().notifyRenderSingleObject(section(object), nullptr, nullptr, nullptr, false);
    session.stop();
    EXPECT_EQ(renderObjectTracker().describeLastRenderedObject(), "no object had been submitted yet");
}

QStringList g_criticals;

void recordCritical(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtCriticalMsg)
        g_criticals << text;
}

TEST(RenderFailures, AreLoggedOncePerTextAtEachPlace)
{
    g_criticals.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordCritical);
    render::RenderFailureLog frame(QStringLiteral("OgreView::update() renderOneFrame"));
    render::RenderFailureLog picture(QStringLiteral("picture"));
    const Ogre::RenderingAPIException broken(0, "broken", "test", __FILE__, __LINE__);
    const Ogre::RenderingAPIException other(0, "other", "test", __FILE__, __LINE__);
    EXPECT_TRUE(frame.report(broken));
    EXPECT_FALSE(frame.report(broken));
    EXPECT_TRUE(frame.report(other));
    EXPECT_TRUE(picture.report(broken));
    qInstallMessageHandler(previous);
    ASSERT_EQ(g_criticals.size(), 3);
    EXPECT_TRUE(g_criticals[0].startsWith(
        "OgreView::update() renderOneFrame failed while drawing no object had been submitted yet - "));
    EXPECT_TRUE(g_criticals[0].contains("broken"));
    EXPECT_TRUE(g_criticals[1].contains("other"));
}

} // namespace
