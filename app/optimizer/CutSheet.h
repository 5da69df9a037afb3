#pragma once

#include "CutPiece.h"

#include <vector>

namespace cut {

// One used sheet: pieces in the order they were placed, waste pieces once the sheet is final.
struct CutSheet
{
    int stock = 0;
    long id = 0;
    std::vector<CutPiece> pieces;
    std::vector<CutRect> waste;
    std::int64_t usedArea = 0;
};

} // namespace cut
