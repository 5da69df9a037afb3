#pragma once

// Turns of an item about its container's height axis.
enum eRotationAngles : int
{
    eRotate90 = 0,
    eRotate180 = 1,
    eRotate270 = 2
};
