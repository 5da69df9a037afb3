#include "PeakMemory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

PeakMemory::PeakMemory()
{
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
