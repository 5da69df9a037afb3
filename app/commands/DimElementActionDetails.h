#pragma once

#include "commands/DimLineActionDetails.h"

// The details of the drawing and line records: which drawing of the owner's collection and
// which line of it. The owner (the entity whose drawings hold the drawing) is the second
// identifier; it stays empty when the current container's drawings are meant.
class DimElementActionDetails : public DimLineActionDetails
{
public:
    DimElementActionDetails(int kind, eActionType action)
    {
        itemKind = kind;
        actionType = action;
        selection = false;
    }

    int drawingId = -1;
    int lineId = 0;
};
