/*
 * Goes through a fixed row of checks that only read the install points, so it must run after the
 * installing: MainWindowController calls it last when it builds the workspace.
 */
#include "Application/InstalledHosts.h"

#include "Forms/AddToLibrarySupport.h"
#include "MainView/DimensionDialogs.h"
#include "MainView/DimensioningToolbarServices.h"
#include "Utils/RequiredHost.h"
#include "optimizer/ui/OptimizerMaterialDialogs.h"
#include "ui/holes/HoleContourDialog.h"
#include "ui/materials/MaterialDialogHosts.h"
#include "ui/resize/ShrinkStretchManager.h"

void requireInstalledHosts()
{
    requireInstalled(DimensionDialogs::installed(), "The dimensioning dialogs");
    requireInstalled(DimensioningToolbarServices::installed(), "The dimensioning tool bar");
    requireInstalled(OptimizerMaterialDialogs::installed(), "The optimizer's material dialogs");
    requireInstalled(MaterialDialogHosts::installed(), "The material dialogs");
    // The cast turns what installed() returns here into a plain bool.
    requireInstalled(static_cast<bool>(HoleContourDialog::installed()), "The hole's edge profile dialog");
    requireInstalled(AddToLibrarySupport::installed(), "The add-to-library dialog");
    // The tool counts as installed once its instance is not null.
    requireInstalled(ShrinkStretchManager::instance() != nullptr, "The shrink/stretch tool");
}
