#pragma once

#include "commands/CActionInfo.h"
#include "commands/ContainerUpdateValues.h"
#include "commands/ICommand.h"

#include "Vec3.h"

#include <memory>
#include <string>

class ActionDetails;
class CDoor;

// Exchanges the editable values of one door with the values it holds; undo exchanges them
// back. Creators capture a door and overwrite what they change, or start empty and set every
// value.
class CUpdateDoorCommand : public ICommand, public ContainerUpdateValues
{
public:
    CUpdateDoorCommand();
    explicit CUpdateDoorCommand(CDoor* door);

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;
    // All three held dimensions are positive.
    bool isValid() const override;

    int assemblyId = -1;
    int doorId = -1;
    eElementChangeSource changeSource = eInvalidItem;
    // The start value of new items, so a creator that never sets it writes the usual one.
    int direction = 1;

private:
    std::vector<CActionInfo> ValueExchange(IModel* model, bool undo);

    std::shared_ptr<ActionDetails> m_details;
};
