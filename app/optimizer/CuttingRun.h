#pragma once

#include "CuttingJob.h"
#include "OptimizationResults.h"

#include <QString>

#include <atomic>
#include <functional>
#include <set>
#include <vector>

class IOptimizer;

// Drives the engine over material groups in three steps: prepare reads the model into plain
// numbers (interface thread), solve hands one group to the engine and copies its answer out
// (any thread, the model untouched), apply turns the answer into result sheets (interface
// thread).
class CuttingRun
{
public:
    // The parts tree's facts about a board: its up face and its part number (0: none).
    struct BoardFacts
    {
        int surfaceIndex = 0;
        unsigned partNumber = 0;
    };
    using FactsLookup = std::function<BoardFacts(const ItemIdentifier&)>;
    // False when the board is gone from the model since prepare; such a board is left out.
    using PresenceCheck = std::function<bool(const CuttingJobBoard&)>;

    static constexpr double kMaxEngineLength = 210000000.0;

    // Groups without a board to cut are left out. With checkedOnly, only boards whose
    // identifier is among checked take part.
    static std::vector<CuttingJobGroup> prepare(const std::vector<OptimizationGroup>& groups, bool checkedOnly,
                                                const std::vector<ItemIdentifier>& checked, double bladeWidth,
                                                double trimWidth);
    // The engine's onFinish is read directly inside StartGuillotine, on the solving thread.
    // A cancel seen once the problem is handed over skips the solve (an empty solution); one
    // that comes later reaches the engine as its stop.
    static CuttingJobSolution solve(IOptimizer& engine, const CuttingJobGroup& job,
                                    const std::atomic<bool>* cancel = nullptr);
    static void apply(const CuttingJobGroup& job, const CuttingJobSolution& solution, OptimizationResults& results,
                      const FactsLookup& facts, const PresenceCheck& present);

    // All three for every group on this thread, without a parts tree.
    static OptimizationResults run(IOptimizer& engine, const std::vector<OptimizationGroup>& groups,
                                   double bladeWidth, double trimWidth);

    // 10000, divided by ten until the longest of the lengths fits the engine.
    static double scaleFor(double longest);
    // Why the group cannot be cut, or empty: its stock's thickness or sizes are not finite,
    // above 0 and at most the stock sizes dialog's 4,000,000, it has no stock size, the stock
    // takes none of its boards, or a board would be cut at a size of 0 engine units.
    // prepare leaves such groups out.
    static QString refusalOf(const OptimizationGroup& group, double bladeWidth, double trimWidth);

private:
    static CuttingJobGroup prepareGroup(const OptimizationGroup& group, bool checkedOnly,
                                        const std::set<ItemIdentifier>& checked, double bladeWidth,
                                        double trimWidth);
    static void feed(IOptimizer& engine, const CuttingJobGroup& job);
    static CuttingJobSolution read(IOptimizer& engine);
    static void applySheet(const CuttingJobGroup& job, const CuttingJobSheet& sheet, OptimizationResults& results,
                           const FactsLookup& facts, const PresenceCheck& present);
};
