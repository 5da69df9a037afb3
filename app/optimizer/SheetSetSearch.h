#pragma once

#include "CutProblem.h"
#include "CutSolution.h"
#include "SheetSetFit.h"

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace cut {

// A search for one sheet fewer over which boards share a sheet, for layouts whose sheets hold a
// few boards each (one stock size). The emptiest sheet's boards are taken out; then, move by
// move, two sheets' boards and the boards out are shared anew between those two sheets and
// out, by a bounded search that tries every sheet for every board, largest first, each
// sheet's set checked exactly by SheetSetFit. A move is kept when the boards left out weigh
// less than before, or as much with the two sheets' boards gathered more on one (their used
// areas' squares add up to more), which brings the free area together where a board out may
// go; a board's weight grows while it stays out, so that it comes to outweigh the boards in
// its way. Where the search over plans (FewerSheetsSearch) fills a sheet from the free pieces
// it has, this one finds the tight sheets only a plan made afresh allows. Work is counted in
// steps: a set checked, a pair of plans joined.
class SheetSetSearch
{
public:
    explicit SheetSetSearch(const CutProblem& problem);

    // From a layout, looks for one of a sheet fewer within the steps; true with it in out (waste
    // not yet cut). Sheets of more boards than a set may hold stay as they are. stop is asked
    // between moves.
    bool run(const CutSolution& start, std::uint64_t steps, std::mt19937& random, const std::function<bool()>& stop,
             CutSolution& out);

    // Whether a layout has sheets enough of a few boards for the search to work on.
    static bool applies(const CutSolution& start);

    // The work of the runs so far.
    std::uint64_t steps() const { return m_steps; }

private:
    bool begin(const CutSolution& start);
    void move(std::mt19937& random);
    void share(std::size_t next);
    double weightOf(const std::vector<int>& items) const;
    // A sheet's share of how much its boards gather on few sheets: its used area squared.
    double gatheringOf(const std::vector<int>& boards) const;
    // The most the two sheets can gather with the pool's boards from next on.
    double mostGathering(std::size_t next) const;
    void result(CutSolution& out);

    const CutProblem& m_problem;
    SheetSetFit m_fit;
    std::vector<double> m_weight; // a board's cost out: its area, grown while it stays out
    // The current layout: the sheets (one fewer than the start) by their boards, the sheets left
    // as they were, and the boards out.
    std::vector<std::vector<int>> m_sheets;
    std::vector<CutSheet> m_kept;
    std::vector<int> m_out;
    std::vector<int> m_neverPlaced;
    // A move's search: the boards to share, the two sheets' boards and the boards out so far
    // with their weight, and the best sharing found.
    std::vector<int> m_pool;
    std::vector<int> m_chosen;
    std::vector<std::int64_t> m_restArea; // the area of the pool's boards from each on
    std::vector<SheetSetFit::Set> m_trial;
    std::vector<int> m_trialOut;
    double m_trialOutWeight = 0.0;
    std::vector<SheetSetFit::Set> m_bestTrial;
    std::vector<int> m_bestOut;
    double m_bestOutWeight = 0.0;
    double m_bestGathering = 0.0;
    bool m_found = false;
    std::uint64_t m_moveEnd = 0;
    std::uint64_t m_steps = 0;
};

} // namespace cut
