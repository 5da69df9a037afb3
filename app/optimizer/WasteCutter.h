#pragma once

#include "CutRect.h"

#include <vector>

namespace cut {

// Cuts a sheet region down to its placed boards with straight full cuts, taking the largest
// empty strip first at every level, so that the waste comes out in few large pieces.
class WasteCutter
{
public:
    explicit WasteCutter(Length kerf);

    // Appends the empty pieces to waste; false when some region has no full cut between its
    // boards (the layout is not guillotine-cuttable). The boards come back in another order.
    bool cut(const CutRect& region, std::vector<CutRect>& boards, std::vector<CutRect>& waste);

private:
    // A region and its boards, a range of the boards that the cut sorts part by part: the
    // parts of a region never overlap, so no part needs a copy of its own.
    struct Task
    {
        CutRect region;
        std::vector<CutRect>::iterator first;
        std::vector<CutRect>::iterator last;

        std::size_t size() const { return static_cast<std::size_t>(last - first); }
    };

    void trimMargins(Task& task, std::vector<CutRect>& waste) const;
    bool splitAlongX(Task& task, std::vector<Task>& tasks) const;
    bool splitAlongY(Task& task, std::vector<Task>& tasks) const;
    void addWaste(const CutRect& piece, std::vector<CutRect>& waste) const;

    Length m_kerf;
    std::vector<Task> m_tasks; // kept with its buffer from one cut to the next
};

} // namespace cut
