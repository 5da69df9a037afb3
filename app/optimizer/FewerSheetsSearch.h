#pragma once

#include "CutProblem.h"
#include "CutSolution.h"
#include "GuillotinePacker.h"
#include "WasteCutter.h"

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace cut {

// A search over whole layouts for one sheet fewer, for problems of one stock size. It takes the
// emptiest sheet's boards out and then, move by move, repacks a few sheets together with the
// boards still out (ruin and recreate), keeping a move when the boards left out weigh no more
// than before. A board's weight grows with every move it stays out, so that the boards hardest
// to place are placed first (goal-driven). Work is counted in packing steps.
class FewerSheetsSearch
{
public:
    explicit FewerSheetsSearch(const CutProblem& problem);

    // From a layout, looks for one of a sheet fewer within the steps, starting with the boards
    // of the emptiest sheet taken out; true with it in out (waste not yet cut). Boards the start
    // leaves out (they fit no sheet) stay out. stop is asked between moves.
    bool run(const CutSolution& start, std::uint64_t steps, std::mt19937& random,
             const std::function<bool()>& stop, CutSolution& out);

    // The work of the runs so far.
    std::uint64_t steps() const { return m_steps; }

private:
    void begin(const CutSolution& start);
    void move(std::mt19937& random);
    void repack(std::mt19937& random);
    void takeOutAndFill(std::mt19937& random);
    void takeOffNear(CutSheet& sheet, std::mt19937& random);
    void keep(int sheet);
    bool fillWaste(int item);
    void cutWaste(CutSheet& sheet);
    std::vector<int> pickSheets(std::mt19937& random) const;
    void order(std::mt19937& random, std::vector<int>& out);
    double weightOf(const std::vector<int>& items) const;
    void raiseWeights();
    void result(CutSolution& out) const;

    const CutProblem& m_problem;
    // The current layout: its sheets, one fewer than the start, and the boards left out.
    std::vector<CutSheet> m_sheets;
    std::vector<int> m_out;
    std::vector<int> m_neverPlaced;
    std::vector<double> m_weights;
    // The boards of a move as a problem of their own, with their indexes in the whole problem.
    CutProblem m_part;
    GuillotinePacker m_packer;
    std::vector<int> m_partItems;
    std::vector<std::vector<int>> m_orders;
    std::vector<double> m_values;
    std::vector<double> m_keys;
    CutSolution m_repacked;
    WasteCutter m_cutter;
    std::vector<CutRect> m_boards;
    // The sheets the current move changed, as they were before it.
    std::vector<std::pair<int, CutSheet>> m_saved;
    std::vector<int> m_savedOut;
    std::uint64_t m_steps = 0;
};

} // namespace cut
