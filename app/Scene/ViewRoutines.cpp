// Building and removing the render objects of model entities, with their registration.
#include "Scene/ViewRoutines.h"

#include "Scene/GraphicsHolder.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CEdge.h"
#include "Model/CHardware.h"
#include "Model/CProject.h"
#include "Model/CSurface.h"
#include "Scene/ScenePlacement.h"

#include "Assembly.h"
#include "Board.h"
#include "Hardware.h"
#include "Project.h"

#include <QDebug>

#include <vector>

namespace ViewRoutines {

namespace {

using ScenePlacement::atLeastMinimum;

// Size, position and orientation from the model, then the first full update.
template <class M, class R>
void place(M* entity, R* object)
{
    // The update comes last so that the first one already sees size, position and orientation.
    // Boards do not pass through here; UpdateViewBoard does the same work for them.
    UpdateViewObjectsDim(entity, object);
    ScenePlacement::applyOrientation(*entity, *object);
    object->update(render::Object::AllPending);
}

// Works on a copy, because the conversion changes the identifier in place. The parent must have
// been inserted earlier; otherwise the result is null and the new object gets no parent.
render::Object* registeredParent(const ItemIdentifier& id, const GraphicsHolder& holder)
{
    ItemIdentifier parent(id);
    parent.convert2ParentIdent();
    return holder.getItem<render::Object>(parent);
}

// Every board of a container, in collection order.
template <class Container, class Call>
void forEachBoard(const Container& container, Call call)
{
    // Position and id are different numbers: the loop walks positions, while the callback receives
    // the id that the identifier is built from. Empty positions are skipped.
    for (int n = 0; n < container.boards().size(); ++n) {
        int id = -1;
        if (CBoard* board = container.getBoardByNumber(n, id))
            call(board, id);
    }
}

template <class Container, class Call>
void forEachHardware(const Container& container, Call call)
{
    for (int n = 0; n < container.hardwareItems().size(); ++n) {
        int id = -1;
        if (CHardware* hardware = container.getHardwareByNumber(n, id))
            call(hardware, id);
    }
}

// The children of a container that are registered, with their identifiers; a snapshot, so
// that deleting them does not disturb the walk.
std::vector<std::pair<render::Object*, ItemIdentifier>> registeredChildren(const render::Object& object,
                                                                          const GraphicsHolder& holder)
{
    // The list is copied before the walk and paired with identifiers looked up by pointer.
    // Children that the registry does not know are left out, so callers never try to remove them
    // by identifier.
    std::vector<std::pair<render::Object*, ItemIdentifier>> children;
    const std::vector<render::Object*> snapshot = object.getChildren();
    for (render::Object* child : snapshot) {
        ItemIdentifier id;
        if (child && holder.getItem(child, id))
            children.emplace_back(child, id);
    }
    return children;
}

// Drops the registry entry before the object, so the registry never holds a pointer to a deleted
// one. Children, faces and attributes have to be removed by the caller beforehand.
void forget(render::Object* object, ItemIdentifier& id, GraphicsHolder* holder)
{
    holder->deleteItem(id);
    delete object;
}

// Deletes the registered children of the kinds a container of this kind may hold.
void deleteChildren(render::Object& container, GraphicsHolder* holder, bool withContainers)
{
    // Each child goes to the routine for its kind, which clears its own children first, so removal
    // runs from the leaves upwards. Doors and drawers are followed only when withContainers is
    // set, as deleteAssembly does; other kinds are left alone.
    for (auto& [child, id] : registeredChildren(container, *holder)) {
        switch (child->getType()) {
        case render::OgreEngine::OT_BOARD:
            deleteBoard(holder->getItem<render::Board>(id), id, holder);
            break;
        case render::OgreEngine::OT_HARDWARE:
            deleteHardware(holder->getItem<render::Hardware>(id), id, holder);
            break;
        case render::OgreEngine::OT_DOOR:
            if (withContainers)
                deleteDoor(holder->getItem<render::Assembly>(id), id, holder);
            break;
        case render::OgreEngine::OT_DRAWER:
            if (withContainers)
                deleteDrawer(holder->getItem<render::Assembly>(id), id, holder);
            break;
        default:
            break;
        }
    }
}

// A door or drawer: a render assembly of that kind with its boards and hardware.
template <class Front>
render::Assembly* insertFront(Front* front, const ItemIdentifier& id, GraphicsHolder* holder, bool withChildren,
                              QStringList* messages, render::OgreEngine::ObjectType kind, eElementChangeSource boardType,
                              eElementChangeSource hardwareType)
{
    // A parent that is missing or is not an assembly gives a null pointer here, and the door or
    // drawer is then created without a parent.
    auto* parent = dynamic_cast<render::Assembly*>(registeredParent(id, *holder));
    auto* object = new render::Assembly(parent, kind);
    // Has to happen before the children are inserted, since they find this object by looking up
    // their parent identifier in the registry.
    holder->insertItem(id, object);
    place(front, object);
    if (!withChildren)
        return object;
    // The first two ids are the assembly and the door or drawer in it. Board 3 of door 2 in
    // assembly 5 is therefore registered as (5, 2, 3, eBoardInDoor).
    const int a = id.ids.at(0);
    const int f = id.ids.at(1);
    forEachBoard(*front, [&](CBoard* board, int boardId) {
        insertBoard(board, ItemIdentifier(a, f, boardId, boardType), holder, messages);
    });
    forEachHardware(*front, [&](CHardware* hardware, int hardwareId) {
        insertHardware(hardware, ItemIdentifier(a, f, hardwareId, hardwareType), holder, true, messages);
    });
    return object;
}

} // namespace

// Copies size and position with the axes reordered from the model's (x, y, z) to the render's (y,
// z, x). Dimensions (720, 600, 18) become the size (600, 18, 720), and a zero dimension becomes
// the minimum size.
template <class M, class R>
void UpdateViewObjectsDim(M* entity, R* object)
{
    const geometry::Vec3& d = entity->getDimensions();
    const geometry::Vec3& c = entity->getCoordinates();
    // Model order is (height, width, depth).
    object->set(Ogre::Vector3(atLeastMinimum(d.y), atLeastMinimum(d.z), atLeastMinimum(d.x)));
    object->setPosition(static_cast<float>(c.y), static_cast<float>(c.z), static_cast<float>(c.x));
}

// The template is defined in a source file, so other sources can link only to the pairs
// instantiated here. A new pair of model and render type needs its own line.
template void UpdateViewObjectsDim<CAssembly, render::Assembly>(CAssembly*, render::Assembly*);
template void UpdateViewObjectsDim<CBoard, render::Board>(CBoard*, render::Board*);
template void UpdateViewObjectsDim<CDoor, render::Assembly>(CDoor*, render::Assembly*);
template void UpdateViewObjectsDim<CDrawer, render::Assembly>(CDrawer*, render::Assembly*);
template void UpdateViewObjectsDim<CHardware, render::Hardware>(CHardware*, render::Hardware*);

// Creates the root object, which has no parent. The size uses the same axis order as the other
// objects, and the caller provides the identifier under which deleteProject later removes it.
render::Project* insertProject(const geometry::Vec3& size, const ItemIdentifier& id, GraphicsHolder* holder,
                               QStringList*)
{
    auto* project = new render::Project();
    project->set(Ogre::Vector3(static_cast<float>(size.y), static_cast<float>(size.z), static_cast<float>(size.x)));
    holder->insertItem(id, project);
    project->update(render::Object::AllPending);
    return project;
}

render::Project* insertProject(CProject* project, const ItemIdentifier& id, GraphicsHolder* holder,
                               QStringList* messages)
{
    return insertProject(project->getProjectDimension(), id, holder, messages);
}

// Inserts the assembly and, if asked, everything in it: boards, hardware, doors and drawers, the
// last two with their own contents. The id must carry the assembly's number first, because the
// children's identifiers are built from it.
render::Assembly* insertAssembly(CAssembly* assembly, const ItemIdentifier& id, render::Project* project,
                                 GraphicsHolder* holder, bool withChildren, QStringList* messages)
{
    auto* object = new render::Assembly(project);
    // Registered ahead of the children, which look up their parent by identifier.
    holder->insertItem(id, object);
    place(assembly, object);
    if (!withChildren)
        return object;
    const int a = id.ids.at(0);
    forEachBoard(*assembly, [&](CBoard* board, int boardId) {
        insertBoard(board, ItemIdentifier(a, boardId, eBoardInAssembly), holder, messages);
    });
    forEachHardware(*assembly, [&](CHardware* hardware, int hardwareId) {
        insertHardware(hardware, ItemIdentifier(a, hardwareId, eHardwareInAssembly), holder, true, messages);
    });
    for (int n = 0; n < assembly->doors().size(); ++n) {
        int doorId = -1;
        if (CDoor* door = assembly->getDoorByNumber(n, doorId))
            insertDoor(door, ItemIdentifier(a, doorId, eDoorInAssembly), holder, true, messages);
    }
    for (int n = 0; n < assembly->drawers().size(); ++n) {
        int drawerId = -1;
        if (CDrawer* drawer = assembly->getDrawerByNumber(n, drawerId))
            insertDrawer(drawer, ItemIdentifier(a, drawerId, eDrawerInAssembly), holder, true, messages);
    }
    return object;
}

render::Assembly* insertDoor(CDoor* door, const ItemIdentifier& id, GraphicsHolder* holder, bool withChildren,
                             QStringList* messages)
{
    return insertFront(door, id, holder, withChildren, messages, render::OgreEngine::OT_DOOR, eBoardInDoor,
                       eHardwareInDoor);
}

render::Assembly* insertDrawer(CDrawer* drawer, const ItemIdentifier& id, GraphicsHolder* holder, bool withChildren,
                               QStringList* messages)
{
    return insertFront(drawer, id, holder, withChildren, messages, render::OgreEngine::OT_DRAWER, eBoardInDrawer,
                       eHardwareInDrawer);
}

// The parent can be an assembly, a door or a drawer, since all three are render assemblies.
render::Hardware* insertHardware(CHardware* hardware, const ItemIdentifier& id, GraphicsHolder* holder,
                                 bool withChildren, QStringList* messages)
{
    auto* parent = dynamic_cast<render::Assembly*>(registeredParent(id, *holder));
    auto* object = new render::Hardware(parent);
    holder->insertItem(id, object);
    place(hardware, object);
    if (!withChildren)
        return object;
    // Unlike the boards of other containers, these use the identifier the board reports about
    // itself and not one built from the loop's id. A board that cannot report one is skipped.
    forEachBoard(*hardware, [&](CBoard* board, int) {
        ItemIdentifier boardId;
        if (board->getIdentifier(&boardId))
            insertBoard(board, boardId, holder, messages);
    });
    return object;
}

render::Board* insertBoard(CBoard* board, const ItemIdentifier& id, GraphicsHolder* holder, QStringList* messages)
{
    // insertViewBoard takes its identifier by non-const reference, so the caller's constant one is
    // copied.
    ItemIdentifier copy(id);
    return insertViewBoard(board, copy, registeredParent(id, *holder), holder, messages);
}

// Faces are registered before the update because UpdateViewBoard looks them up to apply surface
// materials and edge treatments. If the update then turns the board to another thickness axis,
// orientBoard registers them again.
render::Board* insertViewBoard(CBoard* board, ItemIdentifier& id, render::Object* parent, GraphicsHolder* holder,
                               QStringList* messages)
{
    auto* viewBoard = new render::Board(dynamic_cast<render::Assembly*>(parent));
    holder->insertItem(id, viewBoard);
    initEdges(board, viewBoard, holder);
    initSurfaces(board, viewBoard, holder);
    UpdateViewBoard(board, viewBoard, holder, messages);
    return viewBoard;
}

// Registers each edge under its position in the edge order. A missing edge is skipped without
// renumbering the rest, so the indices still match the outline points.
void initEdges(CBoard* board, render::Board* viewBoard, GraphicsHolder* holder)
{
    for (int i = 0; i < board->edgeOrderCount(); ++i) {
        const CEdge* edge = board->getEdgeByIndex(i);
        if (!edge) {
            qDebug() << "OrgeForm::initEdges incorrect edges for board";
            continue;
        }
        FaceIdentifier face;
        if (edge->getIdentifier(&face))
            holder->insertFace(face, viewBoard, i);
    }
}

// Needs the render board's current orientation. With thickness along z, surface 0 is face 1 and
// surface 1 is face 0; along x or y the numbers stay the same.
void initSurfaces(CBoard* board, render::Board* viewBoard, GraphicsHolder* holder)
{
    // The render board's faces swap when its thickness runs along another axis.
    const int first = viewBoard->getBoardOrientation() == render::Board::ThicknessAlongZ ? 1 : 0;
    for (int n = 0; n < board->surfaces().size(); ++n) {
        int id = -1;
        const CSurface* surface = board->getSurfaceByNumber(n, id);
        FaceIdentifier face;
        if (surface && surface->getIdentifier(&face))
            holder->insertFace(face, viewBoard, n == 0 ? first : 1 - first);
    }
}

// eInvalidItem serves as a wildcard that removes the board's faces of every type; other values
// remove only faces of that type.
void deleteFacesInBoard(render::Board* board, GraphicsHolder* holder, eElementChangeSource faceType)
{
    if (faceType == eInvalidItem)
        holder->clear_faces(board);
    else
        holder->deleteFaces(board, faceType);
}

// Treats the registered children as assemblies. A child of another kind would give a null lookup,
// which deleteAssembly ignores.
void deleteProject(render::Project* project, ItemIdentifier& id, GraphicsHolder* holder)
{
    if (!project || !holder)
        return;
    for (auto& [child, childId] : registeredChildren(*project, *holder))
        deleteAssembly(holder->getItem<render::Assembly>(childId), childId, holder);
    forget(project, id, holder);
}

void deleteAssembly(render::Assembly* assembly, ItemIdentifier& id, GraphicsHolder* holder)
{
    if (!assembly || !holder)
        return;
    deleteChildren(*assembly, holder, true);
    forget(assembly, id, holder);
}

// Passes false for nested containers, so only boards and hardware are removed along with the door.
void deleteDoor(render::Assembly* door, ItemIdentifier& id, GraphicsHolder* holder)
{
    if (!door || !holder)
        return;
    deleteChildren(*door, holder, false);
    forget(door, id, holder);
}

void deleteDrawer(render::Assembly* drawer, ItemIdentifier& id, GraphicsHolder* holder)
{
    deleteDoor(drawer, id, holder);
}

// Only boards are expected below hardware. They go first, while the parent and its list of
// children still exist.
void deleteHardware(render::Assembly* hardware, ItemIdentifier& id, GraphicsHolder* holder)
{
    if (!hardware || !holder)
        return;
    for (auto& [child, childId] : registeredChildren(*hardware, *holder)) {
        if (child->getType() == render::OgreEngine::OT_BOARD)
            deleteBoard(holder->getItem<render::Board>(childId), childId, holder);
    }
    forget(hardware, id, holder);
}

// The faces go first, as their entries refer to the render board that forget deletes at the end.
void deleteBoard(render::Board* board, ItemIdentifier& id, GraphicsHolder* holder)
{
    if (!board || !holder)
        return;
    holder->clear_faces(board);
    // Its render holes die with it; no entry may point at them afterwards.
    holder->clear_attributes(board);
    forget(board, id, holder);
}

} // namespace ViewRoutines
