#pragma once

#include "Model/CMixinCollectionBase.h"
#include "Model/SelectableEntityCollection.h"

// The shared body of the per-kind collection bases (CBoardMixinCollection and its siblings):
// one selectable collection over the kind's interface TInterface, whose elements are TClass.
// A per-kind base derives from it and names the members after its kind (insertBoard,
// getBoardByID, getBoardByNumber, getCurrentBoard).
template <class TInterface, class TClass>
class CKindMixinCollection : public CMixinCollectionBase
{
public:
    explicit CKindMixinCollection(IEntity* owner) : CMixinCollectionBase(owner) {}

    SelectableEntityCollection<TInterface>& collection() { return m_collection; }
    const SelectableEntityCollection<TInterface>& collection() const { return m_collection; }

protected:
    // Takes ownership; the element's parent becomes the owner and it becomes current.
    int insertElement(TClass* element, int id)
    {
        if (element)
            element->setParent(m_owner);
        return m_collection.insert(std::unique_ptr<TInterface>(element), id);
    }

    TClass* elementByID(int id) const { return dynamic_cast<TClass*>(m_collection.getElemByID(id)); }

    TClass* elementByNumber(int n, int& id) const
    {
        return dynamic_cast<TClass*>(m_collection.getElemByNumber(n, id));
    }

    TClass* currentElement(int& id) const
    {
        return dynamic_cast<TClass*>(m_collection.getCurrentElem(id));
    }

    SelectableEntityCollection<TInterface> m_collection;
};
