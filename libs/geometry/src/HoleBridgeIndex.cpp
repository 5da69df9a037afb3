#include "HoleBridgeIndex.h"

#include <algorithm>
#include <cmath>

namespace geometry {

namespace {

// About this many points to a band keeps each look-up short without many empty bands.
constexpr std::size_t kPointsPerBand = 4;
// An edge over more bands than this goes to the tall list, so that an outline of many long
// edges costs one entry per edge, not one per band.
constexpr std::size_t kTallBands = 8;

} // namespace

void HoleBridgeIndex::reset(double minY, double maxY, std::size_t points)
{
    const std::size_t bands = std::max<std::size_t>(1, points / kPointsPerBand);
    mEdgeHeads.assign(bands, kNone);
    mPointHeads.assign(bands, kNone);
    mTallHead = kNone;
    mEntries.clear();
    mEntries.reserve(points * 4);
    mMinY = minY;
    const double height = maxY - minY;
    // A flat or overflowing height puts everything into band 0, which is still complete.
    mInvHeight = height > 0.0 && std::isfinite(height) ? static_cast<double>(bands) / height : 0.0;
}

void HoleBridgeIndex::addNodes(EarNode* first, const EarNode* last)
{
    for (EarNode* p = first;; p = p->next) {
        push(mPointHeads[bandOf(p->y)], p);
        addEdge(p);
        if (p == last)
            break;
    }
}

void HoleBridgeIndex::addEdge(EarNode* p)
{
    const std::size_t low = bandOf(std::min(p->y, p->next->y));
    const std::size_t high = bandOf(std::max(p->y, p->next->y));
    if (high - low >= kTallBands) {
        push(mTallHead, p);
        return;
    }
    for (std::size_t band = low; band <= high; ++band)
        push(mEdgeHeads[band], p);
}

// Monotone in y, so an edge filed from the band of its lower end to that of its upper end is
// found from the band of any height in between.
std::size_t HoleBridgeIndex::bandOf(double y) const
{
    const double scaled = (y - mMinY) * mInvHeight;
    if (!(scaled > 0.0))
        return 0;
    const double last = static_cast<double>(mPointHeads.size() - 1);
    return static_cast<std::size_t>(std::min(scaled, last));
}

void HoleBridgeIndex::push(std::size_t& head, EarNode* node)
{
    mEntries.push_back({node, head});
    head = mEntries.size() - 1;
}

} // namespace geometry
