// The workspace window's property-panel dock and its insert dialogs.

#include "Workspace/PV_V21.h"

#include "Workspace/WorkspaceToolSetupWindow.h"

#include "Forms/InsertObjectDialog.h"
#include "Forms/ItemFormController.h"
#include "MainView/MainViewProject.h"
#include "MainView/OgreForm.h"
#include "Spreadsheets/BoardDetailsSpreadsheetForm.h"
#include "commands/CController.h"
#include "ui/holes/HolesForm.h"
#include "ui/joinery-and-contouring/JoineryPanelEntries.h"
#include "ui/resize/ResizeForm.h"
#include "ui/resize/ShrinkStretchManager.h"
#include "Spreadsheets/spreadsheets/SpreadsheetController.h"

void PV_V21::setupShrinkStretchManager()
{
    m_shrinkStretchManager = std::make_unique<ShrinkStretchManager>();
    ShrinkStretchManager::install(m_shrinkStretchManager.get());
    if (!m_mainViewProject)
        return;
    OgreForm* views = m_mainViewProject->mainViewForm();
    m_shrinkStretchManager->setViewForm(views);
    views->setShrinkStretchManager(m_shrinkStretchManager.get());
}

void PV_V21::setupForms()
{
    itemForms = new ItemFormController(this);
    DockFormFactory forms = DockFormFactory::standard();
    forms.set(ItemFormController::eResizeForm,
              {[](ContainerPreviewManager*) { return new ResizeForm(nullptr); },
               [](AbstractDockablePanelForm& form, ItemFormController& controller) {
                   QObject::connect(&static_cast<ResizeForm&>(form), &ResizeForm::finished, &controller,
                                    &ItemFormController::endResizingSetup);
               },
               nullptr});
    HolesForm::addTo(forms);
    JoineryPanelEntries::addTo(forms);
    itemForms->setFormFactory(std::move(forms));
    if (m_mainViewProject)
        itemForms->setToolSetupWindow(std::make_unique<WorkspaceToolSetupWindow>(*this, *m_mainViewProject));
    itemForms->init(this, Qt::RightDockWidgetArea, m_containerPreviewManager.get());
    itemFormPanels = itemForms;
    connect(itemForms, &ItemFormController::updateBoard, this, &PV_V21::updateBoard);
    connectSetupToggles();
    // The rotation panel is made when first opened; the dock passes its quick turns on.
    connect(itemForms, &ItemFormController::rotation90Requested, this, &PV_V21::onContextRotateAction_90);
    connect(itemForms, &ItemFormController::rotation180Requested, this, &PV_V21::onContextRotateAction_180);
    connect(itemForms, &ItemFormController::rotation270Requested, this, &PV_V21::onContextRotateAction_270);
}

void PV_V21::setupSpreadsheet()
{
    spreadsheets = new SpreadsheetController(this);
    spreadsheets->initSpreadsheets(this);
    connect(spreadsheets, &SpreadsheetController::enteredNotVerifiedState, this,
            &PV_V21::onSpreadsheetEnteredNotVerifiedState);
    connect(spreadsheets, &SpreadsheetController::leftNotVerifiedState, this,
            &PV_V21::onSpreadsheetLeftNotVerifiedState);
    connect(GET_CONTROLLER(), &IController::ModelChanged, spreadsheets, &SpreadsheetController::onModelChanged);
    if (!itemForms)
        return;
    connect(spreadsheets, &SpreadsheetController::editHole, itemForms,
            qOverload<const AttributeIdentifier&>(&ItemFormController::startHolesSetup));
    connect(itemForms, &ItemFormController::holeEditingFinished, spreadsheets,
            &SpreadsheetController::onHoleEditingFinished);
    connect(itemForms, &ItemFormController::showHolesSpreadsheet, this, &PV_V21::onShowHolesSpreadsheet);
}

void PV_V21::onSpreadsheetEnteredNotVerifiedState(std::list<std::string>& messages)
{
    if (itemForms)
        itemForms->notifyCurrentFormNotVerified(messages);
}

void PV_V21::onSpreadsheetLeftNotVerifiedState()
{
    if (itemForms)
        itemForms->notifyCurrentFormVerified();
}

void PV_V21::ShowFullSpreadsheet()
{
    spreadsheets->showSpreadsheet(eGeneralSpreadsheet, true);
}

void PV_V21::ShowLevelSpreadsheet()
{
    spreadsheets->showSpreadsheet(eLevelSpreadsheet, true);
}

void PV_V21::onShowBoardDetailsSpreadsheet()
{
    spreadsheets->showSpreadsheet(eBoardDetailsSpreadsheet, true);
}

void PV_V21::onShowHolesSpreadsheet()
{
    spreadsheets->showSpreadsheet(eHolesSpreadsheet, true);
}

void PV_V21::updateBoard()
{
    auto* details =
        spreadsheets ? spreadsheets->getSpreadsheetForm<BoardDetailsSpreadsheetForm>(eBoardDetailsSpreadsheet) : nullptr;
    if (details)
        details->updateBoard();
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
