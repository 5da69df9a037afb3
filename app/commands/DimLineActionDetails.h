#pragma once

#include "commands/ActionDetails.h"

// The details of dimension records: a second item and, for dimension-mode records, the
// number of the view.
class DimLineActionDetails : public ActionDetails
{
public:
    ItemIdentifier secondIdentifier;
    int viewNumber = -1;
};
