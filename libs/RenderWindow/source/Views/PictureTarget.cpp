#include "Views/PictureTarget.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreRenderTexture.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>
#include <RTShaderSystem/OgreShaderGenerator.h>

#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <utility>

namespace render {

PictureTarget::PictureTarget(std::string name)
    : mName(std::move(name))
{
}

PictureTarget::~PictureTarget()
{
    release();
}

void PictureTarget::release()
{
    if (mTexture) {
        removeViewports();
        if (Ogre::TextureManager* textures = Ogre::TextureManager::getSingletonPtr())
            textures->remove(mTexture);
    }
    mTexture.reset();
    mTarget = nullptr;
}

void PictureTarget::prepare(unsigned width, unsigned height)
{
    width = std::max(1u, width);
    height = std::max(1u, height);
    Ogre::TextureManager& textures = Ogre::TextureManager::getSingleton();
    const bool kept = mTexture && textures.resourceExists(mName, mTexture->getGroup())
                      && mTexture->getWidth() == width && mTexture->getHeight() == height;
    if (kept)
        return;
    release();
    mTexture = textures.createManual(mName, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME,
                                     Ogre::TEX_TYPE_2D, width, height, 1, 0, Ogre::PF_A1R5G5B5,
                                     Ogre::TU_RENDERTARGET, nullptr, false, 0);
    mTarget = mTexture->getBuffer(0, 0)->getRenderTarget();
    mTarget->setAutoUpdated(false);
}

Ogre::Viewport* PictureTarget::addViewport(Ogre::Camera* camera, const Ogre::ColourValue& background) const
{
    Ogre::Viewport* viewport = mTarget->addViewport(camera, 0, 0, 0, 1, 1);
    viewport->setBackgroundColour(background);
    viewport->setClearEveryFrame(true);
    viewport->setOverlaysEnabled(false);
    // GL3+ draws only through the generated shaders.
    viewport->setMaterialScheme(Ogre::RTShader::ShaderGenerator::DEFAULT_SCHEME_NAME);
    return viewport;
}

void PictureTarget::removeViewports() const
{
    if (mTarget)
        mTarget->removeAllViewports();
}

void PictureTarget::readInto(QPixmap& pixmap, int width, int height) const
{
    const unsigned w = mTarget->getWidth();
    const unsigned h = mTarget->getHeight();
    QImage image(static_cast<int>(w), static_cast<int>(h), QImage::Format_RGBA8888);
    const Ogre::PixelBox pixels(w, h, 1, Ogre::PF_BYTE_RGBA, image.bits());
    mTarget->copyContentsToMemory(Ogre::Box(0, 0, w, h), pixels, Ogre::RenderTarget::FB_AUTO);
    if (image.width() != width || image.height() != height)
        image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    pixmap = QPixmap::fromImage(std::move(image));
}

} // namespace render
