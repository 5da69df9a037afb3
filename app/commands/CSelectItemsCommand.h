#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

#include "Model/ItemIdentifier.h"

#include <vector>

class CNestedCommands;

// Sets the selection (or adds to it); undo brings back the selection it replaced.
class CSelectItemsCommand : public ICommand
{
public:
    CSelectItemsCommand(const std::vector<ItemIdentifier>& items, bool add);

    static CSelectItemsCommand* create(const ItemIdentifier& item, bool add);
    // The selection, preceded by a level change when the topmost item lies elsewhere.
    static CNestedCommands* create(const std::vector<ItemIdentifier>& items, bool add);

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;
    bool editModel() override;

private:
    std::vector<CActionInfo> buildRecords();

    std::vector<CActionInfo> m_records;
    std::vector<ItemIdentifier> m_items;
    std::vector<ItemIdentifier> m_previousSelection;
    bool m_undone = false;
    bool m_add;
};
