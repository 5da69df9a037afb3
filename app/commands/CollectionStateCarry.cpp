#include "commands/CollectionStateCarry.h"

#include "Model/CAssemblyMixinCollection.h"
#include "Model/CBoardMixinCollection.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/CDimensionLineMixinCollection.h"
#include "Model/CDoorMixinCollection.h"
#include "Model/CDrawerMixinCollection.h"
#include "Model/CEdgeMixinCollection.h"
#include "Model/CHardwareMixinCollection.h"
#include "Model/CHoleMixinCollection.h"
#include "Model/CSurfaceMixinCollection.h"

#include <vector>

namespace {

enum class Carried
{
    pendingDeletions,
    currentElements
};

void carry(IEntity& from, IEntity& to, Carried what);

template <class Collection>
void movePending(Collection& from, Collection& to)
{
    std::vector<int> ids;
    for (const auto& entry : from.savedDeletedElements())
        ids.push_back(entry.first);
    for (const auto& entry : from.unsavedDeletedElements())
        ids.push_back(entry.first);
    const int current = to.getCurrentId();
    for (const int id : ids) {
        if (to.insert(from.extractPendingDeletion(id), id) >= 0)
            to.deleteElem(id);
    }
    to.adoptDiscardedDatabaseIds(from);
    to.setCurrentId(current);
}

template <class Collection>
void carryCollection(Collection& from, Collection& to, Carried what)
{
    if (what == Carried::pendingDeletions)
        movePending(from, to);
    else
        to.setCurrentId(from.getCurrentId());
    for (const auto& entry : from.liveElements()) {
        if (auto* target = to.getElemByID(entry.first))
            carry(*entry.second, *target, what);
    }
}

template <class Mixin, class Get>
void carryKind(IEntity& from, IEntity& to, Carried what, Get get)
{
    auto* source = dynamic_cast<Mixin*>(&from);
    auto* target = dynamic_cast<Mixin*>(&to);
    if (source && target)
        carryCollection(get(*source), get(*target), what);
}

void carry(IEntity& from, IEntity& to, Carried what)
{
    const auto kind = [](auto& mixin) -> auto& { return mixin.collection(); };
    carryKind<CAssemblyMixinCollection>(from, to, what, kind);
    carryKind<CBoardMixinCollection>(from, to, what, kind);
    carryKind<CDoorMixinCollection>(from, to, what, kind);
    carryKind<CDrawerMixinCollection>(from, to, what, kind);
    carryKind<CHardwareMixinCollection>(from, to, what, kind);
    carryKind<CEdgeMixinCollection>(from, to, what, kind);
    carryKind<CSurfaceMixinCollection>(from, to, what, kind);
    carryKind<CHoleMixinCollection>(from, to, what, kind);
    carryKind<CDimensionLineMixinCollection>(from, to, what, kind);
    carryKind<CDimensionDrawingMixinCollection>(from, to, what,
                                                [](auto& mixin) -> auto& { return mixin.dimensionDrawings(); });
}

} // namespace

void carryPendingDeletions(IEntity& from, IEntity& to) { carry(from, to, Carried::pendingDeletions); }

// Nothing of from changes when only the current ids are read.
void copyCurrentElements(const IEntity& from, IEntity& to)
{
    carry(const_cast<IEntity&>(from), to, Carried::currentElements);
}
