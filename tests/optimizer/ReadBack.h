#pragma once

#include "CuttingJob.h"

#include <vector>

class IOptimizer;

namespace cut {
struct CutProblem;
struct CutSolution;
} // namespace cut

// A solution as the layout widget reads it inside onFinish.
struct ReadBack
{
    struct Rect
    {
        long x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    struct Board
    {
        Rect rect;
        bool rotated = false;
        long id = -1;
    };
    struct Sheet
    {
        long id = -1;
        long first = 0;
        long second = 0;
        std::vector<Board> boards;
        std::vector<Rect> waste;
    };

    std::vector<Sheet> sheets;
    bool finished = false;

    // Hands the job over in the layout widget's calling order and reads the solution back
    // within onFinish.
    static ReadBack run(IOptimizer& engine, const CuttingJob& job, long level = 100);
    // A solution of the engine's search as the engine would answer it, for a search run
    // without the engine.
    static ReadBack of(const cut::CutProblem& problem, const cut::CutSolution& solution);

    // The same sheets in the same order, every board in the same place and turn, as many waste
    // pieces.
    static bool sameLayout(const ReadBack& a, const ReadBack& b);

    long placedCount() const;
    double wastePercent() const;
};
