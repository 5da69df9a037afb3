#pragma once

#include "Model/EntityCollection.h"
#include "Model/IDuplicateChildNameCheck.h"
#include "Model/IEntity.h"

#include <set>
#include <string>

// Child queries that the container kinds share.
namespace ContainerChildren {

// Two live children with exactly the same name.
template <class T>
bool hasDuplicateNames(const EntityCollection<T>& children)
{
    std::set<std::string> names;
    for (const auto& entry : children.liveElements()) {
        if (!names.insert(entry.second->getName()).second)
            return true;
    }
    return false;
}

// A live child that reports duplicate names among its own children.
template <class T>
bool childHasDuplicateNames(const EntityCollection<T>& children)
{
    for (const auto& entry : children.liveElements()) {
        auto* check = dynamic_cast<IDuplicateChildNameCheck*>(entry.second.get());
        if (check && check->haveDublicatingChildrenNames(false))
            return true;
    }
    return false;
}

template <class TItem, class T>
bool anyContainsSlanted(const EntityCollection<T>& children)
{
    for (const auto& entry : children.liveElements()) {
        if (static_cast<const TItem*>(entry.second.get())->containSlanted())
            return true;
    }
    return false;
}

// Exact comparison; a NaN on either side counts as different.
inline bool differs(const geometry::Vec3& a, const geometry::Vec3& b)
{
    return !(a.x == b.x) || !(a.y == b.y) || !(a.z == b.z);
}

// The sum of the coordinates of the assemblies, hardware items, doors and drawers above the
// entity, up to the project.
inline geometry::Vec3 parentAbsoluteCoords(const IEntity& entity)
{
    geometry::Vec3 sum;
    for (const IEntity* parent = entity.getParent(); parent && parent->getType() != eProjectItem;
         parent = parent->getParent()) {
        switch (parent->getType()) {
        case eAssemblyItem:
        case eHardwareInAssembly:
        case eHardwareInDoor:
        case eHardwareInDrawer:
        case eDoorInAssembly:
        case eDrawerInAssembly: sum = sum + parent->getCoordinates(); break;
        default: break;
        }
    }
    return sum;
}

} // namespace ContainerChildren
