// The run-time shader system of the engine.
#include "Engine/OgreEngine.h"

#include "Engine/RenderObjectTracker.h"
#include "Engine/SGTechniqueResolverListener.h"

#include <OgreException.h>
#include <OgreGpuProgramManager.h>
#include <OgreMaterialManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreTextureManager.h>
#include <RTShaderSystem/OgreShaderGenerator.h>

#include <QDebug>

namespace render {

namespace {

// A unit without a picture samples Ogre's stand-in texture, which Ogre makes when a frame first
// needs it. Made then, with mipmaps, building them had the driver compile a shader at every
// first open; made here without them. No such unit shows what it reads: its colour comes from
// elsewhere, and its alpha, where taken, is 1 at every level of the stand-in.
void makeStandInTexture()
{
    Ogre::TextureManager& textures = Ogre::TextureManager::getSingleton();
    const auto mipmaps = textures.getDefaultNumMipmaps();
    textures.setDefaultNumMipmaps(0);
    textures._getWarningTexture();
    textures.setDefaultNumMipmaps(mipmaps);
}

} // namespace

bool OgreEngine::initializeRTSS()
{
    if (!mSceneManager || !mPreviewSceneManager || !Ogre::GpuProgramManager::getSingletonPtr()
        || !Ogre::RTShader::ShaderGenerator::initialize()) {
        showErrorMessage("Plankvane3D", "Could not start application. The shader system is not available.\n"
                                        "See details in the log file.");
        return false;
    }
    mShaderGenerator = Ogre::RTShader::ShaderGenerator::getSingletonPtr();
    mTechniqueResolver = std::make_unique<SGTechniqueResolverListener>(mShaderGenerator);
    Ogre::MaterialManager::getSingleton().addListener(mTechniqueResolver.get());
    mShaderGenerator->addSceneManager(mSceneManager);
    mShaderGenerator->addSceneManager(mPreviewSceneManager);
    mSceneManager->addRenderObjectListener(&renderObjectTracker());
    mPreviewSceneManager->addRenderObjectListener(&renderObjectTracker());
    try {
        Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    } catch (const Ogre::Exception& error) {
        qCritical().noquote() << QString::fromStdString(error.getFullDescription());
        showErrorMessage("Plankvane3D", "Could not start application. The shader system is not available.\n"
                                        "See details in the log file.");
        return false;
    }
    makeStandInTexture();
    createMaterials();
    return true;
}

void OgreEngine::shutdownRTSS()
{
    if (mShaderGenerator)
        mShaderGenerator->removeAllShaderBasedTechniques();
    if (Ogre::GpuProgramManager* programs = Ogre::GpuProgramManager::getSingletonPtr())
        programs->removeAll();
    if (mTechniqueResolver) {
        Ogre::MaterialManager::getSingleton().removeListener(mTechniqueResolver.get());
        mTechniqueResolver.reset();
    }
    if (mShaderGenerator) {
        mShaderGenerator->invalidateScheme(Ogre::RTShader::ShaderGenerator::DEFAULT_SCHEME_NAME);
        mShaderGenerator->validateScheme(Ogre::RTShader::ShaderGenerator::DEFAULT_SCHEME_NAME);
    }
}

QString OgreEngine::describeLastRenderedObject() const
{
    return renderObjectTracker().describeLastRenderedObject();
}

} // namespace render
