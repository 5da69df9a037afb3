#include "commands/CollectionStateCarry.h"

#include "Model/CAssemblyMixinCollection.h"
#include "Model/CBoardMixinCollection.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/CDimensionLineMixinCollection.h"
#include "Model/CDoorMixinCollection.h"
#include "Model/CDrawerMixinCollection.h"
#include "Model/CEdge.h"
#include "Model/CEdgeMixinCollection.h"
#include "Model/CHardwareMixinCollection.h"
#include "Model/CHole.h"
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

// Every record of the tree with a row of its own, root first, in walk order; the walk does
// not reach an edge's joinery and edging nor a hole's contouring.
std::vector<IEntity*> storedRecords(IEntity& root)
{
    std::vector<IEntity*> records;
    const auto add = [&records](IEntity& entity) {
        records.push_back(&entity);
        if (auto* edge = dynamic_cast<CEdge*>(&entity)) {
            if (edge->joinery())
                records.push_back(edge->joinery());
            if (edge->edging())
                records.push_back(edge->edging());
        } else if (auto* hole = dynamic_cast<CHole*>(&entity)) {
            if (hole->contouring())
                records.push_back(hole->contouring());
        }
        return true;
    };
    add(root);
    root.forEachChild(add);
    return records;
}

bool sameRecords(const std::vector<IEntity*>& from, const std::vector<IEntity*>& to)
{
    if (from.size() != to.size())
        return false;
    for (std::size_t i = 0; i < from.size(); ++i) {
        // The roots may differ in model id: one of them is a detached copy.
        if (from[i]->getTable() != to[i]->getTable() || (i > 0 && from[i]->modelId() != to[i]->modelId()))
            return false;
    }
    return true;
}

} // namespace

void carryStoredIds(IEntity& from, IEntity& to)
{
    const std::vector<IEntity*> source = storedRecords(from);
    const std::vector<IEntity*> target = storedRecords(to);
    if (!sameRecords(source, target))
        return;
    for (std::size_t i = 0; i < source.size(); ++i)
        target[i]->setId(source[i]->getId());
}

void carryPendingDeletions(IEntity& from, IEntity& to) { carry(from, to, Carried::pendingDeletions); }

// Nothing of from changes when only the current ids are read.
void copyCurrentElements(const IEntity& from, IEntity& to)
{
    carry(const_cast<IEntity&>(from), to, Carried::currentElements);
}
