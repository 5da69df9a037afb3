#include "MainView/DimensionDialogs.h"

IDimensionDialogs* DimensionDialogs::s_dialogs = nullptr;

void DimensionDialogs::install(IDimensionDialogs* dialogs)
{
    s_dialogs = dialogs;
}

IDimensionDialogs* DimensionDialogs::get()
{
    return s_dialogs;
}
