#pragma once

#include <cstdint>

namespace cut {

using Length = std::int64_t;
// Sums of areas over many sheets exceed 64 bits at the largest lengths.
using Area = __int128;

struct CutRect
{
    Length x = 0;
    Length y = 0;
    Length w = 0;
    Length h = 0;

    Length right() const { return x + w; }
    Length top() const { return y + h; }
    std::int64_t area() const { return w * h; }
    bool isEmpty() const { return w <= 0 || h <= 0; }
};

} // namespace cut
