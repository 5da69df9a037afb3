#include "EngineFixtures.h"

#include "Shell/ApplicationSettings.h"
#include "Shell/RendererIdSettings.h"

#include <OgreMaterialManager.h>
#include <OgreRenderSystem.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreTechnique.h>
#include <Overlay/OgreFontManager.h>
#include <RTShaderSystem/OgreShaderGenerator.h>

#include <QFile>
#include <QSettings>

namespace {

using render::OgreEngine;

// Application settings over the temporary store, with a data folder of their own for the
// configuration file they save on the way out.
class ApplicationSettingsScope
{
public:
    ApplicationSettingsScope()
        : mPrevious(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", mData.path().toUtf8());
        mSettings = std::make_unique<ApplicationSettings>();
        mIds = std::make_unique<RendererIdSettings>(*mSettings);
    }
    ~ApplicationSettingsScope()
    {
        mIds.reset();
        mSettings.reset();
        qputenv("XDG_DATA_HOME", mPrevious);
    }
    ApplicationSettings& settings() { return *mSettings; }
    RendererIdSettings* ids() { return mIds.get(); }

private:
    QTemporaryDir mData;
    QByteArray mPrevious;
    std::unique_ptr<ApplicationSettings> mSettings;
    std::unique_ptr<RendererIdSettings> mIds;
};

class EngineStart : public GLEngineTest
{
protected:
    void SetUp() override {}
};

TEST_F(EngineStart, ChoosesGL3PlusAndRecordsItAsTheCurrentRenderer)
{
    ApplicationSettingsScope application;
    QSettings().setValue("current-renderer-id", 5);
    startEngine(application.ids());
    EXPECT_EQ(engine->mRoot->getRenderSystem()->getName(), "OpenGL 3+ Rendering Subsystem");
    EXPECT_EQ(QSettings().value("current-renderer-id").toInt(), 0);
    EXPECT_TRUE(messages.shown.empty());
    stopEngine();
}

TEST_F(EngineStart, APreferredGLRendererIsTriedFirst)
{
    ApplicationSettingsScope application;
    application.settings().setPreferredRenderId(ApplicationSettings::LegacyOpenGL2Renderer);
    startEngine(application.ids());
    EXPECT_EQ(engine->mRoot->getRenderSystem()->getName(), "OpenGL Rendering Subsystem");
    EXPECT_EQ(QSettings().value("current-renderer-id").toInt(), 1);
    stopEngine();
}

TEST_F(EngineStart, HasTheSystemMaterialsTheFontAndTheShaderGenerator)
{
    startEngine();
    for (const char* name : {"SystemAssemblyMaterial", "SystemSelectedAssemblyMaterial", "SystemProjectMaterial",
                             "SystemProjectTransparentMaterial", "SystemProjectHiddenMaterial",
                             "SystemProjectContourMaterial", "SystemHoleContourMaterial",
                             "SystemInvalidHoleContourMaterial", "SystemSelectedProjectContourMaterial",
                             "PreviewContainerContourMaterial", "Default", "Glass", "Mirror", "Plastic"})
        EXPECT_TRUE(Ogre::MaterialManager::getSingleton().resourceExists(name, Ogre::RGN_DEFAULT)) << name;
    EXPECT_NE(Ogre::RTShader::ShaderGenerator::getSingletonPtr(), nullptr);
    {
        Ogre::FontPtr font = Ogre::FontManager::getSingleton().getByName("BlueHighway");
        ASSERT_TRUE(font);
        font->load();
        EXPECT_EQ(font->getType(), Ogre::FT_TRUETYPE);
        EXPECT_TRUE(font->getMaterial());
    }
    stopEngine();
}

TEST_F(EngineStart, StopsAndStartsAgainInOneProcess)
{
    startEngine();
    stopEngine();
    EXPECT_EQ(OgreEngine::instance(), nullptr);
    startEngine();
    EXPECT_NE(engine->getMaterial("Glass"), nullptr);
    EXPECT_TRUE(Ogre::MaterialManager::getSingleton().resourceExists("SystemProjectMaterial", Ogre::RGN_DEFAULT));
    stopEngine();
}

TEST_F(EngineStart, WithoutResourcesTheStartFailsWithAMessage)
{
    QTemporaryDir noResources;
    render::EngineSetup setup;
    setup.resourceFolder = noResources.path();
    setup.sink = std::make_unique<RecordingLogManager>(messages);
    EXPECT_EQ(OgreEngine::createInstance(store.path() + "/ogre.log", std::move(setup)), nullptr);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].type, render::LogManager::LT_WARNING);
    EXPECT_EQ(messages.shown[0].title, "Error loading");
    EXPECT_EQ(messages.shown[0].text, "Unable to load resources for 3d engine.");
}

} // namespace
