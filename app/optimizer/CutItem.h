#pragma once

#include "CutRect.h"

namespace cut {

// One board to cut: its sides as inserted (first along the sheet's first side when not rotated).
struct CutItem
{
    long id = 0;
    long secondId = 0;
    long reserved = 0;
    Length first = 0;
    Length second = 0;
    bool rotatable = false;

    std::int64_t area() const { return first * second; }
};

} // namespace cut
