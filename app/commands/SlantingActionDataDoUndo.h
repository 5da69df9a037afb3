#pragma once

#include "commands/ActionDetails.h"

#include "SlantingActionData.h"

// The commands carry the render board's record as it is.
using render::SlantingActionData;

// The details of every record of one slant command: the step itself, so that the 3D view
// form can replay it, and whether the view already shows the model's state.
class SlantingActionDataDoUndo : public ActionDetails
{
public:
    SlantingActionData step;
    bool appliedInView = true;
};
