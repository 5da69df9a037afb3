#include "Views/ViewServices.h"

namespace render {

IViewSelection* ViewServices::msSelection = nullptr;
IViewTools* ViewServices::msTools = nullptr;

void ViewServices::install(IViewSelection* selection, IViewTools* tools)
{
    msSelection = selection;
    msTools = tools;
}

ViewServicesScope::ViewServicesScope(IViewSelection* selection, IViewTools* tools)
    : mSelection(ViewServices::selection())
    , mTools(ViewServices::tools())
{
    ViewServices::install(selection, tools);
}

ViewServicesScope::~ViewServicesScope()
{
    ViewServices::install(mSelection, mTools);
}

} // namespace render
