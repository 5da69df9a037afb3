#pragma once

#include "Model/IEntityIdentity.h"
#include "Model/ItemIdentifier.h"
#include "Model/SelectableEntityCollection.h"

// Runs the visitor on each element of a container's kind collection, in collection order, in
// one walk of the collection; asking for the elements by number walks it from its start each time.
template <class TClass, class TInterface, class Visit>
void forEachElement(const SelectableEntityCollection<TInterface>& elements, Visit visit)
{
    for (const auto& entry : elements.liveElements())
        if (auto* element = dynamic_cast<TClass*>(entry.second.get()))
            visit(element);
}

inline ItemIdentifier identifierOf(const IEntityIdentity& entity)
{
    ItemIdentifier identifier;
    entity.getIdentifier(&identifier);
    return identifier;
}
