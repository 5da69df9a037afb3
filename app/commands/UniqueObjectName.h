#pragma once

#include "commands/LevelHelpers.h"

#include "Model/IModel.h"
#include "Model/ItemIdentifier.h"

#include <QString>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace helpers {

// The wanted name when no other child of the kind bears it, else the wanted name + "_" + k
// for the smallest free k from 1. ownId (-1: none) is never a collision.
template <class Helper>
std::string GetUniqueObjectName(const std::string& wanted, int ownId, const Helper& helper,
                                typename Helper::ParentType& parent)
{
    const std::vector<std::string> taken = helper.namesBesides(parent, ownId);
    std::string result = wanted;
    int k = 0;
    while (std::find(taken.begin(), taken.end(), result) != taken.end())
        result = wanted + "_" + std::to_string(++k);
    return result;
}

// Names the child unique among its kind, starting from the wanted name (or its own when
// empty); an empty result when the container has no such child.
template <class Helper>
std::string MakeAndSetUniqueObjectName(int id, const Helper& helper, typename Helper::ParentType& parent,
                                       const std::string& wanted)
{
    auto* child = helper.getObjectById(parent, id);
    if (!child)
        return {};
    const std::string base = wanted.empty() ? helper.name(*child) : wanted;
    const std::string unique = GetUniqueObjectName(base, id, helper, parent);
    helper.setName(*child, unique);
    return unique;
}

// The container of an item as the model knows it: the current project for an assembly.
IEntity* containerOf(IModel& model, const ItemIdentifier& item);

// Gives the item (types 5 to 16) a name unique among its kind, from the wanted name;
// empty for other types or when the item is not found.
std::string makeUniqueNameFor(IModel& model, const ItemIdentifier& item, const std::string& wanted);

// True when the item's container holds it among the pending deletions of saved children.
bool isSavedPendingDeletion(IModel& model, const ItemIdentifier& item);

// Whether two names are the same once spaces and tabs are dropped and case is ignored.
bool namesSimilar(const std::string& first, const std::string& second);
// The form namesSimilar compares: equal keys, similar names.
QString similarityKey(const std::string& name);

// The name itself when no taken name is similar to it; otherwise the first free numbered form:
// "Shelf" gives "Shelf 2", "Shelf 3"...; trailing digits count on from their value + 1 and keep
// what stood before them ("Hole 1" gives "Hole 2", "Hole-3" "Hole-4", "12" "13").
std::string proposeUniqueName(const std::string& name, const std::vector<std::string>& taken);
// The same over a test of whether a name is taken, for callers that keep their taken names
// by similarity key.
std::string proposeUniqueName(const std::string& name, const std::function<bool(const std::string&)>& isTaken);

} // namespace helpers
