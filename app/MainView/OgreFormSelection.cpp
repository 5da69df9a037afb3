// Picks in the views become selection commands; each level decides what a pick may reach.
#include "MainView/OgreForm.h"

#include "Scene/GraphicsHolder.h"
#include "MainView/OgreViewLayout.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CHole.h"
#include "Model/EntityGraphOperations.h"
#include "Model/IModel.h"
#include "commands/CChangeCurrentFace.h"
#include "commands/CController.h"
#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"

#include "Assembly.h"
#include "Board.h"
#include "Project.h"
#include "Views/OgreView.h"

#include <QLoggingCategory>

#include <exception>

namespace {

using Sel = render::SelectionManager;
using Kind = render::OgreEngine::ObjectType;


// Carries selection both ways between the views and the model. A change in the views is turned
// into commands that hold identifiers, and if these are not carried out, the model's current item
// is selected in the views again. The hierarchy level decides through one table what can be
// picked, which view mode is used and which object the views show, so a change of level sets the
// filter and the views together and then drops the old picks. A selected hole turns the
// perspective view towards its face, and its outline goes when the next selection change arrives.
struct LevelSelection
{
    int mask;
    render::View::ViewMode mode;
    eElementChangeSource target;
};

// What a pick may reach at each level and what the views centre on.
bool levelSelection(eHierarchyLevelType level, LevelSelection& out)
{
    using V = render::View;
    // out is written only for a listed level, so callers must test the result before they read it.
    // The board levels all share one mask and VM_BOARD and differ only in the target, which names
    // the chain that leads to the board.
    switch (level) {
    case eProjectLevel: out = {Sel::ST_ASSEMBLY, V::VM_PROJECT, eProjectItem}; return true;
    case eAssemblyLevel: out = {60, V::VM_ASSEMBLY, eAssemblyItem}; return true;
    case eBoardInAssemblyLevel: out = {192, V::VM_BOARD, eBoardInAssembly}; return true;
    case eDoorLevel: out = {48, V::VM_ASSEMBLY, eDoorInAssembly}; return true;
    case eDrawerLevel: out = {48, V::VM_ASSEMBLY, eDrawerInAssembly}; return true;
    case eHardwareInAssemblyLevel: out = {Sel::ST_BOARD, V::VM_ASSEMBLY, eHardwareInAssembly}; return true;
    case eBoardInDoorLevel: out = {192, V::VM_BOARD, eBoardInDoor}; return true;
    case eHardwareInDoorLevel: out = {Sel::ST_BOARD, V::VM_ASSEMBLY, eHardwareInDoor}; return true;
    case eBoardInHardwareInDoorLevel: out = {192, V::VM_BOARD, eBoardInHardwareInDoor}; return true;
    case eBoardInDrawerLevel: out = {192, V::VM_BOARD, eBoardInDrawer}; return true;
    case eHardwareInDrawerLevel: out = {Sel::ST_BOARD, V::VM_ASSEMBLY, eHardwareInDrawer}; return true;
    case eBoardInHardwareInDrawerLevel: out = {192, V::VM_BOARD, eBoardInHardwareInDrawer}; return true;
    case eBoardInHardwareLevel: out = {192, V::VM_BOARD, eBoardInHardware}; return true;
    default: return false;
    }
}

// Whatever is not ST_EDGE counts as a surface, so callers first make sure that the selection is an
// edge or a surface.
int faceTypeOf(int selectionType)
{
    return selectionType == Sel::ST_EDGE ? eEdge : eSurface;
}

bool isItemSelection(int type)
{
    return type == Sel::ST_ASSEMBLY || type == Sel::ST_DOOR || type == Sel::ST_DRAWER || type == Sel::ST_HARDWARE ||
           type == Sel::ST_BOARD;
}

// The first non-empty list of a part of a change, lowest buffer first.
const Sel::SelectionList* firstList(const Sel::BufferMap& buffers)
{
    for (const auto& entry : buffers) {
        if (!entry.second.empty())
            return &entry.second;
    }
    return nullptr;
}

bool addsNothing(const Sel::ActionData& change)
{
    // The emptiness test must stay first, as begin() of an empty map must not be dereferenced.
    return change.selected.empty() || change.selected.begin()->second.empty();
}

// The direction the perspective view looks from to see a face or edge plane of the board from
// outside the board. An edge plane's normal points in or out by the outline's winding, so the
// side is taken from the board's centre; the view mirrors the scene in z, so z turns over.
Ogre::Vector3 fromOutside(const render::Board& board, const Ogre::Plane& plane)
{
    // Take a plane with normal (0, 0, 1) and the board's centre in front of it: outside is then
    // (0, 0, -1), and turning z over gives (0, 0, 1). A centre exactly on the plane counts as
    // behind, so the normal is kept.
    const bool centreInFront = plane.getDistance(board.getWorldBoundingBox().getCenter()) > 0.0f;
    const Ogre::Vector3 out = centreInFront ? -plane.normal : plane.normal;
    return {out.x, out.y, -out.z};
}

} // namespace

// Collects the deselected part first and the picked part second, so that in the group the face is
// given up before the new pick is made. A change that yields no command and clears nothing ends
// without touching the model.
void OgreForm::onSelectionChanged(const Sel::ActionData& change)
{
    HideHoleSelection();
    auto nested = std::make_unique<CNestedCommands>();
    const bool clears = addRemovedFaceCommand(change, *nested);
    addPickedCommand(change, *nested);
    if (nested->children().empty() && !clears)
        return;
    // The panel turns to what was picked: the controller's door takes the text typed into it for
    // the item it was typed for first. The commands hold identifiers only, since applying the
    // text may rebuild the view's objects that the change names. When the user goes back to the
    // field, the pick is not made and the views show the model's selection again.
    bool picked = true;
    // If the clearing is refused, picked turns false, the group is not run and the views are put
    // back below.
    if (clears) {
        // Not in the group: the model's selection empties at once.
        picked = GET_CONTROLLER()->executeCommand(CSelectItemsCommand::create(std::vector<ItemIdentifier>(), false),
                                                  nullptr);
    }
    if (picked && !nested->children().empty()) {
        std::list<std::string> messages;
        // release gives up ownership with this call, so nested is null afterwards and must not be
        // used again.
        picked = executeOwnCommand(nested.release(), messages);
    }
    if (!picked)
        showModelSelection();
}

// Returns true only when a whole item was deselected and nothing was picked in its place, which
// tells the caller to empty the model's selection. A deselected face is handled by a command in
// the group instead and returns false. Only the first entry of the list is looked at.
bool OgreForm::addRemovedFaceCommand(const Sel::ActionData& change, CNestedCommands& nested)
{
    const Sel::SelectionList* removed = firstList(change.deselected);
    if (!removed)
        return false;
    const Sel::Selection& entry = removed->front();
    if (entry.type == Sel::ST_EDGE || entry.type == Sel::ST_SURFACE) {
        FaceIdentifier face;
        if (!m_registry->getFace(entry.object, entry.index, faceTypeOf(entry.type), face))
            return false;
        // The ids of the parents stay and only the face's own id becomes -1, so the command still
        // names the board but no face on it.
        face.ids.back() = -1;
        nested.pushCommand(CChangeCurrentFace::create(face));
        return false;
    }
    return addsNothing(change);
}

// A picked item is named by the registry directly. For a picked edge or surface, the object's type
// is used to find the model's current object of that type, and the face is looked up on that one.
// If there is none, no command is added.
void OgreForm::addPickedCommand(const Sel::ActionData& change, CNestedCommands& nested)
{
    Sel* manager = Sel::instance();
    // A miss leaves the manager's last pick as it was: only a change that added something
    // was a pick.
    if (!manager || !manager->getLastSelection().object || !firstList(change.selected))
        return;
    const Sel::Selection& last = manager->getLastSelection();
    if (isItemSelection(last.type)) {
        ItemIdentifier id;
        if (m_registry->getItem(last.object, id))
            nested.pushCommand(CSelectItemsCommand::create(id, change.additive));
        return;
    }
    if (last.type != Sel::ST_EDGE && last.type != Sel::ST_SURFACE)
        return;
    const Sel::SelectionList& first = manager->getSelections(0);
    IModel* model = controllerModel();
    const int type = getElementTypeFromViewObject(last.object);
    render::Object* current = model ? getCurrentViewObject(model, static_cast<eElementChangeSource>(type)) : nullptr;
    FaceIdentifier face;
    // The face's index comes from the front of buffer 0, so an empty buffer must be ruled out
    // before front() is called.
    if (current && !first.empty() && m_registry->getFace(current, first.front().index, faceTypeOf(last.type), face))
        nested.pushCommand(CChangeCurrentFace::create(face));
}

void OgreForm::showModelSelection()
{
    // Comes before the lookups, so that without a current item the views end up with nothing
    // selected, and not with the pick that was turned down.
    clearSelection();
    IModel* model = controllerModel();
    IEntity* current = model ? model->getCurrentItem() : nullptr;
    ItemIdentifier id;
    if (!current || !EntityGraphOperations::buildIdentifier(*current, id))
        return;
    // Holds for each type the switch does not name, which takes in boards in any container.
    int selectionType = Sel::ST_BOARD;
    switch (current->getType()) {
    case eAssemblyItem: selectionType = Sel::ST_ASSEMBLY; break;
    case eDoorInAssembly: selectionType = Sel::ST_DOOR; break;
    case eDrawerInAssembly: selectionType = Sel::ST_DRAWER; break;
    case eHardwareInAssembly:
    case eHardwareInDoor:
    case eHardwareInDrawer: selectionType = Sel::ST_HARDWARE; break;
    default: break;
    }
    Sel* manager = Sel::instance();
    if (auto* shown = m_registry->getItem<render::Object>(id); shown && manager)
        manager->select({-1, shown, selectionType}, true);
    requestRepaint();
}

void OgreForm::UpdateSelectionType(IModel* model)
{
    // While the layout is in another state than Free, the level's filter and view mode are left as
    // they are.
    if (!model || m_layout->repaintState() != OgreViewLayout::Free)
        return;
    pauseRendering(true);
    HideHoleSelection();
    LevelSelection chosen{};
    if (!levelSelection(model->getCurrentLevel(), chosen)) {
        // The early return must lift the pause too, since each pause needs its own resume.
        pauseRendering(false);
        return;
    }
    if (Sel* manager = Sel::instance())
        manager->setSelectionFilter(chosen.mask);
    showLevelInViews(model);
    pauseRendering(false);
    // What was selected belongs to the level just left and may be outside the new filter, so it is
    // dropped once the views show the new level.
    if (Sel* manager = Sel::instance())
        manager->deselectAll(true);
    requestRepaint();
    CAssembly* assembly = model->getCurrentAssembly();
    if (model->getCurrentLevel() == eAssemblyLevel && assembly && assembly->getExplodeMode()) {
        // Explode mode is left and entered again, so that it is set up on the assembly the views
        // have just been given.
        m_layout->enterExplodeMode(false);
        m_layout->enterExplodeMode(true);
    }
}

// Refreshes only what the views show; the filter and the selection stay, unlike in
// UpdateSelectionType.
void OgreForm::updateCurrentViewObject(IModel* model)
{
    if (showLevelInViews(model))
        requestRepaint();
}

bool OgreForm::showLevelInViews(IModel* model)
{
    LevelSelection chosen{};
    if (!levelSelection(model->getCurrentLevel(), chosen))
        return false;
    // The project is taken from m_project, because getCurrentViewObject finds nothing for
    // eProjectItem.
    if (chosen.mode == render::View::VM_PROJECT) {
        m_layout->setViewMode(m_project.get());
        return true;
    }
    render::Object* target = getCurrentViewObject(model, chosen.target);
    // The type of the cast also picks the setViewMode overload. If the target is missing or of
    // another kind, the cast gives null and the view is set with that.
    if (chosen.mode == render::View::VM_BOARD)
        m_layout->setViewMode(dynamic_cast<render::Board*>(target));
    else
        m_layout->setViewMode(dynamic_cast<render::Assembly*>(target));
    return true;
}

// Derives the model's type from the object's kind and its place in the tree, so an object without
// a parent gives -1, even an assembly.
int OgreForm::getElementTypeFromViewObject(const render::Object* object)
{
    const render::Object* parent = object ? object->getParent() : nullptr;
    if (!parent)
        return -1;
    const int kind = object->getType();
    const int parentKind = parent->getType();
    const auto byContainer = [](int container, int inAssembly, int inDoor, int inDrawer) {
        switch (container) {
        case Kind::OT_ASSEMBLY: return inAssembly;
        case Kind::OT_DOOR: return inDoor;
        case Kind::OT_DRAWER: return inDrawer;
        default: return -1;
        }
    };
    switch (kind) {
    case Kind::OT_ASSEMBLY: return eAssemblyItem;
    case Kind::OT_DOOR: return eDoorInAssembly;
    case Kind::OT_DRAWER: return eDrawerInAssembly;
    case Kind::OT_HARDWARE: return byContainer(parentKind, eHardwareInAssembly, eHardwareInDoor, eHardwareInDrawer);
    case Kind::OT_BOARD:
        // Hardware can itself sit in three kinds of container, so the search goes one step further
        // up. A board whose parent is hardware and whose grandparent is a door gives
        // eBoardInHardwareInDoor.
        if (parentKind == Kind::OT_HARDWARE) {
            const render::Object* holder = parent->getParent();
            return holder ? byContainer(holder->getType(), eBoardInHardware, eBoardInHardwareInDoor,
                                        eBoardInHardwareInDrawer)
                          : -1;
        }
        return byContainer(parentKind, eBoardInAssembly, eBoardInDoor, eBoardInDrawer);
    default: return -1;
    }
}

void OgreForm::HoleSelectionChanged(const AttributeIdentifier& hole)
{
    render::OgreView* perspective = m_layout->getLastPerspective(true);
    if (!perspective)
        return;
    try {
        const ItemIdentifier boardId = FaceIdentifier(hole).parentItemIdentifier();
        render::Board* board = m_registry->getItem<render::Board>(boardId);
        if (!board)
            return;
        IModel* model = controllerModel();
        if (hole.faceType == eEdge) {
            // An edge's plane is found by the edge's index in the model's board, so both entities
            // must exist; otherwise the view is not turned.
            auto* entity = model ? dynamic_cast<CBoard*>(model->getEntityFromId(boardId)) : nullptr;
            auto* edge = model ? dynamic_cast<CEdge*>(model->getEntityFromId(FaceIdentifier(hole))) : nullptr;
            if (entity && edge)
                perspective->rotateTo(fromOutside(*board, board->getEdgePlane(entity->getEdgeIndex(edge), true)));
        } else {
            // The surface id follows the itemCount ids of the items. With itemCount 2 and ids {3,
            // 7, 1, 4} this reads 1; a list that ends before that place gives surface 0.
            const auto at = static_cast<std::size_t>(hole.itemCount);
            const int surface = at < hole.ids.size() ? hole.ids[at] : 0;
            perspective->rotateTo(fromOutside(*board, board->getSurfacePlane(surface, true)));
        }
        render::Hole* shown = m_registry->getAttribute(hole);
        const bool boardMode = perspective->viewType() == render::View::VT_PERSPECTIVE &&
                               perspective->viewMode() == render::View::VM_BOARD;
        // The outline is drawn only if the perspective view shows a single board, that board is
        // visible, and the hole exists in both the model and the registry. Turning the view does
        // not depend on this.
        if (boardMode && !board->isHidden() && model && model->getEntityFromId(hole) && shown) {
            board->showHoleContourEx(false, {shown->mId});
            board->showHoleContourEx(true, {shown->mId});
        }
    } catch (const std::exception& error) {
        qCritical() << "Exception in [OgreForm::HoleSelectionChanged]:" << error.what();
    }
}

void OgreForm::HideHoleSelection()
{
    // Without a perspective view the attribute is kept, so a later call can still take the outline
    // off.
    if (!m_currentAttribute || !m_layout->getLastPerspective(true))
        return;
    try {
        const ItemIdentifier boardId = FaceIdentifier(*m_currentAttribute).parentItemIdentifier();
        if (render::Board* board = m_registry->getItem<render::Board>(boardId))
            board->showHoleContourEx(false, {});
    } catch (const std::exception&) {
        // Hiding an outline is best effort: the attribute goes anyway.
    }
    m_currentAttribute.reset();
}
