#pragma once

#include "CutRect.h"

namespace cut {

// A board placed on a sheet: item indexes the problem's items.
struct CutPlacement
{
    int item = 0;
    CutRect rect;
    bool rotated = false;
};

} // namespace cut
