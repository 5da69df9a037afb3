#pragma once

#include "Library/KindDataProvider.h"

#include "Model/IHardware.h"

struct StandardHardwareKind
{
    static const char* helpUrl() { return "standardhardware.html"; }
    static std::string notes(const IHardware& item) { return item.getHardwareNotes(); }
};

// The library's hardware objects.
class StandardHardwareDataProvider : public KindDataProvider<IHardware, StandardHardwareKind>
{
};
