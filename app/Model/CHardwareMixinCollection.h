#pragma once

#include "Model/CHardware.h"
#include "Model/CKindMixinCollection.h"

// The hardware items of a container.
class CHardwareMixinCollection : public CKindMixinCollection<IHardware, CHardware>
{
public:
    using CKindMixinCollection::CKindMixinCollection;

    // The hardware item's parent becomes the owner and it becomes current; -1 when refused (destroyed).
    int insertHardware(CHardware* element, int id) { return insertElement(element, id); }
    CHardware* getHardwareByID(int id) const { return elementByID(id); }
    CHardware* getHardwareByNumber(int n, int& id) const { return elementByNumber(n, id); }
    CHardware* getCurrentHardware(int& id) const { return currentElement(id); }

    SelectableEntityCollection<IHardware>& hardwareItems() { return m_collection; }
    const SelectableEntityCollection<IHardware>& hardwareItems() const { return m_collection; }
};
