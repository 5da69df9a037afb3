#pragma once

#include "EarNode.h"

#include <cstddef>
#include <limits>
#include <vector>

namespace geometry {

// Horizontal bands over the ring that holes are bridged into, so that finding a bridge looks
// at the edges and points near the hole's height only. An edge is filed under every band its
// height range touches (a tall one in one list that every look-up reads), a point under its own
// band. Entries are never taken out: a removed node is skipped, and an edge whose end moved is
// filed again by the caller, so each band holds at least every live edge and point in it.
class HoleBridgeIndex
{
public:
    void reset(double minY, double maxY, std::size_t points);
    // Files every node of the ring from first up to and including last.
    void addNodes(EarNode* first, const EarNode* last);
    // Files the edge from p to p->next.
    void addEdge(EarNode* p);

    std::size_t bandOf(double y) const;
    std::size_t bandCount() const { return mPointHeads.size(); }

    // Calls f for every live node whose edge may cross the height y.
    template <typename F> void forEachEdgeAt(double y, F f) const
    {
        walk(mEdgeHeads[bandOf(y)], f);
        walk(mTallHead, f);
    }
    // Calls f for every live node that lies in the band.
    template <typename F> void forEachPoint(std::size_t band, F f) const { walk(mPointHeads[band], f); }

private:
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

    struct Entry
    {
        EarNode* node = nullptr;
        std::size_t next = kNone;
    };

    void push(std::size_t& head, EarNode* node);

    template <typename F> void walk(std::size_t head, F f) const
    {
        for (std::size_t e = head; e != kNone; e = mEntries[e].next) {
            EarNode* node = mEntries[e].node;
            if (!node->removed)
                f(node);
        }
    }

    std::vector<std::size_t> mEdgeHeads;
    std::vector<std::size_t> mPointHeads;
    std::size_t mTallHead = kNone;
    std::vector<Entry> mEntries;
    double mMinY = 0.0;
    double mInvHeight = 0.0;
};

} // namespace geometry
