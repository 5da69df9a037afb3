#pragma once

#include "Forms/IAddToLibraryDialog.h"

#include <functional>
#include <memory>

class IAssembly;
class IBoard;
class IDoor;
class IDrawer;
class IEntity;
class IHardware;
class QWidget;

// The add-to-library steps the item panels share. The dialog comes from the installed
// factory, which start-up always installs; without one the steps stop the program.
namespace AddToLibrarySupport {

using DialogFactory = std::function<std::unique_ptr<IAddToLibraryDialog>(QWidget* parent)>;
void setDialogFactory(DialogFactory factory);
bool installed();

// Asks for the copy's name, notes and preview and stores it as a library object of its kind.
// True when it was stored; the user has been told either way, except when cancelling.
bool storeBoard(QWidget* parent, IBoard& copy);
bool storeAssembly(QWidget* parent, IAssembly& copy);
bool storeDoor(QWidget* parent, IDoor& copy);
bool storeDrawer(QWidget* parent, IDrawer& copy);
bool storeHardware(QWidget* parent, IHardware& copy);

// A copy of the item with its children and no database ids, stored as above; the copy never
// joins the project and is released in every case. Kinds without a library are ignored.
bool storeCopyOf(QWidget* parent, const IEntity& item);

} // namespace AddToLibrarySupport
