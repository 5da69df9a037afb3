#pragma once

// The six sides of a box: the low and high ends of the depth, width and height axes. A hole
// on a face names its side with it (-1: none).
enum eSurfaces : int
{
    eNoSide = -1,
    eBackSide = 0,
    eFrontSide = 1,
    eLeftSide = 2,
    eRightSide = 3,
    eBottomSide = 4,
    eTopSide = 5
};
