#include "Workspace/WorkspaceConditions.h"

#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/CProject.h"
#include "Model/DimensionDrawingLookups.h"
#include "Model/IModel.h"

#include <algorithm>

namespace WorkspaceConditions
{
bool drawingOpen(IModel* model)
{
    CDimensionDrawingMixinCollection* drawings = getDrawingCollection(model);
    if (!drawings)
        return false;
    const std::vector<int>& open = drawings->openDrawingPerView;
    return std::any_of(open.begin(), open.end(), [](int id) { return id != -1; });
}

ProjectEditModes::Flags editModesOf(const IModel* model)
{
    CProject* project = model->getCurrentProject();
    return project ? ProjectEditModes::of(*project) : ProjectEditModes::Flags();
}

bool isContainerLevel(eHierarchyLevelType level)
{
    switch (level) {
    case eProjectLevel:
    case eAssemblyLevel:
    case eDoorLevel:
    case eDrawerLevel:
    case eHardwareInAssemblyLevel:
    case eHardwareInDoorLevel:
    case eHardwareInDrawerLevel: return true;
    default: return false;
    }
}

bool propertyPanelEnabled(const IModel* model)
{
    if (model->getCurrentSelection().size() == 1)
        return true;
    const ProjectEditModes::Flags modes = editModesOf(model);
    if (modes.shrinkStretchMode || modes.slantingEditMode)
        return true;
    switch (model->getCurrentLevel()) {
    case eBoardInAssemblyLevel:
    case eBoardInDoorLevel:
    case eHardwareInDoorLevel:
    case eBoardInHardwareInDoorLevel:
    case eBoardInDrawerLevel:
    case eHardwareInDrawerLevel:
    case eBoardInHardwareInDrawerLevel:
    case eBoardInHardwareLevel: return true;
    default: return false;
    }
}
}
