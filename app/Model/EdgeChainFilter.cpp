/*
 * Splits the links into chains by following each end id to a link that starts there, then returns
 * the longest chain that comes back to its start. The first chain begins at the smallest start id,
 * later ones at the first unused position. Walk holds the state of the search, and each link is
 * used exactly once, which is what ends the loop.
 */
#include "Model/EdgeChainFilter.h"

#include <algorithm>

namespace {

// Keeps a reference to the list, which must outlive the walk. The vector current holds the open
// chain and is empty between chains.
struct Walk
{
    explicit Walk(const std::vector<EdgeChainFilter::Link>& all) : links(all), used(all.size(), false) {}

    const std::vector<EdgeChainFilter::Link>& links;
    std::vector<bool> used;
    int usedCount = 0;
    std::vector<std::vector<int>> closed;
    std::vector<int> current;
    int broken = 0;

    void use(int position)
    {
        used[static_cast<std::size_t>(position)] = true;
        ++usedCount;
        current.push_back(position);
    }

    const EdgeChainFilter::Link& at(int position) const { return links[static_cast<std::size_t>(position)]; }

    // An edge already in a chain is never taken twice, except the chain's first (closing).
    int successor() const
    {
        const int wanted = at(current.back()).endId;
        for (int i = 0; i < static_cast<int>(links.size()); ++i) {
            // The lowest matching position wins. The chain's first link is accepted although it is
            // used, which is how closing is noticed; a link from a point to itself closes at once.
            if (at(i).startId == wanted && (i == current.front() || !used[static_cast<std::size_t>(i)]))
                return i;
        }
        return -1;
    }

    // Call only while a link is unused; otherwise the result is one past the last position.
    int firstUnused() const
    {
        const auto found = std::find(used.begin(), used.end(), false);
        return static_cast<int>(found - used.begin());
    }

    // The main loop stops once the last link is used, before looking for that link's successor, so
    // the final chain is judged here.
    void finishLastChain()
    {
        if (current.empty())
            return;
        if (at(current.back()).endId == at(current.front()).startId)
            closed.push_back(current);
        else
            ++broken;
        current.clear();
    }
};

// The list must not be empty. Among equal start ids the first position is taken.
int smallestStart(const std::vector<EdgeChainFilter::Link>& links)
{
    const auto found = std::min_element(links.begin(), links.end(),
                                        [](const auto& a, const auto& b) { return a.startId < b.startId; });
    return static_cast<int>(found - links.begin());
}

} // namespace

EdgeChainFilter::Result EdgeChainFilter::longestClosedChain(const std::vector<Link>& links)
{
    Result result;
    if (links.empty())
        return result;
    const int count = static_cast<int>(links.size());
    Walk walk(links);
    walk.use(smallestStart(links));
    // With links 1-2, 2-3, 3-1 and 5-6, positions 0, 1 and 2 are taken in turn, and the successor
    // of 2 is 0, so that chain closes. Position 3 then starts a new chain, the loop ends, and
    // finishLastChain counts it as broken.
    while (walk.usedCount < count) {
        if (walk.current.empty()) {
            walk.use(walk.firstUnused());
            continue;
        }
        const int next = walk.successor();
        if (next < 0) {
            ++walk.broken;
            walk.current.clear();
        } else if (next == walk.current.front()) {
            walk.closed.push_back(walk.current);
            walk.current.clear();
        } else {
            walk.use(next);
        }
    }
    walk.finishLastChain();
    result.brokenChains = walk.broken;
    for (const auto& chain : walk.closed) {
        // The strict comparison keeps the chain found first when lengths are equal.
        if (chain.size() > result.chain.size())
            result.chain = chain;
    }
    return result;
}
