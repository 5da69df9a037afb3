#pragma once

#include "CutProblem.h"
#include "CutScore.h"
#include "CutSolution.h"
#include "GuillotinePacker.h"
#include "SolveOptions.h"
#include "WasteCutter.h"

#include <chrono>
#include <limits>
#include <random>
#include <vector>

namespace cut {

// Multi-start search over guillotine packings: every board ordering with every split, fit and
// sheet rule, sheet-by-sheet filling; then an improvement phase that mixes randomised
// orderings moving the boards of the emptiest sheet forward, repacking of two to five sheets
// (the emptiest among them) together, and emptying the weakest sheet into the others. The
// moves start from a current layout, which takes a layout of the same sheets that is no less
// concentrated than it was some moves before (late acceptance), so that the walk leaves layouts
// no single move improves. The best layout by CutScore is kept. With one stock size and more
// sheets than the lower bound, searches over whole layouts for a sheet fewer follow on steps of
// their own: over the sheets' plans (FewerSheetsSearch), then over which boards share a sheet
// (SheetSetSearch); their layout replaces the best only with fewer sheets,
// so a job whose count it cannot lower keeps the layout of the search before. The search is
// repeatable: a fixed seed, work counted in steps, and a stop once the sheet count reaches the
// lower bound and nothing better turns up.
class CutSolver
{
public:
    explicit CutSolver(const CutProblem& problem);

    CutSolution solve(const SolveOptions& options);

    // The work the last solve did, and whether the time cap ended it before its steps.
    std::uint64_t steps() const { return m_packer.steps() - m_firstStep + m_otherSteps; }
    bool stoppedByClock() const { return m_stoppedByClock; }

private:
    using Clock = std::chrono::steady_clock;

    std::vector<std::vector<int>> baseOrders() const;
    void weightedOrder(int key, double noise, std::vector<int>& order);
    PackRules randomRules();
    void runFixedPasses();
    void runRandomPasses();
    void repackSomeSheets();
    void emptyWeakestSheet();
    bool anyFitsInWaste(const std::vector<CutPlacement>& pieces, const std::vector<int>& targets);
    void moveIntoWaste(CutSolution& solution, const std::vector<int>& targets,
                       std::vector<CutPlacement>& rest);
    const std::vector<int>& currentSheetsByFill();
    std::vector<int> pickSheets();
    // Takes the layout as the best when it is better, leaving the old best's buffers in it.
    void consider(CutSolution& solution);
    void reject();
    bool acceptable(const CutScore& score) const;
    void noteWalk();
    void startWalk();
    void boostEmptiestSheet(const CutSolution& solution);
    bool shouldStop();
    void seekFewerSheets();
    bool stopAsked(std::uint64_t steps);
    void arrange(CutSolution& solution) const;

    const CutProblem& m_problem;
    GuillotinePacker m_packer;
    // Some sheets' boards as a problem of their own, repacked together, with their indexes in
    // the whole problem and the orderings tried.
    CutProblem m_part;
    GuillotinePacker m_partPacker;
    std::vector<int> m_partItems;
    std::vector<std::vector<int>> m_partOrders;
    CutSolution m_repacked;
    WasteCutter m_cutter;
    std::vector<std::vector<int>> m_orders;
    std::vector<double> m_weights;
    // The random passes' orderings and the sort keys of an ordering, kept with their buffers.
    std::vector<std::vector<int>> m_randomOrders;
    std::vector<double> m_keys;
    std::mt19937 m_random;
    SolveOptions m_options;
    Clock::time_point m_deadline;
    CutSolution m_best;
    // The layout the improvement moves start from, which may be worse than the best, and the
    // concentration it had over the last moves.
    CutSolution m_current;
    CutScore m_currentScore;
    std::uint64_t m_currentVersion = 0;
    std::vector<double> m_history;
    std::uint64_t m_walkStep = 0;
    bool m_walking = false;
    // Buffers used again from pass to pass: a layout being tried, a sheet's boards, the boards
    // of the weakest sheet left over.
    CutSolution m_trial;
    std::vector<CutRect> m_boards;
    std::vector<CutPlacement> m_rest;
    CutScore m_bestScore;
    bool m_haveBest = false;
    // The current layout's sheets, emptiest first, sorted for the layout numbered m_byFillOf.
    std::uint64_t m_byFillOf = std::numeric_limits<std::uint64_t>::max();
    std::vector<int> m_currentByFill;
    int m_passes = 0;
    int m_sinceImproved = 0;
    std::uint64_t m_firstStep = 0; // the packer's steps when the last solve began
    std::uint64_t m_otherSteps = 0; // of the packers of parts of the problem, and of cutting
    bool m_stoppedByClock = false;
    // The lower bound on the sheets when there is one stock size, else -1.
    long m_lowerBound = -1;
};

} // namespace cut
