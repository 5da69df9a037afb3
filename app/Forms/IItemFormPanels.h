#pragma once

#include "commands/CActionInfo.h"

#include <vector>

// What the workspace window asks of the property panels' controller after each model change:
// the panel that fits the change, and the current panel on or off.
class IItemFormPanels
{
public:
    virtual ~IItemFormPanels() = default;
    virtual void setCurrentLevel(const std::vector<CActionInfo>&) {}
    virtual void enableCurrentForm(bool enabled) = 0;
};
