#pragma once

#include <vector>

// Finds the closed outlines among a board's stored edges, compared by their start and end
// point ids, and keeps the longest.
class EdgeChainFilter
{
public:
    struct Link
    {
        int startId = 0;
        int endId = 0;
    };

    struct Result
    {
        // Positions (in the given list) of the longest closed chain, in outline order;
        // empty when nothing closes.
        std::vector<int> chain;
        // How many chains were dropped because they did not close.
        int brokenChains = 0;
    };

    // links: the live edges in id order.
    static Result longestClosedChain(const std::vector<Link>& links);
};
