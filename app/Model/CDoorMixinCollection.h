#pragma once

#include "Model/CDoor.h"
#include "Model/CKindMixinCollection.h"

// The doors of a container.
class CDoorMixinCollection : public CKindMixinCollection<IDoor, CDoor>
{
public:
    using CKindMixinCollection::CKindMixinCollection;

    // The door's parent becomes the owner and it becomes current; -1 when refused (destroyed).
    int insertDoor(CDoor* element, int id) { return insertElement(element, id); }
    CDoor* getDoorByID(int id) const { return elementByID(id); }
    CDoor* getDoorByNumber(int n, int& id) const { return elementByNumber(n, id); }
    CDoor* getCurrentDoor(int& id) const { return currentElement(id); }

    SelectableEntityCollection<IDoor>& doors() { return m_collection; }
    const SelectableEntityCollection<IDoor>& doors() const { return m_collection; }
};
