#pragma once

#include "CutProblem.h"
#include "CutSolution.h"

namespace cut {

// What makes one layout better than another, in order: fewer boards left out, less sheet
// material consumed, sheets filled unevenly (full sheets and an empty last one), then waste in
// few large pieces rather than many small ones. Waste must be filled in before scoring.
struct CutScore
{
    std::size_t unplaced = 0;
    Area unplacedArea = 0;
    Area consumedArea = 0;
    double concentration = 0.0;
    double wasteQuality = 0.0;

    static CutScore of(const CutProblem& problem, const CutSolution& solution);
    bool betterThan(const CutScore& other) const;
};

} // namespace cut
