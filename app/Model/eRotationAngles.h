#pragma once

// Turns of an item about its container's height axis.
enum eRotationAngles : int
{
    eRotation90 = 0,
    eRotation180 = 1,
    eRotation270 = 2
};
