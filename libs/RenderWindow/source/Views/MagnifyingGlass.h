#pragma once

#include <OgreRenderTargetListener.h>

#include <memory>

namespace Ogre {
class RenderTarget;
}

namespace render {

class OgreView;

// Shows the area under the pointer twice enlarged in a small framed rectangle. One object for
// the process: the views feed it pointer positions and register it with their render windows;
// it draws the pointer's view a second time into a texture of the view's size.
class MagnifyingGlass : public Ogre::RenderTargetListener
{
public:
    static MagnifyingGlass& instance();

    bool isActive() const;
    // On: brings the texture up to date for the view the pointer was last over, if any.
    // Off: releases the texture. Returns true.
    bool setActive(bool on);
    // Stores where the pointer is (view pixels from the top left); returns the active flag.
    bool mouseMove(OgreView* view, int x, int y);
    // A view going away takes the texture that shows it along.
    void forgetView(OgreView* view);
    // The target the enlarged picture is drawn into; none while there is no texture.
    Ogre::RenderTarget* renderTarget() const;

    void preRenderTargetUpdate(const Ogre::RenderTargetEvent& event) override;
    void postRenderTargetUpdate(const Ogre::RenderTargetEvent& event) override;

private:
    MagnifyingGlass();
    ~MagnifyingGlass() override;
    MagnifyingGlass(const MagnifyingGlass&) = delete;
    MagnifyingGlass& operator=(const MagnifyingGlass&) = delete;

    class Impl;
    std::unique_ptr<Impl> mImpl;
};

} // namespace render
