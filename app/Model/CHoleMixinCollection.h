#pragma once

#include "Model/CHole.h"
#include "Model/CKindMixinCollection.h"

#include <map>

// The holes of one edge or surface.
class CHoleMixinCollection : public CKindMixinCollection<IHole, CHole>
{
public:
    using CKindMixinCollection::CKindMixinCollection;
    virtual ~CHoleMixinCollection() = default;

    // The hole's parent becomes the owning face; -1 when refused (the hole is destroyed).
    virtual int insertHole(CHole* hole, int id) { return insertElement(hole, id); }
    CHole* getHoleByID(int id) const { return elementByID(id); }
    CHole* getHoleByNumber(int n, int& id) const { return elementByNumber(n, id); }
    CHole* getCurrentHole(int& id) const { return currentElement(id); }

    EntityCollection<IHole>& getHoles() { return m_collection; }
    const EntityCollection<IHole>& getHoles() const { return m_collection; }
    bool hasHoles() const { return m_collection.size() > 0; }

protected:
    // Replaces every hole by the given ones, in key order, each under the next free id; the
    // callback names the new owner on the hole (edge id or surface id).
    template <class SetOwner>
    void replaceHoles(const std::map<int, CHole*>& holes, SetOwner setOwner)
    {
        m_collection.clear();
        for (const auto& entry : holes) {
            CHole* hole = entry.second;
            if (insertHole(hole, -1) >= 0)
                setOwner(*hole);
        }
    }
};
