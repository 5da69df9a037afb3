// The workspace window's edit commands and edit modes: adding boards, rotation and alignment,
// deleting the selection, slanting, and the status-bar messages of the controller.

#include "Workspace/PV_V21.h"

#include "Forms/ItemFormController.h"

#include "Forms/IItemFormPanels.h"
#include "MainView/MainViewProject.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "Workspace/WorkspaceConditions.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/CProject.h"
#include "Model/DimensionDrawingLookups.h"
#include "Model/IModel.h"
#include "Widgets/Spreadsheet/ISHView.h"
#include "commands/CController.h"
#include "commands/CSwitchOnOffEditSlantingCommand.h"
#include "commands/InsertUtilities.h"
#include "commands/ProjectEditModes.h"
#include "ui/actions/ActionFactory.h"
#include "ui/actions/AlignType.h"

#include "SlantingGUI/SlantingWidget.h"

#include <QAction>
#include <QStatusBar>

#include <algorithm>
#include <map>

using namespace WorkspaceConditions;

namespace
{
IModel* model()
{
    return GET_CONTROLLER()->accessModel();
}


// The item type of the container that each container level edits.
eElementChangeSource containerTypeOf(eHierarchyLevelType level)
{
    // Lets onRotateAroundCorner recognise the container being edited. Levels not listed give
    // eInvalidItem, which that method refuses anyway.
    switch (level) {
    case eAssemblyLevel: return eAssemblyItem;
    case eDoorLevel: return eDoorInAssembly;
    case eDrawerLevel: return eDrawerInAssembly;
    case eHardwareInAssemblyLevel: return eHardwareInAssembly;
    default: return eInvalidItem;
    }
}

}

// Turns the action's data, a pair of direction and inside flag, into an align type. For example,
// {AlignTop, false} becomes eAlignTopOutside.
V4::AlignType PV_V21::alignmentFor(const QVariant& choice)
{
    using Key = std::pair<int, bool>;
    // Built once, on the first call. Centring has no inside or outside, so both flag values of a
    // middle direction lead to the same type.
    static const std::map<Key, V4::AlignType> kAlignments = {
        {{AlignLeft, true}, V4::eAlignLeftInside},     {{AlignLeft, false}, V4::eAlignLeftOutside},
        {{AlignMidX, true}, V4::eAlignCenterX},        {{AlignMidX, false}, V4::eAlignCenterX},
        {{AlignRight, true}, V4::eAlignRightInside},   {{AlignRight, false}, V4::eAlignRightOutside},
        {{AlignTop, true}, V4::eAlignTopInside},       {{AlignTop, false}, V4::eAlignTopOutside},
        {{AlignMidY, true}, V4::eAlignCenterY},        {{AlignMidY, false}, V4::eAlignCenterY},
        {{AlignBottom, true}, V4::eAlignBottomInside}, {{AlignBottom, false}, V4::eAlignBottomOutside},
        {{AlignBack, true}, V4::eAlignBackInside},     {{AlignBack, false}, V4::eAlignBackOutside},
        {{AlignMidZ, true}, V4::eAlignCenterZ},        {{AlignMidZ, false}, V4::eAlignCenterZ},
        {{AlignFront, true}, V4::eAlignFrontInside},   {{AlignFront, false}, V4::eAlignFrontOutside},
    };
    // Data of another type, such as an empty QVariant, gives eAlignNone, and so does a pair not in
    // the table.
    if (!choice.canConvert<AlignActionInfo>())
        return V4::eAlignNone;
    const AlignActionInfo info = choice.value<AlignActionInfo>();
    const auto found = kAlignments.find({info.first, info.second});
    return found == kAlignments.end() ? V4::eAlignNone : found->second;
}

void PV_V21::onAlignTrigger()
{
    // The choice is read from the data of the shared align action, so that data must be set before
    // this slot runs.
    alignSelectedItems(alignmentFor(named("kAlignAction")->data()));
}

void PV_V21::onAddBoard()
{
    CProject* project = model()->getCurrentProject();
    // A missing project and a project without assemblies are treated alike: both lead to the
    // message below.
    if (project && project->assemblies().size() > 0) {
        std::list<std::string> messages;
        InsertUtilities::addBoard(&messages, this);
        return;
    }
    informWindow(tr("A board can only be added after an assembly has been created."));
}

void PV_V21::onRotate()
{
    onRotateAroundCorner(-1);
}

void PV_V21::onRotateAroundCorner(int corner)
{
    IModel* current = model();
    const eHierarchyLevelType level = current->getCurrentLevel();
    if (isBoardLevel(level)) {
        warnWindow(tr("Plankvane3D"), tr("No rotation available on board level."));
        return;
    }
    IEntity* item = current->getCurrentItem();
    // Without a current item the type becomes eInvalidItem, so the test below covers that case
    // too.
    const int type = item ? item->getType() : eInvalidItem;
    // The last test refuses the container that is itself being edited. At door level an
    // eDoorInAssembly item is turned away, while a board in that door goes on to the rotation
    // setup.
    if (type == eInvalidItem || type == eProjectItem || type == containerTypeOf(level)) {
        warnWindow(tr("Plankvane3D"), tr("Select an object to rotate."));
        return;
    }
    if (itemForms)
        itemForms->startRotationSetup(corner);
}

void PV_V21::onDeleteCurrentSelectedItems()
{
    IModel* current = model();
    if (CProject* project = current->getCurrentProject()) {
        // The modes are read from the project, so this check is made only when one is open. In
        // shrink/stretch or surface mode the command is ignored without a message.
        const ProjectEditModes::Flags modes = ProjectEditModes::of(*project);
        if (modes.shrinkStretchMode || modes.surfaceEditMode)
            return;
    }
    CAssembly* assembly = current->getCurrentAssembly();
    // Deleting is also held back while the assembly is exploded or a drawing is open.
    if ((assembly && assembly->getExplodeMode()) || drawingOpen(current))
        return;
    GET_CONTROLLER()->DeleteSelectedCommand();
}

void PV_V21::onSlantingToggled(bool)
{
    IModel* current = model();
    CProject* project = current->getCurrentProject();
    if (!project)
        return;
    // The present mode comes from the project and not from the signal's argument, so the command
    // at the end reverses the real state even if the menu tick differs.
    const bool slanting = ProjectEditModes::of(*project).slantingEditMode;
    CBoard* board = current->getCurrentBoard();
    // The test applies only on entering; leaving is not held back. A board shaped by slanting
    // alone may enter, but one shaped in another way, or with holes, contouring or joinery, may
    // not.
    if (!slanting && board
        && (board->hasHoles() || board->hasContouring() || board->hasJoinery()
            || (board->isShaped() && !board->isSlanted()))) {
        CController::getController()->prompt().inform(
            tr("Warning"), tr("Can't enter slanting mode because the board has attributes applied."));
        // The blocker keeps setChecked from emitting toggled, which could otherwise start another
        // switch while this one is being refused.
        const QSignalBlocker blocker(ui.miViewSlanting);
        ui.miViewSlanting->setChecked(false);
        return;
    }
    if (board) {
        // The current edge and surface are reset before the mode changes, on entering as well as
        // on leaving.
        board->edges().setCurrentId(-1);
        board->surfaces().setCurrentId(-1);
    }
    GET_CONTROLLER()->executeCommand(CSwitchOnOffEditSlantingCommand::create(!slanting), nullptr);
}

void PV_V21::onExitSlantingMode()
{
    // Asks for off outright instead of reversing the state, so a repeated exit cannot turn
    // slanting back on.
    GET_CONTROLLER()->executeCommand(CSwitchOnOffEditSlantingCommand::create(false), nullptr);
}

void PV_V21::updateSlantingGUI(const std::vector<CActionInfo>& records)
{
    for (const CActionInfo& record : records) {
        // Records of other changes are passed over, so the panel and the status bar react only to
        // a change of slanting mode.
        if (record.getChangeSource() != eSlantingEditMode)
            continue;
        CProject* project = model()->getCurrentProject();
        // The record only tells that the mode changed; its value is read from the project. With no
        // project it counts as off, which closes the panel and empties the message.
        const bool on = project && ProjectEditModes::of(*project).slantingEditMode;
        if (on)
            showSlantingPanel();
        else
            closeSlantingPanel();
        statusBar()->showMessage(on ? tr("Slanting mode ON.") : QString());
    }
}

void PV_V21::showSlantingPanel()
{
    OgreViewLayout* layout = m_mainViewProject ? m_mainViewProject->mainViewForm()->layout() : nullptr;
    auto* panel = layout ? qobject_cast<SlantingWidget*>(layout->getSlantingWidget()) : nullptr;
    if (!panel)
        return;
    // Kept so that closeSlantingPanel can find the panel again. That method does nothing while
    // this is null.
    slantingWidget = panel;
    // The panel may be shown again while still connected. The unique connection keeps one click on
    // Exit from running the slot twice.
    connect(panel, &SlantingWidget::onExitSlantingMode, this, &PV_V21::onExitSlantingMode, Qt::UniqueConnection);
    panel->show();
}

void PV_V21::closeSlantingPanel()
{
    if (!slantingWidget)
        return;
    disconnect(slantingWidget, &SlantingWidget::onExitSlantingMode, this, &PV_V21::onExitSlantingMode);
    slantingWidget->hide();
    // Exit's click may still be on the stack.
    slantingWidget->deleteLater();
    // The widget is deleted later, from the event loop. Clearing the pointer now makes a second
    // close return at once.
    slantingWidget = nullptr;
}

void PV_V21::onRelativeToProjectCoordsChanged(bool checked)
{
    // The setter is called on the concrete CController, so another kind of controller makes the
    // cast null and the change is ignored.
    if (auto* controller = qobject_cast<CController*>(GET_CONTROLLER()))
        controller->setProjectRelatedCoords(checked);
}

void PV_V21::onAbsoluteCoordSysChanged(bool relativeToProject)
{
    statusBar()->showMessage(relativeToProject ? tr("Coordinate System : Relative to Project Coordinates.")
                                               : tr("Coordinate System : Relative to Assembly/Sub-Unit Coordinates."));
}

void PV_V21::onStatusBarMessage(const QString& message)
{
    statusBar()->showMessage(message);
}

void PV_V21::onCloneTriggered()
{
    generalSpreadsheet().itemCloneAction();
}

void PV_V21::onCloneAndMirrorTriggered()
{
    generalSpreadsheet().itemCloneAndMirrorAction();
}

void PV_V21::onCloneAndSpaceTriggered()
{
    generalSpreadsheet().itemCloneAndSpaceAction();
}

void PV_V21::CheckDockingWidgetAvailability(const std::vector<CActionInfo>&)
{
    // The records are not read: availability is worked out afresh from the model each time. Until
    // setItemFormPanels has supplied the panels, the call does nothing.
    if (itemFormPanels)
        itemFormPanels->enableCurrentForm(WorkspaceConditions::propertyPanelEnabled(GET_CONTROLLER()->accessModel()));
}

void PV_V21::setItemFormPanels(IItemFormPanels* panels)
{
    itemFormPanels = panels;
}
