#pragma once

#include "CutItem.h"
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

    // The smallest of the waste pieces that takes the board, upright or turned where it may turn;
    // piece -1 when none does. The first of equals stays.
    struct Fit
    {
        int piece = -1;
        bool turned = false;
        std::int64_t area = 0;
    };
    static Fit smallestFit(const std::vector<CutRect>& waste, const CutItem& item);

    // Puts a board of w x h into the corner of a waste piece and cuts the rest of the piece in
    // two by full cuts, the shorter leftover first. A waste piece is a leaf of the sheet's cutting
    // plan, clear of the boards by the blade, so the sheet stays cuttable. Returns the board's
    // place.
    static CutRect takeCorner(std::vector<CutRect>& waste, int piece, Length w, Length h, Length kerf);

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
