#pragma once

#include "Forms/PlacedItemForm.h"

using DrawerFormBase = PlacedItemForm<CDrawer, &CDrawer::getDrawerNotes>;

// The dock panel of the current drawer of an assembly; an edit keeps the drawer's pivot and
// handle.
class DrawerForm : public DrawerFormBase
{
    Q_OBJECT
public:
    explicit DrawerForm(QWidget* parent = nullptr);
};
