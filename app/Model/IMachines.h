#pragma once

#include "Model/CEntity.h"
#include "Model/IClonable.h"

#include <string>

class IMachines : public CEntity, public IClonable<IMachines>
{
public:
    virtual std::string getMachinesName() const = 0;
    virtual void setMachinesName(const std::string& value) = 0;
    virtual double getHourlyCost() const = 0;
    virtual void setHourlyCost(double value) = 0;
};
