#pragma once

#include "Library/KindDataProvider.h"

#include "Model/IAssembly.h"

struct StandardAssemblyKind
{
    static const char* helpUrl() { return "standardassemblies.html"; }
    static std::string notes(const IAssembly& item) { return item.getAssemblyNotes(); }
};

// The library's assembly objects.
class StandardAssemblyDataProvider : public KindDataProvider<IAssembly, StandardAssemblyKind>
{
};
