/*
 * Holds an X connection with a tiny off-screen buffer and a GLX context, which can be made current
 * and released again. If any step of the set-up fails, mConnection stays null and offer() and
 * withdraw() do nothing.
 */
#include "Engine/SharedGLDisplay.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

namespace render {

namespace {

// Xlib's error handler gets no pointer of the caller's, so the result passes through this flag.
bool g_creationFailed = false;

// An X error while the context is made only means there is nothing to offer.
int noteCreationError(Display*, XErrorEvent*)
{
    g_creationFailed = true;
    return 0;
}

} // namespace

struct SharedGLDisplay::Connection
{
    Display* display = nullptr;
    GLXPbuffer pbuffer = 0;
    GLXContext context = nullptr;

    // Context and buffer go first because destroying them needs the open display.
    ~Connection()
    {
        if (context)
            glXDestroyContext(display, context);
        if (pbuffer)
            glXDestroyPbuffer(display, pbuffer);
        XCloseDisplay(display);
    }

    // A 1 x 1 pixel buffer and a context for it; false when the display has neither.
    bool makeContext()
    {
        const int configAttributes[] = {GLX_DRAWABLE_TYPE, GLX_PBUFFER_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT, None};
        int count = 0;
        GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), configAttributes, &count);
        if (!configs)
            return false;
        // The handle is taken out before the array is freed; the configuration itself outlives the
        // array.
        const GLXFBConfig config = count > 0 ? configs[0] : nullptr;
        XFree(configs);
        if (!config)
            return false;
        const int bufferAttributes[] = {GLX_PBUFFER_WIDTH, 1, GLX_PBUFFER_HEIGHT, 1, None};
        g_creationFailed = false;
        int (*previous)(Display*, XErrorEvent*) = XSetErrorHandler(&noteCreationError);
        pbuffer = glXCreatePbuffer(display, config, bufferAttributes);
        context = glXCreateNewContext(display, config, GLX_RGBA_TYPE, nullptr, True);
        // X errors arrive late. Waiting for the server here brings them in while the handler above
        // is still installed; the default one would end the process.
        XSync(display, False);
        XSetErrorHandler(previous);
        return !g_creationFailed && pbuffer && context;
    }
};

SharedGLDisplay::SharedGLDisplay()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    // From here the connection owns the display, so a failure below closes it on return.
    auto connection = std::make_unique<Connection>();
    connection->display = display;
    int errorBase = 0;
    int eventBase = 0;
    if (glXQueryExtension(display, &errorBase, &eventBase) && connection->makeContext())
        mConnection = std::move(connection);
}

SharedGLDisplay::~SharedGLDisplay()
{
    // A context that is still current would not be destroyed at once, so it is released first.
    withdraw();
}

void SharedGLDisplay::offer()
{
    if (mConnection)
        glXMakeContextCurrent(mConnection->display, mConnection->pbuffer, mConnection->pbuffer,
                              mConnection->context);
}

void SharedGLDisplay::withdraw()
{
    // A context that someone else has made current is left alone.
    if (mConnection && glXGetCurrentContext() == mConnection->context)
        glXMakeContextCurrent(mConnection->display, None, None, nullptr);
}

} // namespace render
