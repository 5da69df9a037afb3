#pragma once

#include "CutPlacement.h"

#include <vector>

namespace cut {

// One used sheet: pieces in the order they were placed, waste pieces once the sheet is final.
struct CutSheet
{
    int stock = 0;
    long id = 0;
    std::vector<CutPlacement> pieces;
    std::vector<CutRect> waste;
    std::int64_t usedArea = 0;
    bool wasteCut = false; // waste holds the pieces of the current placements
};

} // namespace cut
