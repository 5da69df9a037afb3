#pragma once

#include "Model/CContactDetails.h"
#include "Model/ICustomerInfo.h"
#include "Model/IEntityCloner.h"

// The customer a project is made for; the root of the tree saved with a project.
class CCustomerInfo : public CContactDetails<ICustomerInfo>, public IEntityCloner
{
public:
    using IClonable<ICustomerInfo>::clone;

    void setId(int id) override;
    int getId() const override;
    std::string getName() const override;
    void setName(const std::string& name) override;
    eTable getTable() const override;

    ICustomerInfo* clone(bool deep, bool keepIds) const override;
    IEntity* cloneEntity(bool deep, bool keepIds) const override;

private:
    int m_databaseId = 0;
    std::string m_name;
};
