#pragma once

// Counts the frames a render target starts, for benchmarks that wait for a view's next frame.

#include <OgreRenderTargetListener.h>

class FrameCounter : public Ogre::RenderTargetListener
{
public:
    void preRenderTargetUpdate(const Ogre::RenderTargetEvent&) override { ++frames; }
    int frames = 0;
};
