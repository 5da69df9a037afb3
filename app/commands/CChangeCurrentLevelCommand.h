#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

#include "Model/ItemIdentifier.h"
#include "Model/eHierarchyLevelType.h"

#include <memory>

class ActionDetails;
class CNestedCommands;

// Makes a level and its container current; each run swaps them with the model's, so undo
// and redo are the same exchange.
class CChangeCurrentLevelCommand : public ICommand
{
public:
    CChangeCurrentLevelCommand(eHierarchyLevelType level, const ItemIdentifier& container);

    // The level change with what must go with it: the current item selected alone (when
    // asked), slanting edit and explode mode switched off, and at a board level the current
    // board's edge and surface cleared.
    static CNestedCommands* create(eHierarchyLevelType level, const ItemIdentifier& container,
                                   bool selectCurrentItem);

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;
    bool editModel() override;

private:
    std::vector<CActionInfo> exchange(IModel* model);

    eHierarchyLevelType m_level;
    std::shared_ptr<ActionDetails> m_details;
    ItemIdentifier m_container;
};
