#pragma once

#include <memory>

namespace render {

// One X display for the render system the engine tries and the one it keeps. The graphics
// driver starts anew on every display a root opens for itself, and the trial's root goes before
// the kept one is made; a root made while this display has a current context takes it instead
// and leaves it open. Without an X display or GLX pixel buffers it offers nothing and each root
// opens its own, as before.
class SharedGLDisplay
{
public:
    SharedGLDisplay();
    ~SharedGLDisplay();

    SharedGLDisplay(const SharedGLDisplay&) = delete;
    SharedGLDisplay& operator=(const SharedGLDisplay&) = delete;

    // Makes a small context of this display current, for a root made now to take the display.
    void offer();
    // No context of this display is current afterwards; the display stays open for its roots.
    void withdraw();

private:
    struct Connection;
    std::unique_ptr<Connection> mConnection;
};

} // namespace render
