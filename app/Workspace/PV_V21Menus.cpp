// The workspace window's menus and add-object actions in step with the model: recomputed from
// every batch of change records and whenever the View or Insert menu opens.

#include "Workspace/PV_V21.h"

#include "Workspace/WorkspaceConditions.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/CEdge.h"
#include "Model/CProject.h"
#include "Model/DimensionDrawingLookups.h"
#include "Model/IModel.h"
#include "commands/CController.h"
#include "commands/ProjectEditModes.h"
#include "ui/actions/ActionFactory.h"
#include "ui/actions/ActionType.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

using namespace WorkspaceConditions;

namespace
{
const char* const kAddObjectActionsInOrder[] = {"kAddNewAssemblyAction", "kAddBoard", "kAddDoor", "kAddDrawer",
                                                 "kAddHardware"};

IModel* model()
{
    return GET_CONTROLLER()->accessModel();
}



}

bool PV_V21::isInsertBoardAvailable(eHierarchyLevelType level) const
{
    return level != eProjectLevel && isContainerLevel(level);
}

bool PV_V21::isInsertHardwareAvailable(eHierarchyLevelType level) const
{
    return level == eAssemblyLevel || level == eDoorLevel || level == eDrawerLevel;
}

void PV_V21::setAddObjectActionsEnabled(bool enabled, bool withAssembly)
{
    for (const char* name : kAddObjectActionsInOrder) {
        if (withAssembly || QLatin1String(name) != QLatin1String("kAddNewAssemblyAction"))
            named(name)->setEnabled(enabled);
    }
}

void PV_V21::onAssemblyBoardInsertionAvailable(const std::vector<CActionInfo>&)
{
    IModel* current = model();
    if (drawingOpen(current))
        return;
    CProject* project = current->getCurrentProject();
    if (!project) {
        setAddObjectActionsEnabled(false, true);
        return;
    }
    const ProjectEditModes::Flags modes = ProjectEditModes::of(*project);
    switch (current->getCurrentLevel()) {
    case eProjectLevel:
        setAddObjectActionsEnabled(!modes.shrinkStretchMode && !modes.shrinkStretchBatchMove, true);
        break;
    case eAssemblyLevel: setAddObjectActionsEnabled(current->getCurrentAssembly() != nullptr, false); break;
    default:
        named("kAddBoard")->setEnabled(true);
        named("kAddHardware")->setEnabled(true);
        break;
    }
}

void PV_V21::checkMenuAvailablility(const std::vector<CActionInfo>& records)
{
    for (const CActionInfo& record : records) {
        switch (record.getChangeSource()) {
        case eModelLoaded:
            applyModelLoaded();
            showTapeMeasureState();
            break;
        case eTapeMeasureMode: showTapeMeasureState(); break;
        case eExplodeMode: {
            // Only the explode command sends this, and it needs a current assembly; without
            // one the Insert menu keeps its state.
            if (CAssembly* assembly = model()->getCurrentAssembly())
                ui.miInsert->setEnabled(!assembly->getExplodeMode());
            break;
        }
        case eSlantingEditMode: applyEditModeRecord(); break;
        case eDimensionMode: applyEditModeRecord(); break;
        default: break;
        }
    }
}

void PV_V21::applyModelLoaded()
{
    IModel* current = model();
    const bool available = current->getCurrentProject() && !drawingOpen(current);
    for (QAction* item : {ui.miFileSaveProject, ui.miFileSaveProjectAs, ui.actionEdit_Project,
                          ui.actionClose_project, ui.miViewForms->menuAction(), ui.miViewSpreadSheets->menuAction(),
                          ui.miInsert->menuAction(), ui.miSetupCustomerInfo, ui.actionGraphicalOptions, ui.menuTools->menuAction(),
                          ui.miReport->menuAction(), ui.actionChangeMaterials, ui.actionCabinetWizard,
                          named(ActionType::kShowPointOfOrigin), named(ActionType::kShowCornerPoints),
                          named(ActionType::kShowResizePoints), ui.actionStartTimer, ui.actionCoordinatesRelative,
                          ui.actionPdfExport})
        item->setEnabled(available);
    ui.miInsert->setEnabled(available);
    ui.miReport->setEnabled(available);
    ui.menuTools->setEnabled(available);
    ui.miViewForms->setEnabled(available);
    ui.miViewSpreadSheets->setEnabled(available);
}

void PV_V21::applyEditModeRecord()
{
    IModel* current = model();
    const bool open = drawingOpen(current);
    const bool slanting = editModesOf(current).slantingEditMode;
    const bool editable = !open && !slanting;
    for (const char* name : {"kAddNewAssemblyAction", "kAddBoard", "kAddDoor", "kAddDrawer", "kAddHardware",
                             ActionType::kShowPointOfOrigin, ActionType::kShowResizePoints,
                             ActionType::kShowCornerPoints})
        named(name)->setEnabled(editable);
    menuBar()->setEnabled(!open);
    for (QAction* item : {ui.actionChangeMaterials, ui.actionNewProject, ui.actionOpenProject, ui.miFileSaveProject,
                          ui.miFileSaveProjectAs, ui.actionEdit_Project, ui.actionApplicationDatabaseConfiguration})
        item->setEnabled(editable);
    ui.miReport->setEnabled(!slanting);
    ui.miReport->menuAction()->setEnabled(!slanting);
    // The views' own tool bars follow once the 3D views are built.
}

void PV_V21::onViewMenuOpened()
{
    IModel* current = model();
    const bool slanting = editModesOf(current).slantingEditMode;
    const eHierarchyLevelType level = current->getCurrentLevel();
    ui.miViewFullSpreadSheet->setEnabled(true);
    ui.miViewForms->setEnabled(!slanting);
    ui.miViewSpreadSheets->setEnabled(!slanting);
    const std::pair<QAction*, eHierarchyLevelType> levelItems[] = {
        {ui.miViewProjectSheet, eProjectLevel},
        {ui.miViewAssemblySheet, eAssemblyLevel},
        {ui.miViewAssemblyBoardDetails, eBoardInAssemblyLevel},
        {ui.miViewDoorSheet, eDoorLevel},
        {ui.miViewDrawerSheet, eDrawerLevel},
        {ui.miViewHardwareSheet, eHardwareInAssemblyLevel},
        {ui.miViewDoorBoardDetails, eBoardInDoorLevel},
        {ui.miViewDrawerBoardDetails, eBoardInDrawerLevel},
        {ui.miViewHardwareBoardDetails, eBoardInHardwareLevel},
    };
    for (const auto& [item, itemLevel] : levelItems)
        item->setEnabled(level == itemLevel);
    for (QAction* item : {ui.miViewAssemblyHardwareDetails, ui.miViewDoorHardwareDetails,
                          ui.miViewDrawerHardwareDetails})
        item->setEnabled(false);
    // The Forms item follows the property panels' dock once the panels are built.
}

void PV_V21::onInsertMenuOpened()
{
    IModel* current = model();
    if (!current->getCurrentProject())
        return;
    const ProjectEditModes::Flags modes = editModesOf(current);
    const eHierarchyLevelType level = current->getCurrentLevel();
    ui.miViewFullSpreadSheet->setEnabled(true);
    for (QMenu* menu : {ui.miInsertNew, ui.menuStandard}) {
        const bool enabled = !modes.slantingEditMode && (menu == ui.menuStandard || !isBoardLevel(level));
        menu->setEnabled(enabled);
        menu->menuAction()->setEnabled(enabled);
    }
    for (QAction* item : {ui.miInsertAssembly, ui.miInsertStandardAssembly})
        item->setEnabled(!modes.shrinkStretchMode);
    for (QAction* item : {ui.miInsertBoard, ui.miInsertStandardBoard})
        item->setEnabled(isInsertBoardAvailable(level));
    for (QAction* item : {ui.miInsertHardware, ui.miInsertStandardHardware})
        item->setEnabled(isInsertHardwareAvailable(level));
    setHiddenItemsAvailability();
}

void PV_V21::setHiddenItemsAvailability()
{
    IModel* current = model();
    const ProjectEditModes::Flags modes = editModesOf(current);
    auto* board = dynamic_cast<CBoard*>(current->getCurrentItem());
    int id = -1;
    CEdge* edge = board ? board->getCurrentEdge(id) : nullptr;
    const bool free = !modes.surfaceEditMode && !modes.slantingEditMode && !(board && board->isSlanted());
    const bool contoured = edge && edge->hasContouring();
    const bool jointed = edge && edge->hasJoinery();
    ui.actionJoinery->setEnabled(edge && (!contoured || jointed) && free);
    ui.actionContouring->setEnabled(edge && !jointed && free);
    ui.miViewSlanting->setEnabled(board && current->getCurrentLevel() != eBoardInAssemblyLevel
                                  && !modes.surfaceEditMode && !board->isHidden());
    {
        const QSignalBlocker blocker(ui.miViewSlanting);
        ui.miViewSlanting->setChecked(modes.slantingEditMode);
    }
    ui.miViewSlanting->setVisible(false);
    CBoard* currentBoard = current->getCurrentBoard();
    bool holes = !modes.slantingEditMode && !(board && board->isSlanted()) && currentBoard && !modes.surfaceEditMode;
    if (holes) {
        CEdge* boardEdge = currentBoard->getCurrentEdge(id);
        holes = board
                && ((boardEdge && !boardEdge->hasContouring() && !boardEdge->isCurved())
                    || (!boardEdge && currentBoard->getCurrentSurface(id) && !currentBoard->isShaped()));
    }
    ui.miViewAddHole->setEnabled(holes);
    // Shaping follows the board details panel once the panels are built.
}
