#pragma once

#include <memory>
#include <unordered_map>

namespace Ogre {
class RenderSystem;
class RenderTarget;
class VertexData;
}

namespace render {

// Vertices in shared buffers as each window draws them: the same buffers under a layout of the
// window's own. GL keeps a layout's vertex array for one context, and each view's window has a
// context of its own; with one layout for all, every view's frame would delete the array the
// last view built and build it again.
class WindowVertexData
{
public:
    // Declares the layout of the meshes drawn from the shared buffers; made once the render
    // system runs, and gone before it.
    WindowVertexData();
    ~WindowVertexData();
    WindowVertexData(const WindowVertexData&) = delete;
    WindowVertexData& operator=(const WindowVertexData&) = delete;

    // The buffers and count the windows draw; after a change, `rebind`.
    Ogre::VertexData& written() { return *mWritten; }
    // Gives every window's copy the written buffers and count.
    void rebind();
    // The copy of the window the render system draws into now, or the written one outside a
    // window's frame.
    Ogre::VertexData& current();

private:
    void bind(Ogre::VertexData& copy) const;

    std::unique_ptr<Ogre::VertexData> mWritten;
    Ogre::RenderSystem* mSystem;
    // A window that goes leaves its copy, which a later window at its address takes over; the
    // render system forgets the arrays of a context that goes.
    std::unordered_map<const Ogre::RenderTarget*, std::unique_ptr<Ogre::VertexData>> mWindows;
    const Ogre::RenderTarget* mLastTarget = nullptr;
    Ogre::VertexData* mLast = nullptr;
};

} // namespace render
