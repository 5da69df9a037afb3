#pragma once

#include "Forms/PlacedItemForm.h"

using HardwareFormBase = PlacedItemForm<CHardware, &CHardware::getHardwareNotes>;

// The dock panel of the current hardware item, in an assembly (7), a door (12) or a drawer
// (13). The kind chooses the title; it follows setHardwareType and every look-up of the item.
class HardwareForm : public HardwareFormBase
{
    Q_OBJECT
public:
    explicit HardwareForm(QWidget* parent = nullptr, eElementChangeSource kind = eHardwareInAssembly);

    void setHardwareType(eElementChangeSource kind);
    void updateTitle();
    // The current hardware item, or null with the identifier emptied; the kind becomes the item's.
    CHardware* getHardware(IModel* model, ItemIdentifier* identifier) const;

protected:
    IEntity* currentItem(ItemIdentifier* identifier) const override;

private:
    mutable eElementChangeSource m_kind;
};
