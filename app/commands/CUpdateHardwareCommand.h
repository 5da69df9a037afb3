#pragma once

#include "commands/CActionInfo.h"
#include "commands/ContainerUpdateValues.h"
#include "commands/ICommand.h"

#include "Model/ItemIdentifier.h"

#include "Vec3.h"

#include <memory>
#include <string>

class ActionDetails;
class CHardware;

// Exchanges the editable values of one hardware item (in an assembly, door or drawer) with
// the values it holds; undo exchanges them back. Creators capture an item and overwrite what
// they change, or start empty and set every value.
class CUpdateHardwareCommand : public ICommand, public ContainerUpdateValues
{
public:
    CUpdateHardwareCommand();
    // The change source is the item's type: eHardwareInAssembly, eHardwareInDoor or eHardwareInDrawer.
    CUpdateHardwareCommand(CHardware* hardware, eElementChangeSource changeSource);

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;
    // All three held dimensions are positive.
    bool isValid() const override;

    ItemIdentifier identifier;
    eElementChangeSource changeSource = eInvalidItem;
    // The start value of new items, so a creator that never sets it writes the usual one.
    int direction = 1;

private:
    std::vector<CActionInfo> ValueExchange(IModel* model, bool undo);

    std::shared_ptr<ActionDetails> m_details;
};
