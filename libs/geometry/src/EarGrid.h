#pragma once

#include "EarNode.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace geometry {

// The nodes of the ring being clipped, filed in a square grid of cells over the polygon's
// bounds, so that an ear test meets only the nodes of the cells its triangle's box touches. A
// box across the middle of the polygon touches few cells, where a range of the z-order curve
// would span half the ring. Nodes removed later stay filed; the caller skips them.
class EarGrid
{
public:
    // The square of side size from (minX, minY), for rings of about points nodes.
    void setBounds(double minX, double minY, double size, std::size_t points);
    // Files every node of the ring from start, in place of what the grid held.
    void fill(EarNode* start);

    // Calls f for each filed node of the cells that the box touches, until f returns true;
    // whether one did.
    template <typename F> bool anyIn(double minX, double minY, double maxX, double maxY, F f) const
    {
        const std::size_t x0 = cellOf(minX - mMinX);
        const std::size_t x1 = cellOf(maxX - mMinX);
        const std::size_t y0 = cellOf(minY - mMinY);
        const std::size_t y1 = cellOf(maxY - mMinY);
        for (std::size_t y = y0; y <= y1; ++y) {
            const std::size_t row = y * mSide;
            for (std::size_t i = mStarts[row + x0]; i < mStarts[row + x1 + 1]; ++i) {
                if (f(mNodes[i]))
                    return true;
            }
        }
        return false;
    }

private:
    // Monotonic in the offset, so a point inside a box falls in a cell of the box's range.
    std::size_t cellOf(double offset) const
    {
        const double cell = offset * mInvCell;
        if (!(cell > 0.0))
            return 0;
        return cell >= static_cast<double>(mSide - 1) ? mSide - 1 : static_cast<std::size_t>(cell);
    }

    double mMinX = 0.0;
    double mMinY = 0.0;
    double mInvCell = 0.0;
    std::size_t mSide = 1;
    // Cell k holds mNodes[mStarts[k]] up to mNodes[mStarts[k + 1]], cells row by row.
    std::vector<std::size_t> mStarts;
    std::vector<EarNode*> mNodes;
};

} // namespace geometry
