#pragma once

#include "Model/EntityCollection.h"

#include <tuple>

// Operations over all child collections of a container, given as a tuple of references in
// the container's fixed order.
namespace model {

// forEach on each collection in order; stops at the first false.
template <class... Collections>
bool forEachCollection(const std::tuple<Collections&...>& collections,
                       const EntityVisitor& visitor, bool includeDeleted)
{
    return std::apply([&](auto&... each) { return (each.forEach(visitor, includeDeleted) && ...); },
                      collections);
}

// Walks the saved pending-deleted elements of each collection in order; stops at the first false.
template <class... Collections>
bool forEachDeletedCollection(const std::tuple<Collections&...>& collections,
                              const EntityVisitor& visitor)
{
    return std::apply(
        [&](auto&... each) { return (each.doForEach(each.savedDeletedElements(), visitor) && ...); },
        collections);
}

// Destroys the saved pending-deleted elements; the never-saved ones stay.
template <class... Collections>
void clearDeletedCollections(const std::tuple<Collections&...>& collections)
{
    std::apply([](auto&... each) { (each.clearSavedDeleted(), ...); }, collections);
}

} // namespace model
