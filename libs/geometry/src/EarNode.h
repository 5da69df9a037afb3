#pragma once

#include <cstdint>

namespace geometry {

// One vertex of the ear clipper's working ring, a doubly linked ring in polygon order.
// What the ear search reads of every node it passes (position, links) comes first, within one
// cache line.
struct EarNode
{
    double x = 0.0;
    double y = 0.0;
    std::uint32_t i = 0;
    EarNode* prev = nullptr;
    EarNode* next = nullptr;
    // The reflex node that last kept this one from being an ear, in the same grid; it is tried
    // first the next time round, where it most often still lies in the ear.
    const EarNode* blocker = nullptr;
    bool steiner = false;
    // Unlinked from the ring; indexes that still name the node skip it.
    bool removed = false;
};

} // namespace geometry
