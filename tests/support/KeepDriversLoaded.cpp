// Linked only into sanitized builds: the test programs, and the program the tests start.
//
// Mesa's loader unloads its DRI driver when a display closes; what the driver still holds
// then can no longer be reached or named, and the leak check reports it as ours (its stacks
// end in an unknown module). Sanitized runs keep the drivers mapped until exit.
#include <dlfcn.h>
#include <link.h>

#include <cstring>

extern "C" int dlclose(void* handle)
{
    static const auto unload = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_NEXT, "dlclose"));
    link_map* library = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &library) == 0 && library && std::strstr(library->l_name, "_dri.so"))
        return 0;
    return unload(handle);
}
