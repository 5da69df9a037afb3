#include "PeakMemory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#define PV_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PV_ADDRESS_SANITIZER 1
#endif
#endif

PeakMemory::PeakMemory()
{
#ifdef PV_ADDRESS_SANITIZER
    // AddressSanitizer keeps freed blocks in quarantine, so the resident peak says nothing here.
    return;
#endif
    if (std::FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
        m_available = std::fputs("5", refs) >= 0;
        m_available = std::fclose(refs) == 0 && m_available;
    }
    m_startKiB = statusField("VmRSS:");
}

long PeakMemory::growthKiB() const
{
    return statusField("VmHWM:") - m_startKiB;
}

long PeakMemory::statusField(const char* name)
{
    long value = -1;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, name, std::strlen(name)) == 0)
                value = std::atol(line + std::strlen(name));
        std::fclose(status);
    }
    return value;
}
