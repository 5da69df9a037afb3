// Linked into every GL test program: before its first test, whether the display can give the
// 3D engine a GL window at all. Where it cannot (an X server without GLX or without a GL
// visual, a platform other than xcb), the global set-up fails naming why and no test runs;
// else each test's engine start would fail in its fixture, and the fixtures built on it would
// go on with no window and crash the program.

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <string>

#include <GL/glx.h>
#include <X11/Xlib.h>

namespace {

std::string whyNoGLWindow()
{
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb"))
        return "the Qt platform is \"" + platform.toStdString() + "\"; the engine draws into xcb windows";
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return "no X display could be opened";
    std::string reason;
    int errorBase = 0, eventBase = 0;
    if (!glXQueryExtension(display, &errorBase, &eventBase)) {
        reason = "the X server " + std::string(DisplayString(display)) + " has no GLX extension";
    } else {
        const int wanted[] = {GLX_RENDER_TYPE, GLX_RGBA_BIT, GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT, GLX_DOUBLEBUFFER, True,
                              GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8, GLX_DEPTH_SIZE, 16, 0};
        int count = 0;
        GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), wanted, &count);
        if (configs)
            XFree(configs);
        if (count == 0)
            reason = "the X server " + std::string(DisplayString(display))
                     + " offers no double-buffered RGB window visual with a depth buffer";
    }
    XCloseDisplay(display);
    return reason;
}

class GLDisplayProbe : public ::testing::Environment
{
public:
    void SetUp() override
    {
        const std::string reason = whyNoGLWindow();
        ASSERT_TRUE(reason.empty()) << "the 3D engine cannot start here, so no test of this program runs: " << reason;
    }
};

[[maybe_unused]] ::testing::Environment* const probe = ::testing::AddGlobalTestEnvironment(new GLDisplayProbe);

} // namespace
