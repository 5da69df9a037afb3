#include "Tools/CollectEntitiesWithBBoxesInAssemblyDelegate.h"

#include "Tools/ResizeRoutines.h"

#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CEdge.h"
#include "Model/CHardware.h"
#include "Model/CHole.h"
#include "Model/ItemIdentifier.h"

namespace {

Ogre::AxisAlignedBox placedBox(const IEntity* item)
{
    return ResizeRoutines::makeBox(item->getCoordinates() + ResizeRoutines::assemblyPosition(item->getParent()), item->getDimensions());
}

// Joinery that reaches across the edge, so the edge's span takes room beside the board.
bool spansAcross(int joineryType)
{
    switch (joineryType) {
    case eJoineryTenon:
    case eJoineryMiter:
    case eJoineryMiterFlipped:
    case eJoineryThroughDovetail:
    case eJoineryBlindDovetail:
    case eJoineryRabbet:
    case eJoineryRabbetFlipped: return true;
    default: return false;
    }
}

bool isCollected(const CEdge& edge)
{
    if (edge.hasJoinery())
        return spansAcross(edge.joinery()->getJoineryType());
    return edge.hasContouring();
}

} // namespace

CollectEntitiesWithBBoxesInAssemblyDelegate::CollectEntitiesWithBBoxesInAssemblyDelegate(EntityWithBBoxList& list)
    : m_list(list)
{
}

bool CollectEntitiesWithBBoxesInAssemblyDelegate::operator()(IEntity& entity)
{
    const int type = entity.getType();
    if (ItemIdentifier::isBoardType(type)) {
        m_list.emplace_back(&entity, ResizeRoutines::getEntityTotalBBox(dynamic_cast<const CBoard*>(&entity)));
    } else if (type == eHardwareInAssembly || type == eHardwareInDoor || type == eHardwareInDrawer) {
        m_list.emplace_back(&entity, getEntityBBox(dynamic_cast<const CHardware*>(&entity)));
    } else if (type == eDoorInAssembly) {
        m_list.emplace_back(&entity, getEntityBBox(dynamic_cast<const CDoor*>(&entity)));
    } else if (type == eDrawerInAssembly) {
        m_list.emplace_back(&entity, getEntityBBox(dynamic_cast<const CDrawer*>(&entity)));
    } else if (type == eEdge) {
        const auto* edge = dynamic_cast<const CEdge*>(&entity);
        if (edge && isCollected(*edge))
            m_list.emplace_back(&entity, getEntityBBox(edge));
    } else if (type == eHoleInEdge || type == eHoleInSurface) {
        m_list.emplace_back(&entity, getEntityBBox(dynamic_cast<const CHole*>(&entity)));
    }
    return true;
}

Ogre::AxisAlignedBox CollectEntitiesWithBBoxesInAssemblyDelegate::getEntityBBox(const CDoor* door)
{
    return door ? placedBox(door) : ResizeRoutines::makeBox({}, {});
}

Ogre::AxisAlignedBox CollectEntitiesWithBBoxesInAssemblyDelegate::getEntityBBox(const CDrawer* drawer)
{
    return drawer ? placedBox(drawer) : ResizeRoutines::makeBox({}, {});
}

Ogre::AxisAlignedBox CollectEntitiesWithBBoxesInAssemblyDelegate::getEntityBBox(const CHardware* hardware)
{
    return hardware ? placedBox(hardware) : ResizeRoutines::makeBox({}, {});
}

Ogre::AxisAlignedBox CollectEntitiesWithBBoxesInAssemblyDelegate::getEntityBBox(const CHole* hole)
{
    if (!hole)
        return ResizeRoutines::makeBox({}, {});
    geometry::Vec3 position;
    geometry::Vec3 size;
    ResizeRoutines::toWorldCoordAndDims(hole, position, size);
    return ResizeRoutines::makeBox(position + ResizeRoutines::assemblyPosition(hole->getParent()), size);
}

Ogre::AxisAlignedBox CollectEntitiesWithBBoxesInAssemblyDelegate::getEntityBBox(const CEdge* edge)
{
    if (!edge)
        return ResizeRoutines::makeBox({}, {});
    geometry::Vec3 position;
    geometry::Vec3 size;
    ResizeRoutines::toWorldCoordAndDims(edge, position, size, false);
    return ResizeRoutines::makeBox(position + ResizeRoutines::assemblyPosition(edge->parentBoard()), size);
}
