#pragma once

#include "SelectionManager.h"
#include "Views/IViewSelection.h"

namespace render {

// The engine's selection manager as the views use it.
class EngineViewSelection : public IViewSelection
{
public:
    // The adapter while the engine's manager exists, else null.
    static IViewSelection* current();

    void updateSelection(View::ViewMode mode) override;
    bool deselectAll(bool all) override;
    void setMultiSelection(bool on) override;
    void setSelectionBuffer(int buffer) override;
    int getSelectionFilter() const override;
    void setSelectionFilter(int filter) override;
    bool hasAnySelection() const override;
    void holdSelection() override;
    void restoreSelection() override;
    std::vector<Object*> selectedObjects() const override;

private:
    SelectionManager::BufferMap mHeld;
    // Holds nest (a printed picture holds around the picture's own hold): only the outermost
    // puts the entries aside and back.
    int mHoldDepth = 0;
};

} // namespace render
