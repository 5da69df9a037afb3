#pragma once

#include "commands/ActionDetails.h"

// The details of dimension records: a second item and, for dimension-mode records, the
// number of the view. The drawing and line records also say which drawing of the owner's
// collection and which line of it; the owner (the entity whose drawings hold the drawing) is
// then the second identifier, empty when the current container's drawings are meant.
class DimLineActionDetails : public ActionDetails
{
public:
    DimLineActionDetails() = default;
    DimLineActionDetails(int kind, eActionType action)
    {
        itemKind = kind;
        actionType = action;
        selection = false;
    }

    ItemIdentifier secondIdentifier;
    int viewNumber = -1;
    int drawingId = -1;
    int lineId = 0;
};
