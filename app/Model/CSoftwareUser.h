#pragma once

#include "Model/CContactDetails.h"
#include "Model/ISoftwareUser.h"
#include "Model/IEntityCloner.h"

// The shop's own information printed on reports.
class CSoftwareUser : public CContactDetails<ISoftwareUser>, public IEntityCloner
{
public:
    using IClonable<ISoftwareUser>::clone;

    std::string getName() const override;
    void setName(const std::string& name) override;
    eTable getTable() const override;

    std::string getTaxpayer() const override;
    void setTaxpayer(const std::string& value) override;
    std::string getCompany() const override;
    void setCompany(const std::string& value) override;

    ISoftwareUser* clone(bool deep, bool keepIds) const override;
    IEntity* cloneEntity(bool deep, bool keepIds) const override;

private:
    std::string m_name;
    std::string m_taxpayer;
    std::string m_company;
};
