#pragma once

// What the workspace window asks of the property panels' controller after each model change:
// the current panel on or off.
class IItemFormPanels
{
public:
    virtual ~IItemFormPanels() = default;
    virtual void enableCurrentForm(bool enabled) = 0;
};
