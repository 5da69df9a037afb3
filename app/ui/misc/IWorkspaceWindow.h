#pragma once

#include "Model/eDimensionNames.h"

// What the views and dialogs below the workspace ask of the workspace window. The window
// installs itself while it exists; before it is built there is none.
class IWorkspaceWindow
{
public:
    virtual ~IWorkspaceWindow() = default;

    // The slider step of the current item panel's dimensions widget for that dimension; 0
    // without a panel or widget.
    virtual float getCurrentFormSliderStepValue(eDimensionNames dimension) const = 0;
    // Closes the open project after the save the workspace asks for; a save that fails or is
    // refused may keep it open.
    virtual void closeProject() = 0;

    static IWorkspaceWindow* installed() { return s_installed; }
    static void install(IWorkspaceWindow* window) { s_installed = window; }

private:
    inline static IWorkspaceWindow* s_installed = nullptr;
};
