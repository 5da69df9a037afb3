#pragma once

#include "CutProblem.h"
#include "CutSolution.h"
#include "PackRules.h"

#include <vector>

namespace cut {

// One constructive pass of guillotine packing over free rectangles: every board goes to the
// bottom-left corner of a free rectangle, whose rest is cut in two by a full cut with the
// blade width taken off. Sheets open in the problem's stock order (offcuts first).
class GuillotinePacker
{
public:
    explicit GuillotinePacker(const CutProblem& problem);

    // Takes the problem's boards and sheets anew after the caller changed them; the buffers
    // of earlier passes stay.
    void reset();

    // Boards in the given order, each into the best place over the open sheets. The layout
    // goes into out, whose buffers are used again.
    void packAll(const std::vector<int>& order, const PackRules& rules, CutSolution& out);

    // One sheet at a time: every pair of order and rules fills the sheet from the boards left,
    // and the fullest sheet is kept before the next one opens.
    void packBySheet(const std::vector<std::vector<int>>& orders,
                     const std::vector<PackRules>& rules, CutSolution& out);

    // What a board is worth when packBySheet chooses the best of its tries for a sheet, one
    // value a board; empty (the default) for its area. The values stay until changed.
    void setValues(const std::vector<double>& values) { m_values = values; }

    // The work done so far: one step for every free rectangle tried for a board.
    std::uint64_t steps() const { return m_steps; }
    std::size_t boards() const { return m_problem.items.size(); }

private:
    struct Sheet
    {
        int stock = 0;
        std::vector<CutRect> free;
        std::vector<CutPlacement> pieces;
        std::int64_t used = 0;
        // At least the largest width, height and area among the free rectangles: exact after
        // a scan and still an upper bound after a placement, whose rests lie inside the
        // rectangle taken. A board beyond them fits nowhere on the sheet.
        Length roomW = 0;
        Length roomH = 0;
        std::int64_t roomArea = 0;

        bool mayTake(const CutItem& item) const;
    };

    struct Fit
    {
        int rect = -1;
        bool rotated = false;
        std::int64_t primary = 0;
        std::int64_t secondary = 0;

        bool valid() const { return rect >= 0; }
        bool betterThan(const Fit& other) const;
    };

    bool fillsMore(const Sheet& sheet, const Sheet& than) const;
    Sheet& nextSheet();
    void reopen(Sheet& sheet, int stock) const;
    int stockFor(int item, const std::vector<long>& opened) const;
    Fit bestFit(Sheet& sheet, const CutItem& item, FitRule rule) const;
    template <FitRule Rule>
    static Fit bestFitBy(Sheet& sheet, const CutItem& item);
    void place(Sheet& sheet, const Fit& fit, int item, SplitRule rule) const;
    void keep(std::vector<CutRect>& free, Length x, Length y, Length w, Length h) const;
    void finish(CutSolution& out) const;

    const CutProblem& m_problem;
    std::vector<char> m_placeable;
    Length m_minSide = 0;
    mutable std::uint64_t m_steps = 0;
    // A pass's working state, kept with its buffers from one pass to the next: the sheets
    // (the first m_open are in use), the trial sheets of packBySheet, the boards' marks and
    // each ordering's boards not yet on a sheet.
    std::vector<Sheet> m_sheets;
    std::size_t m_open = 0;
    Sheet m_try;
    Sheet m_bestTry;
    std::vector<long> m_opened;
    std::vector<char> m_done;
    std::vector<std::vector<int>> m_left;
    std::vector<int> m_unplaced;
    std::vector<double> m_values;
};

} // namespace cut
