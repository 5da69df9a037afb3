#pragma once

#include <OgreMaterialManager.h>

namespace Ogre::RTShader {
class ShaderGenerator;
}

namespace render {

// Makes the shader generator build a shader technique the first time a material is drawn in
// a scheme that has a render state.
class SGTechniqueResolverListener : public Ogre::MaterialManager::Listener
{
public:
    explicit SGTechniqueResolverListener(Ogre::RTShader::ShaderGenerator* generator);

    Ogre::Technique* handleSchemeNotFound(unsigned short schemeIndex, const Ogre::String& schemeName,
                                          Ogre::Material* originalMaterial, unsigned short lodIndex,
                                          const Ogre::Renderable* renderable) override;
    bool afterIlluminationPassesCreated(Ogre::Technique* technique) override;
    bool beforeIlluminationPassesCleared(Ogre::Technique* technique) override;

private:
    Ogre::RTShader::ShaderGenerator* mShaderGenerator;
};

} // namespace render
