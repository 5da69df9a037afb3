#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>

namespace cut {

// The search is measured in steps of work, so that a job gives the same layout on any machine
// and under any load; the time is only a safety cap.
struct SolveOptions
{
    std::uint64_t steps = std::numeric_limits<std::uint64_t>::max();
    // Further steps for the search over whole layouts for fewer sheets, spent only while the
    // layout has more sheets than the lower bound (one stock size alone).
    std::uint64_t fewerSheetsSteps = 0;
    // Further steps for the search over which boards share a sheet, after the one above.
    std::uint64_t sheetSetSteps = 0;
    double seconds = 1.0; // the safety cap: the search stops at the first pass ending after it
    int maxPasses = std::numeric_limits<int>::max();
    unsigned seed = 1;
    // The search as it was before its moves over whole layouts, kept only so that the benchmark
    // can compare the two.
    bool earlierSearch = false;
    // The steps of the three searches together, as the progress and the time cap count them.
    std::uint64_t allSteps() const { return steps + fewerSheetsSteps + sheetSetSteps; }
    // Set from any thread to end the search at its next pass; the best layout so far stands.
    const std::atomic<bool>* stop = nullptr;
    // Called between passes with the steps done so far.
    std::function<void(std::uint64_t steps)> onPass;
};

} // namespace cut
