#include "Triangulate2.h"

namespace geometry {

std::vector<int> triangulate(const std::vector<Vec2>&)
{
    return {};
}

std::vector<int> triangulate(const std::vector<Vec2>&, const std::vector<int>&, const std::vector<std::vector<int>>&)
{
    return {};
}

} // namespace geometry
