#pragma once

#include "Forms/IAddToLibraryDialog.h"

#include <functional>
#include <memory>

class IBoard;
class QWidget;

// The add-to-library steps the item panels share. The dialog comes from the installed
// factory; while none is installed the user is told that the dialog is not in this version.
namespace AddToLibrarySupport {

using DialogFactory = std::function<std::unique_ptr<IAddToLibraryDialog>(QWidget* parent)>;
void setDialogFactory(DialogFactory factory);

// Asks for the copy's name, notes and preview and stores it as a library board. True when
// it was stored; the user has been told either way, except when cancelling.
bool storeBoard(QWidget* parent, IBoard& copy);

} // namespace AddToLibrarySupport
