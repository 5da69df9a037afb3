#pragma once

#include "Forms/ContainerItemForm.h"

#include "commands/CUpdateDoorCommand.h"
#include "commands/CUpdateDrawerCommand.h"
#include "commands/CUpdateHardwareCommand.h"
#include "commands/IController.h"

#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"

#include "Model/CProject.h"
#include "Model/IModel.h"

#include <string>

// Update commands that capture every value of the item; a hardware item's change source is its type.
namespace PlacedItemUpdate {
inline CUpdateDoorCommand* capture(CDoor& door)
{
    return new CUpdateDoorCommand(&door);
}
inline CUpdateDrawerCommand* capture(CDrawer& drawer)
{
    return new CUpdateDrawerCommand(&drawer);
}
inline CUpdateHardwareCommand* capture(CHardware& hardware)
{
    return new CUpdateHardwareCommand(&hardware, hardware.getType());
}
} // namespace PlacedItemUpdate

// The panel of an item placed in an assembly, door or drawer (a door, a drawer, a hardware
// item): the model's current item of its class, shown in its container's frame with the
// project's units.
template <class Item, std::string (Item::*Notes)() const>
class PlacedItemForm : public ContainerItemForm
{
protected:
    PlacedItemForm(const Kind& kind, QWidget* parent) : ContainerItemForm(kind, parent) {}

    IEntity* currentItem(ItemIdentifier* identifier) const override
    {
        auto* item = dynamic_cast<Item*>(GET_CONTROLLER()->accessModel()->getCurrentItem());
        if (item && identifier)
            item->getIdentifier(identifier);
        return item;
    }

    void loadItem(IEntity& item, IModel& model) override
    {
        const auto& placed = static_cast<const Item&>(item);
        const CProject* project = model.getCurrentProject();
        loadFrameOf(placed, (placed.*Notes)(), project && project->getUnits() == eUnits::eImperial);
    }

    UpdateCommand newUpdateCommand(IEntity& item) const override
    {
        auto* command = PlacedItemUpdate::capture(static_cast<Item&>(item));
        return {command, command};
    }
};
