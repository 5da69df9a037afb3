#pragma once

#include "View.h"

#include <optional>

namespace render {

// The item-frame components of an orthographic view's horizontal, vertical and depth axes;
// none for the perspective and the picture views.
struct DimensionViewAxes
{
    int horizontal;
    int vertical;
    int depth;
};

inline std::optional<DimensionViewAxes> dimensionViewAxes(int viewType)
{
    switch (viewType) {
    case View::VT_BACK:
    case View::VT_FRONT: return DimensionViewAxes{0, 2, 1};
    case View::VT_TOP:
    case View::VT_BOTTOM: return DimensionViewAxes{0, 1, 2};
    case View::VT_LEFT:
    case View::VT_RIGHT: return DimensionViewAxes{1, 2, 0};
    default: return std::nullopt;
    }
}

} // namespace render
