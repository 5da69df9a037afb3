#pragma once

#include "CutSheet.h"

#include <vector>

namespace cut {

struct CutSolution
{
    std::vector<CutSheet> sheets;
    std::vector<int> unplaced; // items indexes left out
};

} // namespace cut
