// Item, edge and surface records mirrored into the render tree, and the update routines the
// records and the drags share.
#include "MainView/OgreForm.h"

#include "Scene/GraphicsHolder.h"
#include "MainView/OgreViewLayout.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Model/CProject.h"
#include "Model/EntityGraphOperations.h"
#include "Model/IModel.h"
#include "Scene/ScenePlacement.h"
#include "Scene/ViewRoutines.h"
#include "commands/ActionDetails.h"
#include "commands/CController.h"
#include "commands/ProjectEditModes.h"

#include "Assembly.h"
#include "Board.h"
#include "Hardware.h"
#include "Project.h"

#include <OgreMath.h>

#include <type_traits>

namespace {

using Sel = render::SelectionManager;

// Mirrors records about items and faces into the render tree and holds the update routines that
// other callers can use as well. RealUpdate is the entry: it sends each record to a handler, which
// acts on the render object registered under the record's identifier. On insertion the object is
// built and perhaps selected, on an update it is placed and rebuilt along with its contents, and
// on deletion the selection and the layout let go of it before it is destroyed. What becomes
// selected depends on the current hierarchy level, and m_silentUpdate keeps updates from changing
// the selection.
render::SelectionManager* selection()
{
    return render::SelectionManager::instance();
}

eHierarchyLevelType levelOf(IModel* model)
{
    return model->getCurrentLevel();
}

bool atLevel(IModel* model, std::initializer_list<eHierarchyLevelType> levels)
{
    const eHierarchyLevelType level = levelOf(model);
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

// Sets what a transform step may have moved; true when the position or orientation changed.
template <class M, class R>
bool place(M* entity, R* object)
{
    // Both values are copied before the two calls below change the object. The comparison is
    // exact, so even the smallest shift counts as a move.
    const Ogre::Vector3 position = object->getPosition();
    const Ogre::Vector3 orientation = object->getOrientation();
    ViewRoutines::UpdateViewObjectsDim(entity, object);
    ScenePlacement::applyOrientation(*entity, *object);
    return object->getPosition() != position || object->getOrientation() != orientation;
}

// Only the geometry and the rest, when the transform stayed.
constexpr int kAllButTransform = render::Object::AllPending & ~render::Object::Transform;

} // namespace

void OgreForm::RealUpdate(IModel* model, eElementChangeSource source, ActionDetails* details)
{
    // Runs before the null test, so the form is also disabled when there is no model at all.
    setEnabled(model && model->getCurrentProject());
    if (!model)
        return;
    switch (source) {
    case eProjectItem: processUpdateProject(model); break;
    case eAssemblyItem:
    case eBoardInAssembly:
    case eBoardInDoor:
    case eBoardInDrawer:
    case eBoardInHardware:
    case eBoardInHardwareInDoor:
    case eBoardInHardwareInDrawer:
    case eHardwareInAssembly:
    case eHardwareInDoor:
    case eHardwareInDrawer:
    case eDoorInAssembly:
    case eDrawerInAssembly: processItem(model, source, details); break;
    case eEdge:
        if (details)
            processUpdateFace(model, details, Sel::ST_EDGE);
        break;
    case eSurface:
        if (details)
            processUpdateFace(model, details, Sel::ST_SURFACE);
        break;
    case eHoleInEdge:
    case eHoleInSurface: processHoleRecord(model, source, details); break;
    // Anything that is not a project, item, face or hole goes on to processModeRecord, and details
    // may be null there.
    default: processModeRecord(model, source, details); break;
    }
}

// One pause spans the whole handler, so a container with many parts is redrawn once. The handlers
// return early in several places, so the pause is kept here and not in them.
void OgreForm::processItem(IModel* model, eElementChangeSource source, ActionDetails* details)
{
    if (!details)
        return;
    // A record without an identifier goes on with a default one; the handlers test what their
    // lookups return before they use it.
    ItemIdentifier id = details->getIdentifier() ? *details->getIdentifier() : ItemIdentifier();
    pauseRendering(true);
    switch (source) {
    case eAssemblyItem: processUpdateAssembly(model, details); break;
    case eHardwareInAssembly:
    case eHardwareInDoor:
    case eHardwareInDrawer: processUpdateHardware(model, id, details); break;
    case eDoorInAssembly: processUpdateDoor(model, details); break;
    case eDrawerInAssembly: processUpdateDrawer(model, details); break;
    default: processUpdateBoard(model, id, details); break;
    }
    pauseRendering(false);
}

// Does not destroy the object. It takes the object out of the selection and tells the layout that
// it is going, so it must run before the ViewRoutines call that deletes it, while the object and
// its children can still be read.
void OgreForm::deleteViewObject(render::Object* object, int selectionType, bool withChildren)
{
    Sel* manager = selection();
    if (manager)
        manager->select({-1, object, selectionType}, false);
    // The object itself heads the list, so it is handled even when no children are collected. An
    // assembly is the one caller that asks for its children as well.
    std::vector<render::Object*> going{object};
    if (withChildren)
        object->collectChildren(going, true);
    for (render::Object* each : going) {
        if (manager)
            manager->removeFromSelectionList(each);
        m_layout->onViewObjectDelete(each);
    }
}

void OgreForm::selectOnly(render::Object* object, int selectionType, int index)
{
    clearSelection();
    if (Sel* manager = selection())
        manager->select({index, object, selectionType}, true);
}

// Adds to the selection without clearing it, unlike selectOnly. At other levels the object is not
// something to pick, so only the repaint is requested.
void OgreForm::selectIfAtLevel(IModel* model, render::Object* object, int selectionType,
                               std::initializer_list<eHierarchyLevelType> levels)
{
    if (object && atLevel(model, levels)) {
        if (Sel* manager = selection())
            manager->select({-1, object, selectionType}, true);
    }
    requestRepaint();
}

void OgreForm::processUpdateAssembly(IModel* model, ActionDetails* details)
{
    CProject* project = model->getCurrentProject();
    const ItemIdentifier* record = details->getIdentifier();
    if (!project || !record || record->ids.empty())
        return;
    // The last id is the assembly's own, and the key for the registry is built anew from it alone.
    const int assemblyId = record->ids.back();
    ItemIdentifier id(assemblyId, eAssemblyItem);
    CAssembly* assembly = project->getAssemblyByID(assemblyId);
    auto* view = m_registry->getItem<render::Assembly>(id);
    switch (details->getDoUndoActionType()) {
    case ActionDetails::eDeleteAction:
        // Deletion relies on the view alone, as the model may no longer have the assembly. If no
        // view is registered, there is nothing to remove.
        if (view) {
            deleteViewObject(view, Sel::ST_ASSEMBLY, true);
            ViewRoutines::deleteAssembly(view, id, m_registry);
        }
        requestRepaint();
        break;
    case ActionDetails::eUpdateAction:
        // An update that leaves the geometry alone changes nothing in the tree, so neither a
        // rebuild nor a repaint is needed.
        if (details->geometryChanged && assembly) {
            updateAssembly(assembly, id, true);
            requestRepaint();
        }
        break;
    case ActionDetails::eSelectionAction: selectIfAtLevel(model, view, Sel::ST_ASSEMBLY, {eProjectLevel}); break;
    case ActionDetails::eInsertAction:
    case ActionDetails::eCloneAction:
        if (!assembly)
            break;
        view = ViewRoutines::insertAssembly(assembly, id, m_project.get(), m_registry, true, nullptr);
        if (view && levelOf(model) == eProjectLevel)
            selectOnly(view, Sel::ST_ASSEMBLY);
        // The new parts have to take on the explode mode that is in force, so it is loaded again
        // after the insertion.
        m_layout->reloadExplodeMode();
        requestRepaint();
        break;
    default: break;
    }
}

void OgreForm::processUpdateBoard(IModel* model, ItemIdentifier id, ActionDetails* details)
{
    auto* board = dynamic_cast<CBoard*>(model->getEntityFromId(id));
    render::Board* view = m_registry->getItem<render::Board>(id);
    switch (details->getDoUndoActionType()) {
    case ActionDetails::eDeleteAction:
        if (view) {
            deleteViewObject(view, Sel::ST_BOARD, false);
            ViewRoutines::deleteBoard(view, id, m_registry);
        }
        requestRepaint();
        break;
    case ActionDetails::eUpdateAction:
        if (details->geometryChanged && board) {
            updateBoard(board, id, false);
            requestRepaint();
        }
        break;
    case ActionDetails::eSelectionAction:
        // A board is selected at any level, without the level test that the other items go
        // through.
        if (view && selection())
            selection()->select({-1, view, Sel::ST_BOARD}, true);
        requestRepaint();
        break;
    case ActionDetails::eInsertAction:
    case ActionDetails::eCloneAction: {
        // The identifier is cut down to that of the container. If the container has no render
        // object, there is nothing to hang the board on and the insertion is left out.
        ItemIdentifier container(id);
        container.convert2ParentIdent();
        if (!board || !m_registry->getItem<render::Object>(container))
            break;
        view = ViewRoutines::insertBoard(board, id, m_registry, nullptr);
        // While a board is being edited, the views show that board alone, so a new one is built
        // but does not take over the selection.
        if (view && !isBoardLevel(levelOf(model)))
            selectOnly(view, Sel::ST_BOARD);
        m_layout->reloadExplodeMode();
        requestRepaint();
        break;
    }
    default: break;
    }
}

// Follows the same pattern as processUpdateBoard, but selects only at the levels whose contents
// can include hardware, and an update goes on to the boards inside.
void OgreForm::processUpdateHardware(IModel* model, ItemIdentifier id, ActionDetails* details)
{
    auto* hardware = dynamic_cast<CHardware*>(model->getEntityFromId(id));
    auto* view = m_registry->getItem<render::Hardware>(id);
    const auto levels = {eAssemblyLevel, eDoorLevel, eDrawerLevel};
    switch (details->getDoUndoActionType()) {
    case ActionDetails::eDeleteAction:
        if (view) {
            deleteViewObject(view, Sel::ST_HARDWARE, false);
            ViewRoutines::deleteHardware(view, id, m_registry);
        }
        requestRepaint();
        break;
    case ActionDetails::eUpdateAction:
        if (details->geometryChanged && hardware) {
            updateHardware(hardware, id, true);
            requestRepaint();
        }
        break;
    case ActionDetails::eSelectionAction: selectIfAtLevel(model, view, Sel::ST_HARDWARE, levels); break;
    case ActionDetails::eInsertAction:
    case ActionDetails::eCloneAction: {
        ItemIdentifier container(id);
        container.convert2ParentIdent();
        if (!hardware || !m_registry->getItem<render::Object>(container))
            break;
        view = ViewRoutines::insertHardware(hardware, id, m_registry, true, nullptr);
        if (view && atLevel(model, levels))
            selectOnly(view, Sel::ST_HARDWARE);
        m_layout->reloadExplodeMode();
        requestRepaint();
        break;
    }
    default: break;
    }
}

// Doors and drawers differ only in the routines they call. Where the model type is an argument,
// the choice needs if constexpr, since updateDoor could not be compiled with a CDrawer. The
// deletion passes the same arguments either way, so a plain if is enough there.
template <class Front>
void OgreForm::processUpdateFront(IModel* model, ActionDetails* details, int selectionType)
{
    const bool isDoor = selectionType == Sel::ST_DOOR;
    const ItemIdentifier id = details->getIdentifier() ? *details->getIdentifier() : ItemIdentifier();
    auto* front = dynamic_cast<Front*>(model->getEntityFromId(id));
    auto* view = m_registry->getItem<render::Assembly>(id);
    // id is const, so the delete routines are given this separate copy.
    ItemIdentifier key(id);
    switch (details->getDoUndoActionType()) {
    case ActionDetails::eDeleteAction:
        if (view) {
            deleteViewObject(view, selectionType, false);
            if (isDoor)
                ViewRoutines::deleteDoor(view, key, m_registry);
            else
                ViewRoutines::deleteDrawer(view, key, m_registry);
        }
        requestRepaint();
        break;
    case ActionDetails::eUpdateAction:
        if (details->geometryChanged && front) {
            if constexpr (std::is_same_v<Front, CDoor>)
                updateDoor(front, id, true);
            else
                updateDrawer(front, id, true);
            requestRepaint();
        }
        break;
    case ActionDetails::eSelectionAction: selectIfAtLevel(model, view, selectionType, {eAssemblyLevel}); break;
    case ActionDetails::eInsertAction:
    case ActionDetails::eCloneAction:
        if (!front)
            break;
        if constexpr (std::is_same_v<Front, CDoor>)
            view = ViewRoutines::insertDoor(front, id, m_registry, true, nullptr);
        else
            view = ViewRoutines::insertDrawer(front, id, m_registry, true, nullptr);
        if (view && levelOf(model) == eAssemblyLevel)
            selectOnly(view, selectionType);
        m_layout->reloadExplodeMode();
        requestRepaint();
        break;
    default: break;
    }
}

void OgreForm::processUpdateDoor(IModel* model, ActionDetails* details)
{
    processUpdateFront<CDoor>(model, details, Sel::ST_DOOR);
}

void OgreForm::processUpdateDrawer(IModel* model, ActionDetails* details)
{
    processUpdateFront<CDrawer>(model, details, Sel::ST_DRAWER);
}

// Faces are not inserted or deleted here: only a selection record has an effect. The record must
// hold a FaceIdentifier that the registry can turn into an index.
void OgreForm::processUpdateFace(IModel* model, ActionDetails* details, int selectionType)
{
    const ItemIdentifier* record = details->getIdentifier();
    if (!record || details->getDoUndoActionType() != ActionDetails::eSelectionAction)
        return;
    const auto* face = dynamic_cast<const FaceIdentifier*>(record);
    int index = -1;
    if (!face || !m_registry->getFaceIndex(*face, index))
        return;
    auto* board = m_registry->getItem<render::Board>(face->parentItemIdentifier());
    if (!board || !board->getEdge(index))
        return;
    // Comes after the checks, so a record that cannot be shown leaves the present selection alone.
    clearSelection();
    // The object selected is the model's current one of the face's type, with the index found
    // above. If there is none, the selection stays empty.
    if (render::Object* current = getCurrentViewObject(model, static_cast<eElementChangeSource>(face->type))) {
        if (Sel* manager = selection())
            manager->select({index, current, selectionType}, true);
    }
    requestRepaint();
}

// Selects an updated object again, but only at the level where its kind is picked: an assembly at
// the project level, a door or drawer at the assembly level, hardware at the levels of its
// possible containers. As selectOnly replaces the selection, the last object of a run to pass
// these tests stays selected.
void OgreForm::reselectShown(IModel* model, render::Object* object, int selectionType)
{
    if (m_silentUpdate || object->isHidden())
        return;
    const bool shown = [&] {
        switch (selectionType) {
        case Sel::ST_ASSEMBLY: return levelOf(model) == eProjectLevel;
        case Sel::ST_DOOR:
        case Sel::ST_DRAWER: return levelOf(model) == eAssemblyLevel;
        default: return atLevel(model, {eAssemblyLevel, eDoorLevel, eDrawerLevel});
        }
    }();
    if (shown)
        selectOnly(object, selectionType);
}

// Serves assemblies, doors, drawers and hardware alike, since each offers boards() and
// getBoardByNumber. Empty places and boards without an identifier are skipped.
template <class Container>
void OgreForm::updateBoardsOf(const Container& container)
{
    for (int n = 0; n < container.boards().size(); ++n) {
        int childId = -1;
        ItemIdentifier id;
        if (CBoard* board = container.getBoardByNumber(n, childId); board && board->getIdentifier(&id))
            updateBoard(board, id, false);
    }
}

template <class Container>
void OgreForm::updateHardwareOf(const Container& container)
{
    for (int n = 0; n < container.hardwareItems().size(); ++n) {
        int childId = -1;
        ItemIdentifier id;
        if (CHardware* hardware = container.getHardwareByNumber(n, childId); hardware && hardware->getIdentifier(&id))
            updateHardware(hardware, id, true);
    }
}

// Reaches everything below the assembly: doors and drawers are updated recursively and so bring in
// their own boards and hardware, and hardware brings in its boards.
void OgreForm::updateContents(const CAssembly& assembly)
{
    updateBoardsOf(assembly);
    updateHardwareOf(assembly);
    for (int n = 0; n < assembly.doors().size(); ++n) {
        int childId = -1;
        ItemIdentifier id;
        if (CDoor* door = assembly.getDoorByNumber(n, childId); door && door->getIdentifier(&id))
            updateDoor(door, id, true);
    }
    for (int n = 0; n < assembly.drawers().size(); ++n) {
        int childId = -1;
        ItemIdentifier id;
        if (CDrawer* drawer = assembly.getDrawerByNumber(n, childId); drawer && drawer->getIdentifier(&id))
            updateDrawer(drawer, id, true);
    }
}

IModel* OgreForm::controllerModel()
{
    IController* controller = GET_CONTROLLER();
    return controller ? controller->accessModel() : nullptr;
}

void OgreForm::clearSelection()
{
    if (Sel* manager = selection())
        manager->deselectAll(true);
}

// The container is placed before its contents. If it has no view, the contents are still updated,
// as each part finds its own view by identifier.
void OgreForm::updateAssembly(CAssembly* assembly, const ItemIdentifier& id, bool recursive)
{
    if (auto* view = m_registry->getItem<render::Assembly>(id)) {
        place(assembly, view);
        view->update(render::Object::AllPending);
        reselectShown(controllerModel(), view, Sel::ST_ASSEMBLY);
    }
    if (recursive)
        updateContents(*assembly);
}

void OgreForm::updateDoor(CDoor* door, const ItemIdentifier& id, bool recursive)
{
    if (auto* view = m_registry->getItem<render::Assembly>(id)) {
        place(door, view);
        view->update(render::Object::AllPending);
        reselectShown(controllerModel(), view, Sel::ST_DOOR);
    }
    if (recursive)
        {
        updateBoardsOf(*door);
        updateHardwareOf(*door);
    }
}

void OgreForm::updateDrawer(CDrawer* drawer, const ItemIdentifier& id, bool recursive)
{
    if (auto* view = m_registry->getItem<render::Assembly>(id)) {
        const bool moved = place(drawer, view);
        // Leaves out the transform step when place reports no movement. The mask is an int, so it
        // has to be cast back to the enum.
        view->update(moved ? render::Object::AllPending : static_cast<render::Object::UpdateType>(kAllButTransform));
        reselectShown(controllerModel(), view, Sel::ST_DRAWER);
    }
    if (recursive)
        {
        updateBoardsOf(*drawer);
        updateHardwareOf(*drawer);
    }
}

void OgreForm::updateHardware(CHardware* hardware, const ItemIdentifier& id, bool recursive)
{
    if (auto* view = m_registry->getItem<render::Hardware>(id)) {
        const bool moved = place(hardware, view);
        view->update(moved ? render::Object::AllPending : static_cast<render::Object::UpdateType>(kAllButTransform));
        reselectShown(controllerModel(), view, Sel::ST_HARDWARE);
    }
    // Nothing but boards lies below hardware here, so the recursion ends with them.
    if (recursive)
        updateBoardsOf(*hardware);
}

// The last parameter has no name because nothing hangs below a board. Callers pass it so that the
// call looks like those for the containers.
void OgreForm::updateBoard(CBoard* board, const ItemIdentifier& id, bool)
{
    render::Board* view = m_registry->getItem<render::Board>(id);
    if (!board || !view)
        return;
    ViewRoutines::UpdateViewBoard(board, view, m_registry, nullptr);
    // Requested before the tests on selection, so a silent update or a hidden board still leads to
    // a redraw.
    requestRepaint();
    IModel* model = controllerModel();
    CProject* project = model ? model->getCurrentProject() : nullptr;
    // At a board level the selection holds edges or surfaces, and selecting the whole board would
    // replace them.
    if (m_silentUpdate || view->isHidden() || !model || isBoardLevel(levelOf(model)))
        return;
    if (project) {
        const ProjectEditModes::Flags& modes = ProjectEditModes::of(*project);
        // In these two modes the user is working with handles on the current selection, so an
        // update in the middle of that must not replace it.
        if (modes.slantingEditMode || modes.shrinkStretchMode)
            return;
    }
    selectOnly(view, Sel::ST_BOARD);
}
