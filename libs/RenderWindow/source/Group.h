#pragma once

#include <cstdint>

namespace render {

// Where one outline edge (or face) lies in a board mesh, to map picks back to it.
struct Group
{
    std::uint16_t subMesh = 0;
    std::uint64_t indexStart = 0;
    std::uint64_t indexCount = 0;
    std::uint64_t vertexStart = 0;
    std::uint64_t vertexCount = 0;
    std::uint64_t wireframeIndexStart = 0;
    std::uint64_t wireframeIndexCount = 0;
};

} // namespace render
