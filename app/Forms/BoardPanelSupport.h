#pragma once

#include "Utils/BoundingBox.h"

#include "Model/eElementChangeSource.h"

#include <QString>

#include <optional>

class CBoard;
class GeneralDimLocWidget;
class IEntity;
class ItemIdentifier;

// What the board and container panels share in showing an item's box and name and writing
// them back, and the board panels' warning for boards with attributes.
namespace BoardPanelSupport {
// The box is shown in the container's frame, the item's turns applied, when the setting is on.
bool projectRelative();
// The box into the widget's position and size.
void showBox(GeneralDimLocWidget& widget, const CCL::BoundingBox& box);
// The container's absolute position and size into the widget's frame.
void showFrame(GeneralDimLocWidget& widget, const geometry::Vec3& origin, const geometry::Vec3& containerSize);
// The item's box into the widget's position and size; kept as it was when the frame lookup
// gives none.
void loadBox(GeneralDimLocWidget& widget, const IEntity& item);
// The container's absolute position and, for a board item, its size (zero otherwise); a board
// that answers no type counts as the panel's board type.
void loadContainer(GeneralDimLocWidget& widget, const CBoard& board, eElementChangeSource boardType);
// The widget's box in the item's own frame; none when the frame lookup gives none.
std::optional<CCL::BoundingBox> localBox(const GeneralDimLocWidget& widget, const IEntity& item);
// The typed name made unique among the item's siblings and shown again; false when the item
// takes no name check or the name is refused.
bool takeUniqueName(GeneralDimLocWidget& nameWidget, const ItemIdentifier& identifier);
// True unless the size section shows a refused text or rows left disagreeing while the section
// being typed in is another one (or none): the reason is then the one shown.
bool refusedSizeBesides(const GeneralDimLocWidget& size, const GeneralDimLocWidget* typedIn, QString& reason);
// No profile, holes, joinery, shape or slant: a size change needs no warning.
bool isPlainBoard(const CBoard& board);
// Tells the user that resizing a board with attributes may have unexpected results.
void warnOfAttributes();
} // namespace BoardPanelSupport
