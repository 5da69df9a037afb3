#include "Forms/AssemblyForm.h"

#include "commands/CUpdateAssemblyCommand.h"
#include "commands/IController.h"
#include "commands/ProjectEditModes.h"

#include "Model/CAssembly.h"
#include "Model/CProject.h"
#include "Model/IModel.h"

#include <QPushButton>

namespace {
const ContainerItemForm::Kind kAssembly{
    "AssemblyForm",
    "Assembly",
    QT_TRANSLATE_NOOP("AssemblyForm", "Assembly Name"),
    "formNameLabel",
    QT_TRANSLATE_NOOP("AssemblyForm", "Assembly"),
    {300, 404},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0},
    {eHierarchyLevel, eProjectItem, eAssemblyItem, eBoardInAssembly, eHardwareInAssembly, eDoorInAssembly,
     eDrawerInAssembly, eBoardInDoor, eBoardInDrawer, eHardwareInDoor, eHardwareInDrawer, eBoardInHardware,
     eBoardInHardwareInDoor, eBoardInHardwareInDrawer, eExplodeMode, eDimensionMode, eShrinkStretchMode, eSplitMode},
    true,
    true,
    true,
};
} // namespace

AssemblyForm::AssemblyForm(QWidget* parent) : ContainerItemForm(kAssembly, parent)
{
    connect(actionButton("resizeButton"), &QPushButton::clicked, this, &AssemblyForm::onResize);
    connect(actionButton("addSpaceButton"), &QPushButton::clicked, this, &AssemblyForm::onAddSpace);
    loadFirstTime();
}

void AssemblyForm::onResize()
{
    emit setupResizing();
}

void AssemblyForm::onAddSpace()
{
    emit setupAddingSpace();
}

IEntity* AssemblyForm::currentItem(ItemIdentifier* identifier) const
{
    CAssembly* assembly = GET_CONTROLLER()->accessModel()->getCurrentAssembly();
    if (assembly && identifier)
        assembly->getIdentifier(identifier);
    return assembly;
}

void AssemblyForm::loadItem(IEntity& item, IModel& model)
{
    const auto& assembly = static_cast<const CAssembly&>(item);
    // An assembly keeps its own choice of fractions; it sits in the project's frame.
    loadFrame(assembly.getAssemblyNotes(), assembly.isFractional(), assembly.isFractionConverted(), {},
              model.getCurrentProject()->getProjectDimension());
}

ContainerItemForm::UpdateCommand AssemblyForm::newUpdateCommand(IEntity& item) const
{
    auto& assembly = static_cast<CAssembly&>(item);
    ItemIdentifier identifier;
    assembly.getIdentifier(&identifier);
    auto* command = new CUpdateAssemblyCommand(&assembly, identifier.ids.empty() ? -1 : identifier.ids.front());
    return {command, command};
}

bool AssemblyForm::mayDelete() const
{
    IModel* model = GET_CONTROLLER()->accessModel();
    const CProject* project = model->getCurrentProject();
    if (project && ProjectEditModes::of(*project).shrinkStretchMode)
        return false;
    return dynamic_cast<CAssembly*>(model->getCurrentItem()) != nullptr;
}
