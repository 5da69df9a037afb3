#include "Model/CHardware.h"

#include "Model/TransferTraversal.h"

#include "Model/CModelVerificationRoutines.h"
#include "Model/ContainerChildren.h"
#include "Model/ContainerCopy.h"
#include "Model/ContainerTransforms.h"
#include "Model/EntityGraphOperations.h"
#include "Model/EntityTreeVisitor.h"
#include "Model/ItemRenderSide.h"
#include "Model/ModelEnvironment.h"
#include "Model/SetParentDelegate.h"

#include <memory>
#include <stdexcept>

CHardware::CHardware() : CBoardMixinCollection(this), CDimensionDrawingMixinCollection(this)
{
    CEntity::setDimensions({1.0, 1.0, 1.0});
    setFractional(ModelEnvironment::currentUnits() == 1);
}

CHardware::CHardware(const CHardware& other)
    : CPlacedEntity<IHardware>(), IEntityIdentity(), IEntityContainerEditor(),
      IMirrorableEntity(), IEntityUniqueNamePolicy(), IDuplicateChildNameCheck(), CBoardMixinCollection(this),
      CDimensionDrawingMixinCollection(this)
{
    *this = other;
}

CHardware& CHardware::operator=(const CHardware& other)
{
    if (this == &other)
        return *this;
    setId(other.getId());
    setParentId(other.getParentId());
    setAssemblyId(other.getAssemblyId());
    setDoorId(other.getDoorId());
    setDrawerId(other.getDrawerId());
    setName(other.getName());
    setCoordinates(other.getCoordinates());
    setDimensions(other.getDimensions());
    setHardwareNotes(other.getHardwareNotes());
    setPivotCoordinates(other.getPivotCoordinates());
    setHandleCoordinates(other.getHandleCoordinates());
    setDirection(other.getDirection());
    setRotAngleZ(other.getRotAngleZ());
    setRotAngleY(other.getRotAngleY());
    setRotAngleX(other.getRotAngleX());
    setStandard(other.getStandard());
    setPreviewImage(other.getPreviewImage());
    setFractional(other.isFractional());
    setModelId(other.modelId());
    setParent(other.getParent());
    return *this;
}

eTable CHardware::getTable() const { return eHardwareTable; }

eElementChangeSource CHardware::getType() const
{
    const IEntity* container = getParent();
    switch (container ? container->getType() : eInvalidItem) {
    case eAssemblyItem: return eHardwareInAssembly;
    case eDoorInAssembly: return eHardwareInDoor;
    case eDrawerInAssembly: return eHardwareInDrawer;
    default: return eInvalidItem;
    }
}

void CHardware::forEachChild(const EntityVisitor& visitor)
{
    const EntityTreeVisitor tree{visitor};
    boards().forEach(tree, false);
    dimensionDrawings().forEach(tree, false);
}

void CHardware::setDimensions(const geometry::Vec3& dimensions)
{
    m_dimensionsChanged = ContainerChildren::differs(dimensions, getDimensions());
    if (m_dimensionsChanged)
        CEntity::setDimensions(dimensions);
}

bool CHardware::isDimensionsChanged() const { return m_dimensionsChanged; }

int CHardware::getAssemblyId() const { return m_assemblyId; }
void CHardware::setAssemblyId(int id) { m_assemblyId = id; }
int CHardware::getDoorId() const { return m_doorId; }
void CHardware::setDoorId(int id) { m_doorId = id; }
int CHardware::getDrawerId() const { return m_drawerId; }
void CHardware::setDrawerId(int id) { m_drawerId = id; }
std::string CHardware::getHardwareNotes() const { return m_hardwareNotes; }
void CHardware::setHardwareNotes(const std::string& notes) { m_hardwareNotes = notes; }

IHardware* CHardware::clone(bool deep, bool keepIds) const
{
    return ContainerCopy::clone(*this, deep, keepIds);
}

void CHardware::copyFromEntity(const CHardware* source, bool withChildren, bool keepIds)
{
    ContainerCopy::copy(*this, source, withChildren, keepIds);
}

void CHardware::cloneChildrenFrom(const CHardware& source, bool keepIds)
{
    boards().cloneCollection(source.boards(), keepIds);
    dimensionDrawings().cloneCollection(source.dimensionDrawings(), keepIds);
    const SetParentDelegate parent{this};
    boards().forEach(parent, false);
    dimensionDrawings().forEach(parent, false);
}

bool CHardware::haveDublicatingChildrenNames(bool)
{
    return ContainerChildren::hasDuplicateNames(boards());
}

void CHardware::generateUniqueName(const int& number)
{
    setName("Hardware" + std::to_string(number));
}

bool CHardware::getIdentifier(ItemIdentifier* identifier) const
{
    const IEntity* container = getParent();
    if (!identifier || !container || !EntityGraphOperations::buildIdentifier(*container, *identifier))
        return false;
    identifier->ids.push_back(modelId());
    identifier->setItemNumbers(container->getType() == eAssemblyItem ? 2 : 3, true);
    identifier->type = getType();
    return true;
}

void CHardware::Mirror(eDimensionNames axis)
{
    const IEntity* container = getParent();
    const int type = container ? container->getType() : eInvalidItem;
    if (type == eAssemblyItem || type == eDoorInAssembly || type == eDrawerInAssembly)
        ContainerTransforms::reflectIn(*this, container->getDimensions(), axis);
    ContainerTransforms::mirrorBoards(boards(), axis);
}

void CHardware::Rotate(eRotationAngles rotation)
{
    if (!ContainerTransforms::isTurn(rotation))
        return;
    ContainerTransforms::exchangeWidthAndDepth(*this, rotation);
    const geometry::Vec3& d = getDimensions();
    ContainerTransforms::turnBoards(boards(), rotation, d.y, d.z);
}

int CHardware::insertObject(IEntity* child, int id)
{
    if (auto* board = dynamic_cast<CBoard*>(child))
        return insertBoard(board, id);
    std::unique_ptr<IEntity> refused(child);
    return -1;
}

// The board's id follows the item's own ids: third in an assembly, fourth in a door or drawer.
int CHardware::boardIdIn(const ItemIdentifier& identifier) const
{
    std::size_t at = 0;
    switch (identifier.type) {
    case eBoardInHardware: at = 2; break;
    case eBoardInHardwareInDoor:
    case eBoardInHardwareInDrawer: at = 3; break;
    default: return -1;
    }
    return at < identifier.ids.size() ? identifier.ids[at] : -1;
}

void CHardware::deleteObject(ItemIdentifier identifier)
{
    const int id = boardIdIn(identifier);
    if (id >= 0)
        boards().deleteElem(id);
}

void CHardware::removeObjectFromDeleted(ItemIdentifier identifier)
{
    const int id = boardIdIn(identifier);
    if (id >= 0)
        boards().discardPendingDeletion(id);
}

void CHardware::setCurrentObject(ItemIdentifier identifier)
{
    const int id = boardIdIn(identifier);
    if (id >= 0)
        boards().setCurrentId(id);
}

void CHardware::setHidden(bool hidden)
{
    ItemRenderSide::setHidden(*this, hidden);
}

bool CHardware::isHidden() const
{
    return ItemRenderSide::isHidden(*this);
}

void CHardware::setShowOrigin(bool show)
{
    ItemRenderSide::setOriginVisible(*this, show);
}

bool CHardware::isOriginShown() const
{
    return ItemRenderSide::isOriginVisible(*this);
}

void CHardware::getParentAbsoluteCoords(double& height, double& width, double& depth) const
{
    const geometry::Vec3 sum = ContainerChildren::parentAbsoluteCoords(*this);
    height = sum.x;
    width = sum.y;
    depth = sum.z;
}

bool CHardware::containSlanted() const
{
    for (const auto& entry : boards().liveElements()) {
        if (static_cast<const CBoard*>(entry.second.get())->isSlanted())
            return true;
    }
    return false;
}

void CHardware::traverse(ProjectTransferHelper* helper, bool flag)
{
    TransferTraversal::markLibraryCopy(*this, helper, eHardwareTable);
    setId(0);
    TransferTraversal::children(boards(), helper, flag);
    TransferTraversal::children(dimensionDrawings(), helper, flag);
}

bool CHardware::Verify(IEntity* parent, ICommand*, eElementChangeSource source, std::list<std::string>& messages,
                       geometry::Vec3* requiredContainerSize)
{
    if (source != eHardwareInAssembly && source != eHardwareInDoor && source != eHardwareInDrawer)
        throw std::logic_error("Invalid parent element type specified!");
    const geometry::Vec3 C = parent ? parent->getDimensions() : geometry::Vec3{};
    if (!CModelVerificationRoutines::checkPlacement(*this, C, "Hardware", "Assembly", messages, requiredContainerSize))
        return false;
    if (CModelVerificationRoutines::verifyHardwareBoundaries(this))
        return true;
    messages.push_back("Hardware \"" + getName() + "\" dimensions can't be less than its contents.");
    return false;
}
