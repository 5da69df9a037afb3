/*
 * Replaces or extends the model's selection and builds the records that tell of it. The factory
 * for a list may put a level change ahead of the selection, while the one for a single item gives
 * the bare command. Undo writes back the selection saved by Do, and m_undone tells the change
 * source and the records which of the two lists to describe.
 */
#include "commands/CSelectItemsCommand.h"

#include "commands/ActionDetails.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CController.h"
#include "commands/CNestedCommands.h"
#include "Model/eElementChangeSource.h"
#include "Model/IModel.h"

namespace {

// Deeper paths than any level has are never made the level's item.
constexpr std::size_t kTooManyIds = 13;

// Finds the item with the shortest id path, the earliest one on a tie: path lengths 3, 2, 2 give
// the second item. The result points into the given list and is null when that is empty or holds
// only paths of 13 ids or more.
const ItemIdentifier* topmostItem(const std::vector<ItemIdentifier>& items)
{
    const ItemIdentifier* topmost = nullptr;
    for (const ItemIdentifier& item : items) {
        if (item.ids.size() >= kTooManyIds)
            continue;
        if (!topmost || item.ids.size() < topmost->ids.size())
            topmost = &item;
    }
    return topmost;
}

CActionInfo selectionRecord(const ItemIdentifier& item, bool undo, bool selection)
{
    auto details = std::make_shared<ActionDetails>();
    details->actionType = ActionDetails::eSelectionAction;
    details->undo = undo;
    details->setIdentifier(item);
    details->selection = selection;
    return CActionInfo(static_cast<eElementChangeSource>(item.type), details);
}

} // namespace

CSelectItemsCommand::CSelectItemsCommand(const std::vector<ItemIdentifier>& items, bool add)
    : m_items(items), m_add(add)
{
}

CSelectItemsCommand* CSelectItemsCommand::create(const ItemIdentifier& item, bool add)
{
    return new CSelectItemsCommand({item}, add);
}

CNestedCommands* CSelectItemsCommand::create(const std::vector<ItemIdentifier>& items, bool add)
{
    auto* nested = new CNestedCommands;
    if (const ItemIdentifier* topmost = topmostItem(items)) {
        const eHierarchyLevelType level = ItemIdentifier::getHierarchLevelFromId(*topmost);
        ItemIdentifier container(*topmost);
        container.convert2ParentIdent();
        const IModel* model = GET_CONTROLLER()->accessModel();
        // The level changes only if the level or the container differs from the current one. It is
        // pushed before the selection because the group runs its children in order, so the
        // selection is set with the new level in place.
        if (level != eInvalidLevel && (level != model->getCurrentLevel() || container != model->getCurrentContainer()))
            nested->pushCommand(CChangeCurrentLevelCommand::create(level, container, false));
    }
    nested->pushCommand(new CSelectItemsCommand(items, add));
    return nested;
}

std::vector<CActionInfo> CSelectItemsCommand::Do(IModel* model)
{
    m_undone = false;
    std::vector<ItemIdentifier> selection = model->getCurrentSelection();
    if (!selection.empty())
        m_previousSelection = selection;
    if (!m_add)
        selection.clear();
    selection.insert(selection.end(), m_items.begin(), m_items.end());
    model->setCurrentSelection(selection);
    return buildRecords();
}

std::vector<CActionInfo> CSelectItemsCommand::Undo(IModel* model)
{
    m_undone = true;
    model->setCurrentSelection(m_previousSelection);
    return buildRecords();
}

eElementChangeSource CSelectItemsCommand::getChangeSource() const
{
    if (!m_undone && !m_items.empty())
        return static_cast<eElementChangeSource>(m_items.front().type);
    // Used after an undo, and also when the command itself selects nothing; the first item stands
    // for the whole list.
    return m_previousSelection.empty() ? eInvalidItem
                                       : static_cast<eElementChangeSource>(m_previousSelection.front().type);
}

// Selecting changes no project data, so a group made up of such commands alone reports no edit
// either.
bool CSelectItemsCommand::editModel()
{
    return false;
}

std::vector<CActionInfo> CSelectItemsCommand::buildRecords()
{
    m_records.clear();
    // Adding leaves the earlier items selected, so only a replacement or an undo starts with a
    // deselect. It has to come before the item records, which build the selection up again.
    if (m_undone || !m_add)
        m_records.emplace_back(eDeselectAll);
    if (m_undone) {
        const bool several = m_previousSelection.size() > 1;
        for (const ItemIdentifier& item : m_previousSelection)
            m_records.push_back(selectionRecord(item, true, several));
    } else {
        for (const ItemIdentifier& item : m_items)
            m_records.push_back(selectionRecord(item, false, true));
    }
    return m_records;
}
