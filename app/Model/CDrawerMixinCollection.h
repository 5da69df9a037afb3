#pragma once

#include "Model/CDrawer.h"
#include "Model/CKindMixinCollection.h"

// The drawers of a container.
class CDrawerMixinCollection : public CKindMixinCollection<IDrawer, CDrawer>
{
public:
    using CKindMixinCollection::CKindMixinCollection;

    // The drawer's parent becomes the owner and it becomes current; -1 when refused (destroyed).
    int insertDrawer(CDrawer* element, int id) { return insertElement(element, id); }
    CDrawer* getDrawerByID(int id) const { return elementByID(id); }
    CDrawer* getDrawerByNumber(int n, int& id) const { return elementByNumber(n, id); }
    CDrawer* getCurrentDrawer(int& id) const { return currentElement(id); }

    SelectableEntityCollection<IDrawer>& drawers() { return m_collection; }
    const SelectableEntityCollection<IDrawer>& drawers() const { return m_collection; }
};
