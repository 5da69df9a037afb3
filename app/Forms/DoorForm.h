#pragma once

#include "Forms/PlacedItemForm.h"

using DoorFormBase = PlacedItemForm<CDoor, &CDoor::getDoorNotes>;

// The dock panel of the current door of an assembly.
class DoorForm : public DoorFormBase
{
    Q_OBJECT
public:
    explicit DoorForm(QWidget* parent = nullptr);
};
