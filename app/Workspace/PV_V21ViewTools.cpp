// The workspace window's view tools: the handles and coordinate systems shown on selected
// objects, the tape measure, the shape and hole setups of the property-panel dock, and a new
// shop drawing.

#include "Workspace/PV_V21.h"

#include "Forms/ItemFormController.h"
#include "MainView/MainViewProject.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "Model/CProject.h"
#include "Model/IModel.h"
#include "commands/CController.h"
#include "commands/CSwitchOnOffTapeMeasureCommand.h"
#include "commands/ProjectEditModes.h"
#include "ui/actions/ActionType.h"

#include "Object.h"
#include "Views/OgreView.h"
#include "SelectionManager.h"

#include <QAction>
#include <QSignalBlocker>

namespace
{
void setCheckedQuietly(QAction* action, bool checked)
{
    const QSignalBlocker quiet(action);
    action->setChecked(checked);
}

// Applies the switch to every object of the current selection that passes the filter.
template <class Apply>
void applyToSelection(render::SelectionManager& selection, bool visibleOnly, Apply apply)
{
    for (const render::SelectionManager::Selection& entry : selection.getSelections(selection.selectionBuffer())) {
        if (entry.object && (!visibleOnly || entry.object->isVisible()))
            apply(*entry.object);
    }
}
} // namespace

void PV_V21::applyDisplaySwitch(const char* actionName, bool on)
{
    setCheckedQuietly(named(actionName), on);
    if (m_mainViewProject)
        m_mainViewProject->mainViewForm()->layout()->_repaint(false);
}

void PV_V21::onShowCornerPointsAction(bool on)
{
    if (render::SelectionManager* selection = render::SelectionManager::instance()) {
        selection->setShowCornerPoints(on);
        applyToSelection(*selection, true, [on](render::Object& object) { object.showCornerPoints(on); });
    }
    applyDisplaySwitch(ActionType::kShowCornerPoints, on);
}

void PV_V21::onShowResizePointsAction(bool on)
{
    if (render::SelectionManager* selection = render::SelectionManager::instance()) {
        selection->setShowResizePoints(on);
        applyToSelection(*selection, false, [on](render::Object& object) { object.showResizePoints(on); });
    }
    applyDisplaySwitch(ActionType::kShowResizePoints, on);
}

void PV_V21::onShowCoordinateSystemAction(bool on)
{
    if (render::SelectionManager* selection = render::SelectionManager::instance()) {
        selection->setShowCoordinateSystem(on);
        applyToSelection(*selection, true, [on](render::Object& object) { object.setCoordinateSystemVisible(on); });
    }
    applyDisplaySwitch(ActionType::kShowPointOfOrigin, on);
}

void PV_V21::onTapeMeasureToggled(bool on)
{
    GET_CONTROLLER()->executeCommand(CSwitchOnOffTapeMeasureCommand::create(on), nullptr);
}

// The action starts checked while no project is open; a project opened with its tape off
// would otherwise take the first click as "off" and show nothing.
void PV_V21::showTapeMeasureState()
{
    const CProject* project = GET_CONTROLLER()->accessModel()->getCurrentProject();
    if (project)
        setCheckedQuietly(named(ActionType::kShowMeasurementTape), ProjectEditModes::of(*project).tapeMeasureMode);
}

// The setups' own toggles check the actions again when they open.
void PV_V21::onMenuItemViewAddHoleTriggered(bool on)
{
    setCheckedQuietly(ui.miViewAddHole, false);
    if (on)
        itemForms->startHolesSetup();
    else
        itemForms->endHolesSetup();
}

void PV_V21::onShapeTriggered(bool on)
{
    setCheckedQuietly(ui.miViewAttributesShape, false);
    if (on)
        itemForms->startShapeSetup();
    else
        itemForms->endShapeSetup();
}

void PV_V21::connectSetupToggles()
{
    connect(itemForms, &ItemFormController::holeSetupToggled, this,
            [this](bool on) { setCheckedQuietly(ui.miViewAddHole, on); });
    connect(itemForms, &ItemFormController::shapeSetupToggled, this,
            [this](bool on) { setCheckedQuietly(ui.miViewAttributesShape, on); });
}

// A new drawing starts in the front view at the top left.
void PV_V21::onNewShopDrawing()
{
    OgreForm* views = m_mainViewProject ? m_mainViewProject->mainViewForm() : nullptr;
    render::OgreView* view = views ? views->layout()->getTopLeftView() : nullptr;
    if (!view)
        return;
    view->setView(render::View::VT_FRONT, true);
    view->onEnterDimensioningMode();
}
