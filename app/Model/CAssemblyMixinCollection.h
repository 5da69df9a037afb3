#pragma once

#include "Model/CAssembly.h"
#include "Model/CKindMixinCollection.h"

// The assemblies of a container.
class CAssemblyMixinCollection : public CKindMixinCollection<IAssembly, CAssembly>
{
public:
    using CKindMixinCollection::CKindMixinCollection;

    // The assembly's parent becomes the owner and it becomes current; -1 when refused (destroyed).
    int insertAssembly(CAssembly* element, int id) { return insertElement(element, id); }
    CAssembly* getAssemblyByID(int id) const { return elementByID(id); }
    CAssembly* getAssemblyByNumber(int n, int& id) const { return elementByNumber(n, id); }
    CAssembly* getCurrentAssembly(int& id) const { return currentElement(id); }

    SelectableEntityCollection<IAssembly>& assemblies() { return m_collection; }
    const SelectableEntityCollection<IAssembly>& assemblies() const { return m_collection; }
};
