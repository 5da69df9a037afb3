#include <QApplication>
#include <gtest/gtest.h>

#include <clocale>

#ifdef PV_KEEP_DRIVERS_LOADED
#include <dlfcn.h>
#include <link.h>

#include <cstring>

// Mesa's loader unloads its DRI driver when a display closes; what the driver still
// holds then can no longer be reached or named, and the leak check reports it as ours
// (its stacks end in an unknown module). Sanitized runs keep the drivers mapped until exit.
extern "C" int dlclose(void* handle)
{
    static const auto unload = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_NEXT, "dlclose"));
    link_map* library = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &library) == 0 && library && std::strstr(library->l_name, "_dri.so"))
        return 0;
    return unload(handle);
}
#endif

// Model and widget tests need a QApplication (entities hold QPixmaps); the platform comes
// from QT_QPA_PLATFORM, offscreen unless a test area runs on a real X display.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
