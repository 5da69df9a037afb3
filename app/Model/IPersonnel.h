#pragma once

#include "Model/CEntity.h"
#include "Model/IClonable.h"

#include <string>

class IPersonnel : public CEntity, public IClonable<IPersonnel>
{
public:
    virtual std::string getPersonnelName() const = 0;
    virtual void setPersonnelName(const std::string& value) = 0;
    virtual double getHourlyCost() const = 0;
    virtual void setHourlyCost(double value) = 0;
};
