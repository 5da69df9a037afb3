// Tool-mode, shape, slant, load and reset records, and the render objects of the current level.
#include "MainView/OgreForm.h"

#include "MainView/ContainerPreviewManager.h"
#include "Scene/GraphicsHolder.h"
#include "MainView/OgreViewLayout.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Model/CProject.h"
#include "Model/IModel.h"
#include "Model/IWall.h"
#include "Model/EntityGraphOperations.h"
#include "Scene/ViewRoutines.h"
#include "commands/ActionDetails.h"
#include "commands/BoardActionDataDoUndo.h"
#include "commands/CController.h"
#include "commands/ProjectEditModes.h"
#include "commands/SlantingActionDataDoUndo.h"

#include "Assembly.h"
#include "Board.h"
#include "Project.h"
#include "View.h"
#include "Views/ISlantingEditor.h"
#include "Views/MagnifyingGlass.h"
#include "Views/MeasurementTape.h"
#include "Views/OgreView.h"

#include <QApplication>
#include <QCursor>

#include <cmath>

namespace {

using Sel = render::SelectionManager;

// Turns records about a mode, a board edit, a reset or a load into changes of the views and the
// render tree. processModeRecord picks a handler by record type. The handlers take the state they
// need from the model, while shape, slant and dimension records also bring details of their own. A
// model item leads to its render object through the identifier under which the registry keeps that
// object, and a lookup that fails gives null, which the callers test. A reset empties the tree and
// a load fills it again, the room before the assemblies.
ProjectEditModes::Flags modesOf(IModel* model)
{
    CProject* project = model->getCurrentProject();
    return project ? ProjectEditModes::of(*project) : ProjectEditModes::Flags();
}

bool imperial(IModel* model)
{
    return model->getCurrentUnits() == eUnits::eImperial;
}

// A board level gives OT_BOARD whatever container the board sits in. A level that is neither
// listed nor a board level gives 0.
render::OgreEngine::ObjectType editedKind(eHierarchyLevelType level)
{
    switch (level) {
    case eProjectLevel: return render::OgreEngine::OT_PROJECT;
    case eAssemblyLevel: return render::OgreEngine::OT_ASSEMBLY;
    case eDoorLevel: return render::OgreEngine::OT_DOOR;
    case eDrawerLevel: return render::OgreEngine::OT_DRAWER;
    case eHardwareInAssemblyLevel:
    case eHardwareInDoorLevel:
    case eHardwareInDrawerLevel: return render::OgreEngine::OT_HARDWARE;
    default:
        return isBoardLevel(level) ? render::OgreEngine::OT_BOARD : static_cast<render::OgreEngine::ObjectType>(0);
    }
}

// The current item of each link of the current chain, by item type.
IEntity* currentEntity(IModel* model, eElementChangeSource type)
{
    CProject* project = model ? model->getCurrentProject() : nullptr;
    // id is filled by each lookup in turn. Only the assembly's id is tested, straight after its
    // own lookup; further down the pointers alone tell whether a link exists.
    int id = -1;
    CAssembly* assembly = project ? project->getCurrentAssembly(id) : nullptr;
    if (!assembly || id < 0)
        return nullptr;
    // The links that others hang from are fetched first, so that each case is a single step. For
    // eBoardInHardwareInDoor the path runs from the assembly to its current door, to that door's
    // current hardware and to the board in it; with no current door, doorHardware is null and so
    // is the result.
    CDoor* door = assembly->getCurrentDoor(id);
    CDrawer* drawer = assembly->getCurrentDrawer(id);
    CHardware* hardware = assembly->getCurrentHardware(id);
    CHardware* doorHardware = door ? door->getCurrentHardware(id) : nullptr;
    CHardware* drawerHardware = drawer ? drawer->getCurrentHardware(id) : nullptr;
    switch (type) {
    case eAssemblyItem: return assembly;
    case eBoardInAssembly: return assembly->getCurrentBoard(id);
    case eHardwareInAssembly: return hardware;
    case eDoorInAssembly: return door;
    case eDrawerInAssembly: return drawer;
    case eBoardInDoor: return door ? door->getCurrentBoard(id) : nullptr;
    case eBoardInDrawer: return drawer ? drawer->getCurrentBoard(id) : nullptr;
    case eHardwareInDoor: return doorHardware;
    case eHardwareInDrawer: return drawerHardware;
    case eBoardInHardware: return hardware ? hardware->getCurrentBoard(id) : nullptr;
    case eBoardInHardwareInDoor: return doorHardware ? doorHardware->getCurrentBoard(id) : nullptr;
    case eBoardInHardwareInDrawer: return drawerHardware ? drawerHardware->getCurrentBoard(id) : nullptr;
    default: return nullptr;
    }
}

// A container's level and the level of a board inside it give the same type, so a board that is
// current while its container is being edited is found too. At eDoorLevel and at
// eBoardInDoorLevel, for example, the answer is eBoardInDoor.
eElementChangeSource boardTypeOfLevel(IModel* model)
{
    switch (model->getCurrentLevel()) {
    case eAssemblyLevel:
    case eBoardInAssemblyLevel: return eBoardInAssembly;
    case eDoorLevel:
    case eBoardInDoorLevel: return eBoardInDoor;
    case eDrawerLevel:
    case eBoardInDrawerLevel: return eBoardInDrawer;
    case eHardwareInAssemblyLevel:
    case eBoardInHardwareLevel: return eBoardInHardware;
    case eHardwareInDoorLevel:
    case eBoardInHardwareInDoorLevel:
    case eHardwareInDrawerLevel:
    case eBoardInHardwareInDrawerLevel: {
        // These four levels share one answer, because the current board's own identifier already
        // tells a door's hardware from a drawer's. Without a current board, or without an
        // identifier for it, the type is eInvalidItem.
        CBoard* board = model->getCurrentBoard();
        ItemIdentifier id;
        return board && board->getIdentifier(&id) ? static_cast<eElementChangeSource>(id.type) : eInvalidItem;
    }
    default: return eInvalidItem;
    }
}

} // namespace

// details is passed on only for shape, slant and dimension records; the other cases work without
// it. A type that has no case is ignored.
void OgreForm::processModeRecord(IModel* model, eElementChangeSource source, ActionDetails* details)
{
    const ProjectEditModes::Flags modes = modesOf(model);
    switch (source) {
    case eAllItems:
        if (auto* tape = render::MeasurementTape::instance())
            tape->setFractional(imperial(model));
        render::MagnifyingGlass::instance().setActive(false);
        break;
    case eHierarchyLevel:
        UpdateSelectionType(model);
        // Takes off the wait cursor that eModelReset put on. Qt keeps override cursors on a stack,
        // so each one set needs its own restore; with an empty stack the call does nothing.
        QApplication::restoreOverrideCursor();
        setTapeMeasureObjectType(model);
        break;
    case eGraphicalOptions: m_layout->reloadExplodeMode(); [[fallthrough]];
    case eExplodeMode:
        // The layout is switched only when it differs from the assembly, so a repeated record does
        // not enter the same mode twice. After eGraphicalOptions the comparison sees the layout as
        // reloadExplodeMode has left it.
        if (CAssembly* assembly = model->getCurrentAssembly();
            assembly && assembly->getExplodeMode() != m_layout->isExplodeMode())
            m_layout->enterExplodeMode(assembly->getExplodeMode());
        break;
    case eModelReset:
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The ghost goes first: it may hang in a container that Clear destroys.
        if (m_containerPreview)
            m_containerPreview->clear();
        Clear();
        // The state goes back to 1 in eModelLoaded, once the objects of the new model are built.
        // UpdateSelectionType tests this same state before it touches the views.
        m_layout->setRepaintState(0);
        m_layout->showDimLinesInAllViews(false);
        break;
    case eModelLoaded:
        onInitialLoad(model);
        m_layout->setRepaintState(1);
        requestRepaint();
        break;
    case eSurfaceEditMode: processSurfaceEditMode(model); break;
    case eSlantingEditMode: m_layout->enterSlantEditMode(modes.slantingEditMode, getCurrentViewBoard(model)); break;
    case eTapeMeasureMode:
        // The tape shows only when the mode is on and the form is enabled; RealUpdate disables the
        // form when there is no current project.
        if (auto* tape = render::MeasurementTape::instance())
            tape->setVisible(modes.tapeMeasureMode && isEnabled());
        m_layout->updateAllViews();
        m_layout->enterTapeMeasureMode(modes.tapeMeasureMode);
        break;
    case eBoardShape: processBoardShape(model, details); break;
    case eBoardSlant: processBoardSlant(model, details); break;
    case eShrinkStretchMode: m_layout->enterShrinkStretchMode(modes.shrinkStretchMode); break;
    case eSplitMode: m_layout->enterSplitMode(modes.splitMode); break;
    case eNestedCommands: requestRepaint(); break;
    case eDeselectAll:
        clearSelection();
        requestRepaint();
        break;
    case eDimensionMode:
    case eDimensionLine: processDimensionRecord(model, source, details); break;
    default: break;
    }
}

void OgreForm::setTapeMeasureObjectType(IModel* model)
{
    if (auto* tape = render::MeasurementTape::instance())
        tape->setObjectType(editedKind(model->getCurrentLevel()));
}

// Entering the mode hides the handles of the board's view and keeps a clone of the model's board.
// Leaving it brings the view in line with the model again. Rendering is paused throughout, and
// there is no return in between, so the pause is lifted on each path.
void OgreForm::processSurfaceEditMode(IModel* model)
{
    pauseRendering(true);
    const bool on = modesOf(model).surfaceEditMode;
    m_layout->enterSurfaceEditMode(on);
    m_layout->setFractionalInfo(imperial(model));
    CBoard* board = model->getCurrentBoard();
    render::Board* view = getCurrentViewBoard(model);
    if (on) {
        if (view) {
            view->showCornerPoints(false);
            view->showResizePoints(false);
        }
        // The clone is held by m_surfaceEditCopy until the next reset of that pointer, so entering
        // the mode again replaces the earlier copy.
        if (board)
            m_surfaceEditCopy.reset(static_cast<CBoard*>(board->clone(true, false)));
    } else if (board && view) {
        reregisterEdges(model);
        ViewRoutines::UpdateViewBoard(board, view, m_registry, nullptr);
        m_layout->repaint(true);
    }
    pauseRendering(false);
}

// Removes the view board's edges and builds them again from the model, so that edge lookups in the
// registry match the present outline. It needs both the model's board and its view, and does
// nothing if either is missing.
void OgreForm::reregisterEdges(IModel* model)
{
    CBoard* board = model->getCurrentBoard();
    render::Board* view = getCurrentViewBoard(model);
    if (!board || !view)
        return;
    ViewRoutines::deleteFacesInBoard(view, m_registry, eEdge);
    ViewRoutines::initEdges(board, view, m_registry);
}

void OgreForm::processBoardShape(IModel* model, ActionDetails* details)
{
    auto* shape = dynamic_cast<BoardActionDataDoUndo*>(details);
    if (!shape)
        return;
    // viewCurrent means that the view already shows this edit. It is cleared on first use, so when
    // the same record comes back for an undo or redo, the edits are applied to the view.
    if (shape->viewCurrent) {
        shape->viewCurrent = false;
    } else if (render::Board* view = getCurrentViewBoard(model)) {
        if (shape->undo)
            view->undo(shape->edits);
        else
            view->redo(shape->edits);
        view->update(render::Object::AllPending);
        m_layout->updateContourEditor();
        m_layout->repaint(true);
        if (render::OgreView* top = m_layout->getView(render::View::VT_TOP, true, true))
            top->update();
    }
    // Runs on both paths: even when the view was already current, the shape has changed and the
    // edges registered before it may no longer fit.
    reregisterEdges(model);
}

void OgreForm::processBoardSlant(IModel* model, ActionDetails* details)
{
    auto* slant = dynamic_cast<SlantingActionDataDoUndo*>(details);
    if (!slant)
        return;
    render::Board* view = getCurrentViewBoard(model);
    // Works once, like viewCurrent in processBoardShape: the first pass leaves the view's slant
    // alone and clears the flag, later passes undo or redo the step.
    if (slant->appliedInView) {
        slant->appliedInView = false;
    } else if (view) {
        if (slant->undo)
            view->undo(slant->step);
        else
            view->redo(slant->step);
        view->update(render::Object::AllPending);
        m_layout->updateAllViews();
    }
    if (render::ISlantingEditor* editor = m_layout->getCurrentSlantingEditor())
        editor->updateSlantingWidget();
    // Comes after the slanting editor has refreshed its widget, and also serves the path where the
    // step was already applied and no update has run yet.
    if (view)
        view->update(render::Object::AllPending);
}

void OgreForm::processUpdateProject(IModel* model)
{
    CProject* project = model->getCurrentProject();
    if (!project)
        return;
    pauseRendering(true);
    m_registry->insertItem(ItemIdentifier(eProjectItem, {}), m_project.get());
    const geometry::Vec3 room = project->getProjectDimension();
    // A room with any dimension of 0 keeps the size and walls it had. Otherwise the axes are
    // reordered, with the model's x as the height: a dimension of x 2500, y 4000, z 3000 is set as
    // (4000, 3000, 2500).
    if (room.x != 0 && room.y != 0 && room.z != 0) {
        m_project->set(Ogre::Vector3(static_cast<float>(room.y), static_cast<float>(room.z),
                                     static_cast<float>(room.x)));
        // The old walls go first, since addWalls only appends and a second project record would
        // otherwise double them.
        m_project->deleteWalls();
        addWalls(model);
        m_project->update(render::Object::AllPending);
    }
    pauseRendering(false);
    requestRepaint();
}

// Relies on the caller having checked that a current project exists. Each wall becomes a box from
// its start point, as high as the room and as thick as m_project says; empty places in the list
// are skipped.
void OgreForm::addWalls(IModel* model)
{
    CProject* project = model->getCurrentProject();
    const float height = static_cast<float>(project->getProjectDimension().x);
    const float thickness = m_project->getWallsThickness();
    for (int n = 0; n < project->walls().size(); ++n) {
        int id = -1;
        const IWall* wall = project->walls().getElemByNumber(n, id);
        if (!wall)
            continue;
        const float sx = static_cast<float>(wall->getStartPointX());
        const float sy = static_cast<float>(wall->getStartPointY());
        const float ex = static_cast<float>(wall->getEndPointX());
        const float ey = static_cast<float>(wall->getEndPointY());
        const float length = std::sqrt((sx - ex) * (sx - ex) + (sy - ey) * (sy - ey));
        // The box's length lies along y, so the angle is measured from the y axis. A wall from (0,
        // 0) to (3000, 0) has length 3000 and atan2(3000, 0), a quarter turn, which negated swings
        // the box from +y to +x. A wall along +y gets no turn.
        m_project->addWall({sx, sy, 0.0f}, {thickness, length, height}, -std::atan2(ex - sx, ey - sy));
    }
}

void OgreForm::onInitialLoad(IModel* model)
{
    CProject* project = model->getCurrentProject();
    if (!project)
        return;
    // The load announces no project record of its own: the room comes with the load.
    processUpdateProject(model);
    // Begins only here because processUpdateProject pauses and resumes rendering itself.
    pauseRendering(true);
    // Step 9 of the load: dimension lines read as fractions in imperial projects, in every cell,
    // also those the current layout hides: a layout of more views shows them later.
    for (int cell = 1; cell <= OgreViewLayout::kCellCount; ++cell) {
        if (render::OgreView* view = m_layout->getOgreView(cell))
            view->showFractionsForDimLines(imperial(model));
    }
    // Gathers the problems of all assemblies, so that the user gets one message at the end and a
    // faulty assembly does not stop the ones after it.
    QStringList problems;
    for (int n = 0; n < project->getAssembliesCount(); ++n) {
        int id = -1;
        if (CAssembly* assembly = project->getAssemblyByNumber(n, id))
            ViewRoutines::insertAssembly(assembly, ItemIdentifier(id, eAssemblyItem), m_project.get(), m_registry,
                                         true, &problems);
    }
    m_project->show(true, true);
    if (model->getCurrentLevel() == eProjectLevel)
        clearSelection();
    pauseRendering(false);
    m_layout->reloadExplodeMode();
    if (problems.isEmpty())
        return;
    // The wait cursor may still be on while the message needs an ordinary one. The cursor is
    // copied before it is taken off, because restoring removes the stack entry that the pointer
    // refers to.
    const bool hadCursor = QApplication::overrideCursor() != nullptr;
    const QCursor saved = hadCursor ? *QApplication::overrideCursor() : QCursor();
    if (hadCursor)
        QApplication::restoreOverrideCursor();
    CController::getController()->prompt().warnList(tr("Warning"), tr("Errors occured during loading"), problems);
    if (hadCursor)
        QApplication::setOverrideCursor(saved);
}

void OgreForm::Clear()
{
    // The selection refers to render objects, so it is emptied before the registry lets go of
    // them.
    clearSelection();
    m_registry->clear();
    if (auto* tape = render::MeasurementTape::instance())
        tape->clear();
}

// Goes from the model's current entity of this type to its identifier and from there to the
// registry. The result is null if the chain has a gap, if no identifier can be built, or if
// nothing is registered under it.
render::Object* OgreForm::getCurrentViewObject(IModel* model, eElementChangeSource type)
{
    IEntity* entity = currentEntity(model, type);
    ItemIdentifier id;
    if (!entity || !EntityGraphOperations::buildIdentifier(*entity, id))
        return nullptr;
    return GraphicsHolder::m_instance.getItem<render::Object>(id);
}

render::Board* OgreForm::getCurrentViewBoard(IModel* model) const
{
    if (auto* board = dynamic_cast<render::Board*>(getCurrentViewObject(model, boardTypeOfLevel(model))))
        return board;
    // Second attempt, for when the level leads to no board view, as at eProjectLevel, where
    // boardTypeOfLevel gives eInvalidItem. The current item serves if it is a board that has a
    // parent and an identifier.
    auto* current = dynamic_cast<CBoard*>(model->getCurrentItem());
    ItemIdentifier id;
    if (!current || !current->getParent() || !current->getIdentifier(&id))
        return nullptr;
    return GraphicsHolder::m_instance.getItem<render::Board>(id);
}
