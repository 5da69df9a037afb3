#pragma once

#include "Model/IFrontContainer.h"

#include <string>

class IDrawer : public IFrontContainer<IDrawer>
{
public:
    virtual std::string getDrawerNotes() const = 0;
    virtual void setDrawerNotes(const std::string& notes) = 0;
};
