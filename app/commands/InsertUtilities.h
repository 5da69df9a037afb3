#pragma once

#include "commands/INewBoardDialog.h"

#include "Model/ItemIdentifier.h"

#include <functional>
#include <list>
#include <memory>
#include <string>

class QWidget;

// Adding whole boards to containers through the new-board dialog.
namespace InsertUtilities {

using NewBoardDialogFactory = std::function<std::unique_ptr<INewBoardDialog>(QWidget* parent)>;

// The dialog that addBoard shows; without one addBoard adds nothing.
void setNewBoardDialogFactory(NewBoardDialogFactory factory);

// Shows the dialog, adds the boards the user asked for, one undo step each, and selects
// them. The dialog comes back while no board could be added. Always true.
bool addBoard(std::list<std::string>* messages, QWidget* parent);

// Adds one item of that type (5 to 16) to the current container: a board through the
// new-board dialog, any other item at once with its defaults. False when refused; the
// messages say why.
bool addItem(eElementChangeSource itemType, std::list<std::string>* messages, QWidget* parent);
bool configureInserted(eElementChangeSource itemType, std::list<std::string>* messages);

// The item type of a board held by that container.
eElementChangeSource getBoardTypeForContainer(const ItemIdentifier& container);

} // namespace InsertUtilities
