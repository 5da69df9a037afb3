/*
 * Keeps an assembly's box and its five child collections together, so that copying, mirroring,
 * turning, trimming and checking act on the box and its contents alike. Copies are made in two
 * steps: assignment takes over the scalar state, then the children are cloned and given their new
 * parent. Edits that come with an identifier are routed by its type to one collection, with the
 * second id as the key. Model vectors hold height, width and depth in x, y and z, whereas render
 * boxes hold width, depth and height, so each passage between the two permutes the axes.
 */
#include "Model/CAssembly.h"

#include "Model/TransferTraversal.h"

#include "Model/CModelVerificationRoutines.h"
#include "Model/CProject.h"
#include "Model/ContainerChildren.h"
#include "Model/ContainerCopy.h"
#include "Model/ContainerTransforms.h"
#include "Model/EntityGraphOperations.h"
#include "Model/EntityTreeVisitor.h"
#include "Model/ItemRenderSide.h"
#include "Model/ModelEnvironment.h"
#include "Model/SetParentDelegate.h"

#include <memory>

namespace {

// The child's model id is the second id (assembly, child); -1 when there is none.
int childId(const ItemIdentifier& identifier)
{
    return identifier.ids.size() > 1 ? identifier.ids[1] : -1;
}

// Coordinates (10, 20, 30) with dimensions (1, 2, 3) give a box from (20, 30, 10) to (22, 33, 11):
// model y, z, x become render x, y, z.
Ogre::AxisAlignedBox renderBox(const IEntity& item)
{
    const geometry::Vec3& c = item.getCoordinates();
    const geometry::Vec3& d = item.getDimensions();
    const Ogre::Vector3 low(static_cast<float>(c.y), static_cast<float>(c.z), static_cast<float>(c.x));
    const Ogre::Vector3 high(static_cast<float>(c.y + d.y), static_cast<float>(c.z + d.z),
                             static_cast<float>(c.x + d.x));
    return Ogre::AxisAlignedBox(low, high);
}

template <class T>
void mergeBoxes(Ogre::AxisAlignedBox& box, const EntityCollection<T>& items)
{
    for (const auto& entry : items.liveElements())
        box.merge(renderBox(*entry.second));
}

template <class T>
void shiftItems(const EntityCollection<T>& items, eDimensionNames axis, float delta)
{
    // The shift is made on a copy and handed back through setCoordinates, so the item's own setter
    // sees the change.
    for (const auto& entry : items.liveElements()) {
        geometry::Vec3 c = entry.second->getCoordinates();
        ContainerTransforms::component(c, axis) += delta;
        entry.second->setCoordinates(c);
    }
}

} // namespace

CAssembly::CAssembly()
    : CBoardMixinCollection(this), CDoorMixinCollection(this), CDrawerMixinCollection(this),
      CHardwareMixinCollection(this), CDimensionDrawingMixinCollection(this)
{
    const CProject* project = CProject::getCurrentProject();
    // The qualified call stores the size directly, without the comparison that this class's own
    // setDimensions makes first.
    CEntity::setDimensions(project ? project->getProjectDimension() : geometry::Vec3{1.0, 1.0, 1.0});
    setFractional(ModelEnvironment::currentUnits() == 1);
}

CAssembly::CAssembly(const CAssembly& other)
    : CPlacedEntity<IAssembly>(), IEntityIdentity(), IEntityContainerEditor(),
      IMirrorableEntity(), IEntityUniqueNamePolicy(), IDuplicateChildNameCheck(), CBoardMixinCollection(this),
      CDoorMixinCollection(this), CDrawerMixinCollection(this), CHardwareMixinCollection(this),
      CDimensionDrawingMixinCollection(this)
{
    *this = other;
}

CAssembly::CAssembly(const CHardware& hardware)
    : CBoardMixinCollection(this), CDoorMixinCollection(this), CDrawerMixinCollection(this),
      CHardwareMixinCollection(this), CDimensionDrawingMixinCollection(this)
{
    *this = hardware;
    // The assignment above brings over scalar state only, so the children are cloned here. Doors
    // and drawers start out empty, and reparenting comes last so that it reaches the new children.
    boards().cloneCollection(hardware.boards(), false);
    dimensionDrawings().cloneCollection(hardware.dimensionDrawings(), false);
    reparentChildren();
}

CAssembly& CAssembly::operator=(const CAssembly& other)
{
    if (this == &other)
        return *this;
    // The database id is taken over too, so after a plain assignment both objects name the same
    // row until one of them gets another id. Children already in this assembly stay as they are.
    setId(other.getId());
    setParentId(other.getParentId());
    setProjectId(other.getProjectId());
    setName(other.getName());
    setCoordinates(other.getCoordinates());
    setDimensions(other.getDimensions());
    setAssemblyNotes(other.getAssemblyNotes());
    setPivotCoordinates(other.getPivotCoordinates());
    setHandleCoordinates(other.getHandleCoordinates());
    setDirection(other.getDirection());
    setRotAngleZ(other.getRotAngleZ());
    setRotAngleY(other.getRotAngleY());
    setRotAngleX(other.getRotAngleX());
    setStandard(other.getStandard());
    setPreviewImage(other.getPreviewImage());
    setExplodeMode(other.getExplodeMode());
    setFractional(other.isFractional());
    setFractionConverted(other.isFractionConverted());
    setModelId(other.modelId());
    setParent(other.getParent());
    return *this;
}

// The new assembly belongs to the current project; its parent and project ids are that
// project's database id (the item's own ids name rows of other tables).
CAssembly& CAssembly::operator=(const CHardware& hardware)
{
    setId(0);
    setName(hardware.getName());
    setCoordinates(hardware.getCoordinates());
    setDimensions(hardware.getDimensions());
    setPivotCoordinates(hardware.getPivotCoordinates());
    setHandleCoordinates(hardware.getHandleCoordinates());
    setDirection(hardware.getDirection());
    setRotAngleZ(hardware.getRotAngleZ());
    setRotAngleY(hardware.getRotAngleY());
    setRotAngleX(hardware.getRotAngleX());
    setStandard(hardware.getStandard());
    setPreviewImage(hardware.getPreviewImage());
    setFractional(hardware.isFractional());
    setFractionConverted(hardware.isFractionConverted());
    setModelId(hardware.modelId());
    // Without a current project the parent is null and both ids are 0.
    CProject* project = CProject::getCurrentProject();
    setParent(project);
    setParentId(project ? project->getId() : 0);
    setProjectId(project ? project->getId() : 0);
    return *this;
}

eTable CAssembly::getTable() const { return eAssemblyTable; }
eElementChangeSource CAssembly::getType() const { return eAssemblyItem; }

void CAssembly::forEachChild(const EntityVisitor& visitor)
{
    // The same five collections are listed in cloneChildrenFrom, reparentChildren and traverse; a
    // new kind of child has to be added to all four methods.
    const EntityTreeVisitor tree{visitor};
    boards().forEach(tree, false);
    doors().forEach(tree, false);
    drawers().forEach(tree, false);
    hardwareItems().forEach(tree, false);
    dimensionDrawings().forEach(tree, false);
}

void CAssembly::setDimensions(const geometry::Vec3& dimensions)
{
    if (ContainerChildren::differs(dimensions, getDimensions()))
        CEntity::setDimensions(dimensions);
}

int CAssembly::getProjectId() const { return m_projectId; }
void CAssembly::setProjectId(int id) { m_projectId = id; }
std::string CAssembly::getAssemblyNotes() const { return m_assemblyNotes; }
void CAssembly::setAssemblyNotes(const std::string& notes) { m_assemblyNotes = notes; }
bool CAssembly::getExplodeMode() const { return m_explodeMode; }
void CAssembly::setExplodeMode(bool exploded) { m_explodeMode = exploded; }

IAssembly* CAssembly::clone(bool deep, bool keepIds) const
{
    return ContainerCopy::clone(*this, deep, keepIds);
}

void CAssembly::copyFromEntity(const CAssembly* source, bool withChildren, bool keepIds)
{
    ContainerCopy::copy(*this, source, withChildren, keepIds);
}

void CAssembly::cloneChildrenFrom(const CAssembly& source, bool keepIds)
{
    boards().cloneCollection(source.boards(), keepIds);
    doors().cloneCollection(source.doors(), keepIds);
    drawers().cloneCollection(source.drawers(), keepIds);
    hardwareItems().cloneCollection(source.hardwareItems(), keepIds);
    dimensionDrawings().cloneCollection(source.dimensionDrawings(), keepIds);
    // Runs after the last collection is filled, since a child cloned later would not get this
    // assembly as its parent.
    reparentChildren();
}

void CAssembly::reparentChildren()
{
    const SetParentDelegate parent{this};
    boards().forEach(parent, false);
    doors().forEach(parent, false);
    drawers().forEach(parent, false);
    hardwareItems().forEach(parent, false);
    dimensionDrawings().forEach(parent, false);
}

// Only joins the prefix and the number, so 3 gives "Assembly3"; whether that name is free is for
// the caller to find out.
void CAssembly::generateUniqueName(const int& number)
{
    setName("Assembly" + std::to_string(number));
}

bool CAssembly::getIdentifier(ItemIdentifier* identifier) const
{
    // A null identifier is a valid question here: the answer is true because an assembly can be
    // identified without its parent. CBoard::getIdentifier answers false in the same case.
    if (!identifier)
        return true;
    identifier->ids = {modelId()};
    identifier->setItemNumbers(1, true);
    identifier->type = eAssemblyItem;
    return true;
}

bool CAssembly::haveDublicatingChildrenNames(bool)
{
    using namespace ContainerChildren;
    // Names are compared within one collection at a time, so a board and a door may share a name.
    // The children of doors, drawers and hardware items are looked at only when the assembly's own
    // collections have no duplicates.
    return hasDuplicateNames(boards()) || hasDuplicateNames(hardwareItems()) || hasDuplicateNames(doors())
        || hasDuplicateNames(drawers()) || childHasDuplicateNames(doors()) || childHasDuplicateNames(drawers())
        || childHasDuplicateNames(hardwareItems());
}

int CAssembly::insertObject(IEntity* child, int id)
{
    if (auto* board = dynamic_cast<CBoard*>(child))
        return insertBoard(board, id);
    if (auto* door = dynamic_cast<CDoor*>(child))
        return insertDoor(door, id);
    if (auto* drawer = dynamic_cast<CDrawer*>(child))
        return insertDrawer(drawer, id);
    if (auto* hardware = dynamic_cast<CHardware*>(child))
        return insertHardware(hardware, id);
    // The caller has given the child away by calling, so a kind that no collection accepts is
    // destroyed on return. A null child fails all the casts and also ends here with -1.
    std::unique_ptr<IEntity> refused(child);
    return -1;
}

void CAssembly::deleteObject(ItemIdentifier identifier)
{
    const int id = childId(identifier);
    if (id < 0)
        return;
    // Only direct children are handled. An identifier of a deeper item, such as a board in a door,
    // carries another type and changes nothing.
    switch (identifier.type) {
    case eBoardInAssembly: boards().deleteElem(id); break;
    case eHardwareInAssembly: hardwareItems().deleteElem(id); break;
    case eDoorInAssembly: doors().deleteElem(id); break;
    case eDrawerInAssembly: drawers().deleteElem(id); break;
    default: break;
    }
}

void CAssembly::removeObjectFromDeleted(ItemIdentifier identifier)
{
    const int id = childId(identifier);
    if (id < 0)
        return;
    // Has to accept the same types as deleteObject, so that each deletion made there can be
    // discarded here.
    switch (identifier.type) {
    case eBoardInAssembly: boards().discardPendingDeletion(id); break;
    case eHardwareInAssembly: hardwareItems().discardPendingDeletion(id); break;
    case eDoorInAssembly: doors().discardPendingDeletion(id); break;
    case eDrawerInAssembly: drawers().discardPendingDeletion(id); break;
    default: break;
    }
}

void CAssembly::setCurrentObject(ItemIdentifier identifier)
{
    const int id = childId(identifier);
    if (id < 0)
        return;
    // Each collection keeps a current id of its own; choosing a door, for example, leaves the
    // current board as it was.
    switch (identifier.type) {
    case eBoardInAssembly: boards().setCurrentId(id); break;
    case eHardwareInAssembly: hardwareItems().setCurrentId(id); break;
    case eDoorInAssembly: doors().setCurrentId(id); break;
    case eDrawerInAssembly: drawers().setCurrentId(id); break;
    default: break;
    }
}

bool CAssembly::containSlanted() const
{
    // The assembly's own boards are tested first; the nested containers are searched only if none
    // of those is slanted. The cast relies on the collection holding nothing but CBoard objects.
    for (const auto& entry : boards().liveElements()) {
        if (static_cast<const CBoard*>(entry.second.get())->isSlanted())
            return true;
    }
    using ContainerChildren::anyContainsSlanted;
    return anyContainsSlanted<CHardware>(hardwareItems()) || anyContainsSlanted<CDoor>(doors())
        || anyContainsSlanted<CDrawer>(drawers());
}

void CAssembly::setHidden(bool hidden)
{
    ItemRenderSide::setHidden(*this, hidden);
}

bool CAssembly::isHidden() const
{
    return ItemRenderSide::isHidden(*this);
}

void CAssembly::setShowOrigin(bool show)
{
    // The flag is stored only when the render side took the change, so it holds the last state
    // that was really applied.
    if (ItemRenderSide::setOriginVisible(*this, show))
        m_originShown = show;
}

void CAssembly::temporarilyHideOrigin(bool hide)
{
    // Leaves m_originShown alone, which is what makes the hiding temporary. After
    // setShowOrigin(false), a call with hide false still gives false, so an origin that was off
    // does not appear.
    ItemRenderSide::setOriginVisible(*this, !hide && m_originShown);
}

bool CAssembly::isOriginShown() const
{
    return ItemRenderSide::isOriginVisible(*this);
}

void CAssembly::Mirror(eDimensionNames axis)
{
    using namespace ContainerTransforms;
    // The children are mirrored within the assembly first. The assembly's own place is then
    // reflected in its container, a step that is left out when it has no parent.
    mirrorBoards(boards(), axis);
    mirrorItems<CHardware>(hardwareItems(), axis);
    mirrorItems<CDoor>(doors(), axis);
    mirrorItems<CDrawer>(drawers(), axis);
    const IEntity* container = getParent();
    if (!container)
        return;
    const auto* project = dynamic_cast<const CProject*>(container);
    // A project gives its size through getProjectDimension; another container gives its own
    // dimensions.
    reflectIn(*this, project ? project->getProjectDimension() : container->getDimensions(), axis);
}

void CAssembly::Rotate(eRotationAngles rotation)
{
    using namespace ContainerTransforms;
    if (!isTurn(rotation))
        return;
    // Must come before the two extents are read, because the children are turned with the new
    // width and depth. For a quarter turn, a box 600 wide and 400 deep passes on 400 and 600.
    exchangeWidthAndDepth(*this, rotation);
    const double width = getDimensions().y;
    const double depth = getDimensions().z;
    turnBoards(boards(), rotation, width, depth);
    turnItems<CHardware>(hardwareItems(), rotation, width, depth);
    turnItems<CDoor>(doors(), rotation, width, depth);
    turnItems<CDrawer>(drawers(), rotation, width, depth);
}

void CAssembly::cutEmptySpace(eSurfaces side, float amount, bool fitToChildren)
{
    const geometry::Vec3 d = getDimensions();
    float t = amount;
    // The box is in render axes, so low.y is a depth, low.x a width and low.z a height. With no
    // children it is null and the given amount is used.
    const Ogre::AxisAlignedBox box = fitToChildren ? getChildrenAABB() : Ogre::AxisAlignedBox();
    if (fitToChildren && !box.isNull()) {
        const Ogre::Vector3& low = box.getMinimum();
        const Ogre::Vector3& high = box.getMaximum();
        switch (side) {
        case eBackSide: t = low.y; break;
        // The far sides measure from the box's end: depth 600 with children reaching to 550 gives
        // 50. Where children stick out of the box the result is negative, and the side moves
        // outward.
        case eFrontSide: t = static_cast<float>(d.z - high.y); break;
        case eLeftSide: t = low.x; break;
        case eRightSide: t = static_cast<float>(d.y - high.x); break;
        case eBottomSide: t = low.z; break;
        case eTopSide: t = static_cast<float>(d.x - high.z); break;
        default: break;
        }
    }
    geometry::Vec3 c = getCoordinates();
    geometry::Vec3 size = d;
    switch (side) {
    // Cutting at a near side moves the origin as well as shrinking the size; a far side changes
    // the size alone. An unknown side returns before anything is stored.
    case eBackSide: c.z += t; size.z -= t; break;
    case eFrontSide: size.z -= t; break;
    case eLeftSide: c.y += t; size.y -= t; break;
    case eRightSide: size.y -= t; break;
    case eBottomSide: c.x += t; size.x -= t; break;
    case eTopSide: size.x -= t; break;
    default: return;
    }
    setCoordinates(c);
    setDimensions(size);
    // The children's coordinates count from the assembly's origin, so they move back by as much as
    // the origin moved forward. With 20 cut from the back, the origin's depth grows by 20 and the
    // children's falls by 20, which leaves them where they were in the project.
    if (side == eBackSide)
        shiftChildren(eDepth, -t);
    else if (side == eLeftSide)
        shiftChildren(eWidth, -t);
    else if (side == eBottomSide)
        shiftChildren(eHeight, -t);
}

Ogre::AxisAlignedBox CAssembly::getChildrenAABB() const
{
    // Starts as a null box, which merging extends; it stays null without boards, hardware, doors
    // and drawers. Dimension drawings do not count.
    Ogre::AxisAlignedBox box;
    for (const auto& entry : boards().liveElements())
        box.merge(static_cast<const CBoard*>(entry.second.get())->getAABB());
    mergeBoxes(box, hardwareItems());
    mergeBoxes(box, doors());
    mergeBoxes(box, drawers());
    return box;
}

void CAssembly::shiftChildren(eDimensionNames axis, float delta)
{
    for (const auto& entry : boards().liveElements()) {
        auto* board = static_cast<CBoard*>(entry.second.get());
        geometry::Vec3 origin, size;
        board->getActualAABB(origin, size);
        ContainerTransforms::component(origin, axis) += delta;
        // Boards go through setAABB instead of setCoordinates so that a slanted board's slanting
        // data is recalculated with the move. No thickness axis is given, so the board keeps its
        // own.
        board->setAABB(origin, size, eNoDimension, 0.0, nullptr, nullptr);
    }
    shiftItems(hardwareItems(), axis, delta);
    shiftItems(doors(), axis, delta);
    shiftItems(drawers(), axis, delta);
}

void CAssembly::traverse(ProjectTransferHelper* helper, bool flag)
{
    // Has to run while the assembly still has its old database id, which the next line clears.
    TransferTraversal::markLibraryCopy(*this, helper, eAssemblyTable);
    setId(0);
    TransferTraversal::children(boards(), helper, flag);
    TransferTraversal::children(doors(), helper, flag);
    TransferTraversal::children(drawers(), helper, flag);
    TransferTraversal::children(hardwareItems(), helper, flag);
    TransferTraversal::children(dimensionDrawings(), helper, flag);
}

bool CAssembly::Verify(IEntity* parent, ICommand*, eElementChangeSource, std::list<std::string>& messages,
                       geometry::Vec3* requiredContainerSize)
{
    auto* project = dynamic_cast<CProject*>(parent);
    // Without a project the size is zero and the wall check below is skipped.
    const geometry::Vec3 P = project ? project->getProjectDimension() : geometry::Vec3{};
    // The checks stop at the first failure, so the list gains no messages from later ones. This
    // one comes first and is the one that is handed requiredContainerSize.
    if (!CModelVerificationRoutines::checkPlacement(*this, P, "Assembly", "project", messages, requiredContainerSize))
        return false;
    const std::string name = "Assembly \"" + getName() + "\"";
    std::vector<IWall*> walls;
    if (project) {
        // The vector borrows the walls from the project for the length of the check; the
        // collection keeps owning them.
        for (const auto& entry : project->walls().liveElements())
            walls.push_back(entry.second.get());
    }
    if (project && !CModelVerificationRoutines::verifyWallAssemblyIntersection(this, walls, project->getWallThickness())) {
        messages.push_back(name + " intersects walls of the current project.");
        return false;
    }
    if (!CModelVerificationRoutines::verifyAssemblyBoundaries(this)) {
        messages.push_back(name
                           + " dimensions can't be less than its contents. Resizement calculations are done from the "
                             "origin point.");
        return false;
    }
    return true;
}
