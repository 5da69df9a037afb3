#include "EarGrid.h"

#include <algorithm>
#include <cmath>

namespace geometry {

namespace {

// About one node a cell; more cells cost their clearing on every fill.
constexpr std::size_t kMostCellsPerSide = 1024;

} // namespace

void EarGrid::setBounds(double minX, double minY, double size, std::size_t points)
{
    mMinX = minX;
    mMinY = minY;
    mSide = std::clamp<std::size_t>(static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(points)))), 1,
                                    kMostCellsPerSide);
    mInvCell = size > 0.0 ? static_cast<double>(mSide) / size : 0.0;
}

void EarGrid::fill(EarNode* start)
{
    // Cells in one row are adjacent, so a row's stretch of the box is one run of mNodes.
    mStarts.assign(mSide * mSide + 1, 0);
    std::size_t count = 0;
    EarNode* p = start;
    do {
        ++mStarts[cellOf(p->y - mMinY) * mSide + cellOf(p->x - mMinX) + 1];
        ++count;
        p = p->next;
    } while (p != start);
    for (std::size_t k = 1; k < mStarts.size(); ++k)
        mStarts[k] += mStarts[k - 1];
    mNodes.assign(count, nullptr);
    std::vector<std::size_t> next(mStarts.begin(), mStarts.end() - 1);
    p = start;
    do {
        mNodes[next[cellOf(p->y - mMinY) * mSide + cellOf(p->x - mMinX)]++] = p;
        p = p->next;
    } while (p != start);
}

} // namespace geometry
