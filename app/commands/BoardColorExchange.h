#pragma once

#include "commands/CActionInfo.h"

#include "Model/ItemIdentifier.h"

#include <QColor>

#include <memory>
#include <vector>

class ActionDetails;
class IModel;

// Swaps the held colour with the board's; shared by the colour commands of boards in
// assemblies and of boards inside doors, drawers and hardware.
std::vector<CActionInfo> exchangeBoardColor(IModel* model, const ItemIdentifier& board, QColor& color, bool undo,
                                            eElementChangeSource source, std::shared_ptr<ActionDetails>& details);
