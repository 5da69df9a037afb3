#include "EngineFixtures.h"

#include <OgreMaterialManager.h>
#include <OgreRenderSystem.h>
#include <OgreSceneManager.h>
#include <OgreTechnique.h>
#include <RTShaderSystem/OgreShaderGenerator.h>

namespace {

using render::OgreEngine;

TEST_F(GLEngineTest, StartsOnGL3PlusWithTheSystemMaterials)
{
    EXPECT_EQ(engine->mRoot->getRenderSystem()->getName(), "OpenGL 3+ Rendering Subsystem");
    EXPECT_TRUE(messages.shown.empty());
    for (const char* name : {"SystemAssemblyMaterial", "SystemProjectMaterial", "SystemHoleContourMaterial",
                             "PreviewContainerContourMaterial", "Default", "Glass"})
        EXPECT_TRUE(Ogre::MaterialManager::getSingleton().resourceExists(name)) << name;
}

} // namespace
