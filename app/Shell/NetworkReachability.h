#pragma once

// Whether the machine has a network connection that could reach the outside.
class NetworkReachability
{
public:
    // True also when the system cannot tell.
    static bool isReachable();
};
