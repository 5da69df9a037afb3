#pragma once

#include "Model/eHierarchyLevelType.h"
#include "commands/ProjectEditModes.h"

class IModel;

// What the workspace's menus and commands read of the model before they act.
namespace WorkspaceConditions
{
// A dimension drawing is open in at least one view of the current container.
bool drawingOpen(IModel* model);
// The current project's modes; all off without a project.
ProjectEditModes::Flags editModesOf(const IModel* model);
// The project and the levels whose container holds items: assembly, door, drawer, hardware.
bool isContainerLevel(eHierarchyLevelType level);
// The current property panel takes input: one item selected, a project in shrink/stretch or
// slanting edit, or a level whose panel edits the current item itself.
bool propertyPanelEnabled(const IModel* model);
}
