/*
 * Resolves an identifier's path of model ids one link at a time, starting from the project held by
 * the lookup. The entry point chooses by the identifier's run-time class how deep to go: the item
 * first, then a face of that item, then a hole of that face. Each stage takes the previous stage's
 * result and reads the next id of the same path, whose layout is item ids, face id, hole id. A
 * null result passes through the later stages unchanged, so callers check only the final pointer.
 */
#include "Model/EntityLookup.h"

#include "Model/AttributeIdentifier.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Model/CProject.h"
#include "Model/FaceIdentifier.h"

namespace {

// item() refuses types outside this range before it touches the project, so a new item type has to
// be numbered between these two.
constexpr int kFirstItemType = eAssemblyItem;
constexpr int kLastItemType = eBoardInHardwareInDrawer;

// The id at the position, or -1 when the path is shorter.
int idAt(const std::vector<int>& ids, std::size_t position)
{
    // The -1 is not an early exit: it is handed to the getters as an ordinary id.
    return position < ids.size() ? ids[position] : -1;
}

} // namespace

EntityLookup::EntityLookup(CProject* project)
    : m_project(project)
{
}

IEntity* EntityLookup::find(const ItemIdentifier& identifier) const
{
    // Only the project itself may come with an empty path, because it is the root and needs no id.
    if (identifier.type == eInvalidItem || (identifier.ids.empty() && identifier.type != eProjectItem))
        return nullptr;
    switch (identifier.getType()) {
    case ItemIdentifier::eAttributeIdentifier: {
        // The cast relies on getType() reporting the real class of the object.
        const auto& attribute = static_cast<const AttributeIdentifier&>(identifier);
        return holeOf(faceOf(item(attribute), attribute), attribute);
    }
    case ItemIdentifier::eFaceIdentifier: {
        const FaceIdentifier face(identifier);
        return faceOf(item(face), face);
    }
    default: return item(identifier);
    }
}

IEntity* EntityLookup::item(const ItemIdentifier& identifier) const
{
    if (!m_project)
        return nullptr;
    const int type = identifier.type;
    if (type == eProjectItem)
        return m_project;
    const std::vector<int>& ids = identifier.ids;
    if (ids.empty() || type < kFirstItemType || type > kLastItemType)
        return nullptr;
    // Example: type eBoardInDoor with ids {4, 2, 7} means assembly 4, its door 2, and that door's
    // board 7.
    CAssembly* assembly = m_project->getAssemblyByID(ids[0]);
    if (!assembly || type == eAssemblyItem)
        return assembly;
    const int second = idAt(ids, 1);
    switch (type) {
    case eBoardInAssembly: return assembly->getBoardByID(second);
    case eHardwareInAssembly: return assembly->getHardwareByID(second);
    case eDoorInAssembly: return assembly->getDoorByID(second);
    case eDrawerInAssembly: return assembly->getDrawerByID(second);
    default: break;
    }
    const int third = idAt(ids, 2);
    // The same second id is tried as a door, a drawer and a hardware. More than one may be found,
    // and the type alone decides which is used.
    CDoor* door = assembly->getDoorByID(second);
    CDrawer* drawer = assembly->getDrawerByID(second);
    CHardware* hardware = assembly->getHardwareByID(second);
    switch (type) {
    case eBoardInDoor: return door ? door->getBoardByID(third) : nullptr;
    case eHardwareInDoor: return door ? door->getHardwareByID(third) : nullptr;
    case eBoardInDrawer: return drawer ? drawer->getBoardByID(third) : nullptr;
    case eHardwareInDrawer: return drawer ? drawer->getHardwareByID(third) : nullptr;
    case eBoardInHardware: return hardware ? hardware->getBoardByID(third) : nullptr;
    default: break;
    }
    // Boards inside hardware inside a door or drawer need a fourth id: {4, 2, 7, 1} ends at board
    // 1 of hardware 7.
    CHardware* inFront = nullptr;
    if (type == eBoardInHardwareInDoor && door)
        inFront = door->getHardwareByID(third);
    else if (type == eBoardInHardwareInDrawer && drawer)
        inFront = drawer->getHardwareByID(third);
    return inFront ? inFront->getBoardByID(idAt(ids, 3)) : nullptr;
}

IEntity* EntityLookup::faceOf(IEntity* item, const FaceIdentifier& identifier)
{
    auto* board = dynamic_cast<CBoard*>(item);
    if (!board)
        return nullptr;
    // The face id follows the item's ids: with ids {4, 2, 9} and itemCount 2, the key is ids[2],
    // which is 9.
    const int key = idAt(identifier.ids, static_cast<std::size_t>(identifier.itemCount));
    if (identifier.faceType == eSurface)
        return board->getSurfaceByID(key);
    if (identifier.faceType == eEdge)
        return board->getEdgeByID(key);
    return nullptr;
}

IEntity* EntityLookup::holeOf(IEntity* face, const AttributeIdentifier& identifier)
{
    if (!face || (identifier.attributeType != eHoleInEdge && identifier.attributeType != eHoleInSurface))
        return nullptr;
    auto* holes = dynamic_cast<CHoleMixinCollection*>(face);
    // The hole id follows the item and face ids: with ids {4, 2, 9, 3}, itemCount 2 and faceCount
    // 1, the key is ids[3], which is 3.
    const int key = idAt(identifier.ids, static_cast<std::size_t>(identifier.itemCount + identifier.faceCount));
    return holes ? holes->getHoleByID(key) : nullptr;
}
