#pragma once

#include <limits>

namespace cut {

struct SolveOptions
{
    double seconds = 1.0; // the search stops at the first pass that ends after this
    int maxPasses = std::numeric_limits<int>::max();
    unsigned seed = 1;
};

} // namespace cut
