#pragma once

#include "commands/ActionDetails.h"

#include "BoardActionData.h"

#include <vector>

// The commands carry the render board's record as it is.
using render::BoardActionData;

// The details of every record of one change-shape command: the edits of the gesture, for
// the main view form to replay on the render outline after an undo or a redo.
class BoardActionDataDoUndo : public ActionDetails
{
public:
    std::vector<BoardActionData> edits;
    // True while the render outline already shows the model's state.
    bool viewCurrent = false;
};
