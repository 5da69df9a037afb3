#pragma once

#include <OgreColourValue.h>
#include <OgreTexture.h>

#include <cstdint>
#include <string>
#include <vector>

class QPixmap;

namespace Ogre {
class Camera;
class RenderTarget;
class Viewport;
} // namespace Ogre

namespace render {

// The off-screen texture a view draws its pictures into: kept from one picture to the next
// and made again only for another size or after the engine forgot its textures. Each picture
// adds its viewport and takes it away again.
class PictureTarget
{
public:
    explicit PictureTarget(std::string name);
    ~PictureTarget();
    PictureTarget(const PictureTarget&) = delete;
    PictureTarget& operator=(const PictureTarget&) = delete;

    // Makes the target ready at that size (at least 1 x 1), not drawn automatically.
    void prepare(unsigned width, unsigned height);
    Ogre::RenderTarget* target() const { return mTarget; }
    Ogre::Viewport* addViewport(Ogre::Camera* camera, const Ogre::ColourValue& background) const;
    void removeViewports() const;
    // The drawn pixels, scaled to the size asked, into the pixmap.
    void readInto(QPixmap& pixmap, int width, int height);

private:
    static constexpr Ogre::PixelFormat kFormat = Ogre::PF_A1R5G5B5;

    void release();

    std::string mName;
    Ogre::TexturePtr mTexture;
    Ogre::RenderTarget* mTarget = nullptr;
    // The last picture's pixels as read, kept so that the next one of that size allocates nothing.
    std::vector<std::uint16_t> mNative;
};

} // namespace render
