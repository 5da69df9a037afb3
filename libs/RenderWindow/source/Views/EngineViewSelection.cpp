/*
 * Passes the views' selection calls on to the engine's SelectionManager and can put the whole
 * selection aside for a while. Callers get the one shared adapter from current(), which gives null
 * while there is no manager; the other methods use the manager without checking. A hold copies the
 * entries of each buffer and clears the selection, and the matching restore selects them again.
 */
#include "Views/EngineViewSelection.h"

#include "SelectionManager.h"

namespace render {

IViewSelection* EngineViewSelection::current()
{
    // One adapter serves every caller, so the hold depth and the held entries are shared too.
    static EngineViewSelection adapter;
    return SelectionManager::instance() ? &adapter : nullptr;
}

void EngineViewSelection::updateSelection(View::ViewMode mode)
{
    SelectionManager::instance()->updateSelection(mode);
}

bool EngineViewSelection::deselectAll(bool all)
{
    return SelectionManager::instance()->deselectAll(all);
}

void EngineViewSelection::setMultiSelection(bool on)
{
    SelectionManager::instance()->setMultiSelection(on);
}

void EngineViewSelection::setSelectionBuffer(int buffer)
{
    SelectionManager::instance()->setSelectionBuffer(buffer);
}

int EngineViewSelection::getSelectionFilter() const
{
    return SelectionManager::instance()->getSelectionFilter();
}

void EngineViewSelection::setSelectionFilter(int filter)
{
    SelectionManager::instance()->setSelectionFilter(filter);
}

bool EngineViewSelection::hasAnySelection() const
{
    // Looks through all buffers, not just the active one.
    const SelectionManager* manager = SelectionManager::instance();
    for (int buffer = 0; buffer < SelectionManager::kBufferCount; ++buffer) {
        if (!manager->getSelections(buffer).empty())
            return true;
    }
    return false;
}

void EngineViewSelection::holdSelection()
{
    if (mHoldDepth++ > 0)
        return;
    SelectionManager* manager = SelectionManager::instance();
    mHeld.clear();
    // The entries must be copied before deselectAll empties the buffers.
    for (int buffer = 0; buffer < SelectionManager::kBufferCount; ++buffer)
        mHeld[buffer] = manager->getSelections(buffer);
    manager->deselectAll(true);
}

void EngineViewSelection::restoreSelection()
{
    // A restore without a hold is ignored. Two holds and two restores take the depth through 1, 2,
    // 1, 0, and only the last step puts the entries back.
    if (mHoldDepth == 0 || --mHoldDepth > 0)
        return;
    SelectionManager* manager = SelectionManager::instance();
    for (const auto& [buffer, entries] : mHeld) {
        for (const SelectionManager::Selection& entry : entries)
            manager->select(buffer, entry, true);
    }
    mHeld.clear();
}

std::vector<Object*> EngineViewSelection::selectedObjects() const
{
    const SelectionManager* manager = SelectionManager::instance();
    std::vector<Object*> objects;
    // Reads the active buffer only and leaves out entries that carry no object.
    for (const SelectionManager::Selection& entry : manager->getSelections(manager->selectionBuffer())) {
        if (entry.object)
            objects.push_back(entry.object);
    }
    return objects;
}

} // namespace render
