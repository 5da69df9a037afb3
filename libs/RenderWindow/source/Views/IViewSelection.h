#pragma once

#include "View.h"

#include <vector>

namespace render {

class Object;

// What the views and their layout ask of the process's selection when a mode starts or ends.
class IViewSelection
{
public:
    virtual ~IViewSelection() = default;
    virtual void updateSelection(View::ViewMode mode) = 0;
    // Every buffer when all, else the current one; true when something was un-highlighted.
    virtual bool deselectAll(bool all) = 0;
    virtual void setMultiSelection(bool on) = 0;
    virtual void setSelectionBuffer(int buffer) = 0;
    virtual int getSelectionFilter() const = 0;
    virtual void setSelectionFilter(int filter) = 0;
    // Whether any of the buffers holds an entry.
    virtual bool hasAnySelection() const = 0;
    // Off-screen pictures: every buffer's entries are put aside and the buffers cleared, then
    // put back; both silently. Holds nest: only the outermost pair puts aside and back.
    virtual void holdSelection() = 0;
    virtual void restoreSelection() = 0;
    // The objects of the current buffer's entries, in selection order.
    virtual std::vector<Object*> selectedObjects() const = 0;
};

} // namespace render
