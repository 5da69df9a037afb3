#pragma once

#include <cstdint>

namespace geometry {

// One vertex of the ear clipper's working ring: a doubly linked ring in polygon order and a
// second list in z-order for the ear search.
// What the ear search reads of every node it passes (z, position, z-order links) comes first,
// within one cache line.
struct EarNode
{
    double x = 0.0;
    double y = 0.0;
    std::uint32_t z = 0;
    std::uint32_t i = 0;
    EarNode* prevZ = nullptr;
    EarNode* nextZ = nullptr;
    EarNode* prev = nullptr;
    EarNode* next = nullptr;
    bool steiner = false;
    // Unlinked from the ring; indexes that still name the node skip it.
    bool removed = false;
};

} // namespace geometry
