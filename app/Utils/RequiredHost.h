#pragma once

#include <functional>

// Stops the program, naming the host: a host the program always installs is missing, a fault of its wiring.
[[noreturn]] void failMissingHost(const char* host);

// The host behind a seam that start-up always fills; its absence stops at the call instead of being tested for.
// For the seams that say only whether their host is installed.
inline void requireInstalled(bool installed, const char* host)
{
    if (!installed)
        failMissingHost(host);
}

template <class Host>
Host& requiredHost(Host* host, const char* name)
{
    if (!host)
        failMissingHost(name);
    return *host;
}

template <class Signature>
const std::function<Signature>& requiredHost(const std::function<Signature>& host, const char* name)
{
    if (!host)
        failMissingHost(name);
    return host;
}
