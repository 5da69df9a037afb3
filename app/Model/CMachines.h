#pragma once

#include "Model/IMachines.h"
#include "Model/IEntityCloner.h"

// The hourly cost of a machine. The machine name is a field apart from the entity name.
class CMachines : public IMachines, public IEntityCloner
{
public:
    using IClonable<IMachines>::clone;

    eTable getTable() const override;

    std::string getMachinesName() const override;
    void setMachinesName(const std::string& value) override;
    double getHourlyCost() const override;
    void setHourlyCost(double value) override;

    IMachines* clone(bool deep, bool keepIds) const override;
    IEntity* cloneEntity(bool deep, bool keepIds) const override;

private:
    std::string m_machinesName;
    double m_hourlyCost = 0.0;
};
