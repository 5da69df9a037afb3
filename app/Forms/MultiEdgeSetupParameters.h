#pragma once

#include "Forms/MultiEdgeSlotData.h"

#include <vector>

class PreviewLayout;

// What a multi-edge setup form (joinery or contouring) is given: the board's thickness, the
// project's units and one slot per selected edge, in ascending edge order.
struct MultiEdgeSetupParameters
{
    double thickness = 0.0;
    bool fractional = false;
    std::vector<MultiEdgeSlotData> edgeSlots;
    PreviewLayout* previewLayout = nullptr;
};
