#pragma once

#include "Utils/BoundingBox.h"

#include "Model/eElementChangeSource.h"

#include <optional>

class CBoard;
class GeneralDimLocWidget;

// What the two board panels share in showing a board's box and writing it back.
namespace BoardPanelSupport {
// The box is shown in the container's frame, the item's turns applied, when the setting is on.
bool projectRelative();
// The board's box into the widget's position and size; kept as it was when the frame lookup
// gives none.
void loadBox(GeneralDimLocWidget& widget, const CBoard& board);
// The container's absolute position and, for a board item, its size (zero otherwise); a board
// that answers no type counts as the panel's board type.
void loadContainer(GeneralDimLocWidget& widget, const CBoard& board, eElementChangeSource boardType);
// The widget's box in the board's own frame; none when the frame lookup gives none.
std::optional<CCL::BoundingBox> localBox(const GeneralDimLocWidget& widget, const CBoard& board);
// No profile, holes, joinery, shape or slant: a size change needs no warning.
bool isPlainBoard(const CBoard& board);
} // namespace BoardPanelSupport
