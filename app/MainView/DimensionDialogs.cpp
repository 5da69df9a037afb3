/*
 * Keeps one process-wide pointer to the dimensioning dialogs, which it never deletes; install()
 * has to run before get() is used.
 */
#include "MainView/DimensionDialogs.h"

#include "Utils/RequiredHost.h"

IDimensionDialogs* DimensionDialogs::s_dialogs = nullptr;

void DimensionDialogs::install(IDimensionDialogs* dialogs)
{
    s_dialogs = dialogs;
}

IDimensionDialogs& DimensionDialogs::get()
{
    return requiredHost(s_dialogs, "The dimensioning dialogs");
}

bool DimensionDialogs::installed()
{
    return s_dialogs != nullptr;
}
