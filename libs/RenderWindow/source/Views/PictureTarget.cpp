/*
 * Keeps one render texture of 16-bit pixels for off-screen drawing and turns its contents into a
 * pixmap. A picture calls prepare() first, since the other steps work on the render target it
 * creates, then adds a viewport, draws, reads the pixels back and removes the viewport. Reading
 * goes through a buffer that is reused between pictures and a lookup table that widens each pixel
 * to 32 bits.
 */
#include "Views/PictureTarget.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreRenderTexture.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>
#include <RTShaderSystem/OgreShaderGenerator.h>

#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace render {

namespace {

// Every A1R5G5B5 pixel as an ARGB32 one, each five bits widened to eight as GL widens them.
const std::vector<QRgb>& widenedPixels()
{
    // Built once, on first use: 65536 entries, one for each 16-bit value, so that widening a pixel
    // costs a single lookup.
    static const std::vector<QRgb> table = [] {
        std::vector<QRgb> pixels(1u << 16);
        // The top three bits are repeated at the bottom so that the full range is reached: 31
        // gives 248 | 7 = 255, 16 gives 128 | 4 = 132, and 0 stays 0.
        const auto eight = [](unsigned five) { return (five << 3) | (five >> 2); };
        for (unsigned p = 0; p < pixels.size(); ++p)
            pixels[p] = qRgba(static_cast<int>(eight((p >> 10) & 31)), static_cast<int>(eight((p >> 5) & 31)),
                              static_cast<int>(eight(p & 31)), (p & 0x8000) ? 255 : 0);
        return pixels;
    }();
    return table;
}

// The picture in 32 bits: RGB32 when every pixel is opaque, which a pixmap takes as it is.
QImage widened(const std::vector<std::uint16_t>& native, int width, int height)
{
    const std::vector<QRgb>& table = widenedPixels();
    QImage image(width, height, QImage::Format_ARGB32);
    auto* out = reinterpret_cast<QRgb*>(image.bits());
    // Starts as the alpha bit alone and is ANDed with each pixel, so it ends as zero as soon as
    // one pixel is transparent.
    std::uint16_t opaque = 0x8000;
    for (std::size_t i = 0; i < native.size(); ++i) {
        out[i] = table[native[i]];
        opaque &= native[i];
    }
    // Both formats use 32 bits a pixel, so the image is relabelled in place without converting its
    // data.
    if (opaque)
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

} // namespace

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
        // The texture manager may already be gone at shutdown; then only the references held here
        // are dropped.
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
    // mTexture keeps the texture object alive even after the manager has dropped it, so holding
    // the pointer is not enough: the name must still be registered as well.
    const bool kept = mTexture && textures.resourceExists(mName, mTexture->getGroup())
                      && mTexture->getWidth() == width && mTexture->getHeight() == height;
    if (kept)
        return;
    // The old texture has to leave the manager first, because creating a second one under the same
    // name in the same group fails.
    release();
    mTexture = textures.createManual(mName, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME,
                                     Ogre::TEX_TYPE_2D, width, height, 1, 0, kFormat,
                                     Ogre::TU_RENDERTARGET, nullptr, false, 0);
    mTarget = mTexture->getBuffer(0, 0)->getRenderTarget();
    mTarget->setAutoUpdated(false);
}

Ogre::Viewport* PictureTarget::addViewport(Ogre::Camera* camera, const Ogre::ColourValue& background) const
{
    // The viewport covers the whole target at Z-order 0. Ogre refuses a second one at the same
    // order, so the previous picture's viewport must be removed before this is called again.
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

void PictureTarget::readInto(QPixmap& pixmap, int width, int height)
{
    const unsigned w = mTarget->getWidth();
    const unsigned h = mTarget->getHeight();
    // The texture's own 16-bit pixels: the driver copies them out without a conversion.
    mNative.resize(static_cast<std::size_t>(w) * h);
    // The box only wraps mNative's memory, so the copy below fills the vector directly; its format
    // must match the 16-bit elements.
    const Ogre::PixelBox pixels(w, h, 1, kFormat, mNative.data());
    mTarget->copyContentsToMemory(Ogre::Box(0, 0, w, h), pixels, Ogre::RenderTarget::FB_AUTO);
    QImage image = widened(mNative, static_cast<int>(w), static_cast<int>(h));
    // The target may differ from the size asked for, and the aspect ratio is then not preserved.
    if (image.width() != width || image.height() != height)
        image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    pixmap = QPixmap::fromImage(std::move(image));
}

} // namespace render
