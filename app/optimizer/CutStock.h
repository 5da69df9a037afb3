#pragma once

#include "CutRect.h"

namespace cut {

// A run of identical sheets with consecutive ids; n stock sheets of one size are one run, so
// nothing is held per sheet until a sheet is used.
struct CutStock
{
    long firstId = 0;
    long count = 0;
    Length first = 0;
    Length second = 0;
    Length trims[4] = {0, 0, 0, 0};
    long reserved[3] = {0, 0, 0};

    // Trims in the order: along x = 0, along y = 0, along x = first, along y = second.
    CutRect usable() const
    {
        return {trims[0], trims[1], first - trims[0] - trims[2], second - trims[1] - trims[3]};
    }
    std::int64_t area() const { return first * second; }
};

} // namespace cut
