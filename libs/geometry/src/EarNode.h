#pragma once

#include <cstdint>

namespace geometry {

// One vertex of the ear clipper's working ring: a doubly linked ring in polygon order and a
// second list in z-order for the ear search.
struct EarNode
{
    std::uint32_t i = 0;
    double x = 0.0;
    double y = 0.0;
    EarNode* prev = nullptr;
    EarNode* next = nullptr;
    std::uint32_t z = 0;
    EarNode* prevZ = nullptr;
    EarNode* nextZ = nullptr;
    bool steiner = false;
    // Unlinked from the ring; indexes that still name the node skip it.
    bool removed = false;
};

} // namespace geometry
