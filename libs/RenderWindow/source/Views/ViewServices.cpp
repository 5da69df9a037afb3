/*
 * Keeps the process-wide selection and tools pointers that the views read through static calls,
 * and lets a scope object swap both and restore them when it ends.
 */
#include "Views/ViewServices.h"

#include "Views/EngineViewSelection.h"

namespace render {

IViewSelection* ViewServices::msSelection = nullptr;
IViewTools* ViewServices::msTools = nullptr;

IViewSelection* ViewServices::selection()
{
    return msSelection ? msSelection : EngineViewSelection::current();
}

void ViewServices::install(IViewSelection* selection, IViewTools* tools)
{
    msSelection = selection;
    msTools = tools;
}

// Reads the raw selection pointer, since selection() would turn null into the engine's manager and
// the restore would pin that.
ViewServicesScope::ViewServicesScope(IViewSelection* selection, IViewTools* tools)
    : mSelection(ViewServices::msSelection)
    , mTools(ViewServices::tools())
{
    ViewServices::install(selection, tools);
}

ViewServicesScope::~ViewServicesScope()
{
    ViewServices::install(mSelection, mTools);
}

} // namespace render
