#pragma once

#include "CutSheet.h"

#include <algorithm>
#include <vector>

namespace cut {

struct CutSolution
{
    std::vector<CutSheet> sheets;
    std::vector<int> unplaced; // items indexes left out

    // The sheet with the least area used, the one a search for a sheet fewer empties first.
    std::vector<CutSheet>::const_iterator emptiest() const
    {
        return std::min_element(sheets.begin(), sheets.end(),
                                [](const CutSheet& l, const CutSheet& r) { return l.usedArea < r.usedArea; });
    }
};

} // namespace cut
