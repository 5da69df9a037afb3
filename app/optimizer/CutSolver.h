#pragma once

#include "CutProblem.h"
#include "CutScore.h"
#include "CutSolution.h"
#include "GuillotinePacker.h"
#include "SolveOptions.h"

#include <chrono>
#include <random>
#include <vector>

namespace cut {

// Multi-start search over guillotine packings: every board ordering with every split, fit and
// sheet rule, sheet-by-sheet filling, then randomised orderings that move the boards of the
// emptiest sheet forward, and repacking of a few sheets at a time (the emptiest among them)
// into fewer or better filled ones, until the time is up. The best layout by CutScore is kept.
class CutSolver
{
public:
    explicit CutSolver(const CutProblem& problem);

    CutSolution solve(const SolveOptions& options);

private:
    using Clock = std::chrono::steady_clock;

    std::vector<std::vector<int>> baseOrders() const;
    std::vector<int> weightedOrder(int key, double noise);
    PackRules randomRules();
    void runFixedPasses();
    void runRandomPasses();
    void repackSomeSheets();
    std::vector<int> pickSheets();
    void consider(CutSolution solution);
    void boostEmptiestSheet(const CutSolution& solution);
    bool shouldStop() const;
    void arrange(CutSolution& solution) const;

    const CutProblem& m_problem;
    GuillotinePacker m_packer;
    std::vector<std::vector<int>> m_orders;
    std::vector<double> m_weights;
    std::mt19937 m_random;
    SolveOptions m_options;
    Clock::time_point m_deadline;
    CutSolution m_best;
    CutScore m_bestScore;
    bool m_haveBest = false;
    int m_passes = 0;
    int m_sinceImproved = 0;
    // Fewest sheets by area when there is one stock size and every board fits it, else -1.
    long m_lowerBound = -1;
};

} // namespace cut
