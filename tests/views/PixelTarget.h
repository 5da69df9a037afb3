#pragma once

#include <OgreRenderTarget.h>

// A render target of a fixed size that draws nothing: a camera's viewport on it has a width in
// pixels, which the outline editor's hit tests need.
class PixelTarget : public Ogre::RenderTarget
{
public:
    PixelTarget(unsigned width, unsigned height)
    {
        mWidth = width;
        mHeight = height;
        mName = "PixelTarget";
    }
    void copyContentsToMemory(const Ogre::Box&, const Ogre::PixelBox&, FrameBuffer) override {}
    bool requiresTextureFlipping() const override { return false; }
};
