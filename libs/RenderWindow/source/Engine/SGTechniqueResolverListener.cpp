/*
 * Connects the material manager to the shader generator. A missing scheme gets a generated
 * technique on demand, and the two illumination hooks keep the generated lighting passes in step
 * with the ones the engine makes and clears. All three act just on schemes the generator has a
 * render state for.
 */
#include "Engine/SGTechniqueResolverListener.h"

#include <OgreMaterial.h>
#include <OgreTechnique.h>
#include <RTShaderSystem/OgreShaderGenerator.h>

namespace render {

SGTechniqueResolverListener::SGTechniqueResolverListener(Ogre::RTShader::ShaderGenerator* generator)
    : mShaderGenerator(generator)
{
}

Ogre::Technique* SGTechniqueResolverListener::handleSchemeNotFound(
    unsigned short, const Ogre::String& schemeName, Ogre::Material* originalMaterial, unsigned short,
    const Ogre::Renderable*)
{
    // Null tells the engine that this listener has no technique for the scheme.
    if (!mShaderGenerator->hasRenderState(schemeName))
        return nullptr;
    // The material's default scheme is the model for the new technique.
    const bool created = mShaderGenerator->createShaderBasedTechnique(
        *originalMaterial, Ogre::MaterialManager::DEFAULT_SCHEME_NAME, schemeName);
    if (!created)
        return nullptr;
    // Validation generates the shaders, so it comes before the technique is handed out.
    mShaderGenerator->validateMaterial(schemeName, originalMaterial->getName(),
                                       originalMaterial->getGroup());
    // Creation reports success but not the technique, so it is looked up by its scheme name.
    for (Ogre::Technique* technique : originalMaterial->getTechniques()) {
        if (technique->getSchemeName() == schemeName)
            return technique;
    }
    return nullptr;
}

bool SGTechniqueResolverListener::afterIlluminationPassesCreated(Ogre::Technique* technique)
{
    if (!mShaderGenerator->hasRenderState(technique->getSchemeName()))
        return false;
    const Ogre::Material* material = technique->getParent();
    mShaderGenerator->validateMaterialIlluminationPasses(technique->getSchemeName(),
                                                         material->getName(), material->getGroup());
    return true;
}

// Counterpart of afterIlluminationPassesCreated(): the generator lets go of its passes while they
// still exist.
bool SGTechniqueResolverListener::beforeIlluminationPassesCleared(Ogre::Technique* technique)
{
    if (!mShaderGenerator->hasRenderState(technique->getSchemeName()))
        return false;
    const Ogre::Material* material = technique->getParent();
    mShaderGenerator->invalidateMaterialIlluminationPasses(technique->getSchemeName(),
                                                           material->getName(), material->getGroup());
    return true;
}

} // namespace render
