#include "Model/CSoftwareUser.h"

std::string CSoftwareUser::getName() const { return m_name; }
void CSoftwareUser::setName(const std::string& name) { m_name = name; }
eTable CSoftwareUser::getTable() const { return eSoftwareUserTable; }

std::string CSoftwareUser::getTaxpayer() const { return m_taxpayer; }
void CSoftwareUser::setTaxpayer(const std::string& value) { m_taxpayer = value; }
std::string CSoftwareUser::getCompany() const { return m_company; }
void CSoftwareUser::setCompany(const std::string& value) { m_company = value; }

ISoftwareUser* CSoftwareUser::clone(bool, bool keepIds) const
{
    auto* copy = new CSoftwareUser(*this);
    copy->detachAsClone(keepIds);
    return copy;
}

IEntity* CSoftwareUser::cloneEntity(bool deep, bool keepIds) const
{
    return clone(deep, keepIds);
}
