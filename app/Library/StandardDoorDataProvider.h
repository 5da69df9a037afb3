#pragma once

#include "Library/KindDataProvider.h"

#include "Model/IDoor.h"

struct StandardDoorKind
{
    // Doors have no page of their own: the drawers' page serves them.
    static const char* helpUrl() { return "standarddrawers.html"; }
    static std::string notes(const IDoor& item) { return item.getDoorNotes(); }
};

// The library's door objects.
class StandardDoorDataProvider : public KindDataProvider<IDoor, StandardDoorKind>
{
};
