#pragma once

#include "Library/KindDataProvider.h"

#include "Model/IDrawer.h"

struct StandardDrawerKind
{
    static const char* helpUrl() { return "standarddrawers.html"; }
    static std::string notes(const IDrawer& item) { return item.getDrawerNotes(); }
};

// The library's drawer objects.
class StandardDrawerDataProvider : public KindDataProvider<IDrawer, StandardDrawerKind>
{
};
