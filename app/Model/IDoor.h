#pragma once

#include "Model/IFrontContainer.h"

#include <string>

class IDoor : public IFrontContainer<IDoor>
{
public:
    virtual std::string getDoorNotes() const = 0;
    virtual void setDoorNotes(const std::string& notes) = 0;
};
