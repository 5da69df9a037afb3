// The workspace window's property-panel dock and its insert dialogs.

#include "Workspace/PV_V21.h"

#include "Workspace/WorkspaceToolSetupWindow.h"

#include "Forms/InsertObjectDialog.h"
#include "Forms/ItemFormController.h"
#include "Forms/RotationWidget.h"
#include "ui/joinery-and-contouring/JoineryPanelEntries.h"

void PV_V21::setupForms()
{
    itemForms = new ItemFormController(this);
    if (m_mainViewProject)
        itemForms->setToolSetupWindow(std::make_unique<WorkspaceToolSetupWindow>(*this, *m_mainViewProject));
    DockFormFactory factory = DockFormFactory::standard();
    JoineryPanelEntries::addTo(factory);
    itemForms->setFormFactory(std::move(factory));
    itemForms->init(this, Qt::RightDockWidgetArea, m_containerPreviewManager.get());
    itemFormPanels = itemForms;
    connectSetupToggles();
    if (auto* rotation = itemForms->getCastedForm<RotationWidget>(ItemFormController::eRotationForm)) {
        connect(rotation, &RotationWidget::rotation90Requested, this, &PV_V21::onContextRotateAction_90);
        connect(rotation, &RotationWidget::rotation180Requested, this, &PV_V21::onContextRotateAction_180);
        connect(rotation, &RotationWidget::rotation270Requested, this, &PV_V21::onContextRotateAction_270);
    }
}

void PV_V21::ShowItemForm()
{
    if (itemForms)
        itemForms->showDockWidget();
}

namespace
{
void runInsertDialog(InsertObjectDialog::ObjectType type, QWidget* window)
{
    InsertObjectDialog dialog(type, window);
    if (dialog.validateState(window))
        dialog.exec();
}
}

void PV_V21::AddAssembly()
{
    runInsertDialog(InsertObjectDialog::Assembly, this);
}

void PV_V21::AddDoor()
{
    runInsertDialog(InsertObjectDialog::Door, this);
}

void PV_V21::AddDrawer()
{
    runInsertDialog(InsertObjectDialog::Drawer, this);
}

void PV_V21::AddLevelDependentHardware()
{
    runInsertDialog(InsertObjectDialog::Hardware, this);
}

float PV_V21::getCurrentFormSliderStepValue(eDimensionNames dimension) const
{
    return itemForms ? static_cast<float>(itemForms->getCurrentFormSliderStepValue(dimension)) : 0.0f;
}
