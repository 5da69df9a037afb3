#pragma once

#include "Group.h"

#include <string>

namespace render {

// One piece of a board mesh as its builder wrote it ("Surface0", "Edge1", "UnusedEdges", or no
// name for hole walls) and where it lies once pieces of one material share a sub-mesh.
struct MeshPart
{
    std::string name;
    Group range;
};

} // namespace render
