#pragma once

#include "Model/IPersonnel.h"
#include "Model/IEntityCloner.h"

// The hourly cost of a worker. The personnel name is a field apart from the entity name.
class CPersonnel : public IPersonnel, public IEntityCloner
{
public:
    using IClonable<IPersonnel>::clone;

    eTable getTable() const override;

    std::string getPersonnelName() const override;
    void setPersonnelName(const std::string& value) override;
    double getHourlyCost() const override;
    void setHourlyCost(double value) override;

    IPersonnel* clone(bool deep, bool keepIds) const override;
    IEntity* cloneEntity(bool deep, bool keepIds) const override;

private:
    std::string m_personnelName;
    double m_hourlyCost = 0.0;
};
