#include "Model/ItemIdentifier.h"

#include <algorithm>

namespace {

const char* itemTypeName(int itemType)
{
    switch (itemType) {
    case eProjectItem: return "eProjectItem";
    case eAssemblyItem: return "eAssemblyItem";
    case eBoardInAssembly: return "eBoardInAssembly";
    case eHardwareInAssembly: return "eHardwareInAssembly";
    case eDoorInAssembly: return "eDoorInAssembly";
    case eDrawerInAssembly: return "eDrawerInAssembly";
    case eBoardInDoor: return "eBoardInDoor";
    case eBoardInDrawer: return "eBoardInDrawer";
    case eHardwareInDoor: return "eHardwareInDoor";
    case eHardwareInDrawer: return "eHardwareInDrawer";
    case eBoardInHardware: return "eBoardInHardware";
    case eBoardInHardwareInDoor: return "eBoardInHardwareInDoor";
    case eBoardInHardwareInDrawer: return "eBoardInHardwareInDrawer";
    case eEdge: return "eEdge";
    case eSurface: return "eSurface";
    default: return "eInvalidItem";
    }
}

} // namespace

const ParentChildMap& elementSourceParentChildMap()
{
    static const ParentChildMap map = {
        {eInvalidItem, {eProjectItem, -1}},
        {eProjectItem, {eProjectItem, -1}},
        {eAssemblyItem, {eProjectItem, 0}},
        {eBoardInAssembly, {eAssemblyItem, 1}},
        {eHardwareInAssembly, {eAssemblyItem, 1}},
        {eDoorInAssembly, {eAssemblyItem, 1}},
        {eDrawerInAssembly, {eAssemblyItem, 1}},
        {eBoardInDoor, {eDoorInAssembly, 2}},
        {eHardwareInDoor, {eDoorInAssembly, 2}},
        {eBoardInDrawer, {eDrawerInAssembly, 2}},
        {eHardwareInDrawer, {eDrawerInAssembly, 2}},
        {eBoardInHardware, {eHardwareInAssembly, 2}},
        {eBoardInHardwareInDoor, {eHardwareInDoor, 3}},
        {eBoardInHardwareInDrawer, {eHardwareInDrawer, 3}},
    };
    return map;
}

ItemIdentifier::ItemIdentifier() = default;

ItemIdentifier::ItemIdentifier(int id, int itemType)
    : ids{id}, type(itemType), itemCount(1)
{
}

ItemIdentifier::ItemIdentifier(int id1, int id2, int itemType)
    : ids{id1, id2}, type(itemType), itemCount(2)
{
}

ItemIdentifier::ItemIdentifier(int id1, int id2, int id3, int itemType)
    : ids{id1, id2, id3}, type(itemType), itemCount(3)
{
}

ItemIdentifier::ItemIdentifier(int itemType, const std::vector<int>& itemIds)
    : ids(itemIds), type(itemType), itemCount(0)
{
}

ItemIdentifier::ItemIdentifier(int itemType, std::initializer_list<int> itemIds)
    : ItemIdentifier(itemType, std::vector<int>(itemIds))
{
}

ItemIdentifier::ItemIdentifier(const ItemIdentifier& other)
{
    downgradeToItemIdentifier(&other);
}

ItemIdentifier::ItemIdentifier(const ItemIdentifier* other)
{
    if (other)
        downgradeToItemIdentifier(other);
}

ItemIdentifier& ItemIdentifier::operator=(const ItemIdentifier& other)
{
    if (this != &other)
        downgradeToItemIdentifier(&other);
    return *this;
}

ItemIdentifier::~ItemIdentifier() = default;

ItemIdentifier::IdentifierType ItemIdentifier::getType() const
{
    return eItemIdentifier;
}

ItemIdentifier::operator QString() const
{
    QString text;
    for (int id : ids)
        text += QString::number(id) + QLatin1Char(':');
    return text + QLatin1String(itemTypeName(type));
}

void ItemIdentifier::setItemNumbers(int count, bool trim)
{
    itemCount = count;
    if (trim)
        keepIds(count);
}

void ItemIdentifier::downgradeToItemIdentifier(const ItemIdentifier* source)
{
    if (source != this) {
        type = source->type;
        itemCount = source->itemCount;
        ids = source->ids;
    }
    keepIds(itemCount);
}

ItemIdentifier ItemIdentifier::parentContainerIdentifier() const
{
    ItemIdentifier parent(*this);
    parent.convert2ParentIdent();
    return parent;
}

void ItemIdentifier::convert2ParentIdent()
{
    const ParentChildMap& map = elementSourceParentChildMap();
    const auto entry = map.find(type);
    const std::pair<int, int> parent = entry == map.end() ? std::make_pair(0, 0) : entry->second;
    if (parent.second == -1)
        return;
    const int startCount = itemCount;
    itemCount = parent.second;
    type = parent.first;
    keepIds(std::min(parent.second, startCount));
}

void ItemIdentifier::convertToBeContainerForLevel(int level)
{
    // For each level that names a container kind: the container's own type, and the board type
    // (with its container's id count) that is turned into that container.
    struct LevelRule
    {
        int level;
        int containerType;
        int boardType;
        int containerIds;
    };
    static const LevelRule rules[] = {
        {eDoorLevel, eDoorInAssembly, eBoardInDoor, 2},
        {eDrawerLevel, eDrawerInAssembly, eBoardInDrawer, 2},
        {eHardwareInAssemblyLevel, eHardwareInAssembly, eBoardInHardware, 2},
        {eHardwareInDoorLevel, eHardwareInDoor, eBoardInHardwareInDoor, 3},
        {eHardwareInDrawerLevel, eHardwareInDrawer, eBoardInHardwareInDrawer, 3},
    };

    if (level == eProjectLevel) {
        becomeProject();
        return;
    }
    if (level == eAssemblyLevel) {
        type = eAssemblyItem;
        setItemNumbers(1, true);
        return;
    }
    for (const LevelRule& rule : rules) {
        if (rule.level != level)
            continue;
        if (type == rule.boardType) {
            type = rule.containerType;
            setItemNumbers(rule.containerIds, true);
        } else if (type != rule.containerType) {
            becomeProject();
        }
        return;
    }
}

eHierarchyLevelType ItemIdentifier::getHierarchLevelFromId(const ItemIdentifier& identifier)
{
    switch (identifier.type) {
    case eProjectItem:
    case eAssemblyItem: return eProjectLevel;
    case eBoardInAssembly:
    case eHardwareInAssembly:
    case eDoorInAssembly:
    case eDrawerInAssembly: return eAssemblyLevel;
    case eBoardInDoor:
    case eHardwareInDoor: return eDoorLevel;
    case eBoardInDrawer:
    case eHardwareInDrawer: return eDrawerLevel;
    case eBoardInHardware: return eHardwareInAssemblyLevel;
    case eBoardInHardwareInDoor: return eHardwareInDoorLevel;
    case eBoardInHardwareInDrawer: return eHardwareInDrawerLevel;
    default: return eInvalidLevel;
    }
}

eHierarchyLevelType ItemIdentifier::getHierarchLevelFromContainerId(const ItemIdentifier& identifier)
{
    switch (identifier.type) {
    case eProjectItem: return eProjectLevel;
    case eAssemblyItem: return eAssemblyLevel;
    case eBoardInAssembly: return eBoardInAssemblyLevel;
    case eHardwareInAssembly: return eHardwareInAssemblyLevel;
    case eDoorInAssembly: return eDoorLevel;
    case eDrawerInAssembly: return eDrawerLevel;
    case eBoardInDoor: return eBoardInDoorLevel;
    case eBoardInDrawer: return eBoardInDrawerLevel;
    case eHardwareInDoor: return eHardwareInDoorLevel;
    case eHardwareInDrawer: return eHardwareInDrawerLevel;
    case eBoardInHardware: return eBoardInHardwareLevel;
    case eBoardInHardwareInDoor: return eBoardInHardwareInDoorLevel;
    case eBoardInHardwareInDrawer: return eBoardInHardwareInDrawerLevel;
    default: return eInvalidLevel;
    }
}

bool ItemIdentifier::isBoardType(int itemType)
{
    switch (itemType) {
    case eBoardInAssembly:
    case eBoardInDoor:
    case eBoardInDrawer:
    case eBoardInHardware:
    case eBoardInHardwareInDoor:
    case eBoardInHardwareInDrawer: return true;
    default: return false;
    }
}

bool ItemIdentifier::isContainerType(int itemType)
{
    switch (itemType) {
    case eAssemblyItem:
    case eHardwareInAssembly:
    case eDoorInAssembly:
    case eDrawerInAssembly:
    case eHardwareInDoor:
    case eHardwareInDrawer: return true;
    default: return false;
    }
}

bool ItemIdentifier::operator==(const ItemIdentifier& other) const
{
    return type == other.type && ids == other.ids;
}

bool ItemIdentifier::operator!=(const ItemIdentifier& other) const
{
    return !(*this == other);
}

bool ItemIdentifier::operator<(const ItemIdentifier& other) const
{
    if (ids.size() != other.ids.size())
        return ids.size() < other.ids.size();
    if (ids != other.ids)
        return ids < other.ids;
    return type < other.type;
}

bool ItemIdentifier::operator>(const ItemIdentifier& other) const
{
    return other < *this;
}

void ItemIdentifier::keepIds(int count)
{
    if (count < 0)
        count = 0;
    if (ids.size() > static_cast<size_t>(count))
        ids.resize(static_cast<size_t>(count));
}

void ItemIdentifier::becomeProject()
{
    type = eProjectItem;
    itemCount = 0;
    ids.clear();
}
