#pragma once

#include "Model/CKindMixinCollection.h"
#include "Model/CSurface.h"

// The two surfaces of a board. The board inserts them straight into the collection.
class CSurfaceMixinCollection : public CKindMixinCollection<ISurface, CSurface>
{
public:
    using CKindMixinCollection::CKindMixinCollection;

    CSurface* getSurfaceByID(int id) const { return elementByID(id); }
    CSurface* getSurfaceByNumber(int n, int& id) const { return elementByNumber(n, id); }
    CSurface* getCurrentSurface(int& id) const { return currentElement(id); }

    SelectableEntityCollection<ISurface>& surfaces() { return m_collection; }
    const SelectableEntityCollection<ISurface>& surfaces() const { return m_collection; }
};
